#include "dtooltipexplain.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QString labelStyle(const QString &colour)
{
    return QStringLiteral(
               "border: 0px solid rgb(46, 47, 80); color: rgb(%1); font: 75 12pt \"Microsoft YaHei\";")
        .arg(colour);
}
} // namespace

DToolTipExplain::DToolTipExplain(QWidget *parent)
    : QWidget(parent)
{
    m_label = new QLabel(QStringLiteral("ABC66666666666"), this);
    m_label->setMinimumHeight(40);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_label->setStyleSheet(labelStyle(QStringLiteral("245, 245, 245")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->setContentsMargins(0, 0, 0, 0);
}

void DToolTipExplain::setText(QString text)
{
    m_label->setText(text);
}

void DToolTipExplain::applyThemeStyle(int r, int g, int b)
{
    // Hosts apply the theme at every showing of their tip; the same style sheet set again would cost the
    // label a new polish, font and layout each time.
    const QString style = labelStyle(QStringLiteral("%1, %2, %3").arg(r).arg(g).arg(b));
    if (m_label->styleSheet() != style)
        m_label->setStyleSheet(style);
}

void DToolTipExplain::applyThemeTextColour()
{
    const QColor text = DThemeColor::color(DDataManager::instance()->getThemeColorInfo().TextDefaultColor);
    applyThemeStyle(text.red(), text.green(), text.blue());
}
