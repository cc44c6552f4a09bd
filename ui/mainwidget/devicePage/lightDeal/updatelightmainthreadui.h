#pragma once

#include "ui/mainwidget/devicePage/lightDeal/lightpacingthread.h"

// The refresh of the keyboard picture's light colours, at most every 30 ms.
class updateLightMainThreadUI : public lightPacingThread
{
    Q_OBJECT
public:
    static constexpr int InitialPeriodMs = 30;
    explicit updateLightMainThreadUI(QObject *parent = nullptr);

signals:
    void sigDviceUpdateAllKeyColorUI();

protected:
    void tick() override { emit sigDviceUpdateAllKeyColorUI(); }
};
