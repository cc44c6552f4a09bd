/*
 * Drives the screen locker helper over its standard input and output. Commands go out through
 * send(), and answers come back only when readLines() runs, which turns them into the state that
 * the waits poll. start() must succeed before lock() or unlock() can reach the helper.
 */
#include "screenlockerprocess.h"

#include "testenvironment.h"
#include "wait.h"

namespace tovrel::test {

ScreenLockerProcess::~ScreenLockerProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    send("quit");
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool ScreenLockerProcess::start(int timeoutMs)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(binDir() + QStringLiteral("/tovrel-test-screenlocker"), QStringList());
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("the screen locker did not start: ") + m_process.errorString();
        return false;
    }
    if (!waitUntil(
            [&] {
                readLines();
                // A helper that exits early ends the wait too, so m_ready is checked again
                // afterwards.
                return m_ready || m_process.state() == QProcess::NotRunning;
            },
            timeoutMs) ||
        !m_ready) {
        m_error = QStringLiteral("the screen locker did not open the display");
        return false;
    }
    return true;
}

bool ScreenLockerProcess::lock()
{
    // Cleared before sending, so waitLocked() can't return the time of an earlier lock. The helper
    // ignores "lock" while it holds the keyboard, so unlock() has to come first.
    m_lockedAt = -1;
    m_refused = 0;
    return send("lock");
}

qint64 ScreenLockerProcess::waitLocked(int timeoutMs)
{
    waitUntil([&] { return isLocked(); }, timeoutMs);
    return m_lockedAt;
}

bool ScreenLockerProcess::isLocked()
{
    readLines();
    return m_lockedAt >= 0;
}

bool ScreenLockerProcess::unlock(int timeoutMs)
{
    m_unlocked = false;
    if (!send("unlock"))
        return false;
    const bool done = waitUntil(
        [&] {
            readLines();
            return m_unlocked;
        },
        timeoutMs);
    // The lock time is dropped only on the helper's confirmation; after a timeout isLocked() still
    // reports the lock.
    if (done)
        m_lockedAt = -1;
    return done;
}

bool ScreenLockerProcess::send(const QByteArray &line)
{
    if (m_process.state() != QProcess::Running) {
        m_error = QStringLiteral("the screen locker is not running");
        return false;
    }
    m_process.write(line + '\n');
    return m_process.waitForBytesWritten(1000);
}

void ScreenLockerProcess::readLines()
{
    m_pending += m_process.readAllStandardOutput();
    int end;
    // Output may arrive in pieces, so an unfinished line stays in m_pending for the next call.
    // "locked 5000 2" sets the time to 5000 and the refusals to 2.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QList<QByteArray> words = m_pending.left(end).split(' ');
        m_pending.remove(0, end + 1);
        if (words.value(0) == "ready") {
            m_ready = true;
        } else if (words.value(0) == "locked" && words.size() == 3) {
            m_lockedAt = words.at(1).toLongLong();
            m_refused = words.at(2).toInt();
        } else if (words.value(0) == "unlocked") {
            m_unlocked = true;
        }
    }
}

} // namespace tovrel::test
