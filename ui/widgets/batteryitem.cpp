/*
 * Turns a charge level into a fill width and colour when the level is set, so that painting only
 * draws the stored values.
 */
#include "batteryitem.h"

#include <QPainter>

BatteryItem::BatteryItem(QWidget *parent)
    : QLabel(parent)
{}

namespace {
const QColor kNormalFill(100, 150, 100);
} // namespace

void BatteryItem::setLevel(int level)
{
    // Keyboards repeat their level in every status report; an unchanged level costs no repaint.
    const QColor oldColor = m_fillColor;
    const int oldLevel = m_level;
    // With the percentage on, 25 still gives the red fill and 26 the amber one; a level outside 0
    // to 50 gets the green.
    if (!m_percentVisible)
        m_fillColor = kNormalFill;
    else if (level >= 0 && level <= 25)
        m_fillColor = QColor(255, 60, 0);
    else if (level >= 26 && level <= 50)
        m_fillColor = QColor(200, 140, 0);
    else
        m_fillColor = kNormalFill;
    m_level = level;
    // Four percent make one pixel, rounded down: 100 gives 25, 50 gives 12, 3 gives 0.
    m_fillWidth = level / 4;
    if (level != oldLevel || m_fillColor != oldColor)
        update();
}

void BatteryItem::setPercentVisible(bool visible)
{
    if (m_percentVisible == visible)
        return;
    m_percentVisible = visible;
    // The same level goes through again because the flag, already changed above, decides the fill
    // colour.
    setLevel(m_level);
    update(); // the percentage text comes or goes even when the fill stays
}

QString BatteryItem::percentText() const
{
    return m_percentVisible ? QString::number(m_level) + QStringLiteral("%") : QString();
}

void BatteryItem::setSecondaryColor(QColor color)
{
    m_secondaryColor = color;
}

void BatteryItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    painter.setPen(QColor(136, 205, 12));
    painter.drawRoundedRect(0, 0, 29, 15, 2, 2);
    painter.drawRect(29, 5, 1, 6);
    painter.drawRect(29, 5, 2, 6);

    painter.setPen(m_fillColor);
    painter.setBrush(m_fillColor);
    // The pen's outline adds a pixel to the width, so a zero fill still shows a thin line.
    painter.drawRect(2, 2, m_fillWidth, 11);
    if (!m_percentVisible)
        return;

    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(7);
    font.setWeight(75);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    painter.setFont(font);
    painter.setPen(QColor(235, 245, 245));
    painter.drawText(QRect(2, 2, 25, 11), Qt::AlignHCenter | Qt::AlignVCenter,
                     percentText());
}
