// The editor's texts and its look from the theme in use.

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/snapTap/dsnaptappage.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/dwindowheading.h"
#include "ui/widgets/editorstyle.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace {
// After a change of theme the scroll bars keep their previous sheet for this long.
constexpr int kScrollSheetDelayMs = 200;

} // namespace

// Sets the texts again in the current language, replacing the caption setupUi gave
// label_ExplainTip. The lookup uses QObject's context, not DSnapTapPage's, and the literal itself
// is the key, so a changed letter loses its translation until the catalogues carry the same text.
void DSnapTapPage::retranslatePage()
{
    DWindowHeading::set(this, ui.label_Title, QObject::tr("PRCS"));
    ui.label->setText(QObject::tr("PRCS"));
    ui.pushButton_NewCreate->setText(QObject::tr("Create"));
    ui.label_Explain->setText(
        QObject::tr("Select 2 keys from the button preview on the right to specify the Snap Tap.") +
        QStringLiteral("\n") +
        QObject::tr("Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings."));
    ui.label_ExplainTip->setText(QObject::tr("All keys on the current keyboard"));
    ui.label_TipInfo->setText(QObject::tr("Snap tap is empty"));
    ui.pushButton_SaveToDevice->setText(QObject::tr("Save to device"));
    ui.label_9->setText(QObject::tr("KEY1"));
    ui.label_10->setText(QObject::tr("KEY2"));
}

// Needs the form built by setupUi, as it goes through the ui pointers. It can run again for a new
// theme, since setStyleSheet replaces the earlier sheet instead of adding to it.
void DSnapTapPage::applyThemeStyle()
{
    DDataManager *data = DDataManager::instance();
    // The colour fields placed inside rgb() have to be bare component lists: 10,20,30 turns
    // color:rgb(%1) into color:rgb(10,20,30). Where a sheet uses a placeholder without rgb(),
    // DThemeColor::css supplies the complete colour.
    const themeColorInfo t = data->getThemeColorInfo();
    editorstyle::styleToast(m_notice, t);

    // Passing the values in one arg call fills the placeholders in a single pass, so a percent
    // sign inside a font name is not taken for another placeholder.
    ui.frame_13->setStyleSheet(
        QStringLiteral("QToolButton{color:rgb(%1);font:75 8pt \"%2\";border:1px solid rgb(%3);border-radius:6px;}"
                       "QToolButton:hover{border:1px solid rgb(%4);}"
                       "QToolButton:unchecked{border:1px solid rgb(%1);}"
                       "QToolButton:checked{border:1px solid rgb(%4);}")
            .arg(t.TextDefaultColor, t.TextFont, t.MacroBorderColor, t.TextCheckedColor));
    ui.frame_Bg->setStyleSheet(editorstyle::panelSheet(t, QStringLiteral("frame_Bg")));
    ui.frame_Title->setStyleSheet(editorstyle::titleSheet(t));
    ui.frame_TipArea->setStyleSheet(editorstyle::tipAreaSheet(t));
    // Selectors without an object name reach the labels, fields and buttons anywhere below this
    // widget. A sheet set on a descendant, such as those of frame_13 and label_TipInfo, wins over
    // this one where they conflict.
    ui.widget_SeniorKeySetting->setStyleSheet(
        QStringLiteral(
            "QFrame#widget_SeniorKeySetting{background:rgb(%1);}"
            "QLabel{color:rgb(%2);font:75 10pt \"%3\";}"
            "QRadioButton,QRadioButton:unchecked{color:rgb(%2);font:75 10pt \"%3\";}"
            "QRadioButton:checked{color:rgb(%4);}"
            "QRadioButton::indicator:checked{background:rgb(%4);border-radius:6px;border:2px solid white;}"
            "QLineEdit{color:rgb(%2);font:75 8pt \"%3\";background:rgb(%1);border:1px solid rgb(%5);"
            "border-radius:4px;}"
            "QLineEdit:hover,QLineEdit:pressed{border:1px solid rgb(%4);}"
            "QPushButton{border-radius:8px;border:2px solid rgb(%5);background:rgb(%1);color:rgb(%2);}"
            "QPushButton:hover{background:rgb(%1);border:2px solid rgb(%4);border-radius:8px;}")
            .arg(t.MacroRightBgColor, t.TextDefaultColor, t.TextFont, t.TextCheckedColor, t.MacroBorderColor));
    // The lists show the editor's panels through them; a fill of their own would read black in this
    // translucent window when no compositing manager runs.
    const QString clear = QStringLiteral("%1#%2{background:transparent;}");
    // Gives QScrollArea#scrollArea_2{background:transparent;}. The object name keeps the rule from
    // reaching the widgets inside the list.
    ui.scrollArea_2->setStyleSheet(clear.arg(QStringLiteral("QScrollArea"), ui.scrollArea_2->objectName()));
    ui.scrollArea_3->setStyleSheet(clear.arg(QStringLiteral("QScrollArea"), ui.scrollArea_3->objectName()));
    // The viewport is a separate widget that the named rule does not match, so its own fill is
    // turned off here.
    ui.scrollArea_2->viewport()->setAutoFillBackground(false);
    ui.scrollArea_3->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget switches on the fill of the widget it is given, which is why the
    // contents need a rule as well.
    ui.scrollAreaWidgetContents_2->setStyleSheet(
        clear.arg(QStringLiteral("QWidget"), ui.scrollAreaWidgetContents_2->objectName()));
    ui.scrollAreaWidgetContents_3->setStyleSheet(
        clear.arg(QStringLiteral("QWidget"), ui.scrollAreaWidgetContents_3->objectName()));
    // border:none has to come first: it clears the four sides, and border-%2 then puts one back.
    // For frame_Left and right this leaves a single line between the two halves.
    const QString line = QStringLiteral("QFrame#%1{border:none;border-%2:2px solid rgb(%3);}");
    ui.frame_Left->setStyleSheet(line.arg(QStringLiteral("frame_Left"), QStringLiteral("right"), t.MacroBorderColor));
    ui.frame_TypeSel->setStyleSheet(
        line.arg(QStringLiteral("frame_TypeSel"), QStringLiteral("bottom"), t.MacroBorderColor));
    ui.frame_SeniorKeyEventList->setStyleSheet(
        line.arg(QStringLiteral("frame_SeniorKeyEventList"), QStringLiteral("top"), t.MacroBorderColor));
    ui.frame_11->setStyleSheet(line.arg(QStringLiteral("frame_11"), QStringLiteral("bottom"), t.MacroBorderColor));
    ui.label_TipInfo->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1);font:75 14pt \"%2\";}").arg(t.TextCheckedColor, t.TextFont));
    ui.pushButton_SaveToDevice->setStyleSheet(
        QStringLiteral(
            "QPushButton{border-radius:8px;border:2px solid rgb(%1);background:rgb(%2);color:rgb(%3);"
            "font:75 10pt \"%4\";}"
            "QPushButton:hover{background:%5;border:2px solid rgb(%6);}"
            "QPushButton:pressed{color:rgb(%6);background:%5;border:2px solid rgb(%6);}")
            .arg(t.SettingsControlBorderColor, t.SettingsControlDefaultColor, t.TextDefaultColor, t.TextFont,
                 DThemeColor::css(t.SettingsControlHoverBgColor, 0), t.TextCheckedColor));

    // Stored here and put on the widgets by onScrollSheetSet. Arrow parts of height 0 leave a bar
    // with just a handle and its track.
    m_scrollBarStyleSheet =
        QStringLiteral(
            "QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
            "QScrollBar::handle:vertical{background:%1;min-height:20px;border-radius:2px;}"
            "QScrollBar::handle:vertical:hover{background:%2;}"
            "QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;"
            "subcontrol-origin:margin;}"
            "QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}"
            "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%3;"
            "border-radius:3px;}")
            .arg(DThemeColor::css(t.AllScrollBarColorDef), DThemeColor::css(t.AllScrollBarColorHover),
                 DThemeColor::css(t.AllScrollBgColor));
    QFont titleFont = data->getThemeFont(0);
    titleFont.setPointSize(12);
    ui.label_Title->setFont(titleFont);
    ui.label_EventTotalNum->setFont(titleFont);
    // With this as context the call is dropped if the dialog is destroyed first. Two theme changes
    // in quick succession queue two calls, and both are harmless because the slot reads the sheet
    // stored last.
    QTimer::singleShot(kScrollSheetDelayMs, this, &DSnapTapPage::onScrollSheetSet);
    DThemedIcon::themeImageButtons(this, t.MacroRightBgColor);
}

// Sets the sheet on the holders around the scroll areas, from where it reaches the bars inside.
// Before applyThemeStyle has run there is no sheet to set.
void DSnapTapPage::onScrollSheetSet()
{
    ui.widget_5->setStyleSheet(m_scrollBarStyleSheet);
    ui.widget_6->setStyleSheet(m_scrollBarStyleSheet);
}
