/*
 * A resize of the room and a newly set picture both end in fit(), which takes the step found by
 * fittingZoom(), applies it to the picture and announces it.
 */
#include "ui/mainwidget/devicePage/dpicturezoomfit.h"

#include "ui/keyboard/hiddevicejoinframe.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

DPictureZoomFit::DPictureZoomFit(QWidget *room, QObject *parent)
    : QObject(parent)
    , m_room(room)
{
    m_room->installEventFilter(this);
}

void DPictureZoomFit::setPicture(hidDeviceJoinFrame *picture)
{
    m_picture = picture;
    fit(true);
}

float DPictureZoomFit::fittingZoom(const hidDeviceJoinFrame &picture, const QSize &room)
{
    // The division of floats can land just below 4, and plain truncation would then lose the
    // largest step.
    const int steps = int(std::lround((LargestZoom - SmallestZoom) / ZoomStep));
    for (int step = steps; step > 0; --step) {
        const float factor = SmallestZoom + float(step) * ZoomStep;
        const QSize needed = picture.zoomedSize(factor);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return factor;
    }
    return SmallestZoom;
}

bool DPictureZoomFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_room && event->type() == QEvent::Resize)
        fit(false);
    return QObject::eventFilter(watched, event);
}

void DPictureZoomFit::fit(bool newPicture)
{
    if (!m_picture)
        return;
    const float factor = fittingZoom(*m_picture, m_room->size());
    // Steps lie 0.1 apart, so a difference under 0.05 means the same step: such a resize sets and
    // emits nothing.
    if (!newPicture && std::fabs(factor - m_picture->zoom()) < ZoomStep / 2)
        return;
    m_picture->setZoom(factor);
    emit zoomChosen(factor);
}
