#pragma once

#include <QString>
#include <functional>

// Fetches one firmware image from the update server's "/FirmwareKB/" folder into the download folder. The
// server is the one the data hub's record names when the image is asked for, so an image follows the
// server the probe chose. An image is kept only when the release key's signature beside it holds and it
// is no larger than an image can be.
class DFirmwareDownload
{
public:
    static constexpr const char *kRemoteFolder = "/FirmwareKB/";

    // Why no image was fetched.
    enum class Miss {
        ServerUnreachable, // no server answered, or the transfer broke off
        NoImage,           // the server answered and has no such image
        Unverified,        // an image arrived and was refused (it has been deleted)
    };
    using MissTold = std::function<void(const QString &fileName, Miss why)>;

    // `reachable` tells whether the update server can be reached now; when not, nothing is tried when no
    // earlier file lies there (one that does is still fetched again: a failed download never counts as
    // success). `refused` hears of every image that arrived but could not be verified.
    DFirmwareDownload(const QString &downloadFolder, std::function<bool()> reachable,
                      std::function<void(const QString &fileName)> refused = {});
    // The same; `missed` hears of every image that could not be had, with the reason.
    DFirmwareDownload(const QString &downloadFolder, std::function<bool()> reachable, MissTold missed);

    // True when "/FirmwareKB/<fileName>" arrived whole and verified as <download folder>/<fileName>;
    // `signature` (when given) then holds the release key's signature of it. The file itself may change
    // afterwards: whoever uses it checks it against that signature again.
    bool operator()(const QString &fileName, QByteArray *signature = nullptr) const;

private:
    bool missed(const QString &fileName, Miss why) const;

    QString m_downloadFolder;
    std::function<bool()> m_reachable;
    MissTold m_missed;
};
