#pragma once

#include <QPoint>
#include <QWidget>

// The transparent overlay over the keyboard picture on the pages where many keys are picked at once: it
// reports the pointer, key presses and dragged rectangles, and draws the rubber band. It decides nothing;
// the device page hands what it reports to the picture. It paints nothing but the band, and while none
// is dragged its updates are off: the passes that repaint the picture beneath it (the light preview, many
// times a second) then send it no paint event.
class dragShowArea : public QWidget
{
    Q_OBJECT

public:
    explicit dragShowArea(QWidget *parent = nullptr);

    void setRubberBandColor(int r, int g, int b);
    void setMoveOneKey(bool overOneKey);
    void setDragEnabled(bool enabled);

    bool isDragging() const { return m_dragging; }
    bool isDragEnabled() const { return m_enabled; }
    QColor rubberBandColor() const { return QColor(m_red, m_green, m_blue); }

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragShowAreaMouseMovePoint(int moveX, int moveY);
    void sigDragAreaMousePressOrRelease(bool isMousePress);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPoint clamped(const QPoint &point) const;
    void showBand(bool shown);

    bool m_dragging = false;
    QPoint m_start;
    QPoint m_current;
    QPoint m_release;
    int m_red = 255;
    int m_green = 143;
    int m_blue = 31;
    bool m_overOneKey = false;
    bool m_enabled = false;
};
