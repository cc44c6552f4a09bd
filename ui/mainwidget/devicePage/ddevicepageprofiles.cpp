// The device page's profile operations: the profile menu, create, delete, rename, export, import and the
// switches from the combo box and from the keyboard.

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dedithold.h"
#include "ui/mainwidget/devicePage/dprofilemenutoolwidget.h"
#include "ui/mainwidget/devicePage/dprofilestore.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
#include "ui/mainwidget/firmware/dfirmwarekeyboardname.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/dfiledialogs.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtDebug>
#include <list>

using Outcome = DProfileStore::Outcome;

namespace {
constexpr int kMenuWidth = 167;
constexpr int kMenuHeight = 180;
constexpr int kMenuApex = 127; // the arrow's tip, from the balloon's left edge, in a left-to-right layout
constexpr int kMenuRise = 200; // from the button's lower part to the balloon's top

// The balloon opens towards the inside of the window from the button it points at: to the button's left in
// a left-to-right layout, to its right in a right-to-left one, where the button stands at the window's left
// edge. Near the window's edge the balloon stays whole inside it and its arrow moves along to the button.
void placeProfileMenu(ArrowWidget *menu, const QWidget *button)
{
    const bool mirrored = button->layoutDirection() == Qt::RightToLeft;
    const int apex = mirrored ? kMenuWidth - kMenuApex - 1 : kMenuApex;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    const QWidget *window = button->window();
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    const int x = qBound(inside.left(), anchor.x() - apex, qMax(inside.left(), inside.right() + 1 - kMenuWidth));
    menu->move(x, anchor.y() - kMenuRise);
    menu->pointArrowAt(anchor.x() - x);
}
} // namespace

void DDevicePage::showProfileNotice(const QString &text)
{
    onEveryPageBackTip(text);
}

void DDevicePage::reportProfileStoreFailure(const QString &what)
{
    DStoreSaveFailure::report(what,
                              [this] {
                                  loadCurrentProfileData();
                                  AxisTriggerDataUpdate();
                              },
                              [this](const QString &text) { showProfileNotice(text); });
}

bool DDevicePage::guardNoProfileFile()
{
    if (areProfilesOfKeyboardShown())
        return false;
    if (!m_isOpeningDevice) {
        qWarning() << "[Profile] no profile file is in use; operation refused";
        showProfileNotice(tr("Device not connected"));
        return true;
    }
    // The title names the keyboard being opened, whose files are not loaded yet: those the page has, if any,
    // are of the keyboard shown before.
    const hidStructInfoAll opening = m_onlineDeviceMap.value(m_openingPath);
    QString name = DFirmwareKeyboardName::of(opening);
    if (name.isEmpty())
        name = DAttachedKeyboards::modelOf(opening);
    qWarning() << "[Profile] the profiles of" << name
               << "are not loaded yet (it is being opened); operation refused";
    showProfileNotice(tr("%1 is being opened: its profiles can be changed once it is open").arg(name));
    return true;
}

bool DDevicePage::areProfilesOfKeyboardShown() const
{
    return !m_xmlProfilePath.isEmpty() && (!m_isOpeningDevice || m_profilesOfOpening == m_openingGeneration);
}

void DDevicePage::forgetProfilesShown()
{
    dropWaitingProfileChange("another keyboard is being opened");
    // A name being edited is of a profile of the keyboard shown before.
    if (ui->stackedWidget_2->currentWidget() == ui->page_ModifyName)
        on_pushButton_Cancel_clicked();
    QComboBox *combo = ui->comboBox_profileList;
    combo->blockSignals(true);
    combo->clear();
    combo->blockSignals(false);
    holdEditsUntilProfilesShown();
}

void DDevicePage::holdEditsUntilProfilesShown()
{
    m_editHold->setHeld(!areProfilesOfKeyboardShown());
}

QString DDevicePage::profileName(int profile) const
{
    QString name;
    if (DProfileStore(m_xmlProfilePath).name(profile, &name) != Outcome::Ok || name.isEmpty())
        name = QString::fromLatin1(DProfileStore::defaultName(m_currentLayer, profile));
    return name;
}

DDevicePage::ProfileSeen DDevicePage::profileSeen() const
{
    return {m_xmlProfilePath, m_profileInUse->profile()};
}

void DDevicePage::on_pushButton_ProfileOperate_clicked()
{
    auto *menu = new DProfileMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, &DDevicePage::onProfileCreate);
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);
    // Only one menu is ever useful: the previous (hidden) one goes rather than piling up.
    if (m_profileMenuPopup)
        m_profileMenuPopup->deleteLater();
    m_profileMenuPopup = new ArrowWidget(ArrowWidget::ArrowDown, this);
    m_profileMenuPopup->setPopupSize(kMenuWidth, kMenuHeight);
    m_profileMenuPopup->setContentWidget(menu);
    placeProfileMenu(m_profileMenuPopup, ui->pushButton_ProfileOperate);
    m_profileMenuPopup->popUp();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_profileMenuPopup)
        m_profileMenuPopup->hide();
}

void DDevicePage::onProfileCreate()
{
    if (guardNoProfileFile())
        return;
    int created = 0;
    switch (DProfileStore(m_xmlProfilePath).create(m_currentLayer, &created)) {
    case Outcome::Ok:
        break;
    case Outcome::Full:
        showProfileNotice(tr("The number of profile has reached the maximum"));
        return;
    case Outcome::NumberTaken:
        showProfileNotice(tr("Create failed, the index node is already existence, please checked"));
        return;
    default:
        reportProfileStoreFailure(QStringLiteral("[Profile] a new profile"));
        return;
    }
    addDefaultLightInfo(created);
    if (m_currentLayer == 0)
        addDefaultCustomLightSchemes(created);
    loadProfileList();
    const bool triggersStored = DDataManager::instance()->getHidDeviceType() != devicepagedetail::kMagneticDeviceType ||
                                m_currentLayer != 0 || addDefaultTriggerData(created);
    if (!triggersStored) {
        reportProfileStoreFailure(QStringLiteral("[Profile] the trigger values of new profile %1").arg(created));
        return;
    }
    showProfileNotice(tr("Create profile successful"));
}

bool DDevicePage::addDefaultTriggerData(int profileIndex)
{
    DDataManager *data = DDataManager::instance();
    const std::list<axisTriggerKeyData> defaults = [data] {
        const QList<axisTriggerKeyData> records = DTriggerStore::defaultRecords(data->getKeyButtonList(), data->getMaxTravel());
        return std::list<axisTriggerKeyData>(records.begin(), records.end());
    }();
    char path[DDataManager::pathBufferSize] = {};
    data->getAxisTriggerXmlPath(path);
    const QByteArray index = QByteArray::number(profileIndex);
    // The store holds nodes 1 to 10 from its creation; higher numbers need their node first.
    if (profileIndex > DTriggerStore::LastProfile &&
        !CTovrelXML_AxisTriggerData_CreateXmlParentNode(path, index.constData(), ("TriggerData" + index).constData())) {
        qWarning() << "[Profile create] the trigger store refused node" << profileIndex;
        return false;
    }
    if (!CTovrelXML_AxisTriggerData_AddDataInfoItem(path, defaults, index.constData())) {
        qWarning() << "[Profile create] the trigger store refused the default values of profile" << profileIndex;
        return false;
    }
    return true;
}

void DDevicePage::onProfileDelete()
{
    if (guardNoProfileFile())
        return;
    changeProfileInUse(DProfileInUse::Kind::Delete, m_profileInUse->profile(), [this] { deleteProfileInUse(); });
}

void DDevicePage::deleteProfileInUse()
{
    const int deleted = m_profileInUse->profile();
    int nowCurrent = 0;
    const Outcome outcome = DProfileStore(m_xmlProfilePath).remove(deleted, &nowCurrent);
    if (outcome == Outcome::LastProfile) {
        showProfileNotice(tr("Need keep at least one profile"));
        return;
    }
    bool stored = outcome == Outcome::Ok;
    // A name being typed for the profile deleted has nothing left to name.
    if (m_renamed.file == m_xmlProfilePath && m_renamed.profile == deleted)
        on_pushButton_Cancel_clicked();
    // The trigger node is emptied only once its profile is really gone.
    if (stored && DDataManager::instance()->getHidDeviceType() == devicepagedetail::kMagneticDeviceType &&
        m_currentLayer == 0) {
        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getAxisTriggerXmlPath(path);
        stored = CTovrelXML_AxisTriggerData_CleanNode(path, QByteArray::number(deleted).constData());
        if (!stored)
            qWarning() << "[Profile delete] the trigger store refused to empty node" << deleted;
    }
    if (nowCurrent > 0)
        m_profileInUse->setProfile(nowCurrent);
    if (!stored) {
        reportProfileStoreFailure(QStringLiteral("[Profile] deleting profile %1").arg(deleted));
        return;
    }
    // The profile now in use reaches the keyboard as a chosen one does, its lights with it.
    loadCurrentProfileData();
    sendProfileInUse();
    showProfileNotice(tr("Delete profile successful"));
}

void DDevicePage::onProfileModifyName()
{
    if (guardNoProfileFile())
        return;
    QString name;
    if (DProfileStore(m_xmlProfilePath).name(m_profileInUse->profile(), &name) != Outcome::Ok)
        return;
    // The name typed is for this profile, whichever is in use when it is saved.
    m_renamed = profileSeen();
    ui->lineEdit_profileName->setText(name);
    ui->stackedWidget_2->setCurrentWidget(ui->page_ModifyName);
    ui->lineEdit_profileName->setFocus();
}

void DDevicePage::on_pushButton_Save_clicked()
{
    if (guardNoProfileFile())
        return;
    const ProfileSeen renamed = m_renamed.file.isEmpty() ? profileSeen() : m_renamed;
    switch (DProfileStore(renamed.file).rename(renamed.profile, ui->lineEdit_profileName->text())) {
    case Outcome::Ok:
        m_renamed = {};
        loadProfileList();
        ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
        showProfileNotice(tr("Modify profile info successful"));
        break;
    case Outcome::EmptyName:
        showProfileNotice(tr("Profile name can't empty"));
        break;
    default:
        // The edit page stays so the name typed is not lost; the list shows the stored names.
        DStoreSaveFailure::report(
            QStringLiteral("[Profile] the name of profile %1").arg(renamed.profile),
            [this] { loadProfileList(); }, [this](const QString &text) { showProfileNotice(text); });
        break;
    }
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    m_renamed = {};
    ui->lineEdit_profileName->clear();
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
}

void DDevicePage::onProfileExport()
{
    if (guardNoProfileFile())
        return;
    // The profile the box shows now is exported, whatever comes into use while the folder is chosen.
    DFileDialogs::existingDirectory(this, tr("Save directory"), m_desktopPath,
                                    [this, exported = profileSeen()](const QString &folder) {
                                        exportProfileTo(exported, folder);
                                    });
}

void DDevicePage::exportProfileTo(const ProfileSeen &exported, const QString &folder)
{
    if (folder.isEmpty()) {
        showProfileNotice(tr("Please select save directory first"));
        return;
    }
    QString file;
    const Outcome outcome = DProfileStore(exported.file).exportTo(folder, exported.profile, &file);
    qDebug() << "[Profile export] profile" << exported.profile << "to" << file << "outcome"
             << static_cast<int>(outcome);
    switch (outcome) {
    case Outcome::Ok:
        showProfileNotice(tr("Export profile successful"));
        break;
    case Outcome::NotFound:
        showProfileNotice(tr("This index node non-existent"));
        break;
    case Outcome::StoreFailed:
        // The export file could not be written (or the profile not read): the store says which.
        DStoreSaveFailure::reportOr(DStoreSaveFailure::Act::ProfileExport,
                                    QStringLiteral("[Profile] the export of profile %1 to %2")
                                        .arg(QString::number(exported.profile), file),
                                    [this](const QString &text) { showProfileNotice(text); });
        break;
    default:
        showProfileNotice(DStoreSaveFailure::failed(DStoreSaveFailure::Act::ProfileExport));
        break;
    }
}

void DDevicePage::onProfileImport()
{
    if (guardNoProfileFile())
        return;
    // Into the layer file of the keyboard shown now, whatever is shown once the file is chosen.
    DFileDialogs::openFileName(this, tr("Open profile file"), m_desktopPath, tr("Profile files(*.xml)"),
                               [this, into = m_xmlProfilePath](const QString &file) { importProfileFrom(into, file); });
}

void DDevicePage::importProfileFrom(const QByteArray &into, const QString &file)
{
    if (file.isEmpty()) {
        m_notice->showTextAt(tr("Please select import file first"), rect().center());
        return;
    }
    switch (DProfileStore(into).importFrom(file)) {
    case Outcome::Ok:
        if (into == m_xmlProfilePath)
            loadProfileList();
        showProfileNotice(tr("Import profile successful"));
        break;
    case Outcome::Full:
        showProfileNotice(tr("The number of profile has reached the maximum"));
        break;
    default:
        // A file that holds no profile to take is the file's fault; a store that could not keep it says why.
        DStoreSaveFailure::reportOr(DStoreSaveFailure::Act::ProfileImport,
                                    QStringLiteral("[Profile] the import of a profile from %1").arg(file),
                                    [this](const QString &text) { showProfileNotice(text); });
        break;
    }
}

void DDevicePage::on_comboBox_profileList_activated(int index)
{
    if (m_xmlProfilePath.isEmpty())
        return;
    const int picked = ui->comboBox_profileList->itemData(index).toInt();
    qDebug() << "[Profile] profile" << picked << "picked in the box";
    // The box shows the profile in use while another waits: picking it again is the user changing their mind.
    if (m_profileInUse->pick(picked) != DProfileInUse::Pick::Nothing)
        pickProfile(picked, "the profile in use was chosen again");
}

void DDevicePage::pickProfile(int profile, const char *why)
{
    if (m_profileInUse->pick(profile) == DProfileInUse::Pick::GiveUp) {
        dropWaitingProfileChange(why);
        return;
    }
    changeProfileInUse(DProfileInUse::Kind::Choice, profile, [this, profile] { takeChosenProfile(profile); });
}

void DDevicePage::takeChosenProfile(int index)
{
    const int shownPage = m_currentMainPage;
    if (DProfileStore(m_xmlProfilePath).setCurrent(index) != Outcome::Ok) {
        // The box goes back to the profile still in use.
        DStoreSaveFailure::report(QStringLiteral("[Profile] profile %1 as the one in use").arg(index),
                                  [this] { loadProfileList(); },
                                  [this](const QString &text) { showProfileNotice(text); });
        return;
    }
    m_profileInUse->setProfile(index);
    loadCurrentProfileData();
    sendProfileInUse();
    if (shownPage > 0)
        onCurIndexChangedMainPage(shownPage);
    qDebug() << "Over profileList_currentIndexChanged";
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    // A profile key pressed on another keyboard names a profile of that keyboard's store, not this one's.
    if (!m_currentLink || isFromAnotherKeyboard() || m_xmlProfilePath.isEmpty())
        return;
    // Pressed on the keyboard being opened before its profiles are loaded: the number names none of the
    // files the page has.
    if (!areProfilesOfKeyboardShown()) {
        qWarning() << "[Profile switch] the keyboard asked for profile" << changeProfileIndex
                   << "before its profiles were loaded; refused";
        return;
    }
    // The number comes from a key function stored on the keyboard: it may name a profile long deleted.
    if (!DProfileStore(m_xmlProfilePath).contains(changeProfileIndex)) {
        qWarning() << "[Profile switch] the keyboard asked for profile" << changeProfileIndex
                   << "which this layer does not have; refused";
        return;
    }
    // Ends as the box's choice does: the keyboard gets the profile's values, or the next opening would store
    // the profile before's into this one.
    pickProfile(changeProfileIndex, "the keyboard asked for the profile in use");
}

// ---- Changes of the profile in use while the keyboard's values are read -----------------------------------

bool DDevicePage::isProfileChangeHeldUp() const
{
    return m_profileInUse->isHeldUp(m_isOpeningDevice, isReadingOwnValues(), m_isResetting);
}

void DDevicePage::changeProfileInUse(DProfileInUse::Kind kind, int profile, const std::function<void()> &change)
{
    // A delete loses the profile's values anyway.
    if (kind == DProfileInUse::Kind::Choice && profile != m_profileInUse->profile())
        askOwnValuesBeforeLeaving();
    if (!isProfileChangeHeldUp()) {
        m_profileInUse->giveUp();
        change();
        return;
    }
    // The notice says what waits now; a change of the other kind that it replaces is told as given up.
    QString givenUp;
    if (m_profileInUse->isWaiting() && m_profileInUse->waiting().kind != kind)
        givenUp = m_profileInUse->givenUpText();
    const bool replaced = m_profileInUse->isWaiting();
    m_profileInUse->wait({change, kind, profile, profileName(profile), m_currentLink, m_xmlProfilePath},
                         DProfileInUse::silenceBoundMs(m_currentLink ? m_currentLink->answerTimeMs() : 0));
    qDebug() << "[Profile] profile" << m_profileInUse->profile() << "is being read or reset; the"
             << (kind == DProfileInUse::Kind::Delete ? "deletion of" : "choice of") << "profile" << profile
             << "waits for its end, for a silent keyboard at most" << m_profileInUse->silenceBoundMs() << "ms"
             << (replaced ? "(in place of the change before)" : "");
    // A keyboard that stops answering does not hold the change up for every key still to be asked.
    m_triggerRead->setEndAtFirstSilence(isReadingOwnValues());
    // The box goes on showing the profile in use: it is the one every act of the page applies to until then.
    // Qt tells the pick (activated) with the index put back here, which the page no longer reads.
    QComboBox *combo = ui->comboBox_profileList;
    combo->blockSignals(true);
    combo->setCurrentIndex(combo->findData(m_profileInUse->profile()));
    combo->blockSignals(false);
    const QString waits = m_profileInUse->waitsText(profileName(m_profileInUse->profile()));
    showProfileNotice(givenUp.isEmpty() ? waits : givenUp + QLatin1Char('\n') + waits);
}

void DDevicePage::goAheadAfterSilence()
{
    if (!m_profileInUse->isWaiting())
        return;
    // Between the reads of an opening or a reset, each step waits within a bound of its own.
    if (!isReadingOwnValues() && (m_isOpeningDevice || m_isResetting)) {
        m_profileInUse->waitAnotherBound();
        return;
    }
    m_profileInUse->setOverdue();
    qWarning() << "[Profile] the keyboard told none of its values for" << m_profileInUse->silenceBoundMs()
               << "ms while a change of the profile waited for them";
    // The read ends with what the keyboard told, which is stored; its end takes the change.
    if (isReadingOwnValues())
        m_triggerRead->endNow();
    else
        takeWaitingProfileChange();
}

void DDevicePage::askOwnValuesBeforeLeaving()
{
    if (m_currentLayer != 0 || !m_currentLink || m_isOpeningDevice || m_isResetting ||
        DDataManager::instance()->getHidDeviceType() != devicepagedetail::kMagneticDeviceType)
        return;
    const QList<keyboardButCustom *> untold = keysNotTold();
    if (untold.isEmpty())
        return;
    // The user's act is no retry: a keyboard left silent is asked at once all the same, whatever its gap.
    m_currentLink->askNextKeyQuestionAtOnce();
    // A read of them under way asks them next, also those it asked in vain; the change waits for it.
    if (m_triggerRead->isRunning()) {
        if (isReadingOwnValues())
            m_triggerRead->askNext(triggerKeysOf(untold));
        return;
    }
    // Their own values, and the user's changes waiting for them, are stored before another profile's values
    // go over them; a silent keyboard holds the change up for one question.
    qDebug() << "[Profile] the keyboard has not told the values of" << untold.size()
             << "keys; they are asked before another profile's values go over them";
    readBackTriggerValues(triggerProfileInUse(), triggerKeysOf(untold), nullptr, [](bool) {});
}

void DDevicePage::takeWaitingProfileChange()
{
    if (!m_profileInUse->isWaiting())
        return;
    // A copy: taking the change empties what waits.
    const DProfileInUse::Change waiting = m_profileInUse->waiting();
    if (waiting.link != m_currentLink || waiting.profileFile != m_xmlProfilePath) {
        dropWaitingProfileChange("the keyboard or the layer it was made for is no longer shown");
        return;
    }
    if (isProfileChangeHeldUp())
        return;
    const bool silent = m_profileInUse->isOverdue();
    const qint64 waitedMs = m_profileInUse->waitedMs();
    const qint64 silentMs = m_profileInUse->silentMs();
    const int boundMs = m_profileInUse->silenceBoundMs();
    const std::function<void()> change = m_profileInUse->take();
    qDebug() << "[Profile] the keyboard's values are stored as far as it told them; the change that waited "
                "goes ahead";
    change();
    if (!silent)
        return;
    // Two waits: the change's since it was made, and the keyboard's silence that ended it.
    qWarning().nospace() << "[Profile] the keyboard does not answer: the "
                         << (waiting.kind == DProfileInUse::Kind::Delete ? "deletion of" : "choice of")
                         << " profile " << waiting.profile << " went ahead with the values it told, " << waitedMs
                         << " ms after it was made; the wait ended after " << silentMs
                         << " ms without an answer (a read holds a change up for at most " << boundMs
                         << " ms of silence)";
    // What the change itself told (keys whose values are lost) stays in view above it.
    showProfileNotice(DProfileInUse::wentAheadText(waiting));
}

QString DDevicePage::giveUpWaitingProfileChange(const char *why)
{
    if (!m_profileInUse->isWaiting())
        return {};
    const QString told = m_profileInUse->givenUpText();
    m_profileInUse->giveUp();
    m_triggerRead->setEndAtFirstSilence(false);
    qWarning() << "[Profile] the change that waited for the keyboard's values is given up:" << why;
    return m_linksClosed ? QString() : told;
}

void DDevicePage::dropWaitingProfileChange(const char *why)
{
    const QString told = giveUpWaitingProfileChange(why);
    if (!told.isEmpty())
        showProfileNotice(told);
}
