/*
 * Builds a pacer at 15 ms that ticks at once when started.
 */
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthreadside.h"

updateLightMainThreadSide::updateLightMainThreadSide(QObject *parent)
    : lightPacingThread(InitialPeriodMs, true, parent)
{}

