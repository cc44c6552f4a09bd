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

    // `online` tells whether the internet is reachable; offline, nothing is tried when no earlier file lies
    // there (one that does is still fetched again: a failed download never counts as success). `refused`
    // hears of every image that arrived but could not be verified (it has been deleted).
    DFirmwareDownload(const QString &downloadFolder, std::function<bool()> online,
                      std::function<void(const QString &fileName)> refused = {});

    // True when "/FirmwareKB/<fileName>" arrived whole and verified as <download folder>/<fileName>;
    // `signature` (when given) then holds the release key's signature of it. The file itself may change
    // afterwards: whoever uses it checks it against that signature again.
    bool operator()(const QString &fileName, QByteArray *signature = nullptr) const;

private:
    QString m_downloadFolder;
    std::function<bool()> m_online;
    std::function<void(const QString &fileName)> m_refused;
};
