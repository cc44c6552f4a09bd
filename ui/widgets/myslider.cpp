#include "myslider.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyleOptionSlider>

MySlider::MySlider(QWidget *parent)
    : QSlider(parent)
{}

void MySlider::setSliderParams(int a, int b)
{
    m_paramA = a;
    m_paramB = b;
}

bool MySlider::isOnHandle(const QPoint &pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_Slider, &option, pos, this) == QStyle::SC_SliderHandle;
}

void MySlider::mousePressEvent(QMouseEvent *event)
{
    // A press on the groove would step the value and the value would then have to be put back, which
    // reports two changes for a click that changes nothing; so only a press on the handle reaches
    // QSlider, where it starts a drag.
    const int before = value();
    if (isOnHandle(event->pos())) {
        QSlider::mousePressEvent(event);
        if (value() != before)
            setValue(before);
    } else {
        event->accept();
    }
    if (QWidget *owner = parentWidget()) {
        QEvent pressed(PressedEvent);
        QCoreApplication::sendEvent(owner, &pressed);
    }
}

void MySlider::wheelEvent(QWheelEvent *event)
{
    event->accept();
}
