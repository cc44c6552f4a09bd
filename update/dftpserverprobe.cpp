#include "update/dftpserverprobe.h"

#include "app/ddatamanager.h"
#include "update/curlftpclient.h"
#include "update/dupdatetask.h"

#include <QDebug>

QList<DFtpServerProbe::Endpoint> DFtpServerProbe::configuredEndpoints()
{
    DDataManager *hub = DDataManager::instance();
    const QByteArray user = hub->getFtpUser().toLocal8Bit();
    const QByteArray password = hub->getFtpPassword().toLocal8Bit();
    return {Endpoint{hub->getFtpServerUrl(0).toLocal8Bit(), user, password},
            Endpoint{hub->getFtpServerUrl(1).toLocal8Bit(), user, password}};
}

int DFtpServerProbe::run(DUpdateTask &task)
{
    return run(task, configuredEndpoints());
}

int DFtpServerProbe::run(DUpdateTask &task, const QList<Endpoint> &endpoints)
{
    DDataManager *hub = DDataManager::instance();
    for (int attempt = 0; attempt < endpoints.size(); ++attempt) {
        const Endpoint &endpoint = endpoints.at(attempt);
        if (task.isCancelled())
            break;
        if (!endpoint.url.isEmpty()) {
            CurlFtpClient &client = task.newClient(endpoint.user.toStdString(), endpoint.password.toStdString(),
                                                   endpoint.url.toStdString());
            if (client.checkReachable(connectTimeoutSeconds)) {
                if (attempt == 0)
                    qDebug() << "The ftp Server Using [FTP Address 0] -> Default";
                else
                    qDebug() << "The ftp Server Using [FTP Address Have Changed], OK  ftpTryNum:" << attempt;
                hub->setFtpServerInfo(attempt, endpoint.url.constData(), endpoint.user.constData(),
                                      endpoint.password.constData());
                return attempt;
            }
            qWarning() << "The ftp Server did not answer:" << client.lastError().c_str();
        }
        qDebug() << "The ftp Server [Changed ftp server address to try],  ftpTryNum:" << attempt + 1;
    }
    qWarning() << "The ftp Server [404] 01";
    hub->setFtpServerInfo(noServer, "", "", "");
    return noServer;
}
