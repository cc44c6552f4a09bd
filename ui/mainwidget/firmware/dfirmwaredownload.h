#pragma once

#include "update/dupdatefailure.h"

#include <QString>
#include <functional>

class CurlFtpClient;

// Fetches one firmware image from the update server's "/FirmwareKB/" folder into the download folder. The
// server is the one the data hub's record names when the image is asked for, so an image follows the
// server the probe chose. An image is kept only when the release key's signature beside it holds and it
// is no larger than an image can be.
class DFirmwareDownload
{
public:
    static constexpr const char *kRemoteFolder = "/FirmwareKB/";

    // Why no image was fetched: the server could not be reached, refused the login or cut the transfer off,
    // has no such image (NotOnServer), refused to send one it announces (Refused), or an image arrived and
    // was refused (Unverified: it has been deleted).
    using Miss = DUpdateFailure::Cause;
    using MissTold = std::function<void(const QString &fileName, Miss why)>;
    // Whether the update server can be reached now: None, or why not.
    using Reach = std::function<DUpdateFailure::Cause()>;

    // `reach` is asked before every image; when the server cannot be reached nothing is tried (a file an
    // earlier download left is no success either). `refused` hears of every image that arrived but could
    // not be verified.
    DFirmwareDownload(const QString &downloadFolder, Reach reach,
                      std::function<void(const QString &fileName)> refused = {});
    // The same; `missed` hears of every image that could not be had, with the reason.
    DFirmwareDownload(const QString &downloadFolder, Reach reach, MissTold missed);

    // The images come through this client, a task's, so that cancelling the task ends a transfer, and its
    // progress handler hears of each image's bytes; without one, each image has a client of its own.
    using ClientSource = std::function<CurlFtpClient &()>;
    void useClient(ClientSource source) { m_client = std::move(source); }

    // True when "/FirmwareKB/<fileName>" arrived whole and verified as <download folder>/<fileName>;
    // `signature` (when given) then holds the release key's signature of it. The file itself may change
    // afterwards: whoever uses it checks it against that signature again.
    bool operator()(const QString &fileName, QByteArray *signature = nullptr) const;

private:
    bool missed(const QString &fileName, Miss why) const;

    QString m_downloadFolder;
    Reach m_reach;
    MissTold m_missed;
    ClientSource m_client;
};
