/*
 * Builds a pacer at 30 ms whose first tick waits one period.
 */
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthreadui.h"

updateLightMainThreadUI::updateLightMainThreadUI(QObject *parent)
    : lightPacingThread(InitialPeriodMs, false, parent)
{}

