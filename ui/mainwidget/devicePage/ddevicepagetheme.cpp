/*
 * Puts the language and the theme colours in use onto the device page, its device rows, the keys
 * and those sub-pages that already exist. retranslate() and applyTheme() are the two entry points,
 * and both read the current state from DDataManager, so either can be run again at any time after
 * a change. applyTheme() takes one set of colours and passes it through the theme helpers in turn.
 * The scroll bar style takes a detour: the left panel step stores it in m_scrollBarStyleSheet, and
 * a delayed call puts it on the widget.
 */
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "device/ddevicekeyboardlink.h"
#include "device/devicemodeltable.h"
#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"
#include "ui/mainwidget/devicePage/ddevicedatafolder.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dprofilelightdefaults.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/widgets/batteryitem.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/dcombopopupstyle.h"
#include "ui/widgets/textmovewidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <vector>

namespace p = tovrel::protocol;
using namespace devicepagedetail;

// ---- Language and theme ------------------------------------------------------------------------------------

void DDevicePage::retranslate()
{
    // Has to run first: it puts the form's own texts back, so every text chosen at run time must
    // be set after it or be lost.
    ui->retranslateUi(this);
    composeCompanyLink(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
    ui->label->setText(tr("Device List"));
    ui->label_Tip->setText(tr("Device not connected"));
    ui->pushButton_Reset->setText(tr("Reset"));
    ui->widget_MoveTip->setMinimumWidth(750);
    // Main page 4 gets the mixed-type text only while isSupportAxialType() returns exactly 1; page
    // 4 with 0, or any other page, gets the calibration text. Only the wording changes here, not
    // whether the tip is visible.
    if (m_currentMainPage == 4 && DDataManager::instance()->isSupportAxialType() == 1)
        ui->widget_MoveTip->setText(QStringLiteral("(") + tr("Into mix axial modle") + QStringLiteral(")"));
    else
        ui->widget_MoveTip->setText(QStringLiteral("(") + tr("Please press all keys") + QStringLiteral(")") +
                                    tr("All keys calibration in progress ..."));
    // Passing in the mode already stored renews what is shown for it after the language change,
    // without choosing another mode.
    showGamePadMode(DDataManager::instance()->getGamePadMode());
    resetTabButtons();
    markShownTab();
    // A page not built yet takes the language in use when it is.
    if (m_customKeysPage)
        m_customKeysPage->retranslate();
    if (m_lightsConfigPage)
        m_lightsConfigPage->retranslate();
    // Unlike the other sub-pages, this one also needs a current list item; without one it is left
    // alone even if it has been built.
    if (m_currentListItem && m_triggerSettingPage)
        m_triggerSettingPage->retranslate();
    if (m_performancePage)
        m_performancePage->retranslate();
}

void DDevicePage::applyTheme()
{
    // Held by value, so all the helpers below colour from the same set.
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    themeNoticeAndTip(c);
    themeLeftPanel(c);
    themeRightPanel(c);
    themeFonts();
    // The slot runs from the event loop about 200 ms later, when themeLeftPanel() has long since
    // built the sheet it needs. With this page as the context object, Qt drops the call if the
    // page is destroyed in the meantime.
    QTimer::singleShot(200, this, &DDevicePage::onScrollSheetSet);
    themePictureAndTabs(c);
    // Without a link the model name is empty, and the edition alone then decides whether the tab
    // shows.
    showLightingTab(m_currentLink ? DAttachedKeyboards::modelOf(m_currentDevice) : QString());
    // A page not built yet takes the theme in use when it is.
    if (m_lightsConfigPage)
        m_lightsConfigPage->applyTheme();
    if (m_customKeysPage)
        m_customKeysPage->applyTheme();
    if (m_triggerSettingPage)
        m_triggerSettingPage->applyTheme();
    if (m_performancePage)
        m_performancePage->applyTheme();
}

void DDevicePage::themeNoticeAndTip(const themeColorInfo &c)
{
    composeCompanyLink(c.TextCheckedColor);
    m_notice->setBackgroundColor(DThemeColor::color(c.AllBgColor, 200));
    m_notice->setTextColor(DThemeColor::color(c.TextCheckedColor));
    QFont noticeFont(c.TextFont);
    // Set in pixels, so the notice keeps its size whatever the screen's DPI, whereas the labels in
    // themeFonts() are sized in points and follow it.
    noticeFont.setPixelSize(24);
    m_notice->setTextFont(noticeFont);
    // The drag area can still be null here. Its setter takes three separate channels, so an alpha
    // value in the theme colour would not reach the band.
    if (m_dragShowArea) {
        const QColor band = DThemeColor::color(c.TextCheckedColor);
        m_dragShowArea->setRubberBandColor(band.red(), band.green(), band.blue());
    }
    ui->widget_MoveTip->setTextFont(QStringLiteral("Microsoft Yahei"), 12);
    // Alpha 1 of 255 makes the background practically invisible without being fully transparent.
    ui->widget_MoveTip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_MoveTip->setForeground(DThemeColor::color(c.TextCheckedColor));
    // A theme change sets the calibration text and hides the tip, whichever of its two texts
    // retranslate() had given it.
    ui->widget_MoveTip->setText(QStringLiteral("(") + tr("Please press all keys") + QStringLiteral(")") +
                                tr("All keys calibration in progress ..."));
    ui->widget_MoveTip->hide();
}

void DDevicePage::themeLeftPanel(const themeColorInfo &c)
{
    // The id selector keeps the background on this frame; a bare declaration would cascade to its
    // child widgets. The theme colour is pasted as text inside rgb(), so it has to be a component
    // list: "30,30,30" becomes rgb(30,30,30).
    ui->frame->setStyleSheet(QStringLiteral("#frame{background-color:rgb(%1);}").arg(c.DeviceLeftBgColor));
    ui->label->setStyleSheet(QStringLiteral("color:rgb(%1);").arg(c.TextDefaultColor));
    // Place markers are filled by number, not by position in the text: the first argument, the
    // border colour, goes into both %1 places, and the second into the background at %2.
    ui->frame_Url->setStyleSheet(QStringLiteral("#frame_Url{background-color:rgb(%2);border:none;border-top:3px "
                                                "solid rgb(%1);border-right:3px solid rgb(%1);}")
                                     .arg(c.DeviceBorderColor, c.DeviceRightBottomBgColor));
    ui->frame_11->setStyleSheet(QStringLiteral("#frame_11{background-color:rgb(%2);border:none;border-top:3px "
                                               "solid rgb(%1);border-right:3px solid rgb(%1);}")
                                    .arg(c.DeviceBorderColor, c.DeviceRightBgColor));
    ui->label_Url->setStyleSheet(QStringLiteral("color:rgb(%1);").arg(c.TextCheckedColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2{background-color:rgb(%1);}").arg(c.DeviceLeftBgColor));
    // Only builds the string; onScrollSheetSet() applies it. The handle colours at %2 and %3 come
    // from DThemeColor::css() as complete colour values and stand alone, while %1 is a bare
    // component list and needs the rgb() around it.
    m_scrollBarStyleSheet =
        QStringLiteral(
            "QScrollBar:vertical{background:transparent;width:4px;margin-top:3px;margin-bottom:3px;}"
            "QScrollBar::handle:vertical{background:%2;min-height:20px;border-radius:2px;}"
            "QScrollBar::handle:vertical:hover{background:%3;}"
            "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
            "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(%1);"
            "border-radius:3px;}")
            .arg(c.AllScrollBgColor, DThemeColor::css(c.AllScrollBarColorDef),
                 DThemeColor::css(c.AllScrollBarColorHover));
    // qAsConst keeps the loop from detaching, and so copying, a shared Qt container just to read
    // it.
    for (DDeviceListItem *row : qAsConst(m_deviceListItemMap))
        row->applyTheme();
}

void DDevicePage::themeRightPanel(const themeColorInfo &c)
{
    ui->frame_Right->setStyleSheet(QStringLiteral("#frame_Right{background-color:rgb(%1);}").arg(c.DeviceRightBgColor));
    // The font family is the last argument but appears early in the text, as %5. It stands in
    // escaped quotes so that a family name with spaces stays one name.
    ui->comboBox_profileList->setStyleSheet(
        QStringLiteral(
            "QComboBox{background-color:rgb(%1);padding-left:5px;border:1px solid rgb(%2);"
            "font:bold 10pt \"%5\";color:rgb(%3);border-radius:4px;}"
            "QComboBox:hover{border:1px solid rgb(%4);}"
            "QComboBox QAbstractItemView::item{height:40px;padding-left:10px;}"
            "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png);width:10px;height:10px;}"
            "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png);}"
            "QComboBox::drop-down{width:20px;padding-right:3px;background:transparent;border:none;}")
            .arg(c.DeviceRightBgColor, c.DeviceBorderColor, c.TextDefaultColor, c.TextCheckedColor,
                 c.TextFont));
    DComboPopupStyle::apply(ui->comboBox_profileList, c);
    ui->lineEdit_profileName->setStyleSheet(
        QStringLiteral("QLineEdit{color:rgb(%2);font:bold 10pt \"%4\";background-color:rgb(%1);"
                       "border:1px solid rgb(%5);border-radius:4px;}"
                       "QLineEdit:hover,QLineEdit:focus{border:1px solid rgb(%3);}")
            .arg(c.DeviceRightBgColor, c.TextDefaultColor, c.TextCheckedColor, c.TextFont, c.DeviceBorderColor));
    for (QLabel *accent : {ui->label_Tip, ui->label_Mode, ui->label_GamePadMode})
        accent->setStyleSheet(QStringLiteral("color:rgb(%1);").arg(c.TextCheckedColor));
    ui->widget_RightBottom->setStyleSheet(
        QStringLiteral("#widget_RightBottom{background-color:rgb(%2);border:none;border-top:3px solid rgb(%1);}")
            .arg(c.DeviceBorderColor, c.DeviceRightBottomBgColor));
    // %2, %4 and %5 all receive the same background, so hovering changes only the border to the
    // accent colour, and pressing changes the text as well. A separate hover or pressed background
    // needs only the fourth or fifth argument changed.
    ui->pushButton_Reset->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px;border:2px solid rgb(%1);background-color:rgb(%2);color:rgb(%3);}"
                       "QPushButton:hover{background-color:rgb(%4);border:2px solid rgb(%6);}"
                       "QPushButton:pressed{color:rgb(%6);background-color:rgb(%5);border:2px solid rgb(%6);}")
            .arg(c.DeviceBorderColor, c.DeviceRightBgColor, c.TextDefaultColor, c.DeviceRightBgColor,
                 c.DeviceRightBgColor, c.TextCheckedColor));
}

void DDevicePage::themeFonts()
{
    DDataManager *data = DDataManager::instance();
    // The font is a local copy, so setting the point size does not alter the one the data manager
    // holds, and one kind can serve several sizes: kind 1 is used at 13, 12 and 11 points.
    const auto themedFont = [data](int kind, int points) {
        QFont font = data->getThemeFont(kind);
        font.setPointSize(points);
        return font;
    };
    ui->label_Tip->setFont(themedFont(0, 20));
    ui->label_Mode->setFont(themedFont(1, 13));
    ui->label_GamePadMode->setFont(themedFont(1, 13));
    ui->label->setFont(themedFont(1, 12));
    ui->pushButton_Reset->setFont(themedFont(1, 11));
}

void DDevicePage::themePictureAndTabs(const themeColorInfo &c)
{
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->applyThemeStyle();
    // Runs even without a keyboard picture, because the keys come from the data manager's list and
    // not from the frame checked above.
    themeKeys(c);
    // The values are matched to the fields by position. Most of them are colours, so two swapped
    // lines would still compile and only show up as wrong colours.
    const CustomButtonTheme tabTheme{DThemeColor::color(c.CustomButtonSelectBgColor),
                                     DThemeColor::color(c.CustomButtonHoverBgColor),
                                     DThemeColor::color(c.CustomButtonLeaveBgColor),
                                     DThemeColor::color(c.TextDefaultColor),
                                     DThemeColor::color(c.TextCheckedColor),
                                     DThemeColor::color(c.CustomButtonEffectColor),
                                     DThemeColor::color(c.CustomButtonEffectBorderColor),
                                     c.TextFont};
    // The lighting tab is coloured even while showLightingTab() keeps it hidden, so it already has
    // the right colours when it is shown again.
    for (CustomButton *tab : {ui->toolButton_CustomKey, ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey,
                              ui->toolButton_LightConfig, ui->toolButton_Performance, ui->toolButton_MacroDialog,
                              ui->toolButton_SnapTap})
        tab->setThemeColors(tabTheme);
}

void DDevicePage::themeKeys(const themeColorInfo &c)
{
    // Derived once before the loop, since it depends on the theme and not on the key.
    const keyTriggerTheme trigger = keyTriggerTheme::fromTheme(c);
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList()) {
        key->setTriggerThemeColors(trigger);
        // The first colour is a fixed red in every theme; only the second follows the theme.
        key->setThemeColors(QColor(220, 40, 45), DThemeColor::color(c.TextCheckedColor));
        key->setLightColorEnabled(true);
    }
}

void DDevicePage::showLightingTab(const QString &modelInUse)
{
    // An edition without lighting never shows the tab; otherwise the model table decides for the keyboard
    // in use, so a theme change cannot bring back the tab of a model without lighting.
    const QString edition = DDataManager::instance()->getEditionCode();
    // True when the edition equals none of the listed codes. The comparison is exact and
    // case-sensitive, so a code written in another case would not count as a match.
    bool lighting = std::none_of(std::begin(kNoLightingEditions), std::end(kNoLightingEditions),
                                 [&edition](const char *code) { return edition == QLatin1String(code); });
    // The model can only take the tab away: an edition without lighting stays at false even if the
    // model has it. An empty name means no keyboard is in use, and the table is not asked.
    if (!modelInUse.isEmpty())
        lighting = lighting && deviceModelTable::hasLighting(modelInUse);
    // Only the tab button is hidden or shown; a lighting page already built is neither closed nor
    // switched away from here.
    ui->toolButton_LightConfig->setVisible(lighting);
}

void DDevicePage::onScrollSheetSet()
{
    // Reads the member when the call runs, not when it was queued. After two theme changes within
    // 200 ms, both calls therefore set the newer sheet.
    ui->widget_4->setStyleSheet(m_scrollBarStyleSheet);
}
