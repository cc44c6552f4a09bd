#include "ui/widgets/dthemedmessagebox.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

void DThemedMessageBox::applyTheme(QMessageBox *box)
{
    // Every window of the program draws its own frame: a box in the window manager's frame (its title bar
    // in the desktop's colours) looks like another program's. The edge below is the box's own frame.
    if (!box->isVisible())
        box->setWindowFlag(Qt::FramelessWindowHint);
    // The box is a window of its own: its surfaces are opaque, and its own rules outweigh inherited ones.
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    // The box has the window's own background: without an edge of its own it melts into the window it opens
    // over.
    const QColor window = DThemeColor::color(c.AllBgColor);
    const QColor edge = DThemeColor::readableOn(DThemeColor::color(c.SettingsControlBorderColor), window);
    box->setStyleSheet(
        QStringLiteral(
            "QMessageBox{background-color:%1;border:2px solid %6;}"
            "QMessageBox QLabel{color:%2;background:transparent;font-size:10pt;}"
            "QMessageBox QPushButton{background-color:%3;color:%2;border:2px solid %4;border-radius:6px;"
            "min-width:70px;padding:4px 12px;}"
            "QMessageBox QPushButton:hover,QMessageBox QPushButton:focus{border:2px solid %5;}"
            "QMessageBox QPushButton:pressed{color:%5;}")
            .arg(DThemeColor::opaqueCss(c.AllBgColor), DThemeColor::opaqueCss(c.TextDefaultColor),
                 DThemeColor::opaqueCss(c.SettingsControlDefaultColor),
                 DThemeColor::opaqueCss(c.SettingsControlBorderColor),
                 DThemeColor::opaqueCss(c.TextCheckedColor), edge.name()));
    // The buttons were polished when the box made them, before these rules existed: without a fresh
    // polish they first show in the platform's light look.
    for (QWidget *child : box->findChildren<QWidget *>()) {
        child->style()->unpolish(child);
        child->style()->polish(child);
    }
    // The platform's coloured dots beside Yes and No belong to its own look, not to the program's.
    for (QAbstractButton *button : box->buttons())
        button->setIcon(QIcon());
    if (box->icon() != QMessageBox::NoIcon)
        box->setIconPixmap(themedIcon(box->icon(), DThemeColor::color(c.TextCheckedColor)));
}

QPixmap DThemedMessageBox::themedIcon(QMessageBox::Icon icon, const QColor &colour)
{
    // Drawn on the program's 24-unit icon grid with its 2-unit round strokes, at twice the size.
    constexpr int kScale = 2;
    QPixmap pixmap(24 * kScale, 24 * kScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath sign;
    switch (icon) {
    case QMessageBox::Warning:
        painter.drawPolygon(QPolygonF({QPointF(12, 3), QPointF(22, 20), QPointF(2, 20)}));
        sign.moveTo(12, 9);
        sign.lineTo(12, 13.5);
        sign.moveTo(12, 17);
        sign.lineTo(12, 17);
        break;
    case QMessageBox::Critical:
        painter.drawEllipse(QPointF(12, 12), 9, 9);
        sign.moveTo(9, 9);
        sign.lineTo(15, 15);
        sign.moveTo(15, 9);
        sign.lineTo(9, 15);
        break;
    case QMessageBox::Question:
        painter.drawEllipse(QPointF(12, 12), 9, 9);
        sign.moveTo(9.5, 9.5);
        sign.arcTo(QRectF(9.5, 7, 5, 5), 180, -270);
        sign.lineTo(12, 13.5);
        sign.moveTo(12, 16.5);
        sign.lineTo(12, 16.5);
        break;
    default:
        painter.drawEllipse(QPointF(12, 12), 9, 9);
        sign.moveTo(12, 11);
        sign.lineTo(12, 16);
        sign.moveTo(12, 8);
        sign.lineTo(12, 8);
        break;
    }
    painter.drawPath(sign);
    return pixmap;
}

void DThemedMessageBox::ask(QMessageBox *box, Clicked answered)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    applyTheme(box);
    // The box is the receiver: deleted with its parent, it is never answered.
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)] {
        if (answered)
            answered(box->clickedButton());
    });
    box->open();
}

void DThemedMessageBox::question(QWidget *parent, const QString &title, const QString &text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                 Answer answered)
{
    askStandard(QMessageBox::Question, parent, title, text, buttons, defaultButton, std::move(answered));
}

void DThemedMessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                Answer answered)
{
    askStandard(QMessageBox::Warning, parent, title, text, buttons, defaultButton, std::move(answered));
}

void DThemedMessageBox::askStandard(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton, Answer answered)
{
    auto *box = new QMessageBox(icon, title, text, buttons, parent);
    box->setDefaultButton(defaultButton);
    ask(box, [box, answered = std::move(answered)](QAbstractButton *clicked) {
        if (answered)
            answered(box->standardButton(clicked));
    });
}
