#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <functional>

// The lighting page's colour picker: a hue wheel whitening towards its middle, and around it a ring from
// white to black with a knob. A press in the wheel reads back the screen pixel under the cursor (the
// wheel as the display shows it); the knob reports a value 0 .. 100 that the page uses to darken.
class SVColorArea : public QWidget
{
    Q_OBJECT
public:
    // Reads the colour of the screen at a global position; an invalid colour when it cannot.
    using PixelReader = std::function<QColor(const QPoint &globalPos)>;

    explicit SVColorArea(QWidget *parent = nullptr);

    void resetRotateValue();
    void setHue(int h);
    void setSaturation(int s);
    void setValue(int v);
    void setHsv(int h, int s, int v);
    void setColor(const QColor &color);
    void setKnobColor(const QColor &color);

    double knobValue() const { return m_knobValue; }
    // Replaces the screen read (the default grabs one pixel of the screen under the cursor).
    void setPixelReader(PixelReader reader);
    // One pixel of the screen at a global position: invalid when no screen shows it.
    static QColor grabScreenPixel(const QPoint &globalPos);
    // "#RRGGBB" in upper case.
    static QString hexText(int r, int g, int b);

signals:
    void svChangedSignal(int, int, int);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool);

public slots:
    void hueChangedSlot(int h);
    void print2();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawColorWheel();
    void drawKnob(QPainter &painter);
    void rotateToPoint(const QPoint &point);

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    int m_wheelSize = 80;
    QPixmap m_wheel;
    QColor m_knobColor1{255, 49, 53};
    QColor m_knobColor2{250, 250, 250};
    double m_knobValue = 0.0;
    double m_knobMaximum = 100.0;
    double m_knobMinimum = 0.0;
    int m_knobStartOffset = 0;
    int m_knobEndOffset = 0;
    bool m_pressInWheel = false;
    PixelReader m_pixelReader;
};
