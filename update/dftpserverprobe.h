#pragma once

#include "update/dupdatefailure.h"

#include <QByteArray>
#include <QList>

class DUpdateTask;

// Finds the update server that answers: the endpoints are tried in order, each with a connect time-out
// of 5 seconds, and the outcome is stored in the data hub's server record (the index of the endpoint, or
// 404 when none answered) before run() returns. Addresses and the account are settings and never reach
// the log.
class DFtpServerProbe
{
public:
    static constexpr long connectTimeoutSeconds = 5;
    static constexpr int noServer = 404;

    struct Endpoint
    {
        QByteArray url; // "ftp://" and the host
        QByteArray user;
        QByteArray password;
    };
    // The two configured endpoints with the configured account (settings of the data hub).
    static QList<Endpoint> configuredEndpoints();

    // Runs on the task's thread; returns the stored index. `failure` (when given) receives why no server
    // answered: a refused login when one of them refused it, else a server that cannot be reached.
    static int run(DUpdateTask &task, DUpdateFailure::Cause *failure = nullptr);
    static int run(DUpdateTask &task, const QList<Endpoint> &endpoints,
                   DUpdateFailure::Cause *failure = nullptr);
};
