/*
 * Runs the lighting page for two targets, the key lights and the side lights. Both share one
 * working record, m_current, and the same sliders, direction buttons and colour widgets, so
 * loadEffectConfig refills them when the effect or the target changes. Picking an effect loads its
 * record, announces it and queues a report; changing a parameter edits m_current and goes through
 * saveAndSendLightConfig. In both paths the profile is written first, and a failed save ends the
 * path before anything is announced or sent. Profile index, path and supported modes belong before
 * loadCurrentKeyboardLightMode, which reads them.
 */
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/lightsConfig/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/lightsConfig/dgappedreportqueue.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpageform.h"
#include "ui/mainwidget/devicePage/lightsConfig/lighteffecttable.h"
#include "ui/mainwidget/devicePage/lightsConfig/svcolorarea.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/slidercustomwidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtDebug>
#include <cstring>
#include <iterator>

namespace fx = lightEffectTable;

namespace {
// Editions whose keyboards have no music lighting.
const char *const kNoMusicEditions[] = {"TVL-NM1"};

} // namespace

DLightsConfigPage::DLightsConfigPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DLightsConfigPage)
{
    // This has to run first: the steps below use the form's widgets, either through ui or by
    // object name with findChild.
    ui->setupUi(this);
    m_reports = new DGappedReportQueue(this);
    buildColorSwatches();
    ui->label_LightMode->setText(tr("Static"));
    ui->label->setText(tr("Type:"));
    ui->label_24->setText(tr("Brightness:"));
    ui->label_25->setText(tr("Speed:"));
    ui->label_26->setText(tr("Direction:"));
    ui->label_2->setText(tr("Full color"));
    ui->label_3->setText(tr("Top color"));
    ui->label_4->setText(tr("Bottom color"));
    ui->label_23->setText(tr("Custom light"));
    for (QPushButton *shown : {ui->pushButton_Right, ui->pushButton_Left, ui->pushButton_Up, ui->pushButton_Down,
                               ui->pushButton_Gather, ui->pushButton_Dispersion})
        shown->show();
    // Only a starting state: applyEffectControls sets the visibility of all eight direction
    // buttons for each effect it is given.
    ui->pushButton_CW->hide();
    ui->pushButton_UnCW->hide();
    ui->horizontalLayout_12->setSpacing(8);
    setupColourArea();
    setupSliders();
    setupButtonGroups();
    effectNameImageTable(fx::KeyLights);
    effectNameImageTable(fx::SideLights);
    m_colourGroup = new QButtonGroup(this);
    m_colourGroup->addButton(ui->pushButton_TopColor, 0);
    m_colourGroup->addButton(ui->pushButton_BottomColor, 1);
    // buttonClicked comes from clicks and not from setChecked, so the loading code can move the
    // check mark without calling this slot.
    connect(m_colourGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChanged_LightTopOrBottomColor(int)));
    ui->pushButton_TopColor->setChecked(true);
    m_directionGroup = new QButtonGroup(this);
    // The position in this array becomes the button's group id, and that id is stored as the
    // record's direction: 0 is Right, 1 is Left, 4 is Dispersion, 7 is UnCW. Reordering the
    // entries would change what already stored records mean and which buttons applyEffectControls
    // shows.
    const QPushButton *directions[] = {ui->pushButton_Right, ui->pushButton_Left,       ui->pushButton_Up,
                                       ui->pushButton_Down,  ui->pushButton_Dispersion, ui->pushButton_Gather,
                                       ui->pushButton_CW,    ui->pushButton_UnCW};
    for (int code = 0; code < 8; ++code)
        m_directionGroup->addButton(const_cast<QPushButton *>(directions[code]), code);
    connect(m_directionGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChanged_LedDirection(int)));
    ui->pushButton_Left->setChecked(true);
    connect(DDataManager::instance(), &DDataManager::sigUpdateAllKeysRgbTimeout_NextSend, this,
            &DLightsConfigPage::onUpdateAllKeysRgbTimeout_NextSend);
    m_customListLayout = ui->verticalLayout_39;
    // The page is the timer's context object, so the call is dropped if the page is destroyed
    // within the half second.
    QTimer::singleShot(500, this, &DLightsConfigPage::onInstallEventFilterOpen);
}

DLightsConfigPage::~DLightsConfigPage()
{
    // The form class is not created with a parent, so it is deleted by hand; the report queue and
    // the button groups are children of the page and Qt deletes them.
    delete ui;
}

void DLightsConfigPage::setupColourArea()
{
    m_colorArea = new SVColorArea(ui->frame_Color);
    ui->horizontalLayout_22->addWidget(m_colorArea);
    connect(m_colorArea, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_colorArea, &SVColorArea::sigMoveingStatus, this, &DLightsConfigPage::onMoveingStatus);
    connect(m_colorArea, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);
}

void DLightsConfigPage::setupSliders()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    // Each entry holds the address of the member pointer, not its value, so the loop can store the
    // new widget in m_brightnessSlider or m_speedSlider.
    const struct
    {
        sliderCustomWidget **slider;
        QFrame *frame;
        int position;
        void (DLightsConfigPage::*slot)(int);
    } sliders[] = {{&m_brightnessSlider, ui->frame_SliderBrightness, 2, &DLightsConfigPage::onBackCurrentPositionNum_Brightness},
                   {&m_speedSlider, ui->frame_SliderSpeed, 3, &DLightsConfigPage::onBackCurrentPositionNum_Speed}};
    for (const auto &s : sliders) {
        *s.slider = new sliderCustomWidget(s.frame);
        s.frame->layout()->addWidget(*s.slider);
        connect(*s.slider, &sliderCustomWidget::sigBackCurrentPositionNum, this, s.slot);
        (*s.slider)->setSliderSize(140, 40);
        (*s.slider)->setMarginNum(6);
        (*s.slider)->setStepNum(5);
        (*s.slider)->setCurrentPositionNum(s.position);
        (*s.slider)->setHandleColor(DThemeColor::color(theme.DeviceSliderEllipseColor));
        (*s.slider)->setGrooveColor(DThemeColor::color(theme.DeviceSliderHorizontalVerticalColor));
        (*s.slider)->setTickColor(DThemeColor::color(theme.DeviceSliderHorizontalVerticalColor));
    }
}

void DLightsConfigPage::setupButtonGroups()
{
    // The group ids come from the effect table's button column, so the number a click delivers is
    // the one keyEffectOfButton and sideEffectOfButton look up. The table's object names must
    // match the form's, because the buttons are found by that name.
    m_keyGroup = new QButtonGroup(this);
    int count = 0;
    const fx::EffectRow *rows = fx::rows(fx::KeyLights, &count);
    for (int i = 0; i < count; ++i)
        m_keyGroup->addButton(findChild<QAbstractButton *>(QLatin1String(rows[i].object)), rows[i].button);
    ui->toolButton_Static->setChecked(true);
    connect(m_keyGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChanged_KB_LightMode(int)));
    m_sideGroup = new QButtonGroup(this);
    rows = fx::rows(fx::SideLights, &count);
    for (int i = 0; i < count; ++i)
        m_sideGroup->addButton(findChild<QAbstractButton *>(QLatin1String(rows[i].object)), rows[i].button);
    ui->toolButton_SideStatic->setChecked(true);
    connect(m_sideGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChanged_Side_LightMode(int)));
}

QAbstractButton *DLightsConfigPage::keyButton(int buttonIndex) const
{
    return m_keyGroup->button(buttonIndex);
}

QAbstractButton *DLightsConfigPage::sideButton(int buttonId) const
{
    return m_sideGroup->button(buttonId);
}

// ---- Entry points of the device page -----------------------------------------------------------------------

void DLightsConfigPage::setProfileIndex(int index)
{
    // Only stores the number. The widgets and the keyboard keep the former profile's effect until
    // a load runs.
    m_profileIndex = index;
}

void DLightsConfigPage::setProfileXmlPath(const char *path)
{
    // Clearing the whole buffer and copying at most its size minus one keeps the path terminated.
    // A null path leaves it empty, and a longer path is cut to fit.
    std::memset(m_profilePath, 0, sizeof m_profilePath);
    if (path)
        std::strncpy(m_profilePath, path, sizeof m_profilePath - 1);
}

void DLightsConfigPage::setHidInterface(MainHidInterFace *link)
{
    m_reports->setWriter(link);
}

QByteArray DLightsConfigPage::profileText() const
{
    // Callers that use constData() directly on the result may do so only within one call
    // expression, since the temporary dies at its end. loadEffectConfig keeps a named copy because
    // it needs the text in several statements.
    return QByteArray::number(m_profileIndex);
}

void DLightsConfigPage::setSupportedLightModes(lightModeSupportInfo keys, lightModeSupportInfo side)
{
    m_keyLevels = keys;
    m_sideLevels = side;
    int count = 0;
    const fx::EffectRow *rows = fx::rows(fx::KeyLights, &count);
    for (int i = 0; i < count; ++i) {
        QAbstractButton *button = keyButton(rows[i].button);
        // These two buttons do not depend on the reported mode list, so they stay visible even
        // when that list is empty.
        const bool always = button == ui->toolButton_MusicalRhythm || button == ui->toolButton_CustomLed;
        button->setVisible(always);
    }
    for (int effect : keys.lightModes) {
        // An effect without a button gives a negative number and is skipped, so a keyboard may
        // report modes this page cannot show.
        const int button = fx::keyButtonOfEffect(effect);
        if (button >= 0)
            keyButton(button)->show();
    }
    rows = fx::rows(fx::SideLights, &count);
    for (int i = 0; i < count; ++i)
        sideButton(rows[i].button)->hide();
    ui->frame_B->setVisible(!side.lightModes.isEmpty());
    for (int effect : side.lightModes) {
        const int button = fx::sideButtonOfEffect(effect);
        if (button >= 0)
            sideButton(button)->show();
    }
    // This must stay after the loops above, which show the music button for every keyboard and
    // would undo the hiding.
    const QString edition = DDataManager::instance()->getEditionCode();
    for (const char *code : kNoMusicEditions) {
        if (edition == QLatin1String(code))
            ui->toolButton_MusicalRhythm->hide();
    }
}

void DLightsConfigPage::setSliderSteps(const lightModeSupportInfo &levels)
{
    m_speedSlider->setStepNum(levels.speedSteps);
    m_brightnessSlider->setStepNum(levels.brightnessSteps);
}

void DLightsConfigPage::loadCurrentKeyboardLightMode()
{
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
        key->setLightColorEnabled(true);
    showLightsView(true);
    setSliderSteps(m_keyLevels);
    ui->frame_D->hide();
    for (QAbstractButton *button : m_keyGroup->buttons())
        button->setChecked(false);
    // The last argument selects the target: 0 reads the key lights' effect, as in
    // showStoredEffect.
    m_keyboardEffect = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, profileText().constData(), 0);
    const int button = fx::keyButtonOfEffect(m_keyboardEffect);
    // A stored effect without a button ends the load here: nothing is announced or sent, and the
    // parameter widgets keep their former values.
    if (button < 0)
        return;
    // Takes the same path as a click, so loading a profile also stores the effect, announces it
    // and queues its report. With no keyboard set, the queue refuses the report and the rest still
    // happens.
    onCurIndexChanged_KB_LightMode(button);
    keyButton(button)->setChecked(true);
}

void DLightsConfigPage::showLightsView(bool keyboard)
{
    m_keyboardView = keyboard;
    ui->stackedWidget->setCurrentWidget(keyboard ? ui->page_KeyboardLightMode : ui->page_SideLightMode);
    // Snake and DPI are key effects: beside the side-light list their marks would name an effect that list
    // does not hold.
    ui->frame_17->setVisible(keyboard);
}

void DLightsConfigPage::reloadAfterDeviceLightChange(int hidType, int ledType)
{
    // The flag is first set to the opposite view, because the toggle called below flips it. With
    // hidType 0 it becomes false and the toggle shows the key lights; with 1 it becomes true and
    // the toggle shows the side lights, or only a message if the device has none.
    Q_UNUSED(ledType)
    m_keyboardView = hidType != 0;
    ui->frame_D->hide();
    on_toolButton_LightSelectTypeChanged_clicked();
    // The code -1 tells listeners that the change came from the device. This path calls none of
    // the report writers itself, so the keyboard is not sent its own change back.
    emit sigLightConfigHaveChanged(-1, m_current);
}

void DLightsConfigPage::sendSideLightConfig(colorInfoData config)
{
    // Sends the given record as it is; neither the profile nor m_current changes.
    writeSideLedReport(config);
}

void DLightsConfigPage::onUpdateAllKeysRgbTimeout_NextSend()
{
    qDebug() << "[hidApi_WriteLight] timeout num == 10  sig_Recv";
    emit sigLightConfigHaveChanged(-5, m_current);
}

// ---- Effects --------------------------------------------------------------------------------------------------

void DLightsConfigPage::effectNameImageTable(int hidType)
{
    const fx::Target target = hidType == 0 ? fx::KeyLights : fx::SideLights;
    int count = 0;
    const fx::EffectRow *rows = fx::rows(target, &count);
    for (int i = 0; i < count; ++i) {
        auto *button = qobject_cast<CustomButton *>(findChild<QAbstractButton *>(QLatin1String(rows[i].object)));
        if (!button)
            continue; // Snake and DPI are small buttons with their own pictures
        button->setIconAndText(QLatin1String(rows[i].picture), QObject::tr(rows[i].caption));
        // Clears the mark on every large button of this target, so callers that want one marked
        // must select it after this call.
        button->setSelected(false);
    }
}

void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel)
{
    ui->frame_D->hide();
    effectNameImageTable(fx::KeyLights);
    const int effect = fx::keyEffectOfButton(indexSel);
    QString caption;
    // m_keyboardEffect is not touched, so the code below reloads the effect already active and
    // queues it again.
    if (effect == -1) { // DPI: the effect stays
        caption = QObject::tr("DPI");
    } else if (effect == -2) {
        // The button mapped to -2 has no effect number of its own here and runs as effect 2, whose
        // record is then loaded, stored and sent.
        m_keyboardEffect = 2;
        caption = QObject::tr("Wave");
    } else {
        m_keyboardEffect = effect;
        caption = QObject::tr(fx::captionOf(fx::KeyLights, effect));
        if (auto *button = qobject_cast<CustomButton *>(keyButton(indexSel)))
            button->setSelected(true);
    }
    if (indexSel == fx::CustomButtonIndex) {
        ui->frame_D->show();
        // The table the keyboard shows, as its profile last learnt it; the first one when it never did.
        if (m_resetSlot)
            m_customSlot =
                CTovrelXML_SelectProFileCustomLightSlotShown(m_profilePath, profileText().constData());
        loadCustomLightList();
    }
    m_effectCaption = caption;
    ui->label_LightMode->setText(caption);
    qDebug() << "Operate changed Start [LightsConfig->NextItem]:" << m_keyboardEffect;
    // This fills m_current, which the controls, the signals and the report below rely on. Moving
    // any of them before it would pair the new effect number with the former effect's settings.
    if (!loadEffectConfig(fx::KeyLights)) {
        reportEffectNotSaved(fx::KeyLights);
        return;
    }
    updateKeyboardEffectControls(m_keyboardEffect);
    if (m_keyboardEffect == fx::CustomEffect && m_selectedRow)
        emit sigCustomLightItemHaveChanged(m_selectedRow->getUsingFlagIndex(), m_selectedRow->getCustomLightIndex(),
                                           m_selectedRow->getCustomLightName());
    emit sigSelectCurrentLightTypeIndex_KB(m_keyboardEffect, m_current);
    if (m_current.hidType == 0)
        writeKeyboardLedReport(m_current);
    qDebug() << "Operate changed Over [LightsConfig]";
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    effectNameImageTable(fx::SideLights);
    // A negative result falls back to effect 2, and the button index is replaced with it, so the
    // mark lands on the wave button instead of the one clicked.
    int effect = fx::sideEffectOfButton(indexSel);
    int button = indexSel;
    if (effect < 0) {
        effect = 2;
        button = fx::SideWaveButton;
    }
    m_sideEffect = effect;
    if (auto *custom = qobject_cast<CustomButton *>(sideButton(button))) {
        custom->setSelected(true);
        custom->setChecked(true);
    }
    m_effectCaption = QObject::tr(fx::captionOf(fx::SideLights, effect));
    ui->label_LightMode->setText(m_effectCaption);
    if (!loadEffectConfig(fx::SideLights)) {
        reportEffectNotSaved(fx::SideLights);
        return;
    }
    updateSideEffectControls(m_sideEffect);
    emit sigSelectCurrentLightTypeIndex_Side(m_sideEffect, m_current);
    if (m_current.hidType == 1)
        writeSideLedReport(m_current);
}

// Makes the target's current effect the working one: its record goes into m_current, the pending
// and picked colours, and the widgets. Returns false if the default record could not be added or
// the profile could not note the effect as chosen; the widgets are refilled in both cases.
bool DLightsConfigPage::loadEffectConfig(int hidType)
{
    const fx::Target target = hidType == 0 ? fx::KeyLights : fx::SideLights;
    const int effect = hidType == 0 ? m_keyboardEffect : m_sideEffect;
    const QByteArray profile = profileText();
    colorInfoData record{};
    bool stored = true;
    if (CTovrelXML_SelectProfileColorDataInfo(m_profilePath, profile.constData(), hidType, effect, &record)) {
        m_current = record;
    } else {
        // The profile has no record for this effect yet, so the default one is used and added;
        // once that succeeds, the next load finds it.
        m_current = fx::defaultRecord(target, effect);
        stored = CTovrelXML_AddProFileLightInfoItem(m_profilePath, profile.constData(), m_current);
    }
    const int colours[6] = {m_current.colorR1, m_current.colorG1, m_current.colorB1,
                            m_current.colorR2, m_current.colorG2, m_current.colorB2};
    // m_pending keeps the order R1, G1, B1, R2, G2, B2, and saveAndSendLightConfig copies it back
    // by position. Filling it here keeps the next colour change from bringing in the previous
    // effect's colours.
    std::copy(std::begin(colours), std::end(colours), m_pending);
    ui->checkBox_FullColorMode->setChecked(m_current.fullColor == 1);
    m_colorArea->resetRotateValue();
    // The picker starts on the first colour, matching the top colour button that is checked below.
    m_pickedR = m_current.colorR1;
    m_pickedG = m_current.colorG1;
    m_pickedB = m_current.colorB1;
    showPickedColourInEdits();
    // QColor turns invalid when a channel lies outside 0 to 255, so a stored 300 is shown as 255.
    // Only the preview is clamped; m_current keeps the stored number.
    const QColor top(qBound(0, m_current.colorR1, 255), qBound(0, m_current.colorG1, 255), qBound(0, m_current.colorB1, 255));
    const QColor bottom(qBound(0, m_current.colorR2, 255), qBound(0, m_current.colorG2, 255),
                        qBound(0, m_current.colorB2, 255));
    setPreviewColour(top);
    setColourButton(true, top);
    setColourButton(false, bottom);
    ui->pushButton_TopColor->setChecked(true);
    checkDirectionButton(m_current.direction);
    // Records count speed and brightness from 1 and the sliders from 0, so a stored speed of 3
    // selects position 2. The slider slots add the 1 back.
    m_speedSlider->setCurrentPositionNum(m_current.speed - 1);
    m_brightnessSlider->setCurrentPositionNum(m_current.brightness - 1);
    // Not tried after a failed record: the reason the user is told stays the one of that failure.
    stored = stored && CTovrelXML_ModifyProFileMouseLightUsingIndex(m_profilePath, profile.constData(), hidType, effect);
    showCurrentEffect(hidType);
    return stored;
}

// Reads the effect number from the profile again instead of trusting the member, which is how a
// choice that could not be saved is undone. It queues no report itself.
void DLightsConfigPage::showStoredEffect(int hidType)
{
    const int stored = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, profileText().constData(), hidType);
    if (hidType == fx::KeyLights) {
        m_keyboardEffect = stored;
        loadEffectConfig(fx::KeyLights);
        updateKeyboardEffectControls(m_keyboardEffect);
        ui->frame_D->setVisible(m_keyboardEffect == fx::CustomEffect);
        return;
    }
    m_sideEffect = stored;
    loadEffectConfig(fx::SideLights);
    updateSideEffectControls(m_sideEffect);
}

// The message text is built at once from the effect that failed. The first lambda goes back to the
// stored effect, and the second passes the text on through the page's message signal.
void DLightsConfigPage::reportEffectNotSaved(int hidType)
{
    // The keyboard and the preview keep the stored effect too: an effect the profile does not hold is
    // neither announced nor sent.
    DStoreSaveFailure::report(QStringLiteral("[LightsConfig] the effect %1 of light target %2")
                                  .arg(hidType == fx::KeyLights ? m_keyboardEffect : m_sideEffect)
                                  .arg(hidType),
                              [this, hidType] { showStoredEffect(hidType); },
                              [this](const QString &text) { emit sigSomeMessageTip_LightsConfigPage(text); });
}

void DLightsConfigPage::checkDirectionButton(int direction)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared. A direction without a button, such as 9, then leaves none checked.
    m_directionGroup->setExclusive(false);
    for (QAbstractButton *button : m_directionGroup->buttons())
        button->setChecked(false);
    if (QAbstractButton *button = m_directionGroup->button(direction))
        button->setChecked(true);
    m_directionGroup->setExclusive(true);
}

void DLightsConfigPage::showCurrentEffect(int hidType)
{
    const fx::Target target = hidType == 0 ? fx::KeyLights : fx::SideLights;
    QButtonGroup *group = hidType == 0 ? m_keyGroup : m_sideGroup;
    const int effect = hidType == 0 ? m_keyboardEffect : m_sideEffect;
    // Has to come before the selection below, because it clears the mark on the large buttons.
    effectNameImageTable(hidType);
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
    // An effect without a button leaves the whole group unchecked. Its caption is then empty,
    // except for the DPI effect of the key lights.
    const int button = hidType == 0 ? fx::keyButtonOfEffect(effect) : fx::sideButtonOfEffect(effect);
    QString caption;
    if (button >= 0) {
        group->button(button)->setChecked(true);
        if (auto *custom = qobject_cast<CustomButton *>(group->button(button)))
            custom->setSelected(true);
        caption = QObject::tr(fx::captionOf(target, effect));
    } else if (hidType == 0 && effect == fx::DpiEffect) {
        caption = QObject::tr("DPI");
    }
    ui->label_LightMode->setText(caption);
}

void DLightsConfigPage::updateKeyboardEffectControls(int effectId)
{
    const fx::EffectControls c = fx::controlsOf(fx::KeyLights, effectId);
    applyEffectControls(c.brightness, c.speed, c.colours, c.directions);
}

void DLightsConfigPage::updateSideEffectControls(int sideEffectId)
{
    const fx::EffectControls c = fx::controlsOf(fx::SideLights, sideEffectId);
    applyEffectControls(c.brightness, c.speed, c.colours, c.directions);
}

// The 8 in the parameter is not enforced by the compiler, since an array parameter is a plain
// pointer. Callers must pass eight flags, indexed by the direction codes of m_directionGroup.
void DLightsConfigPage::applyEffectControls(bool brightness, bool speed, bool colours, const bool directions[8])
{
    ui->frame_Brightness->setVisible(brightness);
    ui->frame_Speed->setVisible(speed);
    bool anyDirection = false;
    for (int code = 0; code < 8; ++code) {
        m_directionGroup->button(code)->setVisible(directions[code]);
        anyDirection = anyDirection || directions[code];
    }
    // With no direction allowed, the surrounding frame goes too, so no empty block stays on the
    // page.
    ui->frame_DirectionMain->setVisible(anyDirection);
    ui->frame_23->setVisible(colours);
    ui->frame_25->setVisible(colours);
}

// ---- Parameters ------------------------------------------------------------------------------------------------

void DLightsConfigPage::saveAndSendLightConfig(int lightConfigChangedFrom)
{
    // While this flag is set, nothing is stored, announced or sent. A value the calling slot
    // already put into m_current stays there and goes out with the next save.
    if (m_colorAreaPressed)
        return;
    // Codes 1 to 4 come from the full colour box, brightness, speed and direction; 0 stands for a
    // colour change. Only 0 takes over m_pending, so moving a slider does not commit a colour that
    // is still pending.
    if (lightConfigChangedFrom == 0) {
        m_current.colorR1 = m_pending[0];
        m_current.colorG1 = m_pending[1];
        m_current.colorB1 = m_pending[2];
        m_current.colorR2 = m_pending[3];
        m_current.colorG2 = m_pending[4];
        m_current.colorB2 = m_pending[5];
    }
    // Stored whether or not the profile held a record for the effect: a setting the profile does not keep
    // is not sent.
    if (!CTovrelXML_AddProFileLightInfoItem(m_profilePath, profileText().constData(), m_current)) {
        // The keyboard keeps the stored settings too: what is not kept here is not sent.
        const int hidType = m_current.hidType;
        // hidType is captured as a copy because loadEffectConfig replaces m_current, the record it
        // was read from.
        DStoreSaveFailure::report(QStringLiteral("[LightsConfig] the settings of light target %1 effect %2")
                                      .arg(hidType)
                                      .arg(m_current.ledType),
                                  [this, hidType] { loadEffectConfig(hidType); },
                                  [this](const QString &text) { emit sigSomeMessageTip_LightsConfigPage(text); });
        return;
    }
    // Reached only after the profile took the record, so listeners and the keyboard get the
    // settings that are stored.
    emit sigLightConfigHaveChanged(lightConfigChangedFrom, m_current);
    if (m_current.hidType == 0)
        writeKeyboardLedReport(m_current);
    else if (m_current.hidType == 1)
        writeSideLedReport(m_current);
    if (m_current.ledType == fx::CustomEffect && lightConfigChangedFrom == 0)
        emit sigLightConfigHaveChanged_Custom(0, m_current);
}

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex)
{
    // With five steps, the last position is 4 and is stored as brightness 5.
    m_current.brightness = currPositionIndex + 1;
    saveAndSendLightConfig(2);
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int currPositionIndex)
{
    m_current.speed = currPositionIndex + 1;
    saveAndSendLightConfig(3);
}

void DLightsConfigPage::onCurIndexChanged_LedDirection(int selIndex)
{
    checkDirectionButton(selIndex);
    m_current.direction = selIndex;
    saveAndSendLightConfig(4);
}

void DLightsConfigPage::on_checkBox_FullColorMode_clicked()
{
    m_current.fullColor = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    saveAndSendLightConfig(1);
}

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    // The flag still describes the view being left, so true means a switch to the side lights.
    if (m_keyboardView) {
        // Without side effects the method returns before changing anything, so the key light view
        // stays as it was.
        if (m_sideLevels.lightModes.isEmpty()) {
            emit sigSomeMessageTip_LightsConfigPage(QObject::tr("The device has no atmosphere lamp"));
            return;
        }
        ui->frame_D->hide();
        // The step count is set before showStoredEffect positions the sliders; otherwise a
        // position would be applied to the other target's scale.
        setSliderSteps(m_sideLevels);
        showLightsView(false);
        showStoredEffect(fx::SideLights);
        return;
    }
    setSliderSteps(m_keyLevels);
    showLightsView(true);
    showStoredEffect(fx::KeyLights);
}

// ---- Reports ---------------------------------------------------------------------------------------------------

bool DLightsConfigPage::queue(const lightConfigReports::Report &report, const char *failureLine)
{
    // Passes no gap, so the report is written at once unless an earlier one is waiting, in which
    // case it lines up behind that one.
    return m_reports->queue(report, failureLine);
}

void DLightsConfigPage::writeKeyboardLedReport(colorInfoData config)
{
    // The record is turned into report bytes here, so later edits of m_current do not alter a
    // report that is already waiting.
    queue(lightConfigReports::effectReport(config, lightConfigReports::EffectReportKind::Key,
                                           lightConfigReports::currentStamp()),
          "USB serial port [Write Led] Failed ...");
}

void DLightsConfigPage::writeSideLedReport(colorInfoData config)
{
    queue(lightConfigReports::effectReport(config, lightConfigReports::EffectReportKind::Side,
                                           lightConfigReports::currentStamp()),
          "USB serial port [Write Side Led] Failed ...");
}

// Sends one packet of a colour table from the bytes given. It records no slot in the profile and
// queues no closing effect, unlike writeAllKeysColourReports.
void DLightsConfigPage::writeCustomLedPacket(int slot, int unused, int packet, QList<int> colourBytes)
{
    Q_UNUSED(unused)
    queue(lightConfigReports::customColourPacket(slot, packet, colourBytes), "USB serial port [Write custom-Led] Failed ...");
}

// Uploads the picture's custom colours as one table: check the slot and key count, flatten the
// colours, queue the packets, note the slot in the profile, then queue the effect that shows the
// table. Either failed check returns before any packet is queued.
void DLightsConfigPage::writeAllKeysColourReports(int slot)
{
    // The keyboard keeps two custom tables; a slot it reported beyond them names none.
    if (slot != 0 && slot != 1) {
        qWarning() << "[LightsConfig] custom colours not sent: slot" << slot << "is not one of the keyboard's two";
        return;
    }
    const QList<keyboardButCustom *> keys = DDataManager::instance()->getKeyButtonList();
    // The table is the whole 6 x 22 matrix; a picture with any other number of keys (none loaded yet)
    // would upload colours to the wrong keys or past the picture, so nothing is sent.
    if (keys.size() != 6 * 22) {
        qWarning() << "[LightsConfig] custom colours not sent: the picture holds" << keys.size() << "keys, not 132";
        return;
    }
    // The scheme's own colours, not the darkened preview the picture shows.
    QList<int> bytes;
    // Each key adds exactly three numbers, so the key at list position 22 starts at 66 and the
    // whole table has 132 x 3 = 396. A null entry adds black instead of being skipped, because a
    // gap would shift the colours of all keys after it.
    for (const keyboardButCustom *key : keys) {
        const QColor colour = key ? key->getCustomLightColor() : QColor(0, 0, 0);
        bytes << colour.red() << colour.green() << colour.blue();
    }
    const QVector<lightConfigReports::Report> packets = lightConfigReports::customColourPackets(slot, bytes);
    // The queue call stands left of && in the loop below, so the remaining packets are still
    // queued after one is refused, and a single refusal keeps the slot out of the profile.
    bool queued = true;
    for (const lightConfigReports::Report &packet : packets)
        queued = queue(packet, "USB serial port [Write custom-Led] Failed ...") && queued;
    // The keyboard shows the table it took last; it does not tell which when asked, so the profile keeps it.
    if (queued &&
        !CTovrelXML_ModifyProFileCustomLightSlotShown(m_profilePath, profileText().constData(), slot))
        qWarning() << "[LightsConfig] the profile could not keep custom slot" << slot
                   << "as the one the keyboard shows";
    // The keyboard takes the table before the effect that shows it.
    m_reports->queue(
        lightConfigReports::effectReport(m_current, lightConfigReports::EffectReportKind::CustomClosing, 0),
        "USB serial port [Write Led] Failed ...", CustomClosingGapMs);
}
