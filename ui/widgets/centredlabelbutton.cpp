/*
 * Draws a push button's icon and caption as one centred group. iconRect() places the group and
 * captionRect() takes its own place from it, so the two stay together. paintEvent() has the style
 * draw the bevel, paints the icon itself, then hands the style a label without an icon.
 */
#include "ui/widgets/centredlabelbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CentredLabelButton::CentredLabelButton(QWidget *parent)
    : QPushButton(parent)
{
}

QRect CentredLabelButton::contentsRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

int CentredLabelButton::captionWidth() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()).width();
}

// Icon first in the reading direction: at the left of the caption left to right, at its right right to left.
QRect CentredLabelButton::iconRect() const
{
    const QRect contents = contentsRect();
    const QSize icon = iconSize();
    // An icon of 16 and a caption of 40 make a group of 60: in contents 100 wide from 0 the icon
    // starts at 20, or at 64 once mirrored for right to left.
    const int group = icon.width() + (text().isEmpty() ? 0 : kIconSpacing + captionWidth());
    const QRect leftToRight(contents.x() + (contents.width() - group) / 2,
                            contents.y() + (contents.height() - icon.height()) / 2, icon.width(), icon.height());
    return QStyle::visualRect(layoutDirection(), contents, leftToRight);
}

QRect CentredLabelButton::captionRect() const
{
    const QRect contents = contentsRect();
    const int width = captionWidth();
    // visualRect() undoes its own mirroring, so this is the left-to-right icon again; the caption
    // is placed beside it and mirrored once.
    const QRect icon = QStyle::visualRect(layoutDirection(), contents, iconRect());
    const QRect leftToRight(icon.right() + 1 + kIconSpacing, contents.y(), width, contents.height());
    return QStyle::visualRect(layoutDirection(), contents, leftToRight);
}

void CentredLabelButton::paintEvent(QPaintEvent *event)
{
    if (icon().isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(iconRect(), icon().pixmap(iconSize(), mode, isChecked() ? QIcon::On : QIcon::Off));
    // The caption alone, centred in its own place, still in the colours the style gives each state.
    option.icon = QIcon();
    option.rect = captionRect();
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
