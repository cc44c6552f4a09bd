#pragma once

#include "platform/audio/audiocapturesource.h"

#include <mutex>

struct pa_mainloop;

// Records the monitor of the sound server's default output through PulseAudio's client library (which
// also talks to PipeWire's PulseAudio server). The server converts to 44100 Hz stereo 16-bit; when the
// default output changes the stream is opened again on the new output's monitor.
class PulseAudioCaptureSource : public AudioCaptureSource
{
public:
    // About 10 ms of sound per packet.
    static constexpr int PacketBytes = 1764;

    bool run(const PacketSink &sink, const std::atomic<bool> &stopping, QString *error) override;
    void wake() override;

private:
    std::mutex m_loopLock;
    pa_mainloop *m_loop = nullptr;
};
