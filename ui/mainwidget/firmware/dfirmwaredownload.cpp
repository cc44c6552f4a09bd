#include "ui/mainwidget/firmware/dfirmwaredownload.h"

#include "app/ddatamanager.h"
#include "sdk/firmware/firmwareimage.h"
#include "update/curlftpclient.h"
#include "update/dsignatureverifier.h"
#include "update/dverifieddownload.h"

#include <QDebug>
#include <QDir>
#include <QFile>

DFirmwareDownload::DFirmwareDownload(const QString &downloadFolder, std::function<bool()> online,
                                     std::function<void(const QString &fileName)> refused)
    : m_downloadFolder(downloadFolder)
    , m_online(std::move(online))
    , m_refused(std::move(refused))
{}

bool DFirmwareDownload::operator()(const QString &fileName, QByteArray *signature) const
{
    if (m_downloadFolder.isEmpty() || !CurlFtpClient::isPlainFileName(fileName.toStdString()))
        return false;
    const QString local = QDir(m_downloadFolder).filePath(fileName);
    if (m_online && !m_online() && !QFile::exists(local))
        return false;
    ftpServerInfo server;
    DDataManager::instance()->getFtpServerInfo(&server);
    CurlFtpClient client(server.user, server.password, server.url);
    // The server's images are of the 256 KB layout; its CRC inside checks the transfer.
    const DVerifiedDownload::Options image{tovrel::sdk::firmware::kLayout256.size, false};
    const auto result = DVerifiedDownload::fetch(client, (QLatin1String(kRemoteFolder) + fileName).toStdString(),
                                                 local, false, image, DSignatureVerifier::releaseVerifier(), signature);
    if (result == DVerifiedDownload::Result::Ok)
        return true;
    if (DVerifiedDownload::isUnverified(result)) {
        // What lay there before is no image to offer either.
        QFile::remove(local);
        qWarning() << "Firmware image" << fileName << "refused: the update could not be verified:"
                   << DVerifiedDownload::describe(result);
        if (m_refused)
            m_refused(fileName);
    } else {
        qDebug() << "Firmware image" << fileName << "not fetched from the update server:"
                 << QString::fromStdString(client.lastError());
    }
    return false;
}
