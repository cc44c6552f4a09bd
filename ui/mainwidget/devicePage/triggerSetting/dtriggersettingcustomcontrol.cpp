/*
 * Converts between the whole travel steps a caller deals in and the millimetre text a user edits,
 * around a line edit flanked by two buttons. setRange has to come first, since the step size it
 * stores drives the conversions here; until then the buttons do nothing. A caller's value enters
 * through setValue, while accepted text comes back from the line edit to onBackLineditData, which
 * reports it as a step count. lastText holds the latest value set or accepted, and the focus
 * filter completes it and puts it back in the field.
 */
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingcustomcontrol.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/triggerSetting/mylineedit.h"
#include "ui/mainwidget/devicePage/triggerSetting/triggercss.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/formbuilders.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QtMath>

using namespace formbuilders;

// The widget's fixed size is taken from the finished row, so the sizes of the children have to be
// set before adjustSize runs. The event filter on the line edit is what brings its FocusOut events
// to eventFilter.
DTriggerSettingCustomControl::DTriggerSettingCustomControl(QWidget *parent)
    : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
    bgFrame = make<QFrame>(this, "bgFrame");
    auto *row = makeLayout<QHBoxLayout>(bgFrame, 0);
    letBut = make<QPushButton>(bgFrame, "letBut");
    bgFrameCent = make<QFrame>(bgFrame, "bgFrameCent");
    rightBut = make<QPushButton>(bgFrame, "rightBut");
    bgFrameCent->setMinimumHeight(24);
    auto *centre = makeLayout<QHBoxLayout>(bgFrameCent, 0, 2, 0, 2, 0);
    lineEdit = make<MyLineEdit>(bgFrameCent, "LineEdit");
    UnitLabel = make<QLabel>(bgFrameCent, "UnitLabel");
    centre->addStretch();
    centre->addWidget(lineEdit);
    centre->addWidget(UnitLabel);
    centre->addStretch();
    for (QPushButton *button : {letBut, rightBut}) {
        button->setFixedSize(25, 25);
        button->setIconSize(QSize(14, 14));
    }
    DThemedIcon::setPictureIcon(letBut, QStringLiteral(":/images/publicIco/lessenSel.png"));
    DThemedIcon::setPictureIcon(rightBut, QStringLiteral(":/images/publicIco/plusSel.png"));
    lineEdit->setFixedWidth(45);
    lineEdit->setMaximumHeight(25);
    lineEdit->setAlignment(Qt::AlignCenter);
    UnitLabel->setText(QStringLiteral("mm"));
    UnitLabel->setMinimumWidth(27);
    UnitLabel->setMaximumHeight(25);
    UnitLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(letBut);
    row->addWidget(bgFrameCent);
    row->addWidget(rightBut);
    // The entry has no layout of its own: it takes the size of its row, so a host layout can place it.
    bgFrame->adjustSize();
    setFixedSize(bgFrame->size());

    lineEdit->installEventFilter(this);
    connect(lineEdit, &MyLineEdit::sigBackLineditData, this, &DTriggerSettingCustomControl::onBackLineditData);
    connect(letBut, &QPushButton::clicked, this, &DTriggerSettingCustomControl::onButLeftClicked);
    connect(rightBut, &QPushButton::clicked, this, &DTriggerSettingCustomControl::onButRightClicked);
}

// One step is sensitivityEveryNum_ / dealNum_ mm: with 10 and 100 a step is 0.1 mm, and a maxNum_
// of 20 ends at 2.0 mm. Nothing here converts a value already held, so a setValue should follow.
void DTriggerSettingCustomControl::setRange(int maxNum_, int sensitivityEveryNum_, int decimals_, int dealNum_)
{
    lineEdit->setRange(maxNum_, sensitivityEveryNum_, decimals_, dealNum_);
    maxNum = maxNum_;
    sensitivityEveryNum = sensitivityEveryNum_;
    decimals = decimals_;
    dealNum = dealNum_;
}

void DTriggerSettingCustomControl::setAllowZero(bool allow)
{
    allowZero = allow;
    lineEdit->setAllowZero(allow);
}

QString DTriggerSettingCustomControl::text() const
{
    return lineEdit->text();
}

// Writes the field and leaves valueSteps alone. Seven steps of 10 with a dealNum of 100 are 70 /
// 100, shown as 0.7 mm.
void DTriggerSettingCustomControl::showSteps(int steps)
{
    if (dealNum == 0)
        return;
    lineEdit->setText(MyLineEdit::display(double(steps * sensitivityEveryNum) / double(dealNum), decimals));
}

void DTriggerSettingCustomControl::setValue(int posNum)
{
    if (dealNum == 0)
        return;
    // QString::number ignores the locale, so this text has a '.', the character paddedLastText
    // looks for.
    lastText = QString::number(double(posNum * sensitivityEveryNum) / double(dealNum), 'f', decimals);
    // Only this method changes the count, so text typed later does not move the value the buttons
    // step from under a dash.
    valueSteps = posNum;
    showSteps(posNum);
}

void DTriggerSettingCustomControl::showUnknown()
{
    lineEdit->setText(QString(QChar(0x2013)));
}

int DTriggerSettingCustomControl::shownSteps() const
{
    if (sensitivityEveryNum == 0)
        return 0;
    // Under the dash, "-" and "+" step from the value the field was given last: the page's starting value.
    if (lineEdit->text() == QString(QChar(0x2013)))
        return valueSteps;
    // Rounding comes before the division because a product such as 0.29 * 100 can land just under
    // 29 in floating point and would lose a step. The integer division then drops to the step
    // below: with a unit of 2, 0.51 mm is 51 / 2 = 25 steps.
    return qRound(MyLineEdit::valueOf(MyLineEdit::normalised(lineEdit->text())) * dealNum) / sensitivityEveryNum;
}

void DTriggerSettingCustomControl::onButLeftClicked()
{
    if (sensitivityEveryNum == 0)
        return;
    const int steps = shownSteps() - 1;
    // With zero barred the count stops at 1. With zero allowed, a click at 1 gives 0 and the next
    // one gives -1, which is refused.
    if (steps < 0 || (steps == 0 && !allowZero))
        return;
    // Zero is reported from here, ahead of the text change; the only other place that emits this
    // signal is onBackLineditData.
    if (steps == 0)
        emit sigPosNumBack(0);
    showSteps(steps);
}

void DTriggerSettingCustomControl::onButRightClicked()
{
    if (sensitivityEveryNum == 0)
        return;
    const int steps = shownSteps() + 1;
    // A step past the end is refused, not clamped, so the field keeps its text.
    if (steps > maxNum)
        return;
    showSteps(steps);
}

// Uses the step size sent along with the text, not the members. The text is stored before the zero
// check, so it is there for the next loss of focus even when no count can be reported. A text of
// 1.5 with 100 and 10 gives 150 / 10 = 15 steps.
void DTriggerSettingCustomControl::onBackLineditData(QString text, int dealNum_, int sensitivityEveryNum_)
{
    lastText = text;
    if (sensitivityEveryNum_ == 0)
        return;
    emit sigPosNumBack(qRound(MyLineEdit::valueOf(text) * dealNum_) / sensitivityEveryNum_);
}

// The field's maximum length picks the form: three characters mean one decimal, four mean two, and
// another length gives an empty string. In a field of three, "2" and "2." become "2.0" and ".5"
// becomes "0.5"; in a field of four, "1.5" becomes "1.50".
QString DTriggerSettingCustomControl::paddedLastText() const
{
    const QString text = lastText;
    const int point = text.indexOf(QLatin1Char('.'));
    // toInt gives 0 for empty text and drops leading zeros, so an empty entry is completed to 0.0
    // or 0.00.
    const QString whole = QString::number(text.left(point < 0 ? text.length() : point).toInt());
    switch (lineEdit->maxLength()) {
    case 3:
        if (point < 0)
            return whole + QStringLiteral(".0");
        if (point == 0)
            return QStringLiteral("0") + text;
        if (point == 1)
            return text.length() == 2 ? text + QStringLiteral("0") : text;
        return whole + QStringLiteral(".0");
    case 4:
        if (point < 0)
            return whole + QStringLiteral(".00");
        if (point == 0)
            return QStringLiteral("0") + text + (text.length() == 2 ? QStringLiteral("0") : QString());
        if (point == 1) {
            if (text.length() == 2)
                return text + QStringLiteral("00");
            return text.length() == 3 ? text + QStringLiteral("0") : text;
        }
        return whole + QStringLiteral(".00");
    default:
        return QString();
    }
}

bool DTriggerSettingCustomControl::eventFilter(QObject *watched, QEvent *event)
{
    // A partial entry the user walks away from gives way to the last accepted value.
    if (watched == lineEdit && event->type() == QEvent::FocusOut) {
        QString shown = paddedLastText();
        // The completed text uses '.', while the user may write decimals with another sign, such
        // as a comma in a German locale.
        shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
        lineEdit->setText(shown);
    }
    // The event is passed on, so the line edit still does its own work on losing focus.
    return QWidget::eventFilter(watched, event);
}

QColor DTriggerSettingCustomControl::dimmedText(const themeColorInfo &c)
{
    return DThemedIcon::dimmedColour(DThemeColor::color(c.TextDefaultColor), DThemeColor::color(c.DeviceRightBgColor));
}

void DTriggerSettingCustomControl::applyTheme()
{
    DDataManager *hub = DDataManager::instance();
    const themeColorInfo c = hub->getThemeColorInfo();
    triggercss::setSheet(bgFrame, QStringLiteral("QFrame#bgFrame{background-color:rgb(%1);border:none;"
                                          "border-top:0px solid rgb(%2);border-radius:6px;}")
                               .arg(c.DeviceRightBgColor, c.DeviceBorderColor));
    // Only the top and bottom edges are drawn, because the buttons on either side bring their own
    // borders.
    triggercss::setSheet(bgFrameCent, QStringLiteral("QFrame#bgFrameCent{background-color:rgb(%1);border:none;"
                                              "border-top:2px solid rgb(%2);border-bottom:2px solid rgb(%2);"
                                              "border-radius:0px;}")
                                   .arg(c.DeviceRightBgColor, c.DeviceBorderColor));
    // Both buttons share this template and differ only in %4, the rounded corners: left ones for
    // minus, right ones for plus. With the square centre frame between them the three parts read
    // as one field.
    const QString button = QStringLiteral(
        "QPushButton{background-color:rgb(%1);color:rgb(255,0,0);font:75 25pt \"Microsoft YaHei\";"
        "border:2px solid rgb(%2);%4}"
        "QPushButton:hover{border:2px solid rgb(%3);}"
        "QPushButton:disabled{border:2px solid rgb(%2);}");
    triggercss::setSheet(letBut, button.arg(c.DeviceRightBgColor, c.DeviceBorderColor, c.TextCheckedColor,
                                     QStringLiteral("border-top-left-radius:6px;border-bottom-left-radius:6px;")));
    triggercss::setSheet(rightBut, button.arg(c.DeviceRightBgColor, c.DeviceBorderColor, c.TextCheckedColor,
                                       QStringLiteral("border-top-right-radius:6px;border-bottom-right-radius:6px;")));
    // The theme colours go inside rgb(), while QColor::name returns "#rrggbb", which the style
    // sheet takes as it stands.
    triggercss::setSheet(lineEdit,
        QStringLiteral("QLineEdit{color:rgb(%1);background:transparent;border:none;}"
                       "QLineEdit:disabled{color:%2;}")
            .arg(c.TextCheckedColor, dimmedText(c).name()));
    triggercss::setSheet(UnitLabel,
        QStringLiteral("QLabel{color:rgb(%1);background:transparent;border:none;}").arg(c.TextDefaultColor));
    QFont font = hub->getThemeFont(1);
    font.setPointSize(12);
    lineEdit->setFont(font);
    font.setPointSize(10);
    UnitLabel->setFont(font);
    DThemedIcon::themeImageButtons(this, c.DeviceRightBgColor);
}
