#pragma once

#include "platform/audio/audiocapturesource.h"

#include <QLibrary>
#include <QString>

#include <memory>
#include <mutex>

// Records through a sound module (see audiocapturemodule.h), loaded on the capture thread when the first
// recording starts. A module that cannot be loaded fails that run with the reason, as a missing sound
// server does, and the next run tries again.
class ModuleCaptureSource : public AudioCaptureSource
{
public:
    // The sound module installed beside the program's own libraries.
    static QString defaultModulePath();

    explicit ModuleCaptureSource(const QString &modulePath = defaultModulePath());

    bool run(const PacketSink &sink, const std::atomic<bool> &stopping, QString *error) override;
    void wake() override;

private:
    bool load(QString *error);

    // Never unloaded: the sound library may keep state for the whole process.
    QLibrary m_library;
    // Set once, on the capture thread; wake() reads it from any thread.
    std::mutex m_lock;
    std::unique_ptr<AudioCaptureSource> m_source;
};
