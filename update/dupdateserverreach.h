#pragma once

#include "update/dupdatefailure.h"

class DUpdateTask;

// Whether the update server can be reached now. Every road that needs the server (the application check,
// the application update, the firmware check, the firmware dialog's Update, a keyboard waiting in its
// upgrade mode) asks here afresh, once per check or press, so that a server that was away once (the probe's
// 404 clears the hub's internet flag for good) never blocks a later attempt.
class DUpdateServerReach
{
public:
    // Online upgrade is on and the computer is online: the hub's flag, or, once that is down, the
    // computer's own state asked again.
    static bool isOnline();
    // None when isOnline() and one of the configured servers answers now; otherwise why not. The servers
    // are probed again on the task's thread (each with the probe's connect time-out), so the hub's record
    // names the one that answered, or 404, and the task's client is the one that reached it. Cancelling
    // the task ends the probe.
    static DUpdateFailure::Cause reach(DUpdateTask &task);
};
