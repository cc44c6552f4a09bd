/*
 * Drives the calibration of a magnetic keyboard from the device page, for one chosen key or for
 * many keys in one run. Slots for the user's choices switch the view, queue a report to the
 * keyboard and, for a run, start a watchdog; status slots turn the answers into tips and key
 * marks. The calibration flag lives in DDataManager, while the chosen key, the marked keys and the
 * pending stop are members of the page. A run closes in endCalibrationRun(), after a final status
 * or through abandonCalibration() when no answer comes.
 */
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "device/magneticreports.h"
#include "tovrelprotocol.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/widgets/textmovewidget.h"

#include <QTimer>
#include <QtDebug>

namespace p = tovrel::protocol;

namespace {
// The numbers 7 to 10 tell the four calibration reports apart in the failure text. Callers pass
// constData() of the temporary result, so that pointer is valid only until their statement ends.
QByteArray calibrationFailureLine(int number)
{
    return QByteArrayLiteral("USB serial port [Write Sensitivity-data] Failed ... ") + QByteArray::number(number);
}
} // namespace

void DDevicePage::showKeyView(bool colorView, bool selectable)
{
    if (m_dragShowArea)
        m_dragShowArea->lower();
    if (m_hidDeviceJoinFrame) {
        m_hidDeviceJoinFrame->raise();
        m_hidDeviceJoinFrame->show();
        m_hidDeviceJoinFrame->setColorView(colorView);
    }
    if (keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame()) {
        keys->setSideLightsVisible(false);
        keys->setKeysSelectable(selectable);
    }
}

void DDevicePage::showDragView()
{
    DDataManager *hub = DDataManager::instance();
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->lower();
    if (m_dragShowArea) {
        m_dragShowArea->raise();
        m_dragShowArea->show();
        m_dragShowArea->setDragEnabled(true);
    }
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->setColorView(true);
    if (keySelectFrame *keys = hub->getKeySelectFrame()) {
        keys->setSideLightsVisible(false);
        keys->setKeysSelectable(true);
    }
    // Alpha 0 is fully transparent, so the keys keep no light colour from the view shown before.
    for (keyboardButCustom *key : hub->getKeyButtonList()) {
        key->setLightColorEnabled(false);
        key->setLightColor(QColor(0, 0, 0, 0));
    }
}

// keysUsable counts only while on is true; switching off goes to showDragView(), which makes the
// keys selectable in either case.
void DDevicePage::showCalibrationView(bool on, bool keysUsable)
{
    if (keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame())
        keys->setCalibrationView(on);
    // Each switch of the view forgets the chosen key, so onKeyCalibrationStartRuning() asks for a
    // new choice instead of calibrating an old one.
    m_calibrationRow = m_calibrationColumn = -1;
    if (on)
        showKeyView(keysUsable, keysUsable);
    else
        showDragView();
}

void DDevicePage::onCalibrationMode(int selMode)
{
    // Any value but 0 switches the mode on, yet only 1 starts live travel: a selMode of 2 would
    // show the calibration view and still send liveTravelOff().
    const bool on = selMode != 0;
    DDataManager::instance()->setCalibrationMode(on);
    showCalibrationView(on, true);
    if (m_currentHidInterface) {
        // No key is chosen yet, so the bitmap is empty; onTheMagneticKeyboardCalibrationPoint()
        // sends one that holds the key.
        const KeyBitmap none;
        const MagneticReports::Frame report =
            selMode == 1 ? MagneticReports::liveTravel(none) : MagneticReports::liveTravelOff();
        queueReport(report.data(), calibrationFailureLine(7).constData());
    }
    triggerSettingPage()->clearLiveTravel();
}

void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    // add() doubles as the range check. A refused position returns before the members change, so
    // an earlier valid choice stays in force.
    KeyBitmap key;
    if (!key.add(keyPointX, keyPointY)) {
        qWarning() << "Calibration: the key position" << keyPointX << keyPointY << "lies outside the key matrix";
        return;
    }
    // X is the row and Y the column, the order in which calibrateKey() gets them later.
    m_calibrationRow = keyPointX;
    m_calibrationColumn = keyPointY;
    if (m_currentHidInterface)
        queueReport(MagneticReports::liveTravel(key).data(), calibrationFailureLine(8).constData());
    triggerSettingPage()->clearLiveTravel();
}

void DDevicePage::onKeyCalibrationStartRuning()
{
    if (!DDataManager::instance()->isCalibrationMode()) {
        onEveryPageBackTip(tr("Please switch to key calibration mode first"));
        return;
    }
    if (m_calibrationRow == -1 || m_calibrationColumn == -1) {
        onEveryPageBackTip(tr("Please select one Key first"));
        return;
    }
    if (!m_currentHidInterface)
        return;
    queueReport(MagneticReports::calibrateKey(m_calibrationRow, m_calibrationColumn).data(),
                calibrationFailureLine(9).constData());
    // Tells only that the report was handed to the queue; the outcome comes later through
    // onTheMagneticKeyboardCalibrationStatusBack().
    onEveryPageBackTip(tr("Operate successful"));
}

void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    switch (keyCalibrationStatus) {
    case p::trigger::CalibrationDone:
        onEveryPageBackTip(tr("The key calibration successful"));
        break;
    case p::trigger::CalibrationRunning:
        onEveryPageBackTip(tr("The key calibration runing"));
        break;
    case p::trigger::CalibrationFailed:
        onEveryPageBackTip(tr("The key calibration failed"));
        break;
    default:
        onEveryPageBackTip(tr("Unknow"));
        break;
    }
}

// Type 0 calibrates all keys, any other type those the user presses. A stop hides the tip and
// restores the drag view at once but leaves the calibration flag set, because the final status or
// the watchdog has yet to end the run.
void DDevicePage::onAllKeysCalibrationMode(int type, int selMode)
{
    const bool start = selMode != 0;
    DDataManager *hub = DDataManager::instance();
    if (start) {
        ui->widget_MoveTip->setText(type == 0 ? QStringLiteral("(") + tr("Please press all keys") + QStringLiteral(")") +
                                                    tr("All keys calibration in progress ...")
                                              : QStringLiteral("(") + tr("Please press keys") + QStringLiteral(")") +
                                                    tr("Keys calibration in progress ..."));
        ui->widget_MoveTip->show();
        onEveryPageBackTip(tr("The key calibration runing"));
        hub->setCalibrationMode(true);
    } else {
        ui->widget_MoveTip->hide();
    }
    showCalibrationView(start, false);
    // Both the first answer of a run and the final answer after a stop come at once; a keyboard that
    // stays silent (or is not there) must not keep the page locked in calibration.
    m_calibrationStopPending = !start;
    // Testing the flag instead of start lets a stop wait for its answer too, while a stop outside
    // calibration mode arms no timer.
    if (hub->isCalibrationMode())
        m_calibrationWatchdog->start();
    if (!m_currentHidInterface)
        return;
    // The two builders take opposite flags: a start passes false to calibrateAll() and true to
    // calibratePressedKeys().
    const MagneticReports::Frame report =
        type == 0 ? MagneticReports::calibrateAll(!start) : MagneticReports::calibratePressedKeys(start);
    queueReport(report.data(), calibrationFailureLine(10).constData());
}

// Rebuilds the list from the link's bit masks, keyed by column with one bit per row: column 4 with
// value 3 marks rows 0 and 1. Without a link the list ends up empty.
void DDevicePage::markCalibratedKeys()
{
    m_calibratedKeys.clear();
    const QMap<int, int> columns = m_currentLink ? m_currentLink->getCalibratedColumns() : QMap<int, int>();
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        for (int row = 0; row < p::kRows; ++row) {
            if (!(it.value() & (1 << row)))
                continue;
            if (keyboardButCustom *key = keyAt(row, it.key()))
                m_calibratedKeys.append(key);
            else
                qWarning() << "Calibration: the keyboard reported a key at" << row << it.key() << "that has no button";
        }
    }
    for (keyboardButCustom *key : qAsConst(m_calibratedKeys))
        key->setSelected(true, true);
}

void DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    DDataManager *hub = DDataManager::instance();
    if (keyCalibrationStatus == p::trigger::CalibrationDone || keyCalibrationStatus == p::trigger::CalibrationRunning)
        markCalibratedKeys();
    // While a stop is pending, a Running report leaves the watchdog armed, since the final answer
    // is still due.
    if (keyCalibrationStatus == p::trigger::CalibrationRunning) {
        // The run goes on at the user's pace: the keyboard answered, so nothing is waited for until a stop.
        if (!m_calibrationStopPending)
            m_calibrationWatchdog->stop();
        return;
    }
    ui->widget_MoveTip->hide();
    // Success unselects every key button, failure just the keys marked by the last report.
    if (keyCalibrationStatus == p::trigger::CalibrationDone) {
        for (keyboardButCustom *key : hub->getKeyButtonList())
            key->setSelected(false, true);
        onEveryPageBackTip(tr("The key calibration successful"));
    } else {
        for (keyboardButCustom *key : qAsConst(m_calibratedKeys))
            key->setSelected(false, true);
        onEveryPageBackTip(tr("The key calibration failed"));
    }
    endCalibrationRun();
}

// Callers unselect the marked keys first, because the list that names them is emptied here.
void DDevicePage::endCalibrationRun()
{
    m_calibrationWatchdog->stop();
    m_calibrationStopPending = false;
    m_calibratedKeys.clear();
    DDataManager::instance()->setCalibrationMode(false);
    showCalibrationView(false, false);
    // Whatever ended the run, the page's run button offers a new start.
    triggerSettingPage()->resetCalibrationButtons();
}

void DDevicePage::onCalibrationAnswerMissing()
{
    qWarning() << "Calibration: the keyboard sent no status within" << CalibrationAnswerMs << "ms; the run is ended";
    abandonCalibration(tr("The key calibration failed"));
}

void DDevicePage::abandonCalibration(const QString &notice)
{
    ui->widget_MoveTip->hide();
    for (keyboardButCustom *key : qAsConst(m_calibratedKeys))
        key->setSelected(false, true);
    onEveryPageBackTip(notice);
    endCalibrationRun();
    // The single-key mode's box goes off with the rest of the calibration state.
    triggerSettingPage()->exitCalibrationMode();
}
