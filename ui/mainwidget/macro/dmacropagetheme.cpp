// The editor's colours and fonts, taken from the theme once when it is built.
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "dmacropage.h"
#include "dmacropageform.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/dcaptureidlenote.h"
#include "ui/widgets/dthemedicon.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

// Needs the widgets and m_notice to exist already. Later steps build on earlier ones: the control
// rules are appended to the panel sheets, and the delayed scroll bar styling uses the sheet
// prepared here.
void DMacroPage::applyTheme()
{
    DDataManager *hub = DDataManager::instance();
    const themeColorInfo t = hub->getThemeColorInfo();
    m_notice->setBackgroundColor(DThemeColor::color(t.AllBgColor, 200));
    m_notice->setTextColor(DThemeColor::color(t.TextCheckedColor));
    // The selector names the object because style sheets reach child widgets too. QLabel derives
    // from QFrame, so a bare QFrame rule would put this border round the labels inside as well.
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color: rgb(%1); border: 1px solid rgb(%2); border-radius: 12px;}")
            .arg(t.SettingsTitleColorStart, t.TextCheckedColor));
    // A template for the two horizontal bars, where %3 picks the edge that is drawn: the bottom
    // one for the title and the top one for the tip line, each facing the content between them.
    const QString bar = QStringLiteral("QFrame#%1{background-color: rgb(%2); border: none; %3: 3px solid rgb(%4);}");
    ui->frame_Title->setStyleSheet(bar.arg(QStringLiteral("frame_Title"), t.SettingsTitleColorStart,
                                           QStringLiteral("border-bottom"), t.MacroBorderColor));
    ui->frame_TipArea->setStyleSheet(bar.arg(QStringLiteral("frame_TipArea"), t.SettingsTitleColorStart,
                                             QStringLiteral("border-top"), t.MacroBorderColor));
    const QString heading = QStringLiteral("color: rgb(%1);").arg(t.TextCheckedColor);
    for (QLabel *label : {ui->label_Title, ui->label_SmallTip, ui->label_MacroGroup, ui->label_10, ui->label_12,
                          ui->label_14, ui->label_InsertMacro, ui->label_Property})
        label->setStyleSheet(heading);
    const QString panel = QStringLiteral("QFrame#%1{background-color: rgb(%2); border: 2px solid rgb(%3); border-radius: 12px;}");
    // The selector comes from objectName(), so a frame added to this list needs an object name or
    // its rule matches nothing.
    for (QFrame *f : {ui->frame_34, ui->frame_5, ui->frame_8, ui->frame_13, ui->frame_3})
        f->setStyleSheet(panel.arg(f->objectName(), t.MacroLeftBgColor, t.MacroBorderColor));
    const QString plain = QStringLiteral("QFrame#%1{background-color: rgb(%2); border: none;}");
    for (QFrame *f : {ui->frame_29, ui->frame_24})
        f->setStyleSheet(plain.arg(f->objectName(), t.MacroLeftBgColor));
    for (QFrame *f : {ui->frame_Center, ui->frame_Right})
        f->setStyleSheet(plain.arg(f->objectName(), t.MacroCenterBgColor));
    for (QFrame *f : {ui->frame_6, ui->frame_9})
        f->setStyleSheet(plain.arg(f->objectName(), t.MacroRightBgColor));
    // These selectors name types and no objects on purpose, so that they reach the radio buttons,
    // labels and fields inside each panel.
    const QString controls =
        QStringLiteral("QRadioButton, QLabel{color: rgb(%1); font: 75 10pt \"%2\";}"
                       "QRadioButton:checked{color: rgb(%3);}"
                       "QLineEdit{color: rgb(%1); border: 1px solid rgb(%4); border-radius: 4px; font: 75 8pt \"%2\";}"
                       "QLineEdit:hover{border: 1px solid rgb(%3);}")
            .arg(t.TextDefaultColor, t.TextFont, t.TextCheckedColor, t.MacroBorderColor);
    // setStyleSheet replaces the old sheet, so the panel's own rule is read back and kept in
    // front. This loop must stay after the one that sets the panel sheets, which would otherwise
    // wipe out the control rules.
    for (QFrame *f : {ui->frame_8, ui->frame_13, ui->frame_34})
        f->setStyleSheet(f->styleSheet() + controls);
    const QString button = QStringLiteral("QPushButton{border: 2px solid rgb(%1); border-radius: 8px; background-color: rgb(%2);"
                                          " color: rgb(%3);}QPushButton:hover{border-color: rgb(%4);}"
                                          "QPushButton:pressed{border-color: rgb(%4); color: rgb(%4);}")
                               .arg(t.MacroBorderColor, t.MacroRightBgColor, t.TextDefaultColor, t.TextCheckedColor);
    ui->pushButton_InsertMacro->setStyleSheet(button);
    ui->pushButton_ModifyMacro->setStyleSheet(button);
    // Over the panels of the key fields: drawn on the panels' colour.
    ui->label_EnterKeyIdleNote->applyTheme(t.MacroRightBgColor);
    ui->label_PressKeyIdleNote->applyTheme(t.MacroRightBgColor);
    // Only the lists themselves: the rows inside keep their own backgrounds.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->scrollArea_2, ui->scrollAreaWidgetContents_2, ui->scrollArea_3,
                                                      ui->scrollAreaWidgetContents_3})
        w->setStyleSheet(QStringLiteral("#%1{background: transparent; border: none;}").arg(w->objectName()));
    // The style sheets above make the scroll areas transparent, but the viewport is a widget of
    // its own and would still fill itself with the palette's background.
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollArea_3->viewport()->setAutoFillBackground(false);
    // Kept in a member because onScrollSheetSet needs it after this method has returned.
    m_scrollStyleSheet = QStringLiteral("QScrollBar:vertical{width: 4px; background: rgb(%1);}"
                                        "QScrollBar::handle:vertical{background: rgb(%2); border-radius: 2px;}"
                                        "QScrollBar::handle:vertical:hover{background: rgb(%3);}"
                                        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}")
                             .arg(t.AllScrollBgColor, t.AllScrollBarColorDef, t.AllScrollBarColorHover);
    ui->widget_5->setStyleSheet(m_scrollStyleSheet);
    // The second list gets its scroll bars 200 ms later. With this object as the context, Qt drops
    // the call if the dialog is destroyed before then.
    QTimer::singleShot(200, this, &DMacroPage::onScrollSheetSet);
    styleHeaderIcons(t);
    ui->label_TotalTime->setStyleSheet(QStringLiteral("color: rgb(%1); font: 75 11pt \"%2\";").arg(t.TextDefaultColor, t.TextFont));
    // The heading sheets above set a colour and no font, so the size of these titles comes from
    // here.
    QFont bold = hub->getThemeFont(0);
    bold.setPointSize(12);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_Title), static_cast<QWidget *>(ui->label_MacroGroup),
                       static_cast<QWidget *>(ui->label_10), static_cast<QWidget *>(ui->label_12),
                       static_cast<QWidget *>(ui->label_InsertMacro), static_cast<QWidget *>(ui->label_Property)})
        w->setFont(bold);
    // setFont stores a copy, so reusing the variable for the larger size leaves the labels set
    // above at 12 points.
    bold.setPointSize(18);
    ui->label_14->setFont(bold);
    // Gives the record button its resting colours, icon and text, which setRecordLook reads from
    // the theme itself.
    setRecordLook(false);
}

void DMacroPage::onScrollSheetSet()
{
    // The counterpart of the sheet that applyTheme sets on widget_5 at once.
    ui->widget_4->setStyleSheet(m_scrollStyleSheet);
}

void DMacroPage::styleHeaderIcons(const themeColorInfo &t)
{
    const QColor text = DThemeColor::color(t.TextDefaultColor);
    const QColor accent = DThemeColor::color(t.TextCheckedColor);
    // The background is a reference into t, not a copy. That holds because the table is used up
    // within this method, while t is still alive.
    const struct
    {
        QPushButton *button;
        const char *picture;
        const QString &background;
    } icons[] = {
        {ui->pushButton_Close, ":/images/mainpage/closeWindow", t.SettingsTitleColorStart},
        {ui->pushButton_Import, ":/images/macro/download", t.MacroLeftBgColor},
        {ui->pushButton_Add, ":/images/macro/add", t.MacroLeftBgColor},
        {ui->pushButton_ClearMacroLst, ":/images/macro/clearMacro", t.MacroCenterBgColor},
        {ui->pushButton_MoveUp, ":/images/macro/moveUp", t.MacroCenterBgColor},
        {ui->pushButton_MoveDown, ":/images/macro/moveDown", t.MacroCenterBgColor},
    };
    // Each icon is given the colour of the frame it belongs to, such as the title bar's for the
    // close button, while the text and accent colours are shared.
    for (const auto &icon : icons)
        DThemedIcon::styleImageButton(icon.button, QLatin1String(icon.picture), DThemeColor::color(icon.background),
                                      text, accent);
    // The clock only marks the total time: a disabled button, which looks it in every theme.
    DThemedIcon::styleStillIcon(ui->pushButton_2, QStringLiteral(":/images/macro/time"),
                                DThemeColor::color(t.MacroLeftBgColor), text);
}
