/*
 * Runs the page on which a key is given its function. A clicked key arrives through the hub, its
 * stored record is looked up, and the record's type selects the button and the stacked page; the
 * sub-page then loads the key itself. Sub-pages answer with signals that become messages, key
 * marks or requests for a key capture. A table built at start ties function ids, buttons and pages
 * together. One keyboard hook serves the macro editor, two pop-ups and the lighting watch, and its
 * mode number decides where captured keys go.
 */
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/customKeys/dchangekeypage.h"
#include "ui/mainwidget/devicePage/customKeys/dchangprofilepage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/customKeys/dhotkeypage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycombinationpage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeydisablepage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionstore.h"
#include "ui/mainwidget/devicePage/customKeys/dkeywithapppage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeywithtextpage.h"
#include "ui/mainwidget/devicePage/customKeys/dmacrocmdpage.h"
#include "ui/mainwidget/devicePage/customKeys/dmousekeypage.h"
#include "ui/mainwidget/devicePage/customKeys/dmultimediapage.h"
#include "ui/mainwidget/devicePage/customKeys/dresetdefaultpage.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dgamepadview.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dkeyboardlightcustomeventpage.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dkeyconfigfunctionpage.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dseniorkeysbindingpage.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dsidelightcustomeventpage.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/keycaption.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtDebug>

namespace {
// Editions whose builds show no success message, and editions whose download button reads "Apply".
const char *const kSilentSuccessEditions[] = {"TVL-QS1"};
const char *const kApplyCaptionEditions[] = {"TVL-AP1"};
// A model whose id names it an RGB keyboard but whose firmware has no light events.
const char *const kNoLightEventModels[] = {"TK87RGB-S"};
constexpr int kDownloadDelayMs = 200;

// Compares the whole text and ignores case: "tk87rgb-s" matches "TK87RGB-S", while "TK87RGB-S2"
// does not. The array is taken by reference, so its length follows the list and a new entry needs
// no other change.
template <std::size_t N>
bool listed(const char *const (&list)[N], const QString &text)
{
    for (const char *entry : list) {
        if (text.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Keypad keys arrive as their navigation twins while NumLock is off; the extended flag tells them apart.
int keypadCodeFor(int keyCode)
{
    // Code 45 (Insert) becomes 96 (keypad 0) and 46 (Delete) becomes 110 (the decimal point).
    // Other codes pass unchanged, so a keypad digit sent with NumLock on, such as 97, comes back
    // as it is.
    switch (keyCode) {
    case 45: return 96;
    case 35: return 97;
    case 40: return 98;
    case 34: return 99;
    case 37: return 100;
    case 12: return 101;
    case 39: return 102;
    case 36: return 103;
    case 38: return 104;
    case 33: return 105;
    case 46: return 110;
    default: return keyCode;
    }
}
} // namespace

DCustomKeysPage::DCustomKeysPage(QWidget *parent)
    : QWidget(parent)
    , ui(new DCustomKeysPageForm)
{
    ui->setupUi(this);
    // No key is chosen yet: the key box says so, in every language alike.
    ui->label_KeyChar->setText(QLatin1String(NoKeyCaption));
    setPageTexts();
    DDataManager *hub = DDataManager::instance();
    connect(hub, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
            &DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar);
    // Direct: the macro editor reads the result right after the hub returns.
    connect(hub, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
            &DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord, Qt::DirectConnection);
    connect(hub, &DDataManager::sigSeniorKeysListItemHaveChanged, this,
            &DCustomKeysPage::onSeniorKeysListItemHaveChanged);
    connect(&m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
            &DCustomKeysPage::onKeyboardRecviveStream);
    connect(&m_hook, &WindowsHookInterface::sigKeyboardWaiting, this, &DCustomKeysPage::onKeyboardWaiting);
    connect(&m_hook, &WindowsHookInterface::sigKeysDropped, this, &DCustomKeysPage::tellKeysDropped);
    connect(&m_hook, &WindowsHookInterface::sigCaptureIdle, this, &DCustomKeysPage::onCaptureIdle);
    // The order of these three matters: the table copies the sub-page pointers, and the button
    // group is filled from the table. Built earlier, the table would lack its pages and the group
    // its buttons.
    createSubPages();
    buildFunctionTable();
    buildButtonGroups();
    // Switch Profile and Disable are reached through a key that already carries them.
    ui->toolButton_SwitchProfile->hide();
    ui->toolButton_Disable->hide();
    // The functions that depend on the keyboard wait for one to be opened.
    for (CustomButton *button : {ui->toolButton_KBLightAbout, ui->toolButton_SideLightAbout, ui->toolButton_SeniorKeys,
                                 ui->toolButton_GamePad})
        button->hide();
    resetFunctionButtons();
    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    setLoadingMovie();
    ui->label_Loading->hide();
    ui->frame_Line->hide();
    connect(ui->pushButton_Download, &QPushButton::clicked, this, &DCustomKeysPage::on_pushButton_Download_clicked);
}

DCustomKeysPage::~DCustomKeysPage()
{
    // The capture ends first, while the form and the sub-pages that its slots use still exist.
    stopHook();
    delete ui;
}

// The captions of the function buttons are not set here. They come from the function table through
// resetFunctionButtons, so a change of language needs both.
void DCustomKeysPage::setPageTexts()
{
    ui->pushButton_DefaultLayer->setText(tr("Default layer"));
    ui->pushButton_FnLayer->setText(tr("FN layer"));
    ui->pushButton_Download->setText(listed(kApplyCaptionEditions, DDataManager::instance()->getEditionCode())
                                         ? tr("Apply")
                                         : tr("Download"));
    ui->label->setText(tr("Type:"));
    ui->label_2->setText(tr("Function:"));
    ui->label_3->setText(tr("Key"));
}

void DCustomKeysPage::setLoadingMovie()
{
    ui->label_Loading->setMovie(m_loadingMovie);
}

void DCustomKeysPage::createSubPages()
{
    m_resetPage = new DResetDefaultPage(ui->page_Default);
    m_macroPage = new DMacroCmdPage(ui->page_Macro);
    m_remapPage = new DChangeKeyPage(ui->page_RemapKey);
    m_mousePage = new DMouseKeyPage(ui->page_Mouse);
    m_textPage = new DKeyWithTextPage(ui->page_Text);
    m_disablePage = new DKeyDisablePage(ui->page_Disable);
    m_multimediaPage = new DMultimediaPage(ui->page_Multimedia);
    m_combinationPage = new DKeyCombinationPage(ui->page_CombinationKey);
    m_shortcutsPage = new DHotKeyPage(ui->page_Shortcuts);
    m_switchProfilePage = new DChangProfilePage(ui->page_SwitchProfile);
    m_appPage = new DKeyWithAppPage(ui->page_OpenApp);
    m_keyboardLightPage = new DKeyboardLightCustomEventPage(ui->page_KeyboardLightAbout);
    m_sideLightPage = new DSideLightCustomEventPage(ui->page_SideLightAbout);
    m_keyConfigPage = new DKeyConfigFunctionPage(ui->page_KeyConfigFunctionAbout);
    m_seniorKeysPage = new DSeniorKeysBindingPage(ui->page_SeniorKeysBind);
    m_gamePadPage = new DGamePadView(ui->page_GamePad);
    connectSubPage(m_resetPage, true);
    // A new sub-page must be added to this list as well as to the function table. Otherwise its
    // key marks, messages and failures reach nobody on this page.
    const QList<DKeyFunctionSubPage *> pages = {m_macroPage,        m_remapPage,         m_mousePage,
                                                m_textPage,         m_disablePage,       m_multimediaPage,
                                                m_combinationPage,  m_shortcutsPage,     m_switchProfilePage,
                                                m_appPage,          m_keyboardLightPage, m_sideLightPage,
                                                m_keyConfigPage,    m_seniorKeysPage,    m_gamePadPage};
    for (DKeyFunctionSubPage *page : pages)
        connectSubPage(page, false);
    // Just these two pages have their capture requests connected. onMesgStartOrStopHook tells them
    // apart by the current page code, not by the sender.
    connect(m_remapPage, &DKeyFunctionSubPage::sigMesgStartOrStopHook, this, &DCustomKeysPage::onMesgStartOrStopHook);
    connect(m_combinationPage, &DKeyFunctionSubPage::sigMesgStartOrStopHook, this,
            &DCustomKeysPage::onMesgStartOrStopHook);
    connect(m_textPage, &DKeyFunctionSubPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    connect(m_textPage, &DKeyWithTextPage::sigTextDoesNotFit, this,
            &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    connect(m_disablePage, &DKeyFunctionSubPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
}

// The reload flag picks the slot that hears about a changed key. The reset page goes straight to
// marking it; for the others onShoudUpdateKeyboard first looks for LimitRefused, a value sent in
// place of a key code. The form page that holds the sub-page must already have a layout.
void DCustomKeysPage::connectSubPage(DKeyFunctionSubPage *page, bool reload)
{
    page->parentWidget()->layout()->addWidget(page);
    connect(page, &DKeyFunctionSubPage::sigShoudUpdateKeyboard, this,
            reload ? &DCustomKeysPage::onKeyboardAlreadyLoad : &DCustomKeysPage::onShoudUpdateKeyboard);
    // A remap or a combination is stored while the user goes on capturing: no message for those.
    if (page != m_remapPage && page != m_combinationPage)
        connect(page, &DKeyFunctionSubPage::sigCustomKeyInfoSaveSuccessful, this,
                &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
    connect(page, &DKeyFunctionSubPage::sigCustomKeyInfoSaveFailed, this, &DCustomKeysPage::onCustomKeyInfoSaveFailed);
    connect(page, &DKeyFunctionSubPage::sigStoreSaveFailed, this, &DCustomKeysPage::onStoreSaveFailed);
}

void DCustomKeysPage::buildFunctionTable()
{
    // A row holds the function id, button, form page, sub-page, page code, caption and icon. Page
    // codes are not record types: Remap has page code 1 but record type 0, and Macro has them the
    // other way round. Where there is no button the pointer is null, so users of the table must
    // check it. Captions are only marked for translation here and translated when they are put on
    // a button.
    m_functions = {
        {FunctionDefault, ui->toolButton_Default, ui->page_Default, m_resetPage, 10, QT_TR_NOOP("Default"),
         ":/images/device/defaultDef.png"},
        {FunctionMacro, ui->toolButton_Macro, ui->page_Macro, m_macroPage, 0, QT_TR_NOOP("Macro"),
         ":/images/device/macroDef.png"},
        {FunctionRemap, ui->toolButton_RemapKey, ui->page_RemapKey, m_remapPage, 1, QT_TR_NOOP("Remap Key"),
         ":/images/device/RemapKeyDef.png"},
        {FunctionMouse, ui->toolButton_Mouse, ui->page_Mouse, m_mousePage, 4, QT_TR_NOOP("Mouse"),
         ":/images/device/mouseDef.png"},
        {FunctionText, ui->toolButton_Text, ui->page_Text, m_textPage, 6, QT_TR_NOOP("Text"),
         ":/images/device/textDef.png"},
        {FunctionDisable, nullptr, ui->page_Disable, m_disablePage, 5, QT_TR_NOOP("Disable"),
         ":/images/device/disableDef.png"},
        {FunctionMultimedia, ui->toolButton_Multimedia, ui->page_Multimedia, m_multimediaPage, 3,
         QT_TR_NOOP("Multimedia"), ":/images/device/multimediaDef.png"},
        {FunctionCombination, ui->toolButton_CombinationKey, ui->page_CombinationKey, m_combinationPage, 2,
         QT_TR_NOOP("Key Combination"), ":/images/device/combinationKeyDef.png"},
        {FunctionApp, ui->toolButton_OpenApp, ui->page_OpenApp, m_appPage, 8, QT_TR_NOOP("Launch Application"),
         ":/images/device/openAppDef.png"},
        {FunctionShortcuts, ui->toolButton_Shortcuts, ui->page_Shortcuts, m_shortcutsPage, 9, QT_TR_NOOP("Shortcuts"),
         ":/images/device/ShortcutsDef.png"},
        {FunctionSwitchProfile, nullptr, ui->page_SwitchProfile, m_switchProfilePage, 7,
         QT_TR_NOOP("Switch Profile"), ":/images/device/SwitchProfileDef.png"},
        {FunctionKeyConfig, ui->toolButton_KeyConfigFunction, ui->page_KeyConfigFunctionAbout, m_keyConfigPage, 19,
         QT_TR_NOOP("Key Config"), ":/images/device/onboardLight/keyConfigDef.png"},
        {FunctionKeyboardLight, ui->toolButton_KBLightAbout, ui->page_KeyboardLightAbout, m_keyboardLightPage, 20,
         QT_TR_NOOP("Keyboard Light"), ":/images/device/onboardLight/KBLightModeChangedDef.png"},
        {FunctionSideLight, ui->toolButton_SideLightAbout, ui->page_SideLightAbout, m_sideLightPage, 30,
         QT_TR_NOOP("Atmosphere Light"), ":/images/device/onboardLight/SideLightModeChangedDef.png"},
        {FunctionSeniorKeys, ui->toolButton_SeniorKeys, ui->page_SeniorKeysBind, m_seniorKeysPage, 40,
         QT_TR_NOOP("Senior Keys"), ":/images/device/bindSeniorKeysDef.png"},
        {FunctionGamePad, ui->toolButton_GamePad, ui->page_GamePad, m_gamePadPage, 45, QT_TR_NOOP("GamePad"),
         ":/images/device/gamePadDef.png"},
    };
}

void DCustomKeysPage::buildButtonGroups()
{
    m_functionGroup = new QButtonGroup(this);
    for (const Function &entry : qAsConst(m_functions)) {
        if (entry.button)
            m_functionGroup->addButton(entry.button, entry.id);
    }
    ui->toolButton_Default->setChecked(true);
    // The group's ids are the function ids, so a click hands the slot the id it needs. The signal
    // answers clicks and not setChecked, which is why the slot can check buttons itself without
    // being called again.
    connect(m_functionGroup, &QButtonGroup::idClicked, this,
            &DCustomKeysPage::onCurIndexChanged_Key);
    m_layerGroup = new QButtonGroup(this);
    m_layerGroup->addButton(ui->pushButton_DefaultLayer, 0);
    m_layerGroup->addButton(ui->pushButton_FnLayer, 1);
    ui->pushButton_DefaultLayer->setChecked(true);
    connect(m_layerGroup, &QButtonGroup::idClicked, this,
            &DCustomKeysPage::onCurIndexChanged_Mode);
}

// The pointer leads into m_functions and holds only until the table is built again. An id without
// a row gives null; FunctionGamePadXbox360 is one, so it has to be mapped to FunctionGamePad
// before the search.
const DCustomKeysPage::Function *DCustomKeysPage::function(int id) const
{
    for (const Function &entry : m_functions) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

DKeyFunctionSubPage *DCustomKeysPage::subPage(int functionId) const
{
    const Function *entry = function(functionId);
    return entry ? entry->subPage : nullptr;
}

// Null means either an unknown id or a function without a button, such as Disable.
CustomButton *DCustomKeysPage::functionButton(int functionId) const
{
    const Function *entry = function(functionId);
    return entry ? entry->button : nullptr;
}

// Clears the selected look of all buttons in the table, so that the caller can then mark a single
// one. Captions are translated anew on each call.
void DCustomKeysPage::resetFunctionButtons()
{
    for (const Function &entry : qAsConst(m_functions)) {
        if (!entry.button)
            continue;
        entry.button->setIconAndText(QLatin1String(entry.icon), tr(entry.caption));
        entry.button->setSelected(false);
    }
}

// Maps the type of a stored record to a function id. Some functions cover several types: 20 to 27
// all lead to the keyboard light page, and 45 and 46 both to the game-pad page. A type outside the
// cases and ranges, such as 28, gives -1.
int DCustomKeysPage::functionIdForType(int operateType)
{
    switch (operateType) {
    case 0: return FunctionRemap;
    case 1: return FunctionMacro;
    case 2: return FunctionCombination;
    case 3: return FunctionMultimedia;
    case 4: return FunctionMouse;
    case 5: return FunctionDisable;
    case 6: return FunctionText;
    case 7: return FunctionSwitchProfile;
    case 8: return FunctionApp;
    case 9: return FunctionShortcuts;
    case 19: return FunctionKeyConfig;
    case 40: return FunctionSeniorKeys;
    case 45:
    case 46: return FunctionGamePad;
    default: break;
    }
    if (operateType >= 20 && operateType <= 27)
        return FunctionKeyboardLight;
    if (operateType >= 30 && operateType <= 34)
        return FunctionSideLight;
    return -1;
}

void DCustomKeysPage::setProfileXmlPath(const char *path)
{
    // The text is copied, so the caller's buffer need not outlive the call. A null path is kept as
    // an empty one.
    m_xmlProfilePath = QByteArray(path ? path : "");
}

void DCustomKeysPage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

// ---- Keys and function pages -------------------------------------------------------------------------------

void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar)
{
    emit sigAutoIntoCustomKeysPage();
    ui->label_KeyChar->setText(keycaption::leftToRight(strChar));
    showStoredFunction(keyCode);
}

void DCustomKeysPage::showStoredFunction(int keyCode)
{
    keyOperateInfo record;
    bool found = DKeyFunctionStore(m_xmlProfilePath, m_profileIndex).read(keyCode, &record);
    DDataManager *hub = DDataManager::instance();
    // The normal profile comes first. Only when it has no record for the key, and the keyboard is
    // magnetic, is the magnetic profile asked, under index 1.
    if (!found && hub->isMagneticKeyboard()) {
        char magnetic[DDataManager::pathBufferSize] = {};
        hub->getMagneticXmlProfilePath(magnetic);
        found = DKeyFunctionStore(QByteArray(magnetic), 1).read(keyCode, &record);
    }
    if (!found) {
        onCurIndexChanged_Key(FunctionDefault);
        return;
    }
    // A record of type 23 opens the keyboard light page. A type that no function claims gives -1
    // and leaves the present page showing.
    const int id = functionIdForType(KEY_FIELD_NUMBER(record, type));
    if (id >= 0)
        onCurIndexChanged_Key(id);
}

void DCustomKeysPage::onCurIndexChanged_Key(int selIndex)
{
    // Both pads are on one page.
    if (selIndex == FunctionGamePadXbox360)
        selIndex = FunctionGamePad;
    // A code of -1 means that no key is chosen. By now the click has already checked its button,
    // so the Default button and page are put back. m_internalSwitch lets the page's own switches
    // to Default pass without the message.
    if (DDataManager::instance()->getKeyButtonClickedCode() == -1 && !m_internalSwitch) {
        emit sigSomeMessageTip_CustomKeysPage(tr("Please select one Key first"));
        showDefaultPage();
        return;
    }
    m_currentFunctionId = selIndex;
    resetFunctionButtons();
    if (const Function *entry = function(selIndex)) {
        if (entry->button) {
            entry->button->setSelected(true);
            entry->button->setChecked(true);
        } else {
            // A hidden button cannot hold the group's check: none of the visible ones stays checked.
            if (QAbstractButton *checked = m_functionGroup->checkedButton()) {
                // An exclusive group does not let its checked button be unchecked, so
                // exclusiveness is lifted for a moment. A key of type 5 (Disable) comes this way
                // and leaves no visible button checked.
                m_functionGroup->setExclusive(false);
                checked->setChecked(false);
                m_functionGroup->setExclusive(true);
            }
        }
        // Set before the sub-page loads. The code later decides which pop-up a capture serves and
        // whether a change of the senior keys reloads the page.
        m_currentPageCode = entry->pageCode;
        ui->stackedWidget_Customize->setCurrentWidget(entry->formPage);
        // Runs even when the same function is chosen again, because another key may have been
        // clicked since.
        entry->subPage->loadKeyFunction();
    }
    qDebug() << "Operate changed [CustomKeys->NextItem]:" << m_currentPageCode;
}

// Changes just the checked button and the visible page. The page code and the contents of the
// sub-page stay as they are, so a caller that needs them renewed does it itself, as
// applyDeviceFeatures does.
void DCustomKeysPage::showDefaultPage()
{
    ui->toolButton_Default->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
}

// Index 0 is the default layer, and anything else checks the FN button. The index is passed on
// unchanged.
void DCustomKeysPage::onCurIndexChanged_Mode(int selIndex)
{
    (selIndex == 0 ? ui->pushButton_DefaultLayer : ui->pushButton_FnLayer)->setChecked(true);
    emit sigDefaultLayerAndFnLayerSwitch(selIndex);
}

void DCustomKeysPage::showFunctionButtons()
{
    DDataManager *hub = DDataManager::instance();
    const QString model = hub->getCurrentHidName();
    // "TK87RGB-S" contains "rgb" and would qualify by its name, but the exception list takes it
    // out again.
    const bool lightEvents = model.contains(QLatin1String("rgb"), Qt::CaseInsensitive) &&
                             !listed(kNoLightEventModels, model);
    const int gamePadMode = hub->getGamePadMode();
    ui->toolButton_KBLightAbout->setVisible(lightEvents);
    ui->toolButton_SideLightAbout->setVisible(hub->isHaveSideLight());
    ui->toolButton_SeniorKeys->setVisible(hub->isMagneticKeyboard());
    ui->toolButton_GamePad->setVisible(gamePadMode == 1 || gamePadMode == 2);
    qDebug() << "[CustomKeys] model" << model << "light events:" << lightEvents << "side lights:" << hub->isHaveSideLight()
             << "game-pad mode:" << gamePadMode;
}

void DCustomKeysPage::enterPage(int layer)
{
    DDataManager *hub = DDataManager::instance();
    // The side lights and the game-pad mode become known after the keyboard opened: decided on each entry.
    showFunctionButtons();
    for (keyboardButCustom *key : hub->getKeyButtonList())
        key->setLightColorEnabled(false);
    // A download pressed before keeps its busy mark: it ends with the download, not with the page shown.
    ui->toolButton_Default->setChecked(true);
    // Usually no key is chosen on entry. Without the flag the switch to Default would be refused
    // with a message asking for a key.
    m_internalSwitch = true;
    onCurIndexChanged_Key(FunctionDefault);
    m_internalSwitch = false;
    // Another value, such as -1, keeps the layer buttons as they were. Checking them here does not
    // emit the layer signal.
    if (layer == 0 || layer == 1) {
        ui->pushButton_DefaultLayer->setChecked(layer == 0);
        ui->pushButton_FnLayer->setChecked(layer == 1);
    }
    ui->label_KeyChar->setText(QLatin1String(NoKeyCaption));
    // The Default page was loaded above while the hub could still hold an earlier click, so the
    // key is cleared in both places.
    hub->clearKeyButtonClicked();
    m_resetPage->clearKey();
}

void DCustomKeysPage::applyDeviceFeatures()
{
    showFunctionButtons();
    // This is the page code of Default in the function table. The page is set up directly and not
    // through onCurIndexChanged_Key, so no chosen key is needed and no message appears.
    m_currentPageCode = 10;
    showDefaultPage();
    m_resetPage->loadKeyFunction();
    DDataManager *hub = DDataManager::instance();
    const themeColorInfo c = hub->getThemeColorInfo();
    ui->frame_Line->setStyleSheet(QStringLiteral("#frame_Line{border:none;border-left:1px solid rgb(%1);}")
                                      .arg(hub->isMagneticKeyboard() ? c.DeviceBorderColor : c.DeviceRightBgColor));
}

void DCustomKeysPage::showPressModeSelector(int layer)
{
    // Layer 0 is the default layer, the one layer on which heavyPressHolds looks for a record too.
    m_resetPage->setPressModeSelectorVisible(layer == 0);
    m_remapPage->setPressModeSelectorVisible(layer == 0);
    m_combinationPage->setPressModeSelectorVisible(layer == 0);
}

// ---- Results of the function pages ---------------------------------------------------------------------------

bool DCustomKeysPage::normalStoreHolds(int keyDec) const
{
    keyOperateInfo record;
    return DKeyFunctionStore(m_xmlProfilePath, m_profileIndex).read(keyDec, &record);
}

// Tells whether the magnetic profile holds a record for the key. On the FN layer the answer is
// false even if such a record exists, so its mark appears on the default layer alone.
bool DCustomKeysPage::heavyPressHolds(int keyDec) const
{
    DDataManager *hub = DDataManager::instance();
    if (!hub->isMagneticKeyboard() || !hub->isDefaultLayerShown())
        return false;
    char magnetic[DDataManager::pathBufferSize] = {};
    hub->getMagneticXmlProfilePath(magnetic);
    keyOperateInfo record;
    return DKeyFunctionStore(QByteArray(magnetic), 1).read(keyDec, &record);
}

// Paints the mark from what is stored now, not from what the caller tried to save. A magnetic
// record wins: a key with both records gets the custom key colour. With a normal record alone it
// gets the theme colour, and with neither the mark goes away. A code without a button on the
// keyboard is ignored.
void DCustomKeysPage::markKey(int keyDec)
{
    keyboardButCustom *key = DDataManager::instance()->getDecKeyButtonMap().value(keyDec);
    if (!key)
        return;
    QColor color;
    bool marked = true;
    if (heavyPressHolds(keyDec)) {
        color = DDataManager::instance()->getCustomKeyColor();
    } else {
        color = DThemeColor::color(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
        // The mark shows what the store holds, also after a write that failed half way.
        marked = normalStoreHolds(keyDec);
    }
    key->setCustomMarkFillColor(color);
    key->setCustomMarkBorderColor(color);
    key->setCustomMark(marked);
}

void DCustomKeysPage::onShoudUpdateKeyboard(int keyDec)
{
    // The refusal arrives in the parameter meant for the key, so it must be caught before the
    // value is used as a key code.
    if (keyDec == LimitRefused) {
        emit sigSomeMessageTip_CustomKeysPage(tr("The number of keys bound to this event type has reached the maximum limit"));
        return;
    }
    markKey(keyDec);
}

void DCustomKeysPage::onKeyboardAlreadyLoad(int keyDec)
{
    markKey(keyDec);
}

void DCustomKeysPage::onCustomKeyInfoSaveSuccessful()
{
    if (listed(kSilentSuccessEditions, DDataManager::instance()->getEditionCode()))
        return;
    emit sigSomeMessageTip_CustomKeysPage(tr("Operate successful"));
}

void DCustomKeysPage::onCustomKeyInfoSaveFailed(int operateType, int errorIndex)
{
    QString text;
    // The first two texts need the operate type as well as the error number: 0 stands for an empty
    // text only together with type 6. The application and macro errors are told by their number
    // alone.
    if (operateType == 6 && errorIndex == 0)
        text = tr("Setting failed because the text is empty");
    else if (operateType == 10 && errorIndex == DKeyFunctionSubPage::NoKey)
        text = tr("Please select one Key first");
    else if (errorIndex == DKeyFunctionSubPage::NotAnApplication)
        text = tr("Please select an executable application");
    else if (errorIndex == DKeyFunctionSubPage::NoMacro)
        text = tr("Please record a macro first");
    else
        text = tr("Unknow");
    emit sigSomeMessageTip_CustomKeysPage(text);
}

void DCustomKeysPage::onStoreSaveFailed(const QString &text)
{
    // The function page the user chose may not be the one the store still holds for the key.
    const int keyCode = DDataManager::instance()->getKeyButtonClickedCode();
    if (keyCode != -1)
        showStoredFunction(keyCode);
    emit sigSomeMessageTip_CustomKeysPage(text);
}

void DCustomKeysPage::onClickedCancel()
{
    ui->toolButton_Default->setChecked(true);
    // The flag lets Default open even if no key is chosen, without the message.
    m_internalSwitch = true;
    onCurIndexChanged_Key(FunctionDefault);
    m_internalSwitch = false;
}

void DCustomKeysPage::onSeniorKeysListItemHaveChanged()
{
    // Page code 40 is Senior Keys. While another page shows there is nothing to do, since
    // switching to a page loads it afresh.
    if (m_currentPageCode == 40)
        m_seniorKeysPage->loadKeyFunction();
}

// ---- Download -------------------------------------------------------------------------------------------------

void DCustomKeysPage::on_pushButton_Download_clicked()
{
    if (m_isDownloading)
        return;
    // Two flags with different lives: m_isDownloading blocks further presses until
    // stopDownloadIndicator, while m_downloadPending covers just the 200 ms until the download is
    // announced.
    m_isDownloading = true;
    m_downloadPending = true;
    m_loadingMovie->start();
    ui->label_Loading->show();
    // The busy indicator runs a moment before the download thread takes the keyboard's queue.
    QTimer::singleShot(kDownloadDelayMs, this, &DCustomKeysPage::startPendingDownload);
}

void DCustomKeysPage::startPendingDownload()
{
    // The first call after a press takes the flag down and announces the download; a further call
    // finds it down and does nothing. One press therefore gives one signal.
    if (!m_downloadPending)
        return;
    m_downloadPending = false;
    emit sigTheKeyboardIntoDownloading();
}

// Must follow the end of a download, also a failed one: until m_isDownloading is false again, the
// button does nothing.
void DCustomKeysPage::stopDownloadIndicator()
{
    m_isDownloading = false;
    m_loadingMovie->stop();
    ui->label_Loading->hide();
}

// ---- Key capture ------------------------------------------------------------------------------------------------

bool DCustomKeysPage::startHook(int mode, QWidget *field)
{
    // The mode is set before the hook starts, so that a signal sent during the start already finds
    // its receiver. It keeps its value after a stop or a failed start, which is why captureRuns
    // tests m_hookRunning too.
    m_hookMode = mode;
    m_hookRunning = m_hook.startHook(mode, field);
    if (!m_hookRunning)
        qWarning() << "[CustomKeys] the key capture could not start, mode" << mode;
    return m_hookRunning;
}

void DCustomKeysPage::stopHook()
{
    m_hook.stopHook();
    m_hookRunning = false;
}

// Remap and combination pop-ups (2, 3) and the macro editor (1) take the keyboard; the lighting's watch
// (5) only looks.
bool DCustomKeysPage::captureRuns() const
{
    return m_hookRunning && (m_hookMode == 1 || m_hookMode == 2 || m_hookMode == 3);
}

void DCustomKeysPage::endCapture()
{
    // A capture and the lighting's watch share one hook, so the watch can come back only after the
    // capture has stopped.
    stopHook();
    if (m_lightWatchWanted)
        startHook(5);
}

void DCustomKeysPage::setInteractLightHook(bool on, int)
{
    // The wish is noted even if it cannot be met yet. Switched on while the remap pop-up captures
    // in mode 2, it waits here until endCapture starts mode 5.
    m_lightWatchWanted = on;
    // A capture keeps the keyboard; the watch follows when it ends.
    if (captureRuns())
        return;
    stopHook();
    if (on)
        startHook(5);
}

void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook)
{
    DDataManager *hub = DDataManager::instance();
    // A state left from the last recording must not show in the new one.
    hub->setMacroRecordCaptureIdle(false);
    if (!isStartHook) {
        endCapture();
        hub->setMacroRecordKeyboardWaiting(false);
        hub->setMacroRecordHookResult(true);
        return;
    }
    stopHook();
    const bool result = startHook(1, hub->macroRecordWindow());
    // The stop above may have ended the lighting's watch, so a failed start has to bring it back.
    // That changes m_hookMode and m_hookRunning, which is why the lines below rely on the local
    // result and not on those fields.
    if (!result)
        endCapture();
    hub->setMacroRecordKeyboardWaiting(result && m_hook.isWaitingForKeyboard());
    // A key field that let the keyboard go and got the focus back still does not listen.
    hub->setMacroRecordCaptureIdle(result && m_hook.isCaptureIdle());
    hub->setMacroRecordHookResult(result);
}

void DCustomKeysPage::onMesgStartOrStopHook(bool isStartHook)
{
    if (!isStartHook) {
        endCapture();
        return;
    }
    stopHook();
    // Page code and hook mode differ by one: remap is page 1 and mode 2, combination is page 2 and
    // mode 3. From another page no capture starts.
    if (m_currentPageCode == 1)
        startHook(2, m_remapPage->captureEdit());
    else if (m_currentPageCode == 2)
        startHook(3, m_combinationPage->captureEdit());
    else
        endCapture();
    // False if the start failed or if only the lighting's watch runs; then there is no listening
    // pop-up to update.
    if (!captureRuns())
        return;
    // Opened again without a click in the window whose capture let the keyboard go (by the keyboard):
    // the pop-up says that it does not listen.
    onCaptureIdle(m_hook.isCaptureIdle());
    if (m_hook.isWaitingForKeyboard())
        tellKeyboardWaiting(true);
}

// Where the user looks: the pop-up of the remap or combination page, or the macro editor.
void DCustomKeysPage::onCaptureIdle(bool idle)
{
    // Follows the mode of the hook, not the visible page. Idle means not listening, hence the
    // reversed value for the pop-ups. The lighting's watch has nowhere to show it.
    if (m_hookMode == 1)
        DDataManager::instance()->setMacroRecordCaptureIdle(idle);
    else if (m_hookMode == 2)
        m_remapPage->capturePopup()->setListening(!idle);
    else if (m_hookMode == 3)
        m_combinationPage->capturePopup()->setListening(!idle);
}

void DCustomKeysPage::onKeyboardWaiting(bool waiting)
{
    // The macro editor learns of it through the hub, the pop-ups through a message on this page.
    // In mode 5 the user is not told.
    if (m_hookMode == 1)
        DDataManager::instance()->setMacroRecordKeyboardWaiting(waiting);
    else if (m_hookMode == 2 || m_hookMode == 3)
        tellKeyboardWaiting(waiting);
}

// Keys the user typed into another window while a taken key was held, past what is kept for it: lost,
// which the user must know (whatever was typed there misses them).
void DCustomKeysPage::tellKeysDropped(int count)
{
    emit sigSomeMessageTip_CustomKeysPage(
        tr("Too many keys were typed while a key was held: %1 of them were lost").arg(count));
}

void DCustomKeysPage::tellKeyboardWaiting(bool waiting)
{
    emit sigSomeMessageTip_CustomKeysPage(waiting ? tr("Another program holds the keyboard: keys are taken once it lets go")
                                                  : tr("The keyboard is free: press a key"));
}

// Takes one key event from the hook, settles which physical key it was, translates it to the
// keyboard's own code and hands it to the user of the current mode. The corrections for Enter and
// the keypad must come before the look-up, which knows keys by their corrected codes.
void DCustomKeysPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(scCode)
    if (flag == 0 || hookFlag == 128 || hookFlag == 129)
        return;
    // Both Enter keys arrive as 13. The main one (flag 0) becomes 999 and the keypad's (flag 1,
    // extended) 998, so the map can tell them apart.
    if (keyCode == 13 && (hookFlag == 0 || hookFlag == 1))
        keyCode = hookFlag == 0 ? 999 : 998;
    // These values all have the lowest bit, the extended flag, clear. Code 45 with flag 0 is
    // therefore keypad 0 and becomes 96, while with flag 1 it is the real Insert key and stays 45.
    if (hookFlag == 0 || hookFlag == 32 || hookFlag == 128 || hookFlag == 160)
        keyCode = keypadCodeFor(keyCode);
    // A key pressed for a macro stops here, so it cannot also land on a remap or combination page
    // that is still current.
    if (m_hookMode == 1)
        return;
    DDataManager *hub = DDataManager::instance();
    const QMap<int, int> hostCodes = hub->getQtDecKeyMap();
    // Tested first because value() would return 0 for a missing code, and that would pass for a
    // key. A key unknown to the map is ignored.
    if (!hostCodes.contains(keyCode))
        return;
    const int dec = hostCodes.value(keyCode);
    // The watch reports where the key lies and ends here, so ordinary typing does not change the
    // function being edited.
    if (m_hookMode == 5) {
        keyboardButCustom *key = hub->getDecKeyButtonMap().value(dec);
        if (key)
            emit sigInteractLightsPointXY(key->getKeyPointX(), key->getKeyPointY());
        return;
    }
    // setTargetKey saves the target at once, so the record is already written while the pop-up is
    // still open.
    if (m_currentPageCode == 1)
        m_remapPage->setTargetKey(dec);
    else if (m_currentPageCode == 2)
        m_combinationPage->addKey(dec);
}
