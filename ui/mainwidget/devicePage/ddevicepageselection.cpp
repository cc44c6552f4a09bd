#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"

#include <QRect>

// ---- Picking keys on the picture: the rubber-band overlay and the picture's hit tests ---------------------

namespace {
constexpr int kTriggerPage = 4;
constexpr int kLightingPage = 1;
constexpr int kPerKeyLightMode = 10;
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

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    Q_UNUSED(selectedStatus)
    // A click on one key asks the keyboard for that key's trigger values; the answer reaches the pages
    // through the data hub. The selection itself stays with the picture (getSelectedKeys).
    if (operateType == 1)
        DDataManager::instance()->queryDynamicDisplaySensitivityNum(1, indexX, indexY);
}
