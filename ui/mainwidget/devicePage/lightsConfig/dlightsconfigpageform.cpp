/*
 * Builds the lighting page's widgets and stores them in the form's pointers, through which the
 * page reaches them. setupUi makes the outer frames and lets one step per column add effects,
 * parameters, colours and custom schemes from left to right, then sets the texts and connects the
 * slots. The helpers in the unnamed namespace give buttons and columns a common look and
 * behaviour. Object names are part of the contract: the style sheets select by them and the page's
 * on_... slots are bound by them. The texts are set apart from the construction, so they can be
 * set again for another language.
 */
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpageform.h"

#include "ui/widgets/custombutton.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/formbuilders.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace formbuilders;

namespace {

// Set on frame_Bg02 and so in force for everything inside it. The rules with # depend on the
// object names given further down: renaming label_24 there, for instance, would cost that label
// its colour and font here. The plain QFrame rule also reaches labels, since QLabel derives from
// QFrame.
const char *const kPageSheet =
    "QFrame#frame_Bg02{/* the panel keeps the page's background */}\n"
    "QFrame{border: none;}\n"
    "QLabel#label, QLabel#label_24, QLabel#label_25, QLabel#label_26, QLabel#label_23"
    "{color: rgb(158, 158, 158); font: 75 12pt \"微软雅黑\";}\n"
    "QLabel#label_2, QLabel#label_3, QLabel#label_4, QLabel#label_R, QLabel#label_G, QLabel#label_B"
    "{color: rgb(158, 158, 158); font: 75 8pt \"微软雅黑\";}\n"
    "QCheckBox{color: rgb(158, 158, 158); font: 75 8pt \"微软雅黑\";}\n"
    "QCheckBox::indicator{width: 13px; height: 13px;}\n"
    "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
    "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}\n"
    "QFrame#frame_3{border: 0px; border-radius: 8px;}\n"
    "QLineEdit{color: rgb(175, 175, 175); font: 75 8pt \"微软雅黑\"; background-color: rgb(26, 27, 49);"
    " border: 1px solid rgb(46, 47, 80); border-radius: 4px;}\n"
    "QLineEdit:hover, QLineEdit:focus{border: 1px solid rgb(255, 143, 31);}";

// The first look of the custom list's scroll bar, until the page's onScrollSheetSet puts
// m_scrollSheet in its place. The zero heights take away the arrow buttons, and the minimum of 20
// keeps the handle large enough to grab in a long list.
const char *const kListScrollSheet =
    "QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
    "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 51); min-height: 20px; border-radius: 1px;}"
    "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 77);}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(35, 35, 35); border-radius: 4px;}";

// Adds the button at the end of the column, so the order of the calls is the order on screen. The
// buttons are merely checkable here; making them exclude one another is not done in this helper.
CustomButton *effectButton(QWidget *parent, const char *name, QVBoxLayout *column)
{
    auto *button = make<CustomButton>(parent, name);
    button->setMinimumSize(200, 30);
    button->setCheckable(true);
    button->setStyleSheet(QStringLiteral("/* the button paints its own face */"));
    column->addWidget(button);
    return button;
}

// Builds a sheet that shows `def` normally and `sel` when pressed or checked, and with `hover`
// also under the mouse. Both arguments are resource paths.
QString twoStateSheet(const char *type, const char *def, const char *sel, bool hover)
{
    // The selector has its own %1, which is filled with the type before the selector goes into %3
    // below. For "QPushButton" without hover it becomes "QPushButton:pressed,
    // QPushButton:checked".
    const QString selector = hover ? QStringLiteral("%1:hover, %1:pressed, %1:checked") : QStringLiteral("%1:pressed, %1:checked");
    return QStringLiteral("%1{border-image: url(%2);} %1:unchecked{border-image: url(%2);} %3{border-image: url(%4);}")
        .arg(QLatin1String(type), QLatin1String(def), selector.arg(QLatin1String(type)), QLatin1String(sel));
}

// `image` is the middle of a resource name: "Left" leads to LightLeftDef.png and LightLeftSel.png.
// It must match the spelling of the picture files, which is why the callers pass "Cw" and "Uncw"
// although the buttons are named pushButton_CW and pushButton_UnCW.
QPushButton *directionButton(QWidget *parent, const char *name, const char *image)
{
    auto *button = make<QPushButton>(parent, name);
    button->setMaximumSize(16, 16);
    button->setCheckable(true);
    // A click on a direction does not take the keyboard focus away from the widget that has it.
    button->setFocusPolicy(Qt::NoFocus);
    // Kept in named variables because constData() points into them and must stay valid until the
    // sheet is built.
    const QByteArray def = QByteArray(":/images/deviceLed/Light") + image + "Def.png";
    const QByteArray sel = QByteArray(":/images/deviceLed/Light") + image + "Sel.png";
    button->setStyleSheet(twoStateSheet("QPushButton", def.constData(), sel.constData(), false));
    return button;
}

// Unlike the direction buttons, these show their selected picture under the mouse as well.
QToolButton *headerButton(QWidget *parent, const char *name, const char *def, const char *sel)
{
    auto *button = make<QToolButton>(parent, name);
    button->setFixedSize(20, 20);
    button->setCheckable(true);
    button->setStyleSheet(twoStateSheet("QToolButton", def, sel, true));
    return button;
}

// `background` is the inside of an rgb() value, such as "255, 0, 255". This is the look at the
// start; the page's setColourButton later replaces the whole sheet with one for the colour it
// shows. The radius of 7 is half the height of 14, which makes the ends round.
QPushButton *colourButton(QWidget *parent, const char *name, const char *background)
{
    auto *button = make<QPushButton>(parent, name);
    button->setFixedSize(66, 14);
    button->setCheckable(true);
    button->setChecked(false);
    button->setStyleSheet(QStringLiteral("QPushButton{background-color: rgb(%1); border: 2px solid rgb(52, 52, 86);"
                                         " border-radius: 7px;}"
                                         "QPushButton:hover, QPushButton:pressed, QPushButton:checked{border: 2px solid"
                                         " rgb(255, 143, 31); border-radius: 7px;}"
                                         "QPushButton:!checked{border: 2px solid rgb(52, 52, 86); border-radius: 7px;}")
                              .arg(QLatin1String(background)));
    return button;
}

// A column at its full width wherever the page has room; on a laptop's screen, where the custom-light list
// joins the effect, parameter and colour columns, it gives up room down to `minimum` so that no two columns
// are drawn over each other.
void shrinkableColumn(QFrame *column, int minimum, int full)
{
    column->setMinimumWidth(minimum);
    column->setMaximumWidth(full);
    // Expanding lets the layout give the column any width between the two bounds, while the
    // vertical policy stays as it was. `minimum` must not be larger than `full`.
    column->setSizePolicy(QSizePolicy::Expanding, column->sizePolicy().verticalPolicy());
}

// A control that some effects hide keeps its room: the controls after it stay where they are from one effect
// to the next instead of moving up or across into the gap.
void keepPlaceWhenHidden(QWidget *control)
{
    // sizePolicy() returns a copy, so the changed policy has to be set back on the widget to take
    // effect.
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

QLabel *centredLabel(QWidget *parent, const char *name)
{
    auto *label = make<QLabel>(parent, name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Meant to run once on a new page. The order matters: frame_Bottom must exist before the column
// steps, which use it as parent, and all four columns must exist before retranslateUi, which
// writes to widgets in each of them.
void Ui_DLightsConfigPage::setupUi(QWidget *page)
{
    // A name the caller has already given is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DLightsConfigPage"));
    page->resize(1258, 345);
    page->setMinimumSize(0, 0);
    auto *pageLayout = makeLayout<QVBoxLayout>(page, 0);
    frame_Bg02 = makePanel(page, "frame_Bg02");
    frame_Bg02->setMinimumHeight(250);
    // The sheet contains a font name outside ASCII, so it must be read as UTF-8; QLatin1String
    // would garble it.
    frame_Bg02->setStyleSheet(QString::fromUtf8(kPageSheet));
    auto *bgLayout = makeLayout<QVBoxLayout>(frame_Bg02, 0, -1, 0, -1, 0);
    frame_Bottom = make<QFrame>(frame_Bg02, "frame_Bottom");
    frame_Bottom->setFrameShape(QFrame::NoFrame);
    auto *row = makeLayout<QHBoxLayout>(frame_Bottom, 0);
    setupEffectColumn(row);
    setupParameterColumn(row);
    setupColourColumn(row);
    setupCustomColumn(row);
    // The spacers take the width that is left once the columns have reached their maximum, which
    // keeps the columns together at the left on a wide page.
    row->addItem(horizontalSpacer());
    row->addItem(horizontalSpacer());
    bgLayout->addWidget(frame_Bottom);
    pageLayout->addWidget(frame_Bg02);
    // Fills the colour edits with their first values. Doing so before the slots are connected
    // keeps those texts from reaching the page's textChanged slots.
    retranslateUi(page);
    // Index 0 holds the key effects, in line with the page's m_keyboardView, which starts as true.
    stackedWidget->setCurrentIndex(0);
    // Binds slots such as on_lineEdit_R_textChanged and on_checkBox_FullColorMode_clicked to the
    // child with the object name in the middle. The children must exist by now, and renaming one
    // without its slot breaks the link at run time with no compile error.
    QMetaObject::connectSlotsByName(page);
}

// The header line sits above a stack of two pages, with the key effects at index 0 and the side
// effects at index 1. The column has a fixed width, so it does not take part in the shrinking that
// shrinkableColumn allows the other three.
void Ui_DLightsConfigPage::setupEffectColumn(QHBoxLayout *row)
{
    frame_Top = makePanel(frame_Bottom, "frame_Top");
    frame_Top->setFixedWidth(444);
    auto *column = makeLayout<QVBoxLayout>(frame_Top, 0);
    frame_2 = makePanel(frame_Top, "frame_2");
    frame_2->setFixedHeight(30);
    auto *header = makeLayout<QHBoxLayout>(frame_2, 6);
    label = make<QLabel>(frame_2, "label");
    label->setMinimumWidth(160);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(label);
    header->addItem(horizontalSpacer());
    frame_B = makePanel(frame_2, "frame_B");
    toolButton_LightSelectTypeChanged = make<QToolButton>(frame_B, "toolButton_LightSelectTypeChanged");
    toolButton_LightSelectTypeChanged->setFixedSize(24, 24);
    toolButton_LightSelectTypeChanged->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/images/deviceLed/LightSelectChange.png);}"));
    makeLayout<QHBoxLayout>(frame_B, 6)->addWidget(toolButton_LightSelectTypeChanged);
    header->addWidget(frame_B);
    header->addItem(horizontalSpacer());
    frame_17 = makePanel(frame_2, "frame_17");
    // The same minimum as the label at the other end of the header, so the effect button between
    // the two spacers stays about in the middle.
    frame_17->setMinimumWidth(160);
    auto *small = makeLayout<QHBoxLayout>(frame_17, 6, -1, 0, -1, 0);
    toolButton_Snack = headerButton(frame_17, "toolButton_Snack", ":/images/deviceLed/keyboard/SnackDef.png",
                                    ":/images/deviceLed/keyboard/SnackSel.png");
    toolButton_MouseDPI = headerButton(frame_17, "toolButton_MouseDPI", ":/images/deviceLed/keyboard/DpiDef.png",
                                       ":/images/deviceLed/keyboard/DpiSel.png");
    small->addWidget(toolButton_Snack);
    small->addWidget(toolButton_MouseDPI);
    header->addWidget(frame_17);
    // If frame_17 gave up its room when hidden, the effect button would slide to the right.
    keepPlaceWhenHidden(frame_17);
    column->addWidget(frame_2);

    frame_3 = makePanel(frame_Top, "frame_3");
    frame_3->setMinimumHeight(32);
    auto *effects = makeLayout<QHBoxLayout>(frame_3, 6, 10, 1, 0, 0);
    stackedWidget = make<QStackedWidget>(frame_3, "stackedWidget");
    stackedWidget->setLineWidth(1);
    // Made without a parent because addWidget on the stack takes it over further down. The same
    // goes for the side page.
    page_KeyboardLightMode = make<QWidget>(nullptr, "page_KeyboardLightMode");
    auto *keyRow = makeLayout<QHBoxLayout>(page_KeyboardLightMode, 0);
    QFrame *left = makePanel(page_KeyboardLightMode, "frame_9");
    left->setMinimumWidth(50);
    auto *leftColumn = makeLayout<QVBoxLayout>(left, 6, 0, 0, -1, 0);
    toolButton_Static = effectButton(left, "toolButton_Static", leftColumn);
    toolButton_Neon = effectButton(left, "toolButton_Neon", leftColumn);
    toolButton_Breath = effectButton(left, "toolButton_Breath", leftColumn);
    toolButton_Wave = effectButton(left, "toolButton_Wave", leftColumn);
    toolButton_Twinkle = effectButton(left, "toolButton_Twinkle", leftColumn);
    toolButton_Radar = effectButton(left, "toolButton_Radar", leftColumn);
    toolButton_AutoRipple = effectButton(left, "toolButton_AutoRipple", leftColumn);
    toolButton_Striation = effectButton(left, "toolButton_Striation", leftColumn);
    // Takes the spare height at the bottom, so the buttons stay together at the top.
    leftColumn->addItem(verticalSpacer());
    QFrame *right = makePanel(page_KeyboardLightMode, "frame_15");
    right->setMinimumWidth(50);
    auto *rightColumn = makeLayout<QVBoxLayout>(right, 6, 9, 0, -1, 0);
    toolButton_Aurora = effectButton(right, "toolButton_Aurora", rightColumn);
    toolButton_Ripple = effectButton(right, "toolButton_Ripple", rightColumn);
    toolButton_Reactive = effectButton(right, "toolButton_Reactive", rightColumn);
    toolButton_Cross = effectButton(right, "toolButton_Cross", rightColumn);
    toolButton_Fireworks = effectButton(right, "toolButton_Fireworks", rightColumn);
    toolButton_SpeedRespond = effectButton(right, "toolButton_SpeedRespond", rightColumn);
    toolButton_MusicalRhythm = effectButton(right, "toolButton_MusicalRhythm", rightColumn);
    toolButton_CustomLed = effectButton(right, "toolButton_CustomLed", rightColumn);
    rightColumn->addItem(verticalSpacer());
    keyRow->addWidget(left);
    keyRow->addWidget(right);
    // A first choice for display; it stores and sends nothing.
    toolButton_Static->setChecked(true);
    // The order of the two addWidget calls on the stack fixes the indexes, so the key page must be
    // added first.
    stackedWidget->addWidget(page_KeyboardLightMode);

    // The side effects start where the key effects do, so switching between the two lists moves nothing.
    page_SideLightMode = make<QWidget>(nullptr, "page_SideLightMode");
    auto *sideRow = makeLayout<QHBoxLayout>(page_SideLightMode, 0);
    QFrame *sideFrame = makePanel(page_SideLightMode, "frame_16");
    sideFrame->setMinimumWidth(50);
    auto *sideColumn = makeLayout<QVBoxLayout>(sideFrame, 6, 0, 0, -1, 0);
    toolButton_SideStatic = effectButton(sideFrame, "toolButton_SideStatic", sideColumn);
    toolButton_SideNeon = effectButton(sideFrame, "toolButton_SideNeon", sideColumn);
    toolButton_SideBreath = effectButton(sideFrame, "toolButton_SideBreath", sideColumn);
    toolButton_SideWave = effectButton(sideFrame, "toolButton_SideWave", sideColumn);
    toolButton_SideCollision = effectButton(sideFrame, "toolButton_SideCollision", sideColumn);
    toolButton_SideClose = effectButton(sideFrame, "toolButton_SideClose", sideColumn);
    sideColumn->addItem(verticalSpacer());
    sideRow->addWidget(sideFrame);
    // Fills the right part of the page, where the key effects have their second column.
    sideRow->addItem(horizontalSpacer());
    stackedWidget->addWidget(page_SideLightMode);
    effects->addWidget(stackedWidget);
    column->addWidget(frame_3);
    row->addWidget(frame_Top);
}

// Stacks three blocks, brightness, speed and direction, each with a caption above its control. The
// column may shrink to 155 and grows no wider than 200.
void Ui_DLightsConfigPage::setupParameterColumn(QHBoxLayout *row)
{
    frame_A = makePanel(frame_Bottom, "frame_A");
    shrinkableColumn(frame_A, 155, 200);
    frame_A->setStyleSheet(QStringLiteral("QFrame#frame_A{border: 0px;}"));
    auto *column = makeLayout<QVBoxLayout>(frame_A, 6, 12, 0, 0, -1);
    // Each row holds the addresses of the form's own pointers, and the loop stores the new widgets
    // through them. Brightness and speed therefore get exactly the same build, and another slider
    // block would need one more row.
    const struct
    {
        QFrame **frame;
        const char *name;
        QLabel **label;
        const char *labelName;
        QFrame **slider;
        const char *sliderName;
    } sliders[] = {{&frame_Brightness, "frame_Brightness", &label_24, "label_24", &frame_SliderBrightness,
                    "frame_SliderBrightness"},
                   {&frame_Speed, "frame_Speed", &label_25, "label_25", &frame_SliderSpeed, "frame_SliderSpeed"}};
    for (const auto &s : sliders) {
        *s.frame = makePanel(frame_A, s.name);
        (*s.frame)->setMinimumHeight(85);
        auto *inner = makeLayout<QVBoxLayout>(*s.frame, 0);
        *s.label = make<QLabel>(*s.frame, s.labelName);
        (*s.label)->setMinimumSize(110, 30);
        (*s.label)->setMaximumHeight(30);
        inner->addWidget(*s.label);
        *s.slider = makePanel(*s.frame, s.sliderName);
        // The holder gets an empty layout here. The slider itself is not created in this form and
        // has to be added to this layout.
        makeLayout<QHBoxLayout>(*s.slider, 6, 0, 0, -1, 0);
        inner->addWidget(*s.slider);
        column->addWidget(*s.frame);
    }
    frame_DirectionMain = makePanel(frame_A, "frame_DirectionMain");
    frame_DirectionMain->setMinimumHeight(85);
    auto *inner = makeLayout<QVBoxLayout>(frame_DirectionMain, 0);
    label_26 = make<QLabel>(frame_DirectionMain, "label_26");
    label_26->setMinimumSize(110, 30);
    label_26->setMaximumHeight(30);
    label_26->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    inner->addWidget(label_26);
    QFrame *buttons = makePanel(frame_DirectionMain, "frame_8888");
    // Kept in the form, unlike the layouts that are needed just here. The spacers added before and
    // after the buttons keep them centred.
    horizontalLayout_12 = makeLayout<QHBoxLayout>(buttons, 6);
    horizontalLayout_12->addItem(horizontalSpacer());
    pushButton_Left = directionButton(buttons, "pushButton_Left", "Left");
    pushButton_Right = directionButton(buttons, "pushButton_Right", "Right");
    pushButton_Up = directionButton(buttons, "pushButton_Up", "Up");
    pushButton_Down = directionButton(buttons, "pushButton_Down", "Down");
    pushButton_Gather = directionButton(buttons, "pushButton_Gather", "Gather");
    pushButton_Dispersion = directionButton(buttons, "pushButton_Dispersion", "Dispersion");
    pushButton_CW = directionButton(buttons, "pushButton_CW", "Cw");
    pushButton_UnCW = directionButton(buttons, "pushButton_UnCW", "Uncw");
    // The order of this list is the order from left to right.
    for (QPushButton *b : {pushButton_Left, pushButton_Right, pushButton_Up, pushButton_Down, pushButton_Gather,
                           pushButton_Dispersion, pushButton_CW, pushButton_UnCW})
        horizontalLayout_12->addWidget(b);
    horizontalLayout_12->addItem(horizontalSpacer());
    inner->addWidget(buttons);
    column->addWidget(frame_DirectionMain);
    // The three blocks keep their room as a whole. The single direction buttons are not included:
    // when some are hidden, the others close up between the spacers.
    for (QFrame *hidable : {frame_Brightness, frame_Speed, frame_DirectionMain})
        keepPlaceWhenHidden(hidable);
    column->addItem(verticalSpacer());
    // The column asks for its full width whichever controls the effect shows, so that the colour panel beside
    // it keeps its place from one effect to the next.
    column->addItem(new QSpacerItem(200, 0, QSizePolicy::Preferred, QSizePolicy::Fixed));
    row->addWidget(frame_A);
}

// Places the colour header above the colour area. Both steps create their widgets in frame_C and
// append to `column`, so frame_C must be made first and the order of the calls decides which comes
// on top.
void Ui_DLightsConfigPage::setupColourColumn(QHBoxLayout *row)
{
    frame_C = makePanel(frame_Bottom, "frame_C");
    shrinkableColumn(frame_C, 315, 340);
    auto *column = makeLayout<QVBoxLayout>(frame_C, 6, 0, 9, 0, 0);
    setupColourHeader(column);
    setupColourArea(column);
    column->addItem(verticalSpacer());
    column->addItem(verticalSpacer());
    row->addWidget(frame_C);
}

// Builds the title line with the light mode and below it a row of three groups: full colour, top
// colour and bottom colour.
void Ui_DLightsConfigPage::setupColourHeader(QVBoxLayout *column)
{
    QFrame *title = makePanel(frame_C, "frame_7");
    title->setFixedHeight(32);
    label_LightMode = centredLabel(title, "label_LightMode");
    label_LightMode->setStyleSheet(QStringLiteral("QLabel#label_LightMode{color: rgb(255, 143, 31); font: 75 11pt "
                                                  "\"微软雅黑\"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;}"));
    makeLayout<QHBoxLayout>(title, 6, 0, 0, 3, 0)->addWidget(label_LightMode);
    column->addWidget(title);

    QFrame *switches = makePanel(frame_C, "frame_6");
    switches->setMinimumHeight(38);
    auto *switchRow = makeLayout<QHBoxLayout>(switches, 0, 4, 0, 0, 0);
    frame_23 = makePanel(switches, "frame_23");
    auto *fullColumn = makeLayout<QVBoxLayout>(frame_23, 0);
    QFrame *fullRow = makePanel(frame_23, "frame");
    auto *fullLayout = makeLayout<QHBoxLayout>(fullRow, 4, 0, 0, 15, 0);
    checkBox_FullColorMode = make<QCheckBox>(fullRow, "checkBox_FullColorMode");
    checkBox_FullColorMode->setFixedSize(14, 14);
    checkBox_FullColorMode->setLayoutDirection(Qt::RightToLeft);
    pushButton = make<QPushButton>(fullRow, "pushButton");
    pushButton->setFixedSize(66, 12);
    pushButton->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/deviceLed/fullColor.png);}"));
    // The rainbow shows what "Full color" means: drawn in one theme colour it would say nothing.
    DThemedIcon::keepOwnColours(pushButton);
    fullLayout->addWidget(checkBox_FullColorMode);
    fullLayout->addWidget(pushButton);
    fullColumn->addWidget(fullRow);
    QFrame *fullCaption = makePanel(frame_23, "frame_4");
    label_2 = centredLabel(fullCaption, "label_2");
    label_2->setLayoutDirection(Qt::LeftToRight);
    makeLayout<QHBoxLayout>(fullCaption, 6)->addWidget(label_2);
    fullColumn->addWidget(fullCaption);
    switchRow->addWidget(frame_23);

    // Works like the slider table: the loop writes the new widgets through the addresses of the
    // form's pointers. `inner` names the small frame around the button, and `background` is the
    // colour the button has at the start, magenta for the top and green for the bottom.
    const struct
    {
        QFrame **frame;
        const char *name;
        const char *inner;
        QPushButton **button;
        const char *buttonName;
        const char *background;
        QLabel **label;
        const char *labelName;
    } colours[] = {{&frame_24, "frame_24", "frame_5", &pushButton_TopColor, "pushButton_TopColor", "255, 0, 255",
                    &label_3, "label_3"},
                   {&frame_25, "frame_25", "frame_13", &pushButton_BottomColor, "pushButton_BottomColor",
                    "0, 255, 0", &label_4, "label_4"}};
    for (const auto &c : colours) {
        *c.frame = makePanel(switches, c.name);
        auto *inner = makeLayout<QVBoxLayout>(*c.frame, 0);
        QFrame *buttonFrame = makePanel(*c.frame, c.inner);
        *c.button = colourButton(buttonFrame, c.buttonName, c.background);
        makeLayout<QHBoxLayout>(buttonFrame, 0)->addWidget(*c.button);
        inner->addWidget(buttonFrame);
        *c.label = centredLabel(*c.frame, c.labelName);
        inner->addWidget(*c.label);
        switchRow->addWidget(*c.frame);
    }
    // frame_24 stands between these two, so it and the group beside it stay in place when either
    // of them is hidden.
    keepPlaceWhenHidden(frame_23);
    keepPlaceWhenHidden(frame_25);
    column->addWidget(switches);
}

// Sets three parts side by side: the holder for the colour area, the grid of swatches, and the
// preview with the edits for red, green and blue.
void Ui_DLightsConfigPage::setupColourArea(QVBoxLayout *column)
{
    QFrame *area = makePanel(frame_C, "frame_8");
    auto *areaRow = makeLayout<QHBoxLayout>(area, 3, 0, 0, 10, 0);
    frame_Color = makePanel(area, "frame_Color");
    frame_Color->setMinimumSize(100, 100);
    frame_Color->setStyleSheet(QStringLiteral("QFrame#frame_Color{border: 0px; border-radius: 4px;}"));
    // Left empty here and kept in the form, since the colour area widget is not created in this
    // file.
    horizontalLayout_22 = makeLayout<QHBoxLayout>(frame_Color, 0);
    areaRow->addWidget(frame_Color);

    frame_10 = makePanel(area, "frame_10");
    // Gives every swatch the same green for now. buildColorSwatches later sets a sheet on each
    // label itself, and a widget's own sheet wins over that of its parent.
    frame_10->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(0, 255, 0); border-radius: 7px;}"
                                           "QLabel:hover{border: 2px solid rgb(255, 143, 31);}"));
    auto *swatchColumn = makeLayout<QVBoxLayout>(frame_10, 6, 3, 1, 3, 6);
    // Created without a parent; addLayout below hands it over to the column.
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(10);
    for (int i = 0; i < 20; ++i) {
        // The names count from 01 while the array counts from 0: i = 8 gives label_Color09 and i =
        // 19 gives label_Color20.
        const QByteArray name = "label_Color" + QByteArray::number(i + 1).rightJustified(2, '0');
        QLabel *swatch = make<QLabel>(frame_10, name.constData());
        swatch->setMaximumSize(14, 14);
        if (i < 15)
            swatch->setAlignment(Qt::AlignCenter);
        swatches[i] = swatch;
        // Five to a row: i = 7 goes to row 1, column 2. The place in `swatches` is also the index
        // into the page's colour table, so the two orders must stay equal.
        grid->addWidget(swatch, i / 5, i % 5);
    }
    // The numbers are those of the label names, hence the - 1. Together with the maximum of 14
    // this fixes the size of the listed swatches. Every row and every column of the grid contains
    // at least one of them, so the cells of the other swatches are at least 14 wide and high too.
    for (int fixed : {1, 2, 3, 6, 8, 11, 12, 16, 17, 18, 19, 20})
        swatches[fixed - 1]->setMinimumSize(14, 14);
    swatchColumn->addLayout(grid);
    areaRow->addWidget(frame_10);

    QFrame *entry = makePanel(area, "frame_11");
    entry->setMaximumWidth(60);
    auto *entryColumn = makeLayout<QVBoxLayout>(entry, 6, 5, 9, 4, 0);
    QFrame *preview = makePanel(entry, "frame_12");
    label_ColorShow = centredLabel(preview, "label_ColorShow");
    label_ColorShow->setMinimumSize(47, 25);
    label_ColorShow->setMaximumSize(47, 30);
    // The same green as the 0, 255, 0 that retranslateUi puts in the edits, so preview and numbers
    // agree at the start.
    label_ColorShow->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(0, 255, 0); border-radius: 4px;}"));
    makeLayout<QHBoxLayout>(preview, 6)->addWidget(label_ColorShow);
    entryColumn->addWidget(preview);
    auto *edits = new QGridLayout;
    edits->setObjectName(QStringLiteral("gridLayout_3"));
    edits->setSpacing(6);
    edits->setHorizontalSpacing(4);
    edits->setVerticalSpacing(8);
    // One row of the grid for each component, again filled through the addresses of the form's
    // pointers. The edits take three characters at most, so the page's typedComponent meets values
    // up to 999 and has to refuse those from 256 on.
    const struct
    {
        QLabel **label;
        const char *labelName;
        QLineEdit **edit;
        const char *editName;
    } rows[] = {{&label_R, "label_R", &lineEdit_R, "lineEdit_R"},
                {&label_G, "label_G", &lineEdit_G, "lineEdit_G"},
                {&label_B, "label_B", &lineEdit_B, "lineEdit_B"}};
    // Counts the grid rows, because the range loop gives no index.
    int r = 0;
    for (const auto &e : rows) {
        *e.label = centredLabel(entry, e.labelName);
        *e.edit = make<QLineEdit>(entry, e.editName);
        (*e.edit)->setMaximumHeight(16);
        (*e.edit)->setMaxLength(3);
        edits->addWidget(*e.label, r, 0);
        edits->addWidget(*e.edit, r, 1);
        ++r;
    }
    entryColumn->addLayout(edits);
    entryColumn->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    areaRow->addWidget(entry);
    column->addWidget(area);
}

// Builds the title and below it the scrolling list for the custom schemes. The list starts without
// rows; the page's loadCustomLightList fills it through verticalLayout_39.
void Ui_DLightsConfigPage::setupCustomColumn(QHBoxLayout *row)
{
    frame_D = makePanel(frame_Bottom, "frame_D");
    shrinkableColumn(frame_D, 180, 200);
    auto *column = makeLayout<QVBoxLayout>(frame_D, 0, 23, 0, 0, 4);
    QFrame *title = makePanel(frame_D, "frame_14");
    label_23 = make<QLabel>(title, "label_23");
    // Two lines where a translation is longer than the column ("Benutzerdefinierte Beleuchtung").
    label_23->setMinimumHeight(44);
    label_23->setWordWrap(true);
    makeLayout<QHBoxLayout>(title, 6)->addWidget(label_23);
    column->addWidget(title);
    frame_CustomLight = makePanel(frame_D, "frame_CustomLight");
    frame_CustomLight->setMinimumHeight(50);
    // Nearer to the list than the page's sheet, so for check boxes inside this frame its 12pt font
    // and its colours win over the 8pt rule there.
    frame_CustomLight->setStyleSheet(QStringLiteral(
        "QFrame#frame_CustomLight{border: none;}"
        "QCheckBox{color: rgb(175, 175, 175); font: 75 12pt \"微软雅黑\";}"
        "QCheckBox:checked{color: rgb(255, 49, 53);}"
        "QCheckBox::indicator{width: 13px; height: 13px;}"
        "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
        "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}"));
    auto *listColumn = makeLayout<QVBoxLayout>(frame_CustomLight, 0, 6, 0, 0, 0);
    widget_4 = make<QWidget>(frame_CustomLight, "widget_4");
    // This sheet is plain ASCII, so reading it as Latin-1 is enough.
    widget_4->setStyleSheet(QLatin1String(kListScrollSheet));
    auto *holder = makeLayout<QVBoxLayout>(widget_4, 0);
    scrollArea_3 = make<QScrollArea>(widget_4, "scrollArea_3");
    scrollArea_3->setFrameShape(QFrame::NoFrame);
    scrollArea_3->setLineWidth(0);
    scrollArea_3->setAutoFillBackground(false);
    scrollArea_3->setFocusPolicy(Qt::WheelFocus);
    scrollArea_3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Rows wider than the list cannot be scrolled sideways; they have to fit the column, which may
    // shrink to 180.
    scrollArea_3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents follow the size of the visible area, so the geometry given to them below is
    // just a starting value.
    scrollArea_3->setWidgetResizable(true);
    scrollAreaWidgetContents_3 = make<QWidget>(nullptr, "scrollAreaWidgetContents_3");
    scrollAreaWidgetContents_3->setGeometry(0, 0, 169, 307);
    scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background-color: rgb(26, 27, 49);}"));
    verticalLayout_39 = makeLayout<QVBoxLayout>(scrollAreaWidgetContents_3, 0);
    verticalLayout_39->setObjectName(QStringLiteral("verticalLayout_39"));
    // Must stay the last item. It pushes the rows to the top, and the page counts on it:
    // clearCustomLightList stops when one item is left, and loadCustomLightList inserts at count()
    // - 1. A second fixed item here would break both.
    verticalLayout_39->addItem(new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Done after the contents have their layout, as QScrollArea requires. From here on the scroll
    // area owns the contents.
    scrollArea_3->setWidget(scrollAreaWidgetContents_3);
    holder->addWidget(scrollArea_3);
    listColumn->addWidget(widget_4);
    column->addWidget(frame_CustomLight);
    row->addWidget(frame_D);
}

// Writes every text of the form in the current language. All columns must have been built, because
// no pointer is checked for null.
void Ui_DLightsConfigPage::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("DLightsConfigPage"));
    label->setText(tr("Type:"));
    // These buttons show a picture, so their text stays empty.
    for (QToolButton *b : {toolButton_LightSelectTypeChanged, toolButton_Snack, toolButton_MouseDPI})
        b->setText(QString());
    // QT_TR_NOOP marks a text for the translation tools and leaves it as it is; the tr call in the
    // loop looks it up when this method runs. The English texts are the keys of that lookup, so a
    // changed spelling shows untranslated until the translations follow. Key and side effects with
    // the same text share one translation.
    const struct
    {
        QAbstractButton *button;
        const char *text;
    } captions[] = {
        {toolButton_Static, QT_TR_NOOP("Static")},
        {toolButton_Neon, QT_TR_NOOP("Neon")},
        {toolButton_Breath, QT_TR_NOOP("Breath")},
        {toolButton_Wave, QT_TR_NOOP("Wave")},
        {toolButton_Twinkle, QT_TR_NOOP("Twinkle")},
        {toolButton_Radar, QT_TR_NOOP("Radar")},
        {toolButton_AutoRipple, QT_TR_NOOP("Auto Ripple")},
        {toolButton_Striation, QT_TR_NOOP("Striation")},
        {toolButton_Aurora, QT_TR_NOOP("Aurora")},
        {toolButton_Ripple, QT_TR_NOOP("Ripple")},
        {toolButton_Reactive, QT_TR_NOOP("Reactive")},
        {toolButton_Cross, QT_TR_NOOP("Cross")},
        {toolButton_Fireworks, QT_TR_NOOP("Fireworks")},
        {toolButton_SpeedRespond, QT_TR_NOOP("Speed Respond")},
        {toolButton_MusicalRhythm, QT_TR_NOOP("Musica Rhythm")},
        {toolButton_CustomLed, QT_TR_NOOP("Custom Led")},
        {toolButton_SideStatic, QT_TR_NOOP("Static")},
        {toolButton_SideNeon, QT_TR_NOOP("Neon")},
        {toolButton_SideBreath, QT_TR_NOOP("Breath")},
        {toolButton_SideWave, QT_TR_NOOP("Wave")},
        {toolButton_SideCollision, QT_TR_NOOP("Collision")},
        {toolButton_SideClose, QT_TR_NOOP("Close")},
    };
    for (const auto &c : captions)
        c.button->setText(tr(c.text));
    label_24->setText(tr("Brightness:"));
    label_25->setText(tr("Speed:"));
    label_26->setText(tr("Direction:"));
    for (QPushButton *b : {pushButton_Left, pushButton_Right, pushButton_Up, pushButton_Down, pushButton_Gather,
                           pushButton_Dispersion, pushButton_CW, pushButton_UnCW})
        b->setText(QString());
    label_LightMode->setText(tr("Light mode"));
    checkBox_FullColorMode->setText(QString());
    pushButton->setText(QString());
    label_2->setText(tr("Full color"));
    pushButton_TopColor->setText(QString());
    label_3->setText(tr("Top color"));
    pushButton_BottomColor->setText(QString());
    label_4->setText(tr("Bottom color"));
    for (QLabel *swatch : swatches)
        swatch->setText(QString());
    label_ColorShow->setText(QString());
    label_G->setText(tr("G"));
    // Together with the two 0 values around it this gives the green that the preview shows at the
    // start.
    lineEdit_G->setText(tr("255"));
    label_R->setText(tr("R"));
    lineEdit_R->setText(tr("0"));
    lineEdit_B->setText(tr("0"));
    label_B->setText(tr("B"));
    label_23->setText(tr("Custom light"));
}
