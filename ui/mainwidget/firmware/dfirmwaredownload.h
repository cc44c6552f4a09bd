#pragma once

#include "app/ftpserverinfo.h"

#include <QString>
#include <functional>

// Fetches one firmware image from the update server's "/FirmwareKB/" folder into the download folder.
class DFirmwareDownload
{
public:
    static constexpr const char *kRemoteFolder = "/FirmwareKB/";

    // `online` tells whether the internet is reachable; offline, nothing is tried when no earlier file lies
    // there (one that does is still fetched again: a failed download never counts as success).
    DFirmwareDownload(const ftpServerInfo &server, const QString &downloadFolder, std::function<bool()> online);

    // True when "/FirmwareKB/<fileName>" arrived whole as <download folder>/<fileName>.
    bool operator()(const QString &fileName) const;

private:
    ftpServerInfo m_server;
    QString m_downloadFolder;
    std::function<bool()> m_online;
};
