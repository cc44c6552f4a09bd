#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/magneticreports.h"
#include "device/mainhidinterface.h"
#include "tovrelxml.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepagedetail.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/widgets/textmovewidget.h"

#include <QFile>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <QtDebug>
#include <list>

namespace {
constexpr int kTriggerPage = 4;
constexpr int kLightingPage = 1;
constexpr int kCustomLightEffect = 10;
constexpr int kTravelTab = 0;
constexpr int kDeadZoneTab = 4;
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
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    m_calibrationWatchdog = new QTimer(this);
    m_calibrationWatchdog->setSingleShot(true);
    m_calibrationWatchdog->setInterval(CalibrationAnswerMs);
    connect(m_calibrationWatchdog, &QTimer::timeout, this, &DDevicePage::onCalibrationAnswerMissing);
}

void DDevicePage::connectPictureRelays()
{
    connect(m_dragShowArea, &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(m_dragShowArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this,
            &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(m_dragShowArea, &dragShowArea::sigDragAreaMousePressOrRelease, this,
            &DDevicePage::onDragAreaMousePressOrRelease);
    connect(m_hidDeviceJoinFrame, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this, &DDevicePage::onDragAreaMoveOneKey);
    connect(m_hidDeviceJoinFrame, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, this,
            &DDevicePage::onTheDragAreaHaveChanged);
}

bool DDevicePage::queueReport(const unsigned char *report, const char *failureText)
{
    if (m_currentHidInterface && m_currentHidInterface->hidApi_Write(report) >= 0)
        return true;
    qDebug() << failureText;
    return false;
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

bool DDevicePage::isSelectionMode() const
{
    return m_currentMainPage == kTriggerPage ||
           (m_currentMainPage == kLightingPage && m_currentLightMode == kCustomLightEffect);
}

// ---- Picture selection ------------------------------------------------------------------------------------

void DDevicePage::onDragArea_SelectKeys(int startX, int startY, int endX, int endY)
{
    if (!isSelectionMode() || !m_hidDeviceJoinFrame)
        return;
    if (startX == endX && startY == endY && startX && startY && endX && endY)
        return; // a click, not a drag
    int left = 0, top = 0, right = 0, bottom = 0;
    if (startX != endX && startY != endY) {
        left = qMin(startX, endX);
        right = qMax(startX, endX);
        top = qMin(startY, endY);
        bottom = qMax(startY, endY);
    }
    m_hidDeviceJoinFrame->selectKeysInArea(left, top, right, bottom);
}

void DDevicePage::onDragShowAreaMouseMovePoint(int moveX, int moveY)
{
    if (isSelectionMode() && m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->hoverKeyAt(moveX, moveY, m_currentMainPage);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool isMousePress)
{
    if (isSelectionMode() && m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->pressOrReleaseOnKey(isMousePress);
}

void DDevicePage::onDragAreaMoveOneKey(bool isSelectedOneKey)
{
    if (m_dragShowArea)
        m_dragShowArea->setMoveOneKey(isSelectedOneKey);
}

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    Q_UNUSED(selectedStatus)
    DDataManager *hub = DDataManager::instance();
    if (m_currentMainPage == kTriggerPage && m_triggerFunctionIndex == kDeadZoneTab) {
        // The trigger page shows the clicked key's two dead zones once it is part of this window.
        return;
    }
    if (m_currentMainPage == kTriggerPage && hub->isSupportAxialType() == 1 && m_triggerFunctionIndex == kTravelTab &&
        m_hidDeviceJoinFrame) {
        QSet<int> types;
        for (keyboardButCustom *key : m_hidDeviceJoinFrame->getSelectedKeys())
            types.insert(key->getAxialType());
        if (types.size() >= 2) {
            if (ui->widget_MoveTip->isHidden()) {
                ui->widget_MoveTip->setText(QStringLiteral("(") + tr("Into mix axial modle") + QStringLiteral(")"));
                ui->widget_MoveTip->show();
            }
        } else {
            ui->widget_MoveTip->hide();
        }
    }
    if (m_currentMainPage != kTriggerPage || !m_isTrackingOn) {
        if (operateType == 1)
            hub->queryDynamicDisplaySensitivityNum(1, indexX, indexY);
        return;
    }
    if (m_currentHidInterface)
        queueReport(MagneticReports::liveTravel(selectedKeysBitmap()).data(), failureLine(1).constData());
    if (operateType == 1)
        hub->queryDynamicDisplaySensitivityNum(1, indexX, indexY);
}

// ---- Trigger values ---------------------------------------------------------------------------------------

void DDevicePage::onTriggerSettingPage_CurrFunction(int currFunctionIndex)
{
    if (currFunctionIndex != 0)
        ui->widget_MoveTip->hide();
    m_triggerFunctionIndex = currFunctionIndex;
}

void DDevicePage::onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                           int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    const QList<keyboardButCustom *> selected = selectedKeysOrTell();
    if (selected.isEmpty())
        return;
    DDataManager *hub = DDataManager::instance();
    KeyBitmap keys;
    QList<axisTriggerKeyData> records;
    for (keyboardButCustom *key : selected) {
        if (!keys.add(key->getKeyPointX(), key->getKeyPointY())) {
            qWarning() << "Trigger: key" << key->getKeyCode() << "lies outside the key matrix; left out";
            continue;
        }
        key->setTravelInfo(selMode, hub->getTravelUnit(), hub->getTravelDecimals(), strengthNum_L, strengthNum_R,
                           strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_R, true);
        records.append({key->getKeyCode(), key->getKeyPointX(), key->getKeyPointY(), selMode, strengthNum_L,
                        strengthNum_R, strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_R});
    }
    char store[DDataManager::pathBufferSize] = {};
    hub->getAxisTriggerXmlPath(store);
    const QByteArray defaultLayer = QFile::encodeName(m_deviceFolder + QStringLiteral("/appProfile_Default.xml"));
    const QByteArray profile = QByteArray::number(CTovrelXML_GetCreateXMLFileProfileIndex(defaultLayer.constData()));
    for (const axisTriggerKeyData &record : qAsConst(records))
        CTovrelXML_AxisTriggerData_ModifyNode(store, profile.constData(), record);
    queueReport(MagneticReports::applyTrigger(selMode, keys,
                                              {strengthNum_L, strengthNum_R, strengthNum_QuickTrigger_L,
                                               strengthNum_QuickTrigger_R})
                    .data(),
                failureLine(2).constData());
    onEveryPageBackTip(tr("Operate successful"));
}

void DDevicePage::AxisTriggerDataUpdate()
{
    DDataManager *hub = DDataManager::instance();
    if (hub->getHidDeviceType() != devicepagedetail::kMagneticDeviceType || m_currentLayer != 0)
        return;
    char store[DDataManager::pathBufferSize] = {};
    hub->getAxisTriggerXmlPath(store);
    std::list<axisTriggerKeyData> records;
    const bool read = CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(
        store, QByteArray::number(m_profileIndex).constData(), &records);
    if (!m_currentHidInterface || !read)
        return;
    const QMap<int, keyboardButCustom *> buttons = hub->getDecKeyButtonMap();
    for (const axisTriggerKeyData &record : records) {
        KeyBitmap key;
        // An imported or damaged store can hold positions no key has.
        if (!key.add(record.row, record.column)) {
            qWarning() << "Trigger store: key" << record.keyCode << "has the position" << record.row << record.column
                       << "outside the key matrix; not sent";
            continue;
        }
        queueReport(MagneticReports::applyTrigger(record.selMode, key,
                                                  {record.strengthNum_L, record.strengthNum_R,
                                                   record.strengthNum_QuickTrigger_L, record.strengthNum_QuickTrigger_R})
                        .data(),
                    failureLine(2).constData());
        if (keyboardButCustom *button = buttons.value(record.keyCode))
            button->setTravelInfo(record.selMode, hub->getTravelUnit(), hub->getTravelDecimals(), record.strengthNum_L,
                                  record.strengthNum_R, record.strengthNum_QuickTrigger_L,
                                  record.strengthNum_QuickTrigger_L, record.strengthNum_QuickTrigger_R, true);
    }
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    if (!m_currentHidInterface)
        return;
    queueReport(MagneticReports::factoryValues().data(), failureLine(3).constData());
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
    QMessageBox box(QMessageBox::Warning, tr("Tip"), tr("Note that the device will restart!"), QMessageBox::NoButton,
                    this);
    box.addButton(tr("Yes"), QMessageBox::AcceptRole);
    box.exec();
    // The box may have run long enough for the keyboard to leave.
    if (!m_currentHidInterface)
        return;
    if (queueReport(MagneticReports::setReportRate(rateOfReturnNumDel).data(), failureLine(6).constData()))
        DDataManager::instance()->setKeyRateOfReturnNum(rateOfReturnNumDel);
    onEveryPageBackTip(tr("Operate successful"));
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
