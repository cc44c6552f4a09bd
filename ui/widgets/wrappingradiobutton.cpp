#include "ui/widgets/wrappingradiobutton.h"

#include <QEvent>
#include <QStyleOptionButton>

WrappingRadioButton::WrappingRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    // A radio button's height is fixed at one line; this one grows by the lines its caption takes.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappingRadioButton::setFullText(const QString &text)
{
    m_fullText = text;
    updateGeometry();
    refresh();
}

QSize WrappingRadioButton::hintFor(const QString &caption) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = caption;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, caption);
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this);
}

QSize WrappingRadioButton::sizeHint() const
{
    return hintFor(m_fullText);
}

QSize WrappingRadioButton::minimumSizeHint() const
{
    QString longest;
    for (const QString &word : m_fullText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (fontMetrics().horizontalAdvance(word) > fontMetrics().horizontalAdvance(longest))
            longest = word;
    }
    return hintFor(longest);
}

int WrappingRadioButton::heightForWidth(int width) const
{
    return hintFor(wrappedFor(width)).height();
}

QString WrappingRadioButton::wrappedFor(int width) const
{
    // What the indicator and its gap take, measured the way the style sizes the button.
    const QString probe = QStringLiteral("x");
    const int room = width - (hintFor(probe).width() - fontMetrics().size(Qt::TextShowMnemonic, probe).width());
    QStringList lines;
    QString line;
    for (const QString &word : m_fullText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || fontMetrics().horizontalAdvance(longer) <= room) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

void WrappingRadioButton::resizeEvent(QResizeEvent *event)
{
    QRadioButton::resizeEvent(event);
    refresh();
}

void WrappingRadioButton::changeEvent(QEvent *event)
{
    QRadioButton::changeEvent(event);
    // A style sheet's font arrives after the caption was set.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        refresh();
    }
}

void WrappingRadioButton::refresh()
{
    const QString shown = wrappedFor(width());
    if (shown == text())
        return;
    setText(shown);
    // A different number of lines asks for a different height.
    updateGeometry();
}
