/*
 * Gives firmware tests their input and a place to fetch it from: image bytes built from a layout
 * and an identity text, files written with their folders, and a local FTP server process. Call
 * start() and check its result before using url(), which holds port 0 until then.
 */
#pragma once

#include "sdk/firmware/firmwareimage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QDeadlineTimer>

namespace tovrel::test {

inline QByteArray firmwareImage(const tovrel::sdk::firmware::Layout &layout, const std::string &identity)
{
    const std::vector<uint8_t> bytes =
        tovrel::sdk::firmware::buildImage(layout, tovrel::sdk::firmware::Identity::parse(identity));
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size()));
}

// Replaces an existing file. A folder that could not be made is noticed when the open fails, and a
// short write also gives false.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A real FTP server on the loopback for one test: pyftpdlib serving `root` read-only on a port the
// system picked free, waited for until it greets.
class LoopbackFtpServer
{
public:
    static constexpr const char *kUser = "tester";
    static constexpr const char *kPassword = "secret";

    // Waits after the kill so that the process has ended before its QProcess goes away.
    ~LoopbackFtpServer()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    bool start(const QString &root)
    {
        // The probe must release the port before the server can bind it, and something else may
        // take it in between, so a failed start is tried again with a new port.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                continue;
            m_port = probe.serverPort();
            probe.close();
            m_process.start(QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                             QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port),
                             QStringLiteral("-u"), QLatin1String(kUser), QStringLiteral("-P"),
                             QLatin1String(kPassword), QStringLiteral("-d"), root});
            if (m_process.waitForStarted(5000) && greets())
                return true;
            m_process.kill();
            m_process.waitForFinished(3000);
        }
        return false;
    }

    QString url() const { return QStringLiteral("ftp://127.0.0.1:%1").arg(m_port); }

private:
    bool greets()
    {
        QDeadlineTimer deadline(10000);
        // Stops early when the server has exited, for example because its port was taken.
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            // 220 is FTP's reply code for a server that is ready, so an open port alone is not
            // enough.
            if (socket.waitForConnected(500) && socket.waitForReadyRead(2000) && socket.readAll().startsWith("220"))
                return true;
            m_process.waitForFinished(100);
        }
        return false;
    }

    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace tovrel::test
