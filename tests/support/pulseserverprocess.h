#pragma once

#include "testchildprocess.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tovrel::test {

// A PulseAudio server of this test alone, in the test's own runtime folder (XDG_RUNTIME_DIR), with one
// null sink as its default output; tones played into it can be recorded from its monitor. Every wait is
// bounded; a failure leaves a reason in errorString().
class PulseServerProcess
{
public:
    static constexpr const char *SinkName = "test_sink";

    PulseServerProcess();
    ~PulseServerProcess();

    bool start(int timeoutMs = 20000);
    void stop();
    // Runs pactl with `arguments`; true when it succeeded in time.
    bool pactl(const QStringList &arguments, int timeoutMs = 10000);
    // Plays a sine of `hz` for `seconds` into the default output; the tone ends early when stopTone()
    // runs or the fixture goes away.
    bool playTone(int hz, int seconds);
    void stopTone();
    QString errorString() const { return m_error; }

private:
    TestChildProcess m_server;
    std::unique_ptr<QProcess> m_tone;
    QString m_error;
};

} // namespace tovrel::test
