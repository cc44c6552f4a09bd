#pragma once

#include "ui/mainwidget/devicePage/lightDeal/lightpacingthread.h"

// The key effect's steps, at the tick period of the effect's speed.
class updateLightMainThread : public lightPacingThread
{
    Q_OBJECT
public:
    static constexpr int InitialPeriodMs = 12;
    explicit updateLightMainThread(QObject *parent = nullptr);

signals:
    void sigDviceUpdateAllKeyColor();

protected:
    void tick() override { emit sigDviceUpdateAllKeyColor(); }
};
