#pragma once

#include "timefactor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace tovrel::test {

// Runs the event loop until `done` holds or `timeoutMs` (of a normal build's time: a sanitized build's
// waits grow by its time factor) passes; returns whether it held. For conditions that no signal announces
// (a file appearing, a process ending); prefer QSignalSpy::wait otherwise.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(scaledMs(timeoutMs));
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for `ms` while `holds` holds; false as soon as it does not. For what must last (a
// pop-up that stays open, a message that stays readable): the time is not scaled, it is the requirement.
inline bool holdsFor(const std::function<bool()> &holds, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (!holds())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return holds();
}

} // namespace tovrel::test
