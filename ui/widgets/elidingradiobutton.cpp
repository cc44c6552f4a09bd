/*
 * Keeps the whole caption in m_fullText and shows as much of it as fits. A new caption, a resize
 * and a change of font or style each lead to refresh(), which cuts afresh from the whole caption
 * and not from the text on show. The size hints do not use the text on show either, so a cut
 * button still asks for its full width.
 */
#include "ui/widgets/elidingradiobutton.h"

#include <QEvent>
#include <QStyleOptionButton>

ElidingRadioButton::ElidingRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

void ElidingRadioButton::setFullText(const QString &text)
{
    m_fullText = text;
    updateGeometry();
    refresh();
}

QSize ElidingRadioButton::hintFor(const QString &caption) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // initStyleOption puts in the text on show, which may already be cut.
    option.text = caption;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, caption);
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this);
}

QSize ElidingRadioButton::sizeHint() const
{
    return hintFor(m_fullText);
}

QSize ElidingRadioButton::minimumSizeHint() const
{
    return hintFor(QString(QChar(0x2026)));
}

void ElidingRadioButton::resizeEvent(QResizeEvent *event)
{
    QRadioButton::resizeEvent(event);
    refresh();
}

void ElidingRadioButton::changeEvent(QEvent *event)
{
    QRadioButton::changeEvent(event);
    // A style sheet's font arrives after the caption was set.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refresh();
}

void ElidingRadioButton::refresh()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style takes the indicator and its gap off the width; the rest is for text.
    const int room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width();
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, qMax(room, 0));
    if (shown != text())
        setText(shown);
    setToolTip(shown == m_fullText ? QString() : m_fullText);
}
