#pragma once

#include <QString>

#include <atomic>
#include <functional>

// One way of hearing what the computer plays. A source runs on the capture thread of
// DSoundCardAudioCapture: run() streams packets of interleaved signed 16-bit little-endian PCM at
// 44100 Hz, 2 channels, until the stop flag is raised (and wake() called) or the stream fails.
class AudioCaptureSource
{
public:
    using PacketSink = std::function<void(const char *data, int size)>;

    virtual ~AudioCaptureSource() = default;

    // Returns true when it ended because `stopping` was raised, false on a failure with the reason in
    // `error`. Blocks; calls `sink` on the calling thread for every packet.
    virtual bool run(const PacketSink &sink, const std::atomic<bool> &stopping, QString *error) = 0;
    // Any thread: makes a running run() look at the stop flag soon.
    virtual void wake() = 0;
};
