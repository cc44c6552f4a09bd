#include "ui/widgets/elidinglabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QtMath>

ElidingLabel::ElidingLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(false);
}

void ElidingLabel::setFullText(const QString &text)
{
    m_fullText = text;
    updateGeometry();
    refresh();
}

QSize ElidingLabel::sizeHint() const
{
    const QMargins frame = contentsMargins();
    // The whole pixel above the exact advance: the rounded one can be a fraction short, and the text then
    // ends in an ellipsis in the very room it asked for.
    const int text = qCeil(QFontMetricsF(font()).horizontalAdvance(m_fullText));
    const int width = text + 2 * margin() + frame.left() + frame.right();
    return QSize(width, QLabel::sizeHint().height());
}

QSize ElidingLabel::minimumSizeHint() const
{
    const QMargins frame = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(QChar(0x2026)) + 2 * margin() + frame.left() + frame.right();
    return QSize(width, QLabel::minimumSizeHint().height());
}

void ElidingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void ElidingLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A style sheet's font arrives after the text was set.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refresh();
}

void ElidingLabel::refresh()
{
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, qMax(room, 0));
    if (shown != text())
        setText(shown);
    setToolTip(shown == m_fullText ? QString() : m_fullText);
}
