#include "dcustomeventtipexplain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kFamily = QStringLiteral("Microsoft YaHei");

QLabel *makeLine(const QString &text, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedSize(230, 30);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setStyleSheet(style);
    return label;
}
} // namespace

DCustomEventTipExplain::DCustomEventTipExplain(QWidget *parent)
    : QWidget(parent)
{
    const QString lineFont = QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";");
    m_captionLabel =
        makeLine(QStringLiteral("A"),
                 QStringLiteral("color: rgb(245, 245, 245); font: 75 14pt \"Microsoft YaHei\";"), this);
    m_functionLabel = makeLine(QObject::tr("Default"), lineFont, this);
    m_detailLabel = makeLine(QStringLiteral("ABC666666CFK"), lineFont, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_functionLabel);
    layout->addWidget(m_detailLabel);
    layout->setContentsMargins(0, 0, 0, 12);
}

void DCustomEventTipExplain::setNormalColor(int r, int g, int b)
{
    m_normalColor = {r, g, b};
}

void DCustomEventTipExplain::setHighlightColor(int r, int g, int b)
{
    m_highlightColor = {r, g, b};
}

void DCustomEventTipExplain::restyle(QLabel *label, const QString &style)
{
    // The tip is filled at every key the pointer enters; a style sheet set again, even the same, costs the
    // label a new polish, font and layout.
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
}

QString DCustomEventTipExplain::lineStyle(const Rgb &colour)
{
    const QString rgb = QStringLiteral("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue);
    return QStringLiteral("color: rgb(%2); font: 75 12pt \"%1\";").arg(kFamily, rgb);
}

void DCustomEventTipExplain::setTipInfo(QString keyCaption, QString functionText, QString detailText,
                                        bool remappable)
{
    const bool isFn = keyCaption == QLatin1String("fn") || keyCaption == QLatin1String("Fn") ||
                      keyCaption == QLatin1String("FN");
    const bool highlighted = isFn || !remappable;
    const QString normal = lineStyle(m_normalColor);
    const QString outer = highlighted ? lineStyle(m_highlightColor) : normal;
    restyle(m_captionLabel, outer);
    restyle(m_functionLabel, normal);
    restyle(m_detailLabel, outer);

    m_captionLabel->setText(keyCaption);
    m_functionLabel->setText(functionText);

    const QFontMetrics metrics(QFont(kFamily, 12));
    QString detail = detailText;
    // A text of exactly the limit counts as too long, and Qt leaves a text that fits the width it is given
    // alone: eliding to one pixel less always shortens it.
    if (metrics.horizontalAdvance(detailText) >= DetailWidth)
        detail = metrics.elidedText(detailText, Qt::ElideRight, DetailWidth - 1);
    m_detailLabel->setText(detail);
}
