/*
 * Builds a pacer at 12 ms that ticks at once when started.
 */
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthread.h"

updateLightMainThread::updateLightMainThread(QObject *parent)
    : lightPacingThread(InitialPeriodMs, true, parent)
{}

