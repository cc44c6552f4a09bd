#include "app/ddatamanager.h"
#include "device/magneticreports.h"
#include "device/mainhidinterface.h"
#include "tovrelxml.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/dunstoredanswers.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/widgets/textmovewidget.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtDebug>
#include <list>
#include <optional>

namespace {
constexpr const char *kWriteFailed = "USB serial port [Write Sensitivity-data] Failed ... ";

QByteArray failureLine(int number)
{
    return QByteArray(kWriteFailed) + QByteArray::number(number);
}
} // namespace

// ---- Wiring and helpers -----------------------------------------------------------------------------------

void DDevicePage::connectRelays()
{
    DDataManager *hub = DDataManager::instance();
    connect(hub, &DDataManager::sigTheMagneticKeyboardCalibrationPoint, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationPoint);
    connect(hub, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationStatusBack);
    connect(hub, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack, this,
            &DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack);
    connect(hub, &DDataManager::sigMagneticSwitchKeysAxialType, this, &DDevicePage::onMagneticSwitchKeysAxialType);
    connect(hub, &DDataManager::sigQuerySnaptapBindingKeyStatus, this, &DDevicePage::onQuerySnaptapBindingKeyStatus);
    connect(hub, &DDataManager::sigSetSnaptapBindingKeyStatus, this, &DDevicePage::onSetSnaptapBindingKeyStatus);
    m_calibrationWatchdog = new QTimer(this);
    m_calibrationWatchdog->setSingleShot(true);
    m_calibrationWatchdog->setInterval(CalibrationAnswerMs);
    connect(m_calibrationWatchdog, &QTimer::timeout, this, &DDevicePage::onCalibrationAnswerMissing);
}

quint64 DDevicePage::queueReport(const unsigned char *report, const char *failureText)
{
    const quint64 ticket = m_currentHidInterface ? m_currentHidInterface->writeCommand(report) : 0;
    if (ticket == 0)
        qDebug() << failureText;
    return ticket;
}

keyboardButCustom *DDevicePage::keyAt(int row, int column) const
{
    if (!KeyBitmap::isInMatrix(row, column))
        return nullptr;
    return m_keyMatrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

KeyBitmap DDevicePage::selectedKeysBitmap() const
{
    KeyBitmap keys;
    if (!m_hidDeviceJoinFrame)
        return keys;
    for (keyboardButCustom *key : m_hidDeviceJoinFrame->getSelectedKeys()) {
        if (!keys.add(key->getKeyPointX(), key->getKeyPointY()))
            qWarning() << "Trigger: a selected key lies outside the key matrix:" << key->getKeyPointX()
                       << key->getKeyPointY();
    }
    return keys;
}

// ---- Trigger values ---------------------------------------------------------------------------------------

void DDevicePage::onTriggerSettingPage_CurrFunction(int currFunctionIndex)
{
    if (currFunctionIndex != 0)
        ui->widget_MoveTip->hide();
    m_triggerFunctionIndex = currFunctionIndex;
    showSelectionOnTriggerTab(currFunctionIndex);
}

void DDevicePage::showTriggerRecord(keyboardButCustom *key, const axisTriggerKeyData &record)
{
    const DDataManager *hub = DDataManager::instance();
    key->setTravelInfo(record.selMode, hub->getTravelUnit(), hub->getTravelDecimals(), record.strengthNum_L,
                       record.strengthNum_R, record.strengthNum_QuickTrigger_L, record.strengthNum_QuickTrigger_L,
                       record.strengthNum_QuickTrigger_R, true);
}

void DDevicePage::showHeldTriggers(const QByteArray &store, int profile,
                                   const QList<keyboardButCustom *> &keys)
{
    std::list<axisTriggerKeyData> stored;
    CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(store.constData(),
                                                     QByteArray::number(profile).constData(), &stored);
    int fromKeyboard = 0;
    for (keyboardButCustom *key : keys) {
        // A store that refused the keyboard's answers still holds older values, which no one holds any more.
        bool stale = false;
        if (const std::optional<axisTriggerKeyData> told = m_unstoredAnswers->told(
                QFile::decodeName(store), profile, key->getKeyPointX(), key->getKeyPointY(), &stale)) {
            showTriggerRecord(key, *told);
            ++fromKeyboard;
            continue;
        }
        if (stale) {
            key->setTravelUnknown(true);
            ++fromKeyboard;
            continue;
        }
        for (const axisTriggerKeyData &record : stored) {
            if (record.keyCode == key->getKeyCode())
                showTriggerRecord(key, record);
        }
    }
    if (fromKeyboard > 0)
        qDebug() << "Trigger:" << fromKeyboard
                 << "keys show what the keyboard told, which the store has not taken yet";
    // The tab shows the key's values again, not the ones refused.
    showShownKeyAgain();
}

void DDevicePage::onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                           int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    const QList<keyboardButCustom *> selected = selectedKeysOrTell();
    if (selected.isEmpty())
        return;
    // A key whose values the keyboard has not told goes out whole only on top of them: its change waits.
    // A key set alone while it shows no values takes the values the page shows whole: the user chose each
    // of them, and from then they are its own.
    const bool setAlone = selected.size() == 1 && !selected.first()->isTravelKnown();
    QList<keyboardButCustom *> held;
    KeyBitmap keys;
    QList<keyboardButCustom *> applied;
    QList<axisTriggerKeyData> records;
    for (keyboardButCustom *key : selected) {
        if (!KeyBitmap::isInMatrix(key->getKeyPointX(), key->getKeyPointY())) {
            qWarning() << "Trigger: key" << key->getKeyCode() << "lies outside the key matrix; left out";
            continue;
        }
        // A key without values of its own under the profile takes the values the page shows, as a key told
        // does: nothing of its own is left for the change to go on top of.
        if (!setAlone && !isTravelLearned(key) && !m_held.isNotOwn(cellOf(key))) {
            held.append(key);
            continue;
        }
        keys.add(key->getKeyPointX(), key->getKeyPointY());
        applied.append(key);
        records.append({key->getKeyCode(), key->getKeyPointX(), key->getKeyPointY(), selMode, strengthNum_L,
                        strengthNum_R, strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_R});
    }
    holdTriggerChange(held, {0, 0, 0, selMode, strengthNum_L, strengthNum_R, strengthNum_QuickTrigger_L,
                             strengthNum_QuickTrigger_R});
    if (applied.isEmpty()) {
        onEveryPageBackTip(tr("Operate successful"));
        return;
    }
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getAxisTriggerXmlPath(path);
    const QByteArray store(path);
    const QByteArray defaultLayer = QFile::encodeName(m_deviceFolder + QStringLiteral("/appProfile_Default.xml"));
    const int profileInUse = CTovrelXML_GetCreateXMLFileProfileIndex(defaultLayer.constData());
    const QByteArray profile = QByteArray::number(profileInUse);
    // The change is kept with the held ones before the store has it: should the keyboard never take its
    // report, it is applied on top of what the keys tell at the next opening instead of giving way to it.
    {
        const DHeldKeyChanges::Batch batch(m_held);
        for (int i = 0; i < applied.size(); ++i) {
            const int cell = cellOf(applied[i]);
            m_held.sendingTrigger(cell, setAlone || m_held.isNotOwn(cell)
                                            ? DHeldKeyChanges::TriggerChoice::whole(records[i])
                                            : DHeldKeyChanges::TriggerChoice::between(triggerRecordOf(applied[i]),
                                                                                      records[i]));
        }
    }
    // One change for all keys: a failed save leaves none of them half stored. The keyboard only gets values
    // the store keeps, so that both still agree at the next start.
    if (!CTovrelXML_AxisTriggerData_AddDataInfoItem(store.constData(),
                                                    std::list<axisTriggerKeyData>(records.begin(), records.end()),
                                                    profile.constData())) {
        m_held.notSent(DHeldKeyChanges::TriggerRecord);
        DStoreSaveFailure::report(
            QStringLiteral("Trigger: the values of %1 keys").arg(records.size()),
            [&] { showHeldTriggers(store, profileInUse, applied); },
            [this](const QString &text) { onEveryPageBackTip(text); });
        return;
    }
    const DHeldKeyChanges::Batch batch(m_held);
    for (int i = 0; i < applied.size(); ++i) {
        m_held.clearNotOwn(cellOf(applied[i]));
        showTriggerRecord(applied[i], records[i]);
        m_keyChanges.changed(DKeyChangeClock::Trigger, records[i].row, records[i].column);
    }
    // The tab shows the values the key holds now, no longer a dash.
    if (setAlone)
        showShownKeyAgain();
    keepUntilTaken(
        DHeldKeyChanges::TriggerRecord,
        queueReport(MagneticReports::applyTrigger(selMode, keys,
                                                  {strengthNum_L, strengthNum_R, strengthNum_QuickTrigger_L,
                                                   strengthNum_QuickTrigger_R})
                        .data(),
                    failureLine(2).constData()));
    onEveryPageBackTip(tr("Operate successful"));
}

void DDevicePage::onKeyAntiShakeCurrentNum(int KeyAntiShakeNum)
{
    if (!m_currentHidInterface)
        return;
    if (queueReport(MagneticReports::setAntiShake(KeyAntiShakeNum).data(), failureLine(5).constData()))
        DDataManager::instance()->setKeyAntiShakeNum(KeyAntiShakeNum);
    onEveryPageBackTip(tr("Operate successful"));
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel)
{
    if (!m_currentHidInterface)
        return;
    // The keyboard restarts with the new rate. The box only warns: it has no way to decline, and the rate
    // is sent however it is closed, to the keyboard it warned of alone.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Tip"), tr("Note that the device will restart!"),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("reportRateQuestion"));
    box->addButton(tr("Yes"), QMessageBox::AcceptRole);
    askAboutKeyboardInUse(box, [this, rateOfReturnNumDel](QAbstractButton *clicked) {
        if (!clicked || !m_currentHidInterface)
            return;
        if (queueReport(MagneticReports::setReportRate(rateOfReturnNumDel).data(), failureLine(6).constData())) {
            DDataManager::instance()->setKeyRateOfReturnNum(rateOfReturnNumDel);
            expectRestartOfKeyboardInUse();
        }
        onEveryPageBackTip(tr("Operate successful"));
    });
}

void DDevicePage::onIntensityTrackingListenStatus(bool isOpenTracking)
{
    m_isTrackingOn = isOpenTracking;
    if (isOpenTracking) {
        onTheDragAreaHaveChanged(0, -1, -1, -1);
        return;
    }
    if (m_currentHidInterface)
        queueReport(MagneticReports::liveTravelOff().data(), failureLine(11).constData());
}
