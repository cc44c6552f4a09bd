/*
 * Tries the endpoints in order until one answers and records the outcome in the data hub before
 * returning. Each attempt makes a new client on the task, and the search ends at the first that
 * answers, so that client is the last one made and the version check carries on with it through
 * task.client(). The position in the list is both the stored and the returned index.
 */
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
    // Both endpoints share one account; their order here decides which is tried first and which
    // index is stored.
    return {Endpoint{hub->getFtpServerUrl(0).toLocal8Bit(), user, password},
            Endpoint{hub->getFtpServerUrl(1).toLocal8Bit(), user, password}};
}

int DFtpServerProbe::run(DUpdateTask &task, DUpdateFailure::Cause *failure)
{
    return run(task, configuredEndpoints(), failure);
}

int DFtpServerProbe::run(DUpdateTask &task, const QList<Endpoint> &endpoints, DUpdateFailure::Cause *failure)
{
    DDataManager *hub = DDataManager::instance();
    // A server that answered and refused the account says more than one that did not answer at all.
    DUpdateFailure::Cause why = DUpdateFailure::Cause::ServerUnreachable;
    for (int attempt = 0; attempt < endpoints.size(); ++attempt) {
        const Endpoint &endpoint = endpoints.at(attempt);
        // Cancelling ends the search as if no server had answered: noServer is stored and
        // returned.
        if (task.isCancelled())
            break;
        // An endpoint without an address is passed over but keeps its index, so if only the second
        // is set and answers, the result is 1.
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
                if (failure)
                    *failure = DUpdateFailure::Cause::None;
                return attempt;
            }
            qWarning() << "The ftp Server did not answer:" << client.lastError().c_str();
            // Once set, a refused login is kept: if the first server refuses the account and the
            // second times out, the cause reported is still LoginRefused.
            if (DUpdateFailure::ofCurlResult(client.lastResultCode(), false) ==
                DUpdateFailure::Cause::LoginRefused)
                why = DUpdateFailure::Cause::LoginRefused;
        }
        qDebug() << "The ftp Server [Changed ftp server address to try],  ftpTryNum:" << attempt + 1;
    }
    qWarning() << "The ftp Server [404] 01" << DUpdateFailure::describe(why);
    hub->setFtpServerInfo(noServer, "", "", "");
    if (failure)
        *failure = why;
    return noServer;
}
