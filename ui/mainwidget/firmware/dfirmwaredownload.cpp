#include "ui/mainwidget/firmware/dfirmwaredownload.h"

#include "update/curlftpclient.h"

#include <QDebug>
#include <QDir>
#include <QFile>

DFirmwareDownload::DFirmwareDownload(const ftpServerInfo &server, const QString &downloadFolder,
                                     std::function<bool()> online)
    : m_server(server)
    , m_downloadFolder(downloadFolder)
    , m_online(std::move(online))
{}

bool DFirmwareDownload::operator()(const QString &fileName) const
{
    if (m_downloadFolder.isEmpty() || !CurlFtpClient::isPlainFileName(fileName.toStdString()))
        return false;
    const QString local = QDir(m_downloadFolder).filePath(fileName);
    if (m_online && !m_online() && !QFile::exists(local))
        return false;
    CurlFtpClient client(m_server.user, m_server.password, m_server.url);
    const QByteArray remote = (QLatin1String(kRemoteFolder) + fileName).toLocal8Bit();
    const QByteArray folder = (m_downloadFolder + QLatin1Char('/')).toLocal8Bit();
    if (client.downloadFile(remote.constData(), folder.constData(), false))
        return true;
    qDebug() << "Firmware image" << fileName << "not fetched from the update server:"
             << QString::fromStdString(client.lastError());
    return false;
}
