#pragma once

#include <QEvent>
#include <QSlider>

// A slider that a plain click never moves: only dragging the handle changes the value. The wheel is
// swallowed so that it neither moves the slider nor scrolls the page around it.
class MySlider : public QSlider
{
    Q_OBJECT
public:
    // Sent synchronously to the parent widget on every press.
    static constexpr QEvent::Type PressedEvent = static_cast<QEvent::Type>(QEvent::User + 1);

    explicit MySlider(QWidget *parent = nullptr);

    void setSliderParams(int a, int b);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool isOnHandle(const QPoint &pos) const;

    int m_paramA = 10;
    int m_paramB = 5;
};
