#pragma once

#include "ui/mainwidget/devicePage/lightsConfig/lightconfigreports.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>

class MainHidInterFace;

// The lighting page's road to its keyboard: reports go to the keyboard's queue in the order they are built.
// A report may need a gap before it (the keyboard takes a custom colour table before the effect that shows
// it): the window's thread waits it out on a timer instead of asleep, and the reports built meanwhile wait
// behind it, so the order stays the one built. At most the reports of one gap wait here.
class DGappedReportQueue : public QObject
{
    Q_OBJECT
public:
    explicit DGappedReportQueue(QObject *parent = nullptr);

    // Reports still waiting for a gap go to the keyboard set before, at once: they were built for it.
    void setWriter(MainHidInterFace *writer);
    bool hasWriter() const { return !m_writer.isNull(); }
    // False when no keyboard is set, or its queue refused the report (the failure line is logged then).
    bool queue(const lightConfigReports::Report &report, const char *failureLine, int gapBeforeMs = 0);
    bool isHolding() const { return !m_held.empty(); }

private:
    struct Held
    {
        lightConfigReports::Report report;
        const char *failureLine;
        int gapBeforeMs;
    };

    // Writes what waits, up to the next report whose gap is still to come; `gapOver`: the first one's is.
    void release(bool gapOver);
    void releaseAll();
    bool write(const lightConfigReports::Report &report, const char *failureLine);

    QPointer<MainHidInterFace> m_writer;
    QTimer m_gap;
    std::deque<Held> m_held;
};
