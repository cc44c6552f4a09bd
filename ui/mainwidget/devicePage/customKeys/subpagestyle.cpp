/*
 * Turns the colours and fonts of the theme in use into style rules for the key-function pages.
 * Some functions set rule and font on a widget directly, others return the rule text so that a
 * page can add its own rules. Colours are read at the call and written in as fixed values, so a
 * theme change shows only once the functions run again. Where a rule names a font property itself,
 * that property takes precedence over a font set with setFont().
 */
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/keyboard/dvirtualkeyboardtool.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/dcombopopupstyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace subpagestyle {

namespace {
// Returned by value: a caller that keeps it in a local builds its whole rule from one snapshot of
// the theme.
themeColorInfo theme()
{
    return DDataManager::instance()->getThemeColorInfo();
}
} // namespace

QFont themeFont(int pointSize)
{
    QFont font = DDataManager::instance()->getThemeFont(1);
    // Changes a local copy, so the data manager's font keeps its size. The size must be above 0;
    // QFont ignores other values with a warning.
    font.setPointSize(pointSize);
    return font;
}

void applyTitleLabel(QLabel *label)
{
    label->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(DThemeColor::css(theme().TextDefaultColor)));
    label->setFont(themeFont(12));
}

void applyNoticeLabel(QLabel *label)
{
    label->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(DThemeColor::css(theme().TextCheckedColor)));
    label->setFont(themeFont(10));
}

void applyRadioRule(QWidget *holder)
{
    const themeColorInfo c = theme();
    // Given to each button itself: a rule that reaches the buttons only from the page's sheet is lost when
    // the sheet is set before the window is first shown (the main window themes its pages before that),
    // and the captions came out black.
    const QString rule =
        QStringLiteral("QRadioButton{color:%1;font-weight:bold;font-size:10pt;font-family:\"%3\";}"
                       "QRadioButton:checked{color:%2;}"
                       "QRadioButton::indicator:checked{background-color:%2;border-radius:6px;"
                       "border:2px solid white;}")
            .arg(DThemeColor::css(c.TextDefaultColor), DThemeColor::css(c.TextCheckedColor), c.TextFont);
    // findChildren() searches the whole subtree, but finds only buttons that exist now; one added
    // later needs another call.
    for (QRadioButton *button : holder->findChildren<QRadioButton *>())
        button->setStyleSheet(rule);
}

// The border is 1 px wide in each state and only its colour changes, so the text does not shift on
// hover or focus. The rule names no font, which leaves the one from setFont() in force.
void applyLineEditRule(QLineEdit *edit)
{
    const themeColorInfo c = theme();
    edit->setStyleSheet(
        QStringLiteral("QLineEdit{color:%1;background:%2;border:1px solid %3;border-radius:4px;}"
                       "QLineEdit:hover,QLineEdit:focus{border:1px solid %4;}")
            .arg(DThemeColor::css(c.TextDefaultColor), DThemeColor::css(c.DeviceRightBgColor),
                 DThemeColor::css(c.DeviceBorderColor), DThemeColor::css(c.TextCheckedColor)));
    edit->setFont(themeFont(11));
}

// Markers are filled by number, not by position, so the font family can be %5 and still stand
// ahead of %2. It is quoted in the rule because a family name may contain spaces.
QString textEditRule()
{
    const themeColorInfo c = theme();
    return QStringLiteral(
               "QTextEdit{color:%1;font-weight:bold;font-size:10pt;font-family:\"%5\";background:%2;"
               "border:1px solid %3;border-radius:4px;}"
               "QTextEdit:hover,QTextEdit:focus{border:1px solid %4;}")
        .arg(DThemeColor::css(c.TextDefaultColor), DThemeColor::css(c.DeviceRightBgColor),
             DThemeColor::css(c.DeviceBorderColor), DThemeColor::css(c.TextCheckedColor), c.TextFont);
}

// Hover, pressed and disabled keep the 3 px border of the normal state, so the button's contents
// stay in place. A disabled button shows its caption in the border colour and takes its background
// from the first rule.
void applyPushButtonRule(QPushButton *button)
{
    const themeColorInfo c = theme();
    button->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px;border:3px solid %1;background:%2;color:%3;}"
                       "QPushButton:hover{background:%2;border:3px solid %4;}"
                       "QPushButton:pressed{color:%4;background:%2;border:3px solid %4;}"
                       "QPushButton:disabled{color:%1;border:3px solid %1;}")
            .arg(DThemeColor::css(c.DeviceBorderColor), DThemeColor::css(c.DeviceRightBgColor),
                 DThemeColor::css(c.TextDefaultColor), DThemeColor::css(c.TextCheckedColor)));
    button->setFont(themeFont(12));
}

// Border width and corner radius equal those in applyPushButtonRule(), so captions and buttons
// look alike side by side; change them together.
void applyKeyCaptionRule(QLabel *label)
{
    const themeColorInfo c = theme();
    label->setStyleSheet(
        QStringLiteral("QLabel{color:%1;border:3px solid %2;border-radius:8px;}")
            .arg(DThemeColor::css(c.TextCheckedColor), DThemeColor::css(c.DeviceBorderColor)));
    label->setFont(themeFont(12));
}

// The handle's 2 px radius is half the 4 px thickness of the bar, which rounds its ends fully.
// Zero-sized add-line and sub-line remove the arrow buttons, and the 20 px minimum keeps the
// handle large enough to grab when the content is long.
QString scrollBarRule()
{
    const themeColorInfo c = theme();
    return QStringLiteral(
               "QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
               "QScrollBar:horizontal{background:transparent;height:4px;margin:0px 3px 0px 3px;}"
               "QScrollBar::handle{background:%1;min-height:20px;min-width:20px;border-radius:2px;}"
               "QScrollBar::handle:hover{background:%2;}"
               "QScrollBar::add-line,QScrollBar::sub-line{height:0px;width:0px;}"
               "QScrollBar::add-page,QScrollBar::sub-page{background:%3;border-radius:3px;}")
        .arg(DThemeColor::css(c.AllScrollBarColorDef), DThemeColor::css(c.AllScrollBarColorHover),
             DThemeColor::css(c.AllScrollBgColor));
}

// The :on state applies while the list is open and swaps the arrow image. There is no rule for a
// disabled box; a page that needs one appends it, as DSeniorKeysBindingPage does.
QString comboBoxRule()
{
    const themeColorInfo c = theme();
    return QStringLiteral(
               "QComboBox{background:%1;padding-left:5px;border:1px solid %2;color:%3;font-size:10pt;"
               "border-radius:4px;}"
               "QComboBox:hover{border:1px solid %4;}"
               "QComboBox QAbstractItemView::item{height:40px;padding-left:10px;}"
               "QComboBox::drop-down{width:20px;background:transparent;border:none;margin-right:3px;}"
               "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png);width:14px;"
               "height:14px;}"
               "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png);}")
        .arg(DThemeColor::css(c.DeviceRightBgColor), DThemeColor::css(c.DeviceBorderColor),
             DThemeColor::css(c.TextDefaultColor), DThemeColor::css(c.TextCheckedColor));
}

// The pop-up takes its colour as separate red, green and blue values, so an alpha value in the
// theme colour is not passed on. Both pointers must be valid.
void applyPopupFill(ArrowWidget *popup, DVirtualKeyboardTool *keyboard)
{
    const QColor fill = DThemeColor::color(theme().AllBgColor);
    popup->setFillColor(fill.red(), fill.green(), fill.blue());
    keyboard->applyThemeStyle();
}

} // namespace subpagestyle
