// The editor's texts and its look from the theme in use.

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyspage.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/dwindowheading.h"
#include "ui/widgets/editorstyle.h"
#include "ui/widgets/myslider.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

namespace {
// Time between applyTheme() and the moment the scroll bar sheet is put on.
constexpr int kScrollSheetDelayMs = 200;
} // namespace

// Sets the page's texts from the translators installed at the time of the call, so it has to run
// again after a language change. The texts are looked up in the QObject context, not the class's
// own, and a source string changed here no longer finds its translation until the catalogue
// follows.
void DSeniorKeysPage::retranslatePage()
{
    DWindowHeading::set(this, ui.label_Title, QObject::tr("Senior Keys"));
    ui.pushButton_NewCreate->setText(QObject::tr("Create"));
    ui.radioButton_SingleKey->setText(QObject::tr("Single Key"));
    ui.radioButton_CombinationKeys->setText(QObject::tr("Key Combination"));
    ui.label_9->setText(QObject::tr("Hold"));
    ui.label_10->setText(QObject::tr("Click"));
    ui.label_13->setText(QObject::tr("Hold Duration"));
    ui.label_TipInfo->setText(QObject::tr("Senior keys is empty"));
    ui.label_MT_Explain->setText(QObject::tr(
        "The key have two functions: holding down the key is one type, and clicking the key is one type."));
    ui.label_TGL_Explain->setText(QObject::tr("Click this key to switch continuous triggering on or off."));
    // The sentence is pieced together in this fixed order; in the source language it ends: please
    // move to "Key Custom->Senior Keys" complete binding operation. The quotes, the arrow and the
    // spaces stay outside the translated pieces.
    ui.label_SmallTip->setText(QObject::tr("Tip") + QStringLiteral(": ") +
                               QObject::tr("After the advanced key configuration is completed, please move to") +
                               QStringLiteral(" \"") + QObject::tr("Key Custom") + QStringLiteral("->") +
                               QObject::tr("Senior Keys") + QStringLiteral("\" ") +
                               QObject::tr("complete binding operation."));
}

// Reads the colours once into t and gives each area a sheet of its own, so a rule for one area
// does not reach its neighbours. Colours placed inside rgb(...) must be bare component lists,
// while those passed through DThemeColor::css() stand as whole colour values.
void DSeniorKeysPage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const themeColorInfo t = data->getThemeColorInfo();
    editorstyle::styleToast(m_notice, t);
    // Kept in members because t ends with this call.
    m_linkColor = t.TextCheckedColor;
    m_linkFont = t.TextFont;

    ui.frame_Bg->setStyleSheet(editorstyle::panelSheet(t, QStringLiteral("frame_Bg")));
    ui.frame_Title->setStyleSheet(editorstyle::titleSheet(t));
    ui.frame_TipArea->setStyleSheet(editorstyle::tipAreaSheet(t) +
                                    QStringLiteral("QLabel#label_SmallTip{color:rgb(%1);}").arg(t.TextCheckedColor));
    // The id selector confines the background to the container, whereas the plain type selectors
    // reach down to its descendants. The form .QFrame matches exact QFrames only, so labels, which
    // derive from QFrame, are not touched by it. The radio indicator is 10px plus two 2px borders,
    // 14px across, and the 7px radius makes it round.
    ui.widget_SeniorKeySetting->setStyleSheet(
        QStringLiteral(
            "QFrame#widget_SeniorKeySetting{background:rgb(%1);border:none;}"
            ".QFrame{border:none;}"
            "QLabel{color:rgb(%2);font:75 10pt \"%3\";}"
            "QRadioButton,QRadioButton:unchecked{color:rgb(%2);font:75 10pt \"%3\";}"
            "QRadioButton:checked{color:rgb(%4);}"
            "QRadioButton::indicator{width:10px;height:10px;border-radius:7px;border:2px solid rgb(%2);}"
            "QRadioButton::indicator:checked{background:rgb(%4);border:2px solid rgb(240,240,255);}"
            "QLineEdit{color:rgb(%2);font:75 8pt \"%3\";background:rgb(%1);border:1px solid rgb(%5);"
            "border-radius:4px;}"
            "QPushButton{border-radius:8px;border:2px solid rgb(%5);background:rgb(%1);color:rgb(%2);"
            "font:75 9pt \"%3\";padding:2px 6px;}"
            "QPushButton:hover{border:2px solid rgb(%4);}"
            "QPushButton:pressed{color:rgb(%4);border:2px solid rgb(%4);}")
            .arg(t.MacroRightBgColor, t.TextDefaultColor, t.TextFont, t.TextCheckedColor, t.MacroBorderColor));
    ui.widget_DksSetting->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1);font:75 8pt \"%2\";}").arg(t.TextDefaultColor, t.TextFont));
    const QString slotStyle =
        QStringLiteral("QToolButton{color:rgb(%1);font:75 8pt \"%2\";border:1px solid rgb(%3);border-radius:6px;"
                       "background:transparent;}"
                       "QToolButton:hover,QToolButton:checked{border:1px solid rgb(%4);color:rgb(%4);}");
    // The appended .QFrame rule takes the border off the frames while the tool buttons keep
    // theirs.
    for (QFrame *frame : {ui.frame_8, ui.frame_13, ui.frame_20})
        frame->setStyleSheet(
            slotStyle.arg(t.TextDefaultColor, t.TextFont, t.MacroBorderColor, t.TextCheckedColor) +
            QStringLiteral(".QFrame{border:none;}"));
    // The handle's -5px margins let it stand out of the groove: 6px of groove plus 5px above and
    // below gives its 16px height.
    ui.horizontalSlider_HoldDuration->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height:6px;border:none;border-radius:3px;background:%1;}"
                       "QSlider::handle:horizontal{width:16px;height:16px;margin:-5px 0px -5px 0px;"
                       "border-image:url(:/images/DKS/slider.png);}"
                       "QSlider::sub-page:horizontal{border-radius:3px;background:%2;}")
            .arg(DThemeColor::css(t.DeviceBorderColor), DThemeColor::css(t.TextCheckedColor)));
    ui.label_TipInfo->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1);font:75 14pt \"%2\";}").arg(t.TextCheckedColor, t.TextFont));
    // Selects by object name, so the transparent background stays on the area itself and does not
    // spread to the widgets inside.
    const QString clear = QStringLiteral("#%1{background:transparent;border:none;}");
    for (QWidget *area : {static_cast<QWidget *>(ui.scrollArea_2), ui.scrollAreaWidgetContents_2,
                          static_cast<QWidget *>(ui.scrollArea_3), ui.scrollAreaWidgetContents_3})
        area->setStyleSheet(clear.arg(area->objectName()));
    // border:none has to come first, or it would wipe out the side border again. For frame_Left
    // and "right" only a 2px line on the right edge remains.
    const QString line = QStringLiteral("QFrame#%1{border:none;border-%2:2px solid rgb(%3);}");
    ui.frame_Left->setStyleSheet(line.arg(QStringLiteral("frame_Left"), QStringLiteral("right"), t.MacroBorderColor));
    ui.frame_TypeSel->setStyleSheet(
        line.arg(QStringLiteral("frame_TypeSel"), QStringLiteral("bottom"), t.MacroBorderColor));
    ui.frame_SeniorKeyEventList->setStyleSheet(
        line.arg(QStringLiteral("frame_SeniorKeyEventList"), QStringLiteral("top"), t.MacroBorderColor));
    ui.frame_11->setStyleSheet(line.arg(QStringLiteral("frame_11"), QStringLiteral("bottom"), t.MacroBorderColor));

    QFont bold = data->getThemeFont(0);
    bold.setPointSize(12);
    ui.label_Title->setFont(bold);
    ui.label_EventTotalNum->setFont(bold);
    QFont normal = data->getThemeFont(1);
    normal.setPointSize(8);
    ui.label_Stroke02->setFont(normal);
    ui.label_Stroke03->setFont(normal);
    // setFont() copies the font, so the stroke labels stay at 8pt.
    normal.setPointSize(10);
    ui.label_SmallTip->setFont(normal);

    m_scrollSheet =
        QStringLiteral("QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:%1;min-height:20px;border-radius:2px;}"
                       "QScrollBar::handle:vertical:hover{background:%2;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%3;"
                       "border-radius:2px;}")
            .arg(DThemeColor::css(t.AllScrollBarColorDef), DThemeColor::css(t.AllScrollBarColorHover),
                 DThemeColor::css(t.AllScrollBgColor));
    // The slot reads m_scrollSheet when it fires, so after two theme changes 100 ms apart both
    // timers apply the second sheet. With this as the context object, a page destroyed in the
    // meantime gets no call.
    QTimer::singleShot(kScrollSheetDelayMs, this, &DSeniorKeysPage::onScrollSheetSet);
    DThemedIcon::themeImageButtons(this, t.MacroRightBgColor);
}

// Replaces whatever sheet the two containers had; the vertical scroll bars inside them inherit the
// rules. It relies on applyTheme() having filled m_scrollSheet.
void DSeniorKeysPage::onScrollSheetSet()
{
    ui.widget_5->setStyleSheet(m_scrollSheet);
    ui.widget_6->setStyleSheet(m_scrollSheet);
}
