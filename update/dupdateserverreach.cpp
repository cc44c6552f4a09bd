#include "update/dupdateserverreach.h"

#include "app/ddatamanager.h"
#include "platform/network/networkstate.h"
#include "update/curlftpclient.h"
#include "update/dftpserverprobe.h"
#include "update/dupdatetask.h"

#include <QDebug>

bool DUpdateServerReach::isOnline()
{
    DDataManager *hub = DDataManager::instance();
    if (!hub->isSupportAppOnLineUpgrade())
        return false;
    if (hub->isInternetConnected())
        return true;
    // The hub's flag stays down for good once the servers were given up (404), and a watch that is still
    // ending says nothing new either: the computer's own state is asked, so a later attempt tries again.
    using tovrel::platform::NetworkState;
    return NetworkState::current().probe() == NetworkState::Probe::Online;
}

DUpdateFailure::Cause DUpdateServerReach::reach(DUpdateTask &task)
{
    if (!isOnline()) {
        qDebug() << "The update server is not asked: online upgrade is off or the computer is offline";
        return DUpdateFailure::Cause::ServerUnreachable;
    }
    // The record the last probe left may name a server that went away since, or none (404): the servers
    // are asked again, in the probe's order.
    DUpdateFailure::Cause why = DUpdateFailure::Cause::None;
    DFtpServerProbe::run(task, &why);
    return why;
}
