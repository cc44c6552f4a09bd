/*
 * Draws the colour picker and turns mouse presses into colour and knob signals. The hue wheel is
 * painted once into a pixmap, and each repaint lays the ring and the knob over it. A press in the
 * wheel reads the colour through the pixel reader and sets the knob back to 0; a press or drag
 * elsewhere only stores a new knob value and asks for a repaint, which then reports the value. The
 * hue, saturation and value members feed svChangedSignal and do not affect the painting.
 */
#include "ui/mainwidget/devicePage/lightsConfig/svcolorarea.h"

#include <QConicalGradient>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <QtMath>

namespace {
constexpr int kCentre = 60;
constexpr int kWheelRadius = 40;
} // namespace

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
    , m_pixelReader(&SVColorArea::grabScreenPixel)
{
    // The drawing uses fixed coordinates around (60, 60), so the size must not change without
    // them.
    setFixedSize(120, 120);
    setFocusPolicy(Qt::NoFocus);
    drawColorWheel();
}

void SVColorArea::drawColorWheel()
{
    // The 20 extra pixels make room for the offset of the wheel: it is drawn from 20 to 100, which
    // puts its middle at 60.
    m_wheel = QPixmap(m_wheelSize + 20, m_wheelSize + 20);
    m_wheel.fill(Qt::transparent);
    QPainter painter(&m_wheel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The first and last stops are the same green, so the circle closes without a visible seam.
    QConicalGradient hues(kCentre, kCentre, -140);
    hues.setColorAt(0, QColor(0, 255, 0));
    hues.setColorAt(0.16, QColor(0, 255, 255));
    hues.setColorAt(0.32, QColor(0, 0, 255));
    hues.setColorAt(0.48, QColor(255, 0, 255));
    hues.setColorAt(0.64, QColor(255, 0, 0));
    hues.setColorAt(0.8, QColor(255, 255, 0));
    hues.setColorAt(1, QColor(0, 255, 0));
    painter.setBrush(hues);
    painter.drawEllipse(20, 20, m_wheelSize, m_wheelSize);
    // White in the middle fades to transparent at radius 43, so the hues painted before show
    // through towards the edge.
    QRadialGradient white(kCentre, kCentre, 43, kCentre, kCentre);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, Qt::transparent);
    painter.setBrush(white);
    painter.drawEllipse(23, 22, 77, 77);
}

void SVColorArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_wheel);
    QConicalGradient ring(50, 50, 83);
    ring.setColorAt(0, QColor(255, 255, 255));
    ring.setColorAt(1, QColor(0, 0, 0));
    painter.setPen(QPen(QBrush(ring), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(10, 10, 100, 100);
    // Must stay the last drawing step, because it moves and rotates the painter's coordinates and
    // does not restore them.
    drawKnob(painter);
    QWidget::paintEvent(event);
}

void SVColorArea::drawKnob(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.translate(kCentre, kCentre);
    // Maps the value to a turn from the top, negative meaning anticlockwise. With offsets of 0 and
    // a range of 0 .. 100, a value of 25 gives -90 degrees, which puts the knob on the left.
    const double rotation = -((360.0 - m_knobStartOffset - m_knobEndOffset) / (m_knobMaximum - m_knobMinimum) *
                              (m_knobValue - m_knobMinimum));
    painter.rotate(rotation);
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0, m_knobColor1);
    knob.setColorAt(1, m_knobColor2);
    painter.setBrush(knob);
    painter.drawEllipse(-10, -58, 16, 16);
    // Sent from painting, not from the mouse handlers, so every repaint reports the value again,
    // even an unchanged one. Both numbers lose their fraction.
    emit sigMoveingStatus(int(m_knobValue), int(rotation));
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const float dx = float(pos.x() - kCentre);
    const float dy = float(pos.y() - kCentre);
    const int distance = int(std::sqrt(dx * dx + dy * dy));
    emit sigMouseIsPress(true);
    if (distance < kWheelRadius) {
        m_pressInWheel = true;
        m_saturation = qBound(0, pos.x(), 255);
        m_value = qBound(0, 255 - pos.y(), 255);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        // The pixel is read before the repaint, since update() only schedules one. Resetting the
        // knob afterwards drops the darkening chosen for the previous colour.
        print2();
        m_knobValue = 0;
        update();
        return;
    }
    m_pressInWheel = false;
    rotateToPoint(pos);
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // A drag that began in the wheel must not turn the knob, even when it leaves the wheel.
    if (m_pressInWheel)
        return;
    rotateToPoint(event->pos());
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sigMouseIsPress(false);
}

void SVColorArea::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void SVColorArea::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void SVColorArea::rotateToPoint(const QPoint &point)
{
    const QPoint centre = rect().center();
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    // The arguments are swapped on purpose of the scale: the angle counts from straight down, so
    // below the centre gives 50, left 25 and right 75. Just left of the top is near 0 and just
    // right of it near 100, matching the rotation in drawKnob.
    const double angle = std::atan2(dx, dy) * 180.0 / M_PI;
    double value = (180.0 + angle) * (m_knobMaximum - m_knobMinimum) / 360.0 + m_knobMinimum;
    if (value <= m_knobMinimum)
        value = m_knobMinimum;
    else if (value >= m_knobMaximum)
        value = m_knobMaximum;
    m_knobValue = value;
    update();
}

void SVColorArea::resetRotateValue()
{
    m_knobValue = 0;
    update();
}

void SVColorArea::hueChangedSlot(int h)
{
    m_hue = h;
    emit svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

void SVColorArea::setHue(int h)
{
    // Stores the hue without a signal, unlike hueChangedSlot and setColor, so a caller can set it
    // without being called back.
    m_hue = h;
    update();
}

void SVColorArea::setSaturation(int s)
{
    m_saturation = s;
    update();
}

void SVColorArea::setValue(int v)
{
    m_value = v;
    update();
}

void SVColorArea::setHsv(int h, int s, int v)
{
    m_hue = h;
    m_saturation = s;
    m_value = v;
    update();
}

void SVColorArea::setColor(const QColor &color)
{
    // Qt gives a hue of -1 for a colour without one, such as grey or white, and that value goes
    // out in the signal.
    m_hue = color.hue();
    m_saturation = color.saturation();
    m_value = color.value();
    emit svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

void SVColorArea::setKnobColor(const QColor &color)
{
    m_knobColor1 = color;
    update();
}

void SVColorArea::setPixelReader(PixelReader reader)
{
    // An empty function brings back the screen grab, so print2 can call the reader without a test.
    m_pixelReader = reader ? std::move(reader) : PixelReader(&SVColorArea::grabScreenPixel);
}

QColor SVColorArea::grabScreenPixel(const QPoint &globalPos)
{
    // A position between or outside the screens belongs to none, and then the primary screen is
    // used.
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QColor();
    // Global positions become relative to the screen: on a screen that starts at x 1920, a global
    // x of 2000 becomes 80.
    const QPoint local = globalPos - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1)
        return QColor();
    return QColor(pixel.pixel(0, 0));
}

QString SVColorArea::hexText(int r, int g, int b)
{
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

void SVColorArea::print2()
{
    QColor colour = m_pixelReader(QCursor::pos());
    // A pixel that cannot be read reports white, as an unreadable screen pixel always has.
    if (!colour.isValid())
        colour = QColor(255, 255, 255);
    emit sigGetRGB(colour.red(), colour.green(), colour.blue());
    emit sigGetHexRGB(hexText(colour.red(), colour.green(), colour.blue()));
}
