/*
 * Scrolls a label inside the widget by moving it a few pixels at each timer tick. Setters and the
 * show, hide, resize and pointer events change the state, and where that can decide whether the
 * text should run they call updateTimer(), which starts or stops the timer. Each tick goes to
 * updatePos(), which advances m_x according to the style and moves the label. Text widths come
 * from the widget's own font metrics, not from the label.
 */
#include "textmovewidget.h"

#include <QLabel>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    // A child widget paints its palette's Window colour, which setBackground() sets, only with
    // this on.
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setForeground(m_foreground);
    setBackground(m_background);

    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void TextMoveWidget::setText(QString text)
{
    m_text = text;
    m_label->setText(text);
    switch (m_moveStyle) {
    case Bounce:
        m_x = 0;
        break;
    case MoveRight:
        m_x = -m_label->width();
        break;
    case MoveLeft:
        m_x = width();
        break;
    }
    updateTimer();
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    // The widget's own font is set too because hasMotion() and updatePos() measure the text with
    // it.
    setFont(QFont(textFont, textFontSize));
    m_label->setStyleSheet(QStringLiteral("font: 75 %2pt \"%1\"").arg(textFont).arg(textFontSize));
    updateTimer();
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
    updateTimer();
}

void TextMoveWidget::setForeground(QColor foreground)
{
    m_foreground = foreground;
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(palette);
}

void TextMoveWidget::setBackground(QColor background)
{
    m_background = background;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
    updateTimer();
}

// The two running styles move any text that is not empty. Bounce moves only text wider than the
// widget, so 100 px of text in a width of 100 stays still.
bool TextMoveWidget::hasMotion() const
{
    if (m_text.isEmpty())
        return false;
    return m_moveStyle != Bounce || fontMetrics().horizontalAdvance(m_text) > width();
}

void TextMoveWidget::updateTimer()
{
    const bool run = isVisible() && hasMotion() && !(m_mouseHoverStop && m_hovered);
    // A running timer is left alone, since starting it again would begin its interval anew.
    if (run == m_timer->isActive())
        return;
    if (run) {
        m_timer->start();
        return;
    }
    m_timer->stop();
    // Text that is merely hidden or paused keeps m_x and goes on from there.
    if (!hasMotion()) {
        // Text that fits rests at the start instead of where the last swing left it.
        m_x = 0;
        m_label->setFixedWidth(fontMetrics().horizontalAdvance(m_text));
        m_label->move(m_x, m_y);
    }
}

void TextMoveWidget::updatePos()
{
    if (m_mouseHoverStop && m_hovered)
        return;
    const int textWidth = fontMetrics().horizontalAdvance(m_text);
    m_label->setFixedWidth(textWidth);
    switch (m_moveStyle) {
    case Bounce:
        bounce(textWidth);
        break;
    case MoveRight:
        // Wraps once the text has left on the right: with width 100, text 60 and step 2, an m_x of
        // 102 becomes -60 and then -58.
        if (m_x > width())
            m_x = -textWidth;
        m_x += m_step;
        break;
    case MoveLeft:
        if (m_x < -textWidth)
            m_x = width();
        m_x -= m_step;
        break;
    }
    m_label->move(m_x, m_y);
}

void TextMoveWidget::bounce(int textWidth)
{
    // With width 100 and text 160 the turning points are 10 and 100 - 160 - 10 = -70, where the
    // right end stands at 90. Between them m_movingRight keeps its value.
    if (textWidth > width()) {
        // Too wide: swing so that each end in turn comes 10 px inside the widget.
        if (m_x >= 10)
            m_movingRight = false;
        if (m_x <= width() - textWidth - 10)
            m_movingRight = true;
    } else {
        if (m_x + textWidth > width())
            m_movingRight = false;
        if (m_x <= 0)
            m_movingRight = true;
    }
    m_x += m_movingRight ? m_step : -m_step;
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    // Centres one line of text: a height of 40 and a font height of 16 give 12.
    m_y = (height() - fontMetrics().height()) / 2;
    QWidget::resizeEvent(event);
    updateTimer();
}

void TextMoveWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void TextMoveWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateTimer();
}

void TextMoveWidget::setHoverLook(bool hovered)
{
    QFont labelFont = m_label->font();
    labelFont.setUnderline(hovered);
    m_label->setFont(labelFont);
    setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    // Recorded even when hover stop is off, so that setMouseHoverStop() can halt the text while
    // the pointer is already inside.
    m_hovered = true;
    if (m_mouseHoverStop)
        setHoverLook(true);
    QWidget::enterEvent(event);
    updateTimer();
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_mouseHoverStop)
        setHoverLook(false);
    QWidget::leaveEvent(event);
    updateTimer();
}
