/*
 * Builds the widgets of the key-assignment page in code: the two columns of function buttons on
 * the left, the framed stack of function pages in the middle and the key column with the layer and
 * download buttons on the right. setupUi makes the outer frames and hands them to three helpers,
 * which store the widgets they make in the form's public fields, where the page later finds them.
 * The helpers run in a fixed order, because the key column joins a layout that the stack helper
 * installs. retranslateUi ends the setup and runs again on a language switch, so it needs the
 * fields filled.
 */
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"

#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/widgets/centredlabelbutton.h"
#include "ui/widgets/custombutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace customkeysform;

namespace {
QFrame *panel(QWidget *parent, const char *name)
{
    return makePanel(parent, name);
}

// The least size is 200 by 30: two such columns take 400 of the 444 pixels of the left area and
// leave 44 for margins and gaps. Checkable lets a button stay marked as the chosen function.
CustomButton *functionButton(QWidget *parent, const char *name)
{
    CustomButton *button = make<CustomButton>(parent, name);
    button->setCheckable(true);
    button->setMinimumSize(200, 30);
    return button;
}

// An unchecked button under the mouse matches both the :!checked and the :hover rule. They weigh
// the same, so the later one wins, and the order of the two strings makes the sel image show. One
// arg() call fills both %1 places with def and %2 with sel.
QString smallButtonSheet(const char *def, const char *sel)
{
    return QStringLiteral("QToolButton{border-image:url(%1);}QToolButton:!checked{border-image:url(%1);}"
                          "QToolButton:hover,QToolButton:pressed,QToolButton:checked{border-image:url(%2);}")
        .arg(QLatin1String(def), QLatin1String(sel));
}
} // namespace

void DCustomKeysPageForm::setupUi(QWidget *page)
{
    // A name the caller has already given stays.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DCustomKeysPage"));
    page->resize(1259, 343);
    page->setMinimumHeight(250);
    auto *pageLayout = makeLayout<QHBoxLayout>(page, 0);
    frame_Bg01 = panel(page, "frame_Bg01");
    // Colours and fonts for the time before applyTheme, which sets a new sheet on frame_Bg01 and
    // so drops these label and frame_4 rules as a whole.
    frame_Bg01->setStyleSheet(QStringLiteral(
        "#frame_Bg01{border-radius:0px;}"
        "QLabel#label,QLabel#label_2,QLabel#label_3{color:rgb(158,158,158);font:75 12pt \"Microsoft YaHei\";}"
        "#frame_4{border:3px solid rgb(46,47,80);border-radius:8px;}"));
    auto *bgLayout = makeLayout<QHBoxLayout>(frame_Bg01, 0, 9, 0, 0, 0);
    frame_BottomLeftArea = panel(frame_Bg01, "frame_BottomLeftArea");
    // Fixed, so a change of window width goes to the function area. At the starting width of 1259,
    // 444 here and 230 for the key column leave 585 before margins and gaps, more than the 500 the
    // function area may take.
    frame_BottomLeftArea->setFixedWidth(444);
    setupButtonColumns(frame_BottomLeftArea);
    bgLayout->addWidget(frame_BottomLeftArea);

    frame_Bottom = panel(frame_Bg01, "frame_Bottom");
    auto *bottomLayout = makeLayout<QVBoxLayout>(frame_Bottom, 0, 11, 0, 0, 0);
    QFrame *header = panel(frame_Bottom, "frame8888");
    header->setMinimumHeight(30);
    auto *headerRow = makeLayout<QHBoxLayout>(header, 6);
    label_2 = make<QLabel>(header, "label_2");
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    frame_Line = panel(header, "frame_Line");
    frame_Line->setStyleSheet(QStringLiteral("#frame_Line{border:none;border-left:1px solid rgb(52,52,86);}"));
    makeLayout<QHBoxLayout>(frame_Line, 6);
    headerRow->addWidget(label_2);
    headerRow->addWidget(frame_Line);
    bottomLayout->addWidget(header);
    QFrame *row = panel(frame_Bottom, "frame_288");
    // setupStack has to come first: it gives row the layout that setupKeyColumn and the spacer
    // below take from row->layout() without a null check. The calls also set the order from left
    // to right: function area, key column, spacer.
    setupStack(row);
    setupKeyColumn(row);
    // Of no width of its own: it takes only what the function area, at its widest, leaves.
    static_cast<QHBoxLayout *>(row->layout())->addItem(horizontalSpacer(0));
    bottomLayout->addWidget(row);
    bgLayout->addWidget(frame_Bottom);
    pageLayout->addWidget(frame_Bg01);
    retranslateUi(page);
}

// The two functions with small picture buttons sit in the title row; the other fourteen get a text
// button in one of two columns, seven in each.
void DCustomKeysPageForm::setupButtonColumns(QFrame *leftArea)
{
    auto *leftLayout = makeLayout<QVBoxLayout>(leftArea, 0);
    QFrame *top = panel(leftArea, "frame");
    top->setFixedHeight(30);
    auto *topRow = makeLayout<QHBoxLayout>(top, 6, 0, 0, 20, 0);
    label = make<QLabel>(top, "label");
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    toolButton_SwitchProfile = make<QToolButton>(top, "toolButton_SwitchProfile");
    toolButton_Disable = make<QToolButton>(top, "toolButton_Disable");
    toolButton_SwitchProfile->setStyleSheet(
        smallButtonSheet(":/images/device/SwitchProfileDef.png", ":/images/device/SwitchProfileSel.png"));
    toolButton_Disable->setStyleSheet(
        smallButtonSheet(":/images/device/disableDef.png", ":/images/device/disableSel.png"));
    topRow->addWidget(label);
    // These two get no text and show just their border images, so the fixed size sets how large
    // the picture is drawn.
    for (QToolButton *button : {toolButton_SwitchProfile, toolButton_Disable}) {
        button->setFixedSize(20, 20);
        button->setCheckable(true);
        topRow->addWidget(button);
    }
    leftLayout->addWidget(top);

    QFrame *columns = panel(leftArea, "frame_26666");
    auto *columnsRow = makeLayout<QHBoxLayout>(columns, 0);
    QFrame *first = panel(columns, "frame_2456");
    auto *firstColumn = makeLayout<QVBoxLayout>(first, 6, -1, 0, -1, 0);
    // An entry pairs the address of a field with the object name of its button, so the loops below
    // create the button and fill the field in one step. The order of the entries is the order on
    // screen, from top to bottom.
    const struct
    {
        CustomButton **button;
        const char *name;
    } firstButtons[] = {{&toolButton_Default, "toolButton_Default"},
                        {&toolButton_RemapKey, "toolButton_RemapKey"},
                        {&toolButton_CombinationKey, "toolButton_CombinationKey"},
                        {&toolButton_Macro, "toolButton_Macro"},
                        {&toolButton_Mouse, "toolButton_Mouse"},
                        {&toolButton_Multimedia, "toolButton_Multimedia"},
                        {&toolButton_Shortcuts, "toolButton_Shortcuts"}},
      secondButtons[] = {{&toolButton_SeniorKeys, "toolButton_SeniorKeys"},
                         {&toolButton_GamePad, "toolButton_GamePad"},
                         {&toolButton_Text, "toolButton_Text"},
                         {&toolButton_OpenApp, "toolButton_OpenApp"},
                         {&toolButton_KBLightAbout, "toolButton_KBLightAbout"},
                         {&toolButton_SideLightAbout, "toolButton_SideLightAbout"},
                         {&toolButton_KeyConfigFunction, "toolButton_KeyConfigFunction"}};
    for (const auto &entry : firstButtons) {
        *entry.button = functionButton(first, entry.name);
        firstColumn->addWidget(*entry.button);
    }
    firstColumn->addItem(verticalSpacer());
    QFrame *second = panel(columns, "frame_37777");
    auto *secondColumn = makeLayout<QVBoxLayout>(second, 6, 10, 0, -1, 0);
    for (const auto &entry : secondButtons) {
        *entry.button = functionButton(second, entry.name);
        secondColumn->addWidget(*entry.button);
    }
    secondColumn->addItem(verticalSpacer());
    // Matches the stack, which setupStack starts at index 0, page_Default.
    toolButton_Default->setChecked(true);
    columnsRow->addWidget(first);
    columnsRow->addWidget(second);
    leftLayout->addWidget(columns);
}

void DCustomKeysPageForm::setupStack(QFrame *row)
{
    auto *rowLayout = makeLayout<QHBoxLayout>(row, 6, -1, 0, 0, 6);
    frame_4 = panel(row, "frame_4");
    // 500 wide where the window allows it; a 1366-pixel screen leaves less beside the button columns. The
    // area takes the room there is whatever function page it shows (the pages' own widths do not count),
    // so the key column beside it stays put.
    frame_4->setMinimumWidth(380);
    frame_4->setMaximumWidth(500);
    frame_4->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *stackRow = makeLayout<QHBoxLayout>(frame_4, 6, 2, 2, 2, 2);
    stackedWidget_Customize = make<QStackedWidget>(frame_4, "stackedWidget_Customize");
    // With Ignored, Qt leaves both the width hint and the minimum width hint of the pages out of
    // account, so a wide page cannot push frame_4 beyond the width the window leaves for it.
    stackedWidget_Customize->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // pages and names are read with the same index, so both lists must keep the same order and
    // length, and the loop count of 16 must follow them. The position becomes the index in the
    // stack, which is not the function id: page_Shortcuts lands at 8, while FunctionShortcuts is
    // 9.
    QWidget **pages[] = {&page_Default,        &page_Macro,         &page_RemapKey,        &page_Mouse,
                         &page_Text,           &page_Disable,       &page_Multimedia,      &page_CombinationKey,
                         &page_Shortcuts,      &page_SwitchProfile, &page_OpenApp,         &page_KeyboardLightAbout,
                         &page_SideLightAbout, &page_KeyConfigFunctionAbout, &page_SeniorKeysBind, &page_GamePad};
    const char *names[] = {"page_Default",        "page_Macro",         "page_RemapKey",        "page_Mouse",
                           "page_Text",           "page_Disable",       "page_Multimedia",      "page_CombinationKey",
                           "page_Shortcuts",      "page_SwitchProfile", "page_OpenApp",         "page_KeyboardLightAbout",
                           "page_SideLightAbout", "page_KeyConfigFunctionAbout", "page_SeniorKeysBind", "page_GamePad"};
    for (int i = 0; i < 16; ++i) {
        *pages[i] = make<QWidget>(stackedWidget_Customize, names[i]);
        makeLayout<QVBoxLayout>(*pages[i], 3, 3, 3, 3, 3);
        stackedWidget_Customize->addWidget(*pages[i]);
    }
    stackedWidget_Customize->setCurrentIndex(0);
    stackRow->addWidget(stackedWidget_Customize);
    rowLayout->addWidget(frame_4, 1);
}

// Fills the column from top to bottom: the chosen key with the layer buttons, a gap, the loading
// label and the download button. The finished column joins the layout of row as the last step.
void DCustomKeysPageForm::setupKeyColumn(QFrame *row)
{
    frame_5 = panel(row, "frame_5");
    frame_5->setFixedWidth(230);
    auto *column = makeLayout<QVBoxLayout>(frame_5, 6, -1, 0, 0, 0);
    QFrame *keyFrame = panel(frame_5, "frame_6");
    auto *keyColumn = makeLayout<QVBoxLayout>(keyFrame, 6, 0, 0, 0, -1);
    label_3 = make<QLabel>(keyFrame, "label_3");
    label_3->setAlignment(Qt::AlignCenter);
    label_KeyChar = make<QLabel>(keyFrame, "label_KeyChar");
    label_KeyChar->setMinimumHeight(40);
    label_KeyChar->setAlignment(Qt::AlignCenter);
    label_KeyChar->setStyleSheet(QStringLiteral(
        "QLabel{color:rgb(255,143,31);font:75 11pt;border:3px solid rgb(52,52,86);border-radius:8px;}"));
    frame_8 = panel(keyFrame, "frame_8");
    frame_8->setMinimumHeight(25);
    frame_8->setStyleSheet(QStringLiteral("QPushButton{color:rgb(158,158,158);font:75 10pt;border:none;}"
                                          "QPushButton:hover,QPushButton:pressed,QPushButton:checked"
                                          "{color:rgb(255,143,31);}"));
    auto *layerRow = makeLayout<QHBoxLayout>(frame_8, 6);
    pushButton_DefaultLayer = make<QPushButton>(frame_8, "pushButton_DefaultLayer");
    pushButton_FnLayer = make<QPushButton>(frame_8, "pushButton_FnLayer");
    // The :checked rule of the sheet can match only a checkable button. Nothing here makes the two
    // exclude each other; the page has a button group for the layers, m_layerGroup.
    pushButton_DefaultLayer->setCheckable(true);
    pushButton_DefaultLayer->setChecked(true);
    pushButton_FnLayer->setCheckable(true);
    layerRow->addWidget(pushButton_DefaultLayer);
    layerRow->addWidget(pushButton_FnLayer);
    keyColumn->addWidget(label_3);
    keyColumn->addWidget(label_KeyChar);
    keyColumn->addWidget(frame_8);
    column->addWidget(keyFrame);
    column->addItem(verticalSpacer(21));
    QFrame *loadingFrame = panel(frame_5, "frame_9");
    loadingFrame->setMinimumHeight(21);
    label_Loading = make<QLabel>(loadingFrame, "label_Loading");
    label_Loading->setMinimumSize(140, 20);
    label_Loading->setAlignment(Qt::AlignCenter);
    makeLayout<QHBoxLayout>(loadingFrame, 6)->addWidget(label_Loading);
    column->addWidget(loadingFrame);
    QFrame *downloadFrame = panel(frame_5, "frame_7");
    pushButton_Download = make<CentredLabelButton>(downloadFrame, "pushButton_Download");
    pushButton_Download->setMinimumSize(185, 40);
    pushButton_Download->setIcon(QIcon(QStringLiteral(":/images/DownloadSel.png")));
    pushButton_Download->setIconSize(QSize(20, 20));
    pushButton_Download->setStyleSheet(QStringLiteral(
        "QPushButton{color:rgb(255,143,31);font:75 11pt;border:3px solid rgb(52,52,86);border-radius:8px;}"
        "QPushButton:hover,QPushButton:pressed{border:3px solid rgb(255,143,31);}"));
    makeLayout<QHBoxLayout>(downloadFrame, 6)->addWidget(pushButton_Download);
    column->addWidget(downloadFrame);
    static_cast<QHBoxLayout *>(row->layout())->addWidget(frame_5);
}

// Writes the texts through tr(), which looks them up in the DCustomKeysPage context named in the
// header. It pays no regard to what the page shows at the moment, so a caller that has put
// something else in a label must restore it afterwards. Switch Profile and Disable are left out,
// being pictures without text.
void DCustomKeysPageForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("DCustomKeysPage"));
    label->setText(tr("Type:"));
    toolButton_Default->setText(tr("Default"));
    toolButton_RemapKey->setText(tr("Remap Key"));
    toolButton_CombinationKey->setText(tr("Key Combination"));
    toolButton_Macro->setText(tr("Macro"));
    toolButton_Mouse->setText(tr("Mouse"));
    toolButton_Multimedia->setText(tr("Multimedia"));
    toolButton_Shortcuts->setText(tr("Shortcuts"));
    toolButton_SeniorKeys->setText(tr("Senior Keys"));
    toolButton_GamePad->setText(tr("GamePad"));
    toolButton_Text->setText(tr("Text"));
    toolButton_OpenApp->setText(tr("Launch Application"));
    toolButton_KBLightAbout->setText(tr("KBLightAbout"));
    toolButton_SideLightAbout->setText(tr("SideLightAbout"));
    toolButton_KeyConfigFunction->setText(tr("KeyConfigFunction"));
    label_2->setText(tr("Function:"));
    label_3->setText(tr("Key"));
    // A starting text that also overwrites the name of a chosen key, which is why
    // DCustomKeysPage::retranslate saves the caption before this call and puts it back.
    label_KeyChar->setText(tr("Space"));
    pushButton_DefaultLayer->setText(tr("Default layer"));
    pushButton_FnLayer->setText(tr("FN layer"));
    label_Loading->setText(tr("Loading"));
    pushButton_Download->setText(tr("Download"));
}
