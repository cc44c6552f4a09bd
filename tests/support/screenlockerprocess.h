#pragma once

#include "testchildprocess.h"

#include <QByteArray>
#include <QString>

namespace tovrel::test {

// A screen locker of the test's own (tovrel-test-screenlocker, another X client on the test's display): told
// to lock, it asks for the keyboard every 250 ms, as a locker does, until the server grants it, and then
// holds the keyboard and the pointer until told to unlock. The event loop runs during every wait (the
// program under test lives in the test's process), and every wait is bounded.
class ScreenLockerProcess
{
public:
    ScreenLockerProcess() = default;
    ~ScreenLockerProcess();
    ScreenLockerProcess(const ScreenLockerProcess &) = delete;
    ScreenLockerProcess &operator=(const ScreenLockerProcess &) = delete;

    bool start(int timeoutMs = 10000);
    // Starts asking; returns at once.
    bool lock();
    // When the keyboard was granted, in milliseconds of QElapsedTimer's clock (the system's monotonic one),
    // waiting up to `timeoutMs` for it; -1 when it was not granted by then.
    qint64 waitLocked(int timeoutMs);
    // Whether it holds the keyboard now (without waiting).
    bool isLocked();
    // How many requests the server refused before it granted the keyboard.
    int refusedBeforeLocked() const { return m_refused; }
    // Lets the keyboard and the pointer go; true once it did.
    bool unlock(int timeoutMs = 5000);
    QString errorString() const { return m_error; }

private:
    bool send(const QByteArray &line);
    // Takes in what the locker said so far.
    void readLines();

    TestChildProcess m_process;
    QByteArray m_pending;
    bool m_ready = false;
    qint64 m_lockedAt = -1;
    int m_refused = 0;
    bool m_unlocked = false;
    QString m_error;
};

} // namespace tovrel::test
