#pragma once

#include "ui/mainwidget/devicePage/lightDeal/lightpacingthread.h"

// The colour data sent to the keyboard while streaming, every 30 ms.
class sendLightUpdataThread : public lightPacingThread
{
    Q_OBJECT
public:
    static constexpr int InitialPeriodMs = 30;
    explicit sendLightUpdataThread(QObject *owner, QObject *parent = nullptr);
    QObject *owner() const { return m_owner; }

signals:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();

protected:
    void tick() override { emit sigDviceUpdateAllKeyColorSendKeyboardHid(); }

private:
    QObject *m_owner; // the engine that owns it; the thread itself never touches it
};
