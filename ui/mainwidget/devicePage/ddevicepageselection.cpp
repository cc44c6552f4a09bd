#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/magneticreports.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/ddevicepageform.h"
#include "ui/mainwidget/devicePage/triggerSetting/dtriggersettingpage.h"
#include "ui/widgets/textmovewidget.h"

#include <QRect>
#include <QSet>

// ---- Picking keys on the picture: the rubber-band overlay and the picture's hit tests ---------------------

namespace {
constexpr int kTriggerPage = 4;
constexpr int kLightingPage = 1;
constexpr int kPerKeyLightMode = 10;
constexpr int kTravelTab = 0;
constexpr int kAxialTab = 1;
constexpr int kDeadZoneTab = 4;
} // namespace

bool DDevicePage::isKeySelectionMode() const
{
    return m_currentMainPage == kTriggerPage ||
           (m_currentMainPage == kLightingPage && m_currentLightMode == kPerKeyLightMode);
}

QRect DDevicePage::orderedDragRect(int startX, int startY, int endX, int endY)
{
    // A band without width or height (a right click reports 0, 0, 0, 0) selects nothing.
    if (startX == endX || startY == endY)
        return QRect(QPoint(0, 0), QPoint(0, 0));
    return QRect(QPoint(qMin(startX, endX), qMin(startY, endY)), QPoint(qMax(startX, endX), qMax(startY, endY)));
}

void DDevicePage::onDragArea_SelectKeys(int startX, int startY, int endX, int endY)
{
    if (!isKeySelectionMode() || !m_hidDeviceJoinFrame)
        return;
    // A click off the keys, not a drag: the selection stays.
    if (startX == endX && startY == endY && startX != 0 && startY != 0)
        return;
    const QRect area = orderedDragRect(startX, startY, endX, endY);
    m_hidDeviceJoinFrame->selectKeysInArea(area.left(), area.top(), area.right(), area.bottom());
}

void DDevicePage::onDragShowAreaMouseMovePoint(int moveX, int moveY)
{
    if (isKeySelectionMode() && m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->hoverKeyAt(moveX, moveY, m_currentMainPage);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool isMousePress)
{
    if (isKeySelectionMode() && m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->pressOrReleaseOnKey(isMousePress);
}

void DDevicePage::onDragAreaMoveOneKey(bool isSelectedOneKey)
{
    if (m_dragShowArea)
        m_dragShowArea->setMoveOneKey(isSelectedOneKey);
}

void DDevicePage::showMixedSwitchTypes()
{
    if (DDataManager::instance()->isSupportAxialType() != 1 || !m_hidDeviceJoinFrame)
        return;
    QSet<int> types;
    for (keyboardButCustom *key : m_hidDeviceJoinFrame->getSelectedKeys())
        types.insert(key->getAxialType());
    if (types.size() < 2) {
        ui->widget_MoveTip->hide();
    } else if (ui->widget_MoveTip->isHidden()) {
        ui->widget_MoveTip->setText(QStringLiteral("(") + tr("Into mix axial modle") + QStringLiteral(")"));
        ui->widget_MoveTip->show();
    }
}

void DDevicePage::showSelectionOnTriggerTab(int tab)
{
    if (m_currentMainPage != kTriggerPage || !m_hidDeviceJoinFrame)
        return;
    const QList<keyboardButCustom *> selected = m_hidDeviceJoinFrame->getSelectedKeys();
    if (tab == kTravelTab)
        showMixedSwitchTypes();
    if (tab == kAxialTab)
        showSwitchTypeKnowledge();
    if (selected.size() == 1)
        showKeyOnTriggerTab(selected.first());
}

axisTriggerKeyData DDevicePage::triggerRecordOf(const keyboardButCustom *key)
{
    return {key->getKeyCode(),       key->getKeyPointX(),   key->getKeyPointY(),  key->getTravelKind(),
            key->getTriggerTravel(), key->getReleaseTravel(), key->getQuickPress(), key->getQuickRelease()};
}

void DDevicePage::showKeyOnTriggerTab(keyboardButCustom *key)
{
    if (m_currentMainPage != kTriggerPage || !key)
        return;
    m_shownKey = key;
    DTriggerSettingPage *page = triggerSettingPage();
    if (m_triggerFunctionIndex == kTravelTab) {
        if (key->isTravelKnown())
            page->showKeyTravel(triggerRecordOf(key));
        else
            page->showTravelUnknown(m_held.isNotOwn(cellOf(key)));
    } else if (m_triggerFunctionIndex == kDeadZoneTab) {
        if (key->isDeadZoneKnown())
            page->setDeadZoneValues(key->getDeadZoneTop(), key->getDeadZoneBottom());
        else
            page->showDeadZonesUnknown();
    } else if (m_triggerFunctionIndex == kAxialTab) {
        showSwitchTypeKnowledge();
    }
}

void DDevicePage::showSwitchTypeKnowledge()
{
    if (m_currentMainPage != kTriggerPage || m_triggerFunctionIndex != kAxialTab || !m_triggerSettingPage)
        return;
    // Until the keyboard told its table, a key's type is known only where the user chose one.
    const bool shown = m_shownKey && m_shownKey->isDragSelected();
    m_triggerSettingPage->showSwitchTypeKnown(m_held.isKnown(DHeldKeyChanges::SwitchTypes) ||
                                              (shown && m_shownKey->getAxialType() >= 0));
}

void DDevicePage::showShownKeyAgain()
{
    if (m_shownKey && m_shownKey->isDragSelected())
        showKeyOnTriggerTab(m_shownKey);
}

// A change of the selection: on the travel tab it names mixed switch types, while tracking it moves the
// keyboard's live travel reports to the selected keys, and a click on one key there asks for that key's values.
void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    Q_UNUSED(selectedStatus)
    // A key clicked shows at once what the page knows of it; the keyboard is asked for its values too.
    if (operateType == 1)
        showKeyOnTriggerTab(indexX > -1 && indexY > -1 ? keyAt(indexX, indexY) : nullptr);
    if (m_currentMainPage == kTriggerPage && m_triggerFunctionIndex == kDeadZoneTab)
        return;
    // Only the travel tab shows a clicked key's trigger values: a click on another page (the custom
    // lighting's key picking) asks the keyboard nothing.
    const bool showsTriggerValues = m_currentMainPage == kTriggerPage && m_triggerFunctionIndex == kTravelTab;
    if (showsTriggerValues)
        showMixedSwitchTypes();
    if (m_currentMainPage == kTriggerPage && m_isTrackingOn) {
        if (m_currentHidInterface)
            queueReport(MagneticReports::liveTravel(selectedKeysBitmap()).data(),
                        "USB serial port [Write Sensitivity-data] Failed ... 1");
        triggerSettingPage()->clearLiveTravel();
    }
    if (operateType == 1 && showsTriggerValues)
        DDataManager::instance()->queryDynamicDisplaySensitivityNum(1, indexX, indexY);
}
