/*
 * Runs Xvfb as a child process and learns its display from the line it prints. name() is of use
 * only after start() has returned true, and kill() does not clear it.
 */
#include "privatedisplay.h"

#include "wait.h"

namespace tovrel::test {

namespace {
constexpr int kBoundMs = 30000;
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_server.state() != QProcess::NotRunning)
        kill();
}

bool PrivateDisplay::start()
{
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(kBoundMs))
        return false;
    // The server's exit ends the wait too, so an early death does not cost the full 30 seconds.
    waitUntil([this] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; }, kBoundMs);
    const QByteArray number = m_server.readLine().trimmed();
    // A printed 99 becomes ":99".
    m_name = number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
    return !m_name.isEmpty();
}

void PrivateDisplay::kill()
{
    m_server.kill();
    m_server.waitForFinished(kBoundMs);
}

} // namespace tovrel::test
