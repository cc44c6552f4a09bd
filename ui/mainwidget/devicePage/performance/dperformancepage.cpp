/*
 * Shows and edits the lock options, sleep times and game pad mode of a keyboard. The owner sets
 * the profile path and index first and then calls loadFunctionSettings, which fills the controls
 * from the profile store and from DDataManager. Lock options are stored here on each click and
 * then announced by a signal; sleep times, game pad mode and the reset only go out as signals for
 * others to carry out. An empty path means that no profile is in use, and the page then shows
 * defaults.
 */
#include "ui/mainwidget/devicePage/performance/dperformancepage.h"

#include "app/ddatamanager.h"
#include "device/devicemodeltable.h"
#include "platform/desktop/keyboardsettingslauncher.h"
#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/performance/ceilingintvalidator.h"
#include "ui_dperformancepage.h"

#include <QtDebug>
#include <cstring>

namespace {
// Keyboards of this device type report their state only and have no sleep times to set.
constexpr int kStatusOnlyDeviceType = 5;
// The store's path field holds 255 bytes and the terminating NUL.
constexpr int kMaxProfilePathBytes = 255;

QByteArray flag(bool on)
{
    // Returns a temporary, so a constData() pointer taken from it is valid only until the end of
    // the full expression that uses it.
    return QByteArray::number(on ? 1 : 0);
}

// A stored switch text; any non-zero number counts as on.
bool isOn(const char *text, std::size_t size)
{
    // strnlen stops at the field size, so a text that fills its field without a NUL is not read
    // past its end. An empty or non-numeric text converts to 0 and counts as off.
    return QByteArray(text, static_cast<int>(strnlen(text, size))).toInt() != 0;
}
} // namespace

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DPerformancePage)
{
    // Must come first, since it creates the widgets the next calls use. It also connects the
    // on_..._clicked slots by object name, so renaming a widget or its slot breaks the connection
    // without a compile error.
    ui->setupUi(this);
    setPageTexts();
    installValidators();
    ui->pushButton_Restore->hide();
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

void DPerformancePage::installValidators()
{
    // The limits are in the unit of each field, seconds for the light and minutes for the
    // keyboard. The page is the parent of both validators and deletes them.
    ui->lineEdit_LightSleep->setValidator(new ceilingIntValidator(0, LightSleepMaxSeconds, this));
    ui->lineEdit_KeyboardSleep->setValidator(
        new ceilingIntValidator(KeyboardSleepMinMinutes, KeyboardSleepMaxMinutes, this));
}

void DPerformancePage::retranslate()
{
    // Runs before setPageTexts, because it writes the form's own texts again and the page's texts
    // have to win.
    ui->retranslateUi(this);
    setPageTexts();
    // Without a keyboard there is nothing to load, but the texts still follow the language.
    if (!m_xmlProfilePath.isEmpty())
        loadFunctionSettings();
}

void DPerformancePage::setPageTexts()
{
    ui->label->setText(QObject::tr("If Win Lock is on:"));
    ui->checkBox_disableWindowsKey->setText(QObject::tr("Disable Windows key"));
    ui->checkBox_disableSHIFT_TAB->setText(QObject::tr("Disable SHIFT+TAB"));
    ui->checkBox_disableALT_TAB->setText(QObject::tr("Disable ALT+TAB"));
    ui->checkBox_disableALT_F4->setText(QObject::tr("Disable ALT+F4"));
    ui->label_2->setText(QObject::tr("Light into sleep:"));
    ui->label_3->setText(QObject::tr("Second"));
    ui->label_5->setText(QObject::tr("Keyboard into sleep:"));
    ui->label_4->setText(QObject::tr("Minute"));
    ui->pushButton_SubmitSleepTime->setText(QObject::tr("Submit"));
    ui->pushButton_Restore->setText(QObject::tr("Reset current profile"));
    ui->pushButton_keyboardProperties->setText(QObject::tr("Keyboard properties"));
    ui->checkBox_ProhibitSleep->setText(QObject::tr("Prohibit Sleep"));
    ui->label_6->setText(QObject::tr("GamePad") + QStringLiteral(":"));
    ui->radioButton_GamePadDisable->setText(QObject::tr("GamePad Disable"));
    ui->radioButton_GamePadXbox360->setText(QObject::tr("GamePad Xbox360"));
    ui->radioButton_GamePadClassical->setText(QObject::tr("GamePad Classical"));
}

void DPerformancePage::setProfileIndex(int index)
{
    // Only stores the index; the controls keep showing the former profile until
    // loadFunctionSettings runs.
    m_profileIndex = index;
}

void DPerformancePage::setProfileXmlPath(const char *path)
{
    // A null path counts as empty. The limit is in bytes, not characters: 255 bytes are kept,
    // while 256 clear the path, so no shortened path can lead to a different file.
    const QByteArray given(path ? path : "");
    if (given.size() > kMaxProfilePathBytes) {
        qWarning() << "[Performance] the profile path is longer than" << kMaxProfilePathBytes
                   << "bytes; the page keeps no profile:" << given;
        m_xmlProfilePath.clear();
        return;
    }
    m_xmlProfilePath = given;
}

// Guards each store access on this page. The operation text only names the skipped step in the
// log.
bool DPerformancePage::hasProfile(const char *operation) const
{
    if (!m_xmlProfilePath.isEmpty())
        return true;
    qWarning() << "[Performance]" << operation << "skipped: no profile file is in use";
    return false;
}

// ---- Loading ------------------------------------------------------------------------------------------

void DPerformancePage::loadFunctionSettings()
{
    // The first two steps read the profile, the last two the state in DDataManager, so sleep and
    // game pad controls are set up even without a profile.
    loadLockOptions();
    loadSleepTimes();
    showSleepControls();
    showGamePadMode();
}

void DPerformancePage::loadLockOptions()
{
    // Each field starts as "0", so without a profile, or where the store leaves a field alone, the
    // box shows as off.
    profileFunctionInfo info{};
    for (char *text : {info.altTab, info.altF4, info.shiftTab, info.winKey})
        std::strcpy(text, "0");
    if (hasProfile("reading the lock options"))
        CTovrelXML_GetProFileFunctionInfo(m_xmlProfilePath.constData(),
                                          QByteArray::number(m_profileIndex).constData(), &info);
    // setChecked does not emit clicked, so loading the boxes does not start saveLockOptions.
    ui->checkBox_disableALT_TAB->setChecked(isOn(info.altTab, sizeof info.altTab));
    ui->checkBox_disableALT_F4->setChecked(isOn(info.altF4, sizeof info.altF4));
    ui->checkBox_disableSHIFT_TAB->setChecked(isOn(info.shiftTab, sizeof info.shiftTab));
    ui->checkBox_disableWindowsKey->setChecked(isOn(info.winKey, sizeof info.winKey));
}

void DPerformancePage::loadSleepTimes()
{
    // Both defaults are in seconds, and they remain in place when no profile is in use.
    intoSleepTimeInfo times{DefaultLightSleepSeconds, DefaultKeyboardSleepSeconds};
    if (hasProfile("reading the sleep times"))
        CTovrelXML_GetProFileIntoSleepTimeInfo(m_xmlProfilePath.constData(),
                                               QByteArray::number(m_profileIndex).constData(), &times);
    ui->lineEdit_LightSleep->setText(QString::number(times.lightSleepSeconds));
    // Whole minutes: a keyboard time of 330 s shows as 5.
    ui->lineEdit_KeyboardSleep->setText(QString::number(times.keyboardSleepSeconds / SecondsPerMinute));
}

void DPerformancePage::showSleepControls()
{
    DDataManager *data = DDataManager::instance();
    const bool prohibit = data->isProhibitSleep() != 0;
    ui->checkBox_ProhibitSleep->setChecked(prohibit);
    // Set from the prohibit state first and undone below for models that do not offer the option;
    // otherwise a hidden check box could keep the field locked.
    ui->lineEdit_KeyboardSleep->setReadOnly(prohibit);
    const bool offersProhibit = deviceModelTable::hasProhibitSleep(data->getCurrentHidName());
    ui->frame_ProhibitSleep->setVisible(offersProhibit);
    if (!offersProhibit)
        ui->lineEdit_KeyboardSleep->setReadOnly(false);
    // The frame shows only when neither reason against it applies: a magnetic keyboard or a device
    // type that has no sleep times.
    ui->frame_Center->setVisible(!data->isMagneticKeyboard() && data->getHidDeviceType() != kStatusOnlyDeviceType);
}

void DPerformancePage::showGamePadMode()
{
    showGamePadMode(DDataManager::instance()->getGamePadMode());
}

void DPerformancePage::showGamePadMode(int mode)
{
    // A negative mode means there is no game pad setting to show, so the whole frame goes.
    if (mode < 0) {
        ui->frame_GamePad->hide();
        return;
    }
    ui->frame_GamePad->show();
    QRadioButton *const buttons[] = {ui->radioButton_GamePadDisable, ui->radioButton_GamePadXbox360,
                                     ui->radioButton_GamePadClassical};
    // The mode is the index into the array, which must keep the order 0 Disable, 1 Xbox360, 2
    // Classical. A mode of 3 or more shows the frame but leaves the choice as it was.
    if (mode < 3)
        buttons[mode]->setChecked(true);
}

// ---- Lock options -------------------------------------------------------------------------------------

void DPerformancePage::saveLockOptions()
{
    // All four boxes are read whichever one was clicked, because the store and the signal take the
    // options as a set.
    const bool altTab = ui->checkBox_disableALT_TAB->isChecked();
    const bool altF4 = ui->checkBox_disableALT_F4->isChecked();
    const bool shiftTab = ui->checkBox_disableSHIFT_TAB->isChecked();
    const bool winKey = ui->checkBox_disableWindowsKey->isChecked();
    // The store and the keyboard take the four options in different orders.
    if (hasProfile("storing the lock options") &&
        !CTovrelXML_AddProFileFunctionInfo(m_xmlProfilePath.constData(), QByteArray::number(m_profileIndex).constData(),
                                           flag(altTab).constData(), flag(altF4).constData(),
                                           flag(shiftTab).constData(), flag(winKey).constData())) {
        // The stored options are still the ones in force: the boxes show them, and the keyboard keeps them.
        DStoreSaveFailure::report(QStringLiteral("[Performance] the lock options of profile %1 in %2")
                                      .arg(m_profileIndex)
                                      .arg(QString::fromLocal8Bit(m_xmlProfilePath)),
                                  [this] { loadLockOptions(); },
                                  [this](const QString &text) { emit sigSomeMessageTip_PerformancePage(text); });
        // Leaving here keeps the signal from going out, so the keyboard does not get options the
        // store refused.
        return;
    }
    // Also reached without a profile: the failed hasProfile test skips the store call, and the
    // options still go out. All four arguments are bool, so the compiler would not notice a wrong
    // order.
    emit sigLockWinKeyAbout(winKey, shiftTab, altTab, altF4);
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    // Each of the four boxes ends in the same save, and clicked comes from the user's action, not
    // from loadLockOptions.
    saveLockOptions();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    saveLockOptions();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    saveLockOptions();
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    saveLockOptions();
}

// ---- Sleep times --------------------------------------------------------------------------------------

void DPerformancePage::on_checkBox_ProhibitSleep_clicked()
{
    // Only locks or frees the minutes field; the choice itself goes out with the next Submit.
    ui->lineEdit_KeyboardSleep->setReadOnly(ui->checkBox_ProhibitSleep->isChecked());
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    // An empty or unreadable field counts as 0; the device page refuses what the keyboard cannot take.
    const int lightSleepTime = ui->lineEdit_LightSleep->text().toInt();
    // The field holds minutes and the signal carries seconds, so 5 goes out as 300, the reverse of
    // the division in loadSleepTimes.
    const int keyboardSleepTime = ui->lineEdit_KeyboardSleep->text().toInt() * SecondsPerMinute;
    const int prohibitSleepStatus = ui->checkBox_ProhibitSleep->isChecked() ? 1 : 0;
    // The device page waits for the keyboard's answer inside this call while events keep running: a
    // second Submit meanwhile would mix up the two answers.
    ui->pushButton_SubmitSleepTime->setEnabled(false);
    emit sigLightAndKeyboardSleepTime(lightSleepTime, keyboardSleepTime, prohibitSleepStatus);
    ui->pushButton_SubmitSleepTime->setEnabled(true);
}

// ---- Game pad, keyboard settings, reset ----------------------------------------------------------------

void DPerformancePage::on_radioButton_GamePadDisable_clicked()
{
    // The numbers 0, 1 and 2 sent by these three slots must match the button order in
    // showGamePadMode.
    emit sigSetCurrentGamePadModeIndex(0);
}

void DPerformancePage::on_radioButton_GamePadXbox360_clicked()
{
    emit sigSetCurrentGamePadModeIndex(1);
}

void DPerformancePage::on_radioButton_GamePadClassical_clicked()
{
    emit sigSetCurrentGamePadModeIndex(2);
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    // One start at a time: a double click opens one settings window.
    if (m_startingKeyboardSettings)
        return;
    // Set before the launch, so that a callback arriving during the call itself would still find
    // the flag to clear and not leave it set.
    m_startingKeyboardSettings = true;
    KeyboardSettingsLauncher::launchInBackground(this, [this](KeyboardSettingsLauncher::Result result) {
        // Cleared for every result, so the button works again after a failure too. A successful
        // start gives no message.
        m_startingKeyboardSettings = false;
        if (result == KeyboardSettingsLauncher::Result::NotFound)
            emit sigSomeMessageTip_PerformancePage(tr("No keyboard settings program of the desktop was found"));
        else if (result == KeyboardSettingsLauncher::Result::StartFailed)
            emit sigSomeMessageTip_PerformancePage(tr("The keyboard settings could not be opened"));
    });
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    // The page changes nothing itself here; whoever receives the signal does the reset and has to
    // reload the page to show it.
    emit sigResetoreCurrentProfile();
}
