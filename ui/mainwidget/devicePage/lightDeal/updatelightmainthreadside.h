#pragma once

#include "ui/mainwidget/devicePage/lightDeal/lightpacingthread.h"

// The side-light effect's steps, at the tick period of the side effect's speed.
class updateLightMainThreadSide : public lightPacingThread
{
    Q_OBJECT
public:
    static constexpr int InitialPeriodMs = 15;
    explicit updateLightMainThreadSide(QObject *parent = nullptr);

signals:
    void sigDviceUpdateAllKeyColorSide();

protected:
    void tick() override { emit sigDviceUpdateAllKeyColorSide(); }
};
