/*
 * Keeps one series per path, holding the looks started so far and a single-shot timer that emits
 * `due()`. The series survives its timeouts, so repeated failures move on through the gaps until
 * `forget()` drops it.
 */
#include "ui/mainwidget/devicePage/dreopenschedule.h"

#include <QTimer>

DReopenSchedule::DReopenSchedule(QObject *parent)
    : QObject(parent)
{
}

bool DReopenSchedule::lookAgainFor(const QString &path)
{
    Series &series = m_series[path];
    // With five gaps, the sixth call in a row starts nothing and returns false.
    if (series.looks >= int(GapsMs.size()))
        return false;
    if (!series.timer) {
        series.timer = new QTimer(this);
        series.timer->setSingleShot(true);
        connect(series.timer, &QTimer::timeout, this, [this, path] { emit due(path); });
    }
    series.timer->start(GapsMs[std::size_t(series.looks)]);
    ++series.looks;
    return true;
}

void DReopenSchedule::forget(const QString &path)
{
    const Series series = m_series.take(path);
    // Its own timeout may be on the stack.
    if (series.timer) {
        series.timer->stop();
        series.timer->deleteLater();
    }
}

void DReopenSchedule::keepOnly(const QStringList &attachedPaths)
{
    // `keys()` returns a copy, so `forget()` may remove entries during the loop.
    for (const QString &path : m_series.keys()) {
        if (!attachedPaths.contains(path))
            forget(path);
    }
}

void DReopenSchedule::clear()
{
    for (const QString &path : m_series.keys())
        forget(path);
}

bool DReopenSchedule::isLookingFor(const QString &path) const
{
    const auto it = m_series.constFind(path);
    return it != m_series.cend() && it->timer && it->timer->isActive();
}

bool DReopenSchedule::hasGivenUp(const QString &path) const
{
    const auto it = m_series.constFind(path);
    // The count reaches its limit when the last gap starts, so a timer still running means one
    // look is yet to come.
    return it != m_series.cend() && it->looks >= int(GapsMs.size()) && !isLookingFor(path);
}
