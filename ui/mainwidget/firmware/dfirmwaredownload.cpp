/*
 * Fetches one image in steps that each can end the attempt: the file name, the server's reach,
 * then the verified transfer. From the reach onwards, each failure goes through missed(), which
 * passes on the cause and supplies the false result. The transfer uses the client from useClient()
 * if one was set, otherwise one created for this call alone.
 */
#include "ui/mainwidget/firmware/dfirmwaredownload.h"

#include "app/ddatamanager.h"
#include "sdk/firmware/firmwareimage.h"
#include "update/curlftpclient.h"
#include "update/dsignatureverifier.h"
#include "update/dverifieddownload.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <memory>

// The lambda takes two arguments, which selects the other constructor. It narrows the causes to
// Unverified, so this caller hears nothing of an unreachable server or a missing file.
DFirmwareDownload::DFirmwareDownload(const QString &downloadFolder, Reach reach,
                                     std::function<void(const QString &fileName)> refused)
    : DFirmwareDownload(downloadFolder, std::move(reach), [refused](const QString &fileName, Miss why) {
        if (refused && why == Miss::Unverified)
            refused(fileName);
    })
{}

DFirmwareDownload::DFirmwareDownload(const QString &downloadFolder, Reach reach, MissTold missed)
    : m_downloadFolder(downloadFolder)
    , m_reach(std::move(reach))
    , m_missed(std::move(missed))
{}

bool DFirmwareDownload::operator()(const QString &fileName, QByteArray *signature) const
{
    // The name becomes part of a local and a remote path, so it must be a plain file name. This
    // refusal is returned without a call to missed(), so no cause is reported for it.
    if (m_downloadFolder.isEmpty() || !CurlFtpClient::isPlainFileName(fileName.toStdString()))
        return false;
    const QString local = QDir(m_downloadFolder).filePath(fileName);
    // Without a reach function the server is taken as reachable and the transfer itself shows
    // whether it is.
    const Miss unreachable = m_reach ? m_reach() : Miss::None;
    if (unreachable != Miss::None) {
        qDebug() << "Firmware image" << fileName << "not fetched:" << DUpdateFailure::describe(unreachable);
        return missed(fileName, unreachable);
    }
    std::unique_ptr<CurlFtpClient> own;
    if (!m_client) {
        ftpServerInfo server;
        DDataManager::instance()->getFtpServerInfo(&server);
        own = std::make_unique<CurlFtpClient>(server.user, server.password, server.url);
    }
    CurlFtpClient &client = own ? *own : m_client();
    // The server's images are of the 256 KB layout; its CRC inside checks the transfer.
    const DVerifiedDownload::Options image{tovrel::sdk::firmware::kLayout256.size, false};
    const auto result =
        DVerifiedDownload::fetch(client, (QLatin1String(kRemoteFolder) + fileName).toStdString(), local, !own,
                                 image, DSignatureVerifier::releaseVerifier(), signature);
    if (result == DVerifiedDownload::Result::Ok)
        return true;
    // An image that fails verification is removed along with its companions, so a later reader of
    // the folder cannot pick it up. Other failures leave the removal out and only report their
    // cause.
    if (DVerifiedDownload::isUnverified(result)) {
        // What lay there before is no image to offer either, nor is what lies beside it.
        DVerifiedDownload::removeWithCompanions(local);
        qWarning() << "Firmware image" << fileName << "refused: the update could not be verified:"
                   << DVerifiedDownload::describe(result);
        return missed(fileName, Miss::Unverified);
    }
    // The cause is derived from the result and the client together, so the client must still exist
    // here; `own` keeps a private one alive until the return.
    const Miss why = DVerifiedDownload::failureOf(result, client);
    qDebug() << "Firmware image" << fileName
             << "not fetched from the update server:" << QString::fromStdString(client.lastError()) << "-"
             << DUpdateFailure::describe(why);
    return missed(fileName, why);
}

// Returns false in every case, so that the caller can report and fail in one statement. A missing
// handler is allowed.
bool DFirmwareDownload::missed(const QString &fileName, Miss why) const
{
    if (m_missed)
        m_missed(fileName, why);
    return false;
}
