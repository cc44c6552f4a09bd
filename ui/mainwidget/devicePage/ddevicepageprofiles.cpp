// The device page's profile operations: the profile menu, create, delete, rename, export, import and the
// switches from the combo box and from the keyboard.

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dprofilemenutoolwidget.h"
#include "ui/mainwidget/devicePage/dprofilestore.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/dtriggerstore.h"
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
    if (!m_xmlProfilePath.isEmpty())
        return false;
    qWarning() << "[Profile] no profile file is in use; operation refused";
    showProfileNotice(tr("Device not connected"));
    return true;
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
    m_profileMenuPopup->show();
    m_profileMenuPopup->activateWindow();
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
    changeProfileInUse(0, [this] { deleteProfileInUse(); });
}

void DDevicePage::deleteProfileInUse()
{
    const int deleted = m_profileIndex;
    int nowCurrent = 0;
    const Outcome outcome = DProfileStore(m_xmlProfilePath).remove(deleted, &nowCurrent);
    if (outcome == Outcome::LastProfile) {
        showProfileNotice(tr("Need keep at least one profile"));
        return;
    }
    bool stored = outcome == Outcome::Ok;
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
        m_profileIndex = nowCurrent;
    if (!stored) {
        reportProfileStoreFailure(QStringLiteral("[Profile] deleting profile %1").arg(deleted));
        return;
    }
    loadCurrentProfileData();
    sendProfileInUse();
    showProfileNotice(tr("Delete profile successful"));
}

void DDevicePage::onProfileModifyName()
{
    if (guardNoProfileFile())
        return;
    QString name;
    if (DProfileStore(m_xmlProfilePath).name(m_profileIndex, &name) != Outcome::Ok)
        return;
    ui->lineEdit_profileName->setText(name);
    ui->stackedWidget_2->setCurrentWidget(ui->page_ModifyName);
    ui->lineEdit_profileName->setFocus();
}

void DDevicePage::on_pushButton_Save_clicked()
{
    if (guardNoProfileFile())
        return;
    switch (DProfileStore(m_xmlProfilePath).rename(m_profileIndex, ui->lineEdit_profileName->text())) {
    case Outcome::Ok:
        loadProfileList();
        ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
        showProfileNotice(tr("Modify profile info successful"));
        break;
    case Outcome::EmptyName:
        showProfileNotice(tr("Profile name can't empty"));
        break;
    default:
        // The edit page stays so the name typed is not lost; the list shows the stored names.
        DStoreSaveFailure::report(QStringLiteral("[Profile] the name of profile %1").arg(m_profileIndex),
                                  [this] { loadProfileList(); },
                                  [this](const QString &text) { showProfileNotice(text); });
        break;
    }
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    ui->lineEdit_profileName->clear();
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
}

void DDevicePage::onProfileExport()
{
    if (guardNoProfileFile())
        return;
    const QString folder = DFileDialogs::existingDirectory(this, tr("Save directory"), m_desktopPath);
    if (folder.isEmpty()) {
        showProfileNotice(tr("Please select save directory first"));
        return;
    }
    QString file;
    const Outcome outcome = DProfileStore(m_xmlProfilePath).exportTo(folder, m_profileIndex, &file);
    qDebug() << "[Profile export] profile" << m_profileIndex << "to" << file << "outcome" << static_cast<int>(outcome);
    if (outcome == Outcome::NotFound)
        showProfileNotice(tr("This index node non-existent"));
    else
        showProfileNotice(outcome == Outcome::Ok ? tr("Export profile successful") : tr("Export profile failed"));
}

void DDevicePage::onProfileImport()
{
    if (guardNoProfileFile())
        return;
    const QString file =
        DFileDialogs::openFileName(this, tr("Open profile file"), m_desktopPath, tr("Profile files(*.xml)"));
    if (file.isEmpty()) {
        m_notice->showTextAt(tr("Please select import file first"), rect().center());
        return;
    }
    switch (DProfileStore(m_xmlProfilePath).importFrom(file)) {
    case Outcome::Ok:
        loadProfileList();
        showProfileNotice(tr("Import profile successful"));
        break;
    case Outcome::Full:
        showProfileNotice(tr("The number of profile has reached the maximum"));
        break;
    default:
        showProfileNotice(tr("Import profile failed"));
        break;
    }
}

void DDevicePage::on_comboBox_profileList_currentIndexChanged(QString text)
{
    Q_UNUSED(text)
    if (m_xmlProfilePath.isEmpty())
        return;
    const int index = ui->comboBox_profileList->currentData().toInt();
    qDebug() << "Start profileList_currentIndexChanged index:" << index;
    // The profile in use chosen again while another one waits: the user changed their mind.
    if (m_waitingProfileChange.change && index == m_profileIndex) {
        dropWaitingProfileChange("the profile in use was chosen again");
        return;
    }
    changeProfileInUse(index, [this, index] { takeChosenProfile(index); });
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
    m_profileIndex = index;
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
    // The number comes from a key function stored on the keyboard: it may name a profile long deleted.
    if (!DProfileStore(m_xmlProfilePath).contains(changeProfileIndex)) {
        qWarning() << "[Profile switch] the keyboard asked for profile" << changeProfileIndex
                   << "which this layer does not have; refused";
        return;
    }
    // Ends as the box's choice does: the keyboard gets the profile's values, or the next opening would store
    // the profile before's into this one.
    changeProfileInUse(changeProfileIndex, [this, changeProfileIndex] { takeChosenProfile(changeProfileIndex); });
}

// ---- Changes of the profile in use while the keyboard's own values are read -------------------------------

bool DDevicePage::isProfileChangeHeldUp() const
{
    return m_isOpeningDevice || isReadingOwnValues();
}

void DDevicePage::changeProfileInUse(int shownProfile, const std::function<void()> &change)
{
    // A delete (which shows no other profile) loses the profile's values anyway.
    if (shownProfile > 0 && shownProfile != m_profileIndex)
        askOwnValuesBeforeLeaving();
    if (!isProfileChangeHeldUp()) {
        m_waitingProfileChange = {};
        change();
        return;
    }
    const bool replaced = static_cast<bool>(m_waitingProfileChange.change);
    m_waitingProfileChange = {change, shownProfile, m_currentLink, m_xmlProfilePath};
    qDebug() << "[Profile] the keyboard's own values of profile" << m_profileIndex
             << "are not stored yet; the change waits for them"
             << (replaced ? "(in place of the one before)" : "");
    // A keyboard that stops answering does not hold the change up for every key still to be asked.
    m_triggerRead->setEndAtFirstSilence(isReadingOwnValues());
    ui->comboBox_profileList->blockSignals(true);
    ui->comboBox_profileList->setCurrentIndex(ui->comboBox_profileList->findData(profileShownInBox()));
    ui->comboBox_profileList->blockSignals(false);
    showProfileNotice(tr("Reading the keyboard's own values: the profile changes once they are stored"));
}

void DDevicePage::askOwnValuesBeforeLeaving()
{
    if (m_currentLayer != 0 || !m_currentLink || m_isOpeningDevice || m_isResetting ||
        DDataManager::instance()->getHidDeviceType() != devicepagedetail::kMagneticDeviceType)
        return;
    const QList<keyboardButCustom *> untold = keysNotTold();
    if (untold.isEmpty())
        return;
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
    if (!m_waitingProfileChange.change)
        return;
    if (m_waitingProfileChange.link != m_currentLink ||
        m_waitingProfileChange.profileFile != m_xmlProfilePath) {
        dropWaitingProfileChange("the keyboard or the layer it was made for is no longer shown");
        return;
    }
    if (isProfileChangeHeldUp())
        return;
    const std::function<void()> change = std::move(m_waitingProfileChange.change);
    m_waitingProfileChange = {};
    qDebug()
        << "[Profile] the keyboard's own values are stored as far as it told them; the change that waited "
           "goes ahead";
    change();
}

void DDevicePage::dropWaitingProfileChange(const char *why)
{
    if (!m_waitingProfileChange.change)
        return;
    m_waitingProfileChange = {};
    m_triggerRead->setEndAtFirstSilence(false);
    qWarning() << "[Profile] the change that waited for the keyboard's own values is given up:" << why;
    if (m_linksClosed)
        return;
    if (!m_xmlProfilePath.isEmpty())
        loadProfileList();
    showProfileNotice(tr("The profile change that waited for the keyboard's values was dropped"));
}

int DDevicePage::profileShownInBox() const
{
    const WaitingProfileChange &waiting = m_waitingProfileChange;
    const bool shown = waiting.change && waiting.shownProfile > 0 && waiting.profileFile == m_xmlProfilePath;
    return shown ? waiting.shownProfile : m_profileIndex;
}
