/*
 * Builds a pacer whose first tick waits one whole period, initially 30 ms.
 */
#include "ui/mainwidget/devicePage/lightDeal/sendlightupdatathread.h"

sendLightUpdataThread::sendLightUpdataThread(QObject *owner, QObject *parent)
    : lightPacingThread(InitialPeriodMs, false, parent)
    , m_owner(owner)
{}

