/*
 * Keeps the custom light colours in step between the key buttons on the picture, the profile's
 * store and the table written to the keyboard. A colour picked on the page goes onto the selected
 * keys, from them into the store and only then to the keyboard; picking another scheme runs from
 * the store to the keys and then to the keyboard. Light changes reported through the two HidSend
 * handlers reload the lighting page and decide whether keys can be selected. The mode and the slot
 * last chosen are remembered in members between these calls.
 */
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "app/ddatamanager.h"
#include "device/ddevicekeyboardlink.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/dragshowarea.h"
#include "ui/keyboard/hiddevicejoinframe.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/keyselectframe.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"

#include <QtDebug>
#include <cstring>
#include <list>

namespace p = tovrel::protocol;

namespace {
constexpr int kTriggerPage = 4;
constexpr int kKeyAssignmentPage = 0;

// Cuts text that is too long and leaves a null at the end: a field of 8 bytes takes 7 of a 10-byte
// text. The size must be at least 1, since size - 1 wraps round at 0.
void copyText(char *field, std::size_t size, const QByteArray &text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.constData(), qMin(size - 1, static_cast<std::size_t>(text.size())));
}

// Takes a ledType, not the light index of the page; both callers pass the ledType.
bool isInteractiveEffect(int effect)
{
    return effect == 6 || effect == 7 || effect == 8 || effect == 11 || effect == 12 || effect == 16;
}

// Both colours are set because saveCustomLightColours reads the custom one back: a key given only
// the shown colour would be stored with its old one.
void paintKey(keyboardButCustom *key, const QColor &color)
{
    key->setLightColor(color);
    key->setCustomLightColor(color);
}
} // namespace

void DDevicePage::setupCustomLightSelection(bool enabled)
{
    if (m_dragShowArea)
        m_dragShowArea->setDragEnabled(enabled);
    if (keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame())
        keys->setKeysSelectable(enabled);
}

// Stores what the key buttons hold, so the keys must be painted before the call. False means the
// store refused a step; having nothing to store counts as success.
bool DDevicePage::saveCustomLightColours(int schemeIndex)
{
    if (schemeIndex < 0 || m_xmlProfilePath.isEmpty())
        return true; // no scheme chosen: nothing to store under
    const QByteArray scheme = QByteArray::number(schemeIndex);
    const QByteArray profile = QByteArray::number(m_profileInUse->profile());
    const char *path = m_xmlProfilePath.constData();
    // The old entries go first because black keys are skipped below: a key turned black since the
    // last save would otherwise keep its former colour in the store.
    if (!CTovrelXML_ClearProFileCustomLightNode(path, profile.constData(), scheme.constData()))
        return false;
    for (int row = 0; row < p::kRows; ++row) {
        for (int column = 0; column < p::kColumns; ++column) {
            keyboardButCustom *key = keyAt(row, column);
            if (!key)
                continue;
            const QColor color = key->getCustomLightColor();
            // Black is stored by leaving the key out; loading paints the whole picture black
            // before it applies the entries, so the key comes back as 0, 0, 0. A colour of 1, 0, 0
            // is stored.
            if (color.red() == 0 && color.green() == 0 && color.blue() == 0)
                continue;
            customLightItemData item{};
            copyText(item.keyCode, sizeof item.keyCode, QByteArray::number(key->getKeyCode()));
            copyText(item.codeName, sizeof item.codeName, key->getKeyChar().toLatin1());
            // X carries the row and Y the column: loading hands them to keyAt in that order, and
            // finds the key by them alone.
            item.indexX = key->getKeyPointX();
            item.indexY = key->getKeyPointY();
            item.colorR = color.red();
            item.colorG = color.green();
            item.colorB = color.blue();
            item.transparentNum = 128;
            if (!CTovrelXML_AddProFileCustomLightDataInfo(path, profile.constData(), scheme.constData(), item))
                return false;
        }
    }
    return true;
}

void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu)
{
    // m_currentLightMode still holds the mode being left, so this test has to come before the
    // assignment below. Staying in the custom effect leaves the selected keys alone.
    if (m_currentLightMode == p::light::CustomEffect && lightIndex != p::light::CustomEffect && m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->selectKeysInArea(0, 0, 0, 0);
    customKeysPage()->setInteractLightHook(isInteractiveEffect(colorInfoDataStu.ledType));
    setupCustomLightSelection(lightIndex == p::light::CustomEffect);
    m_currentLightMode = lightIndex;
    m_streamStoppedBySilence = false;
    m_lightDealMain->setKeyLightConfig(colorInfoDataStu);
    // Only these two effects are streamed to the keyboard by the engine; with any other the
    // keyboard runs its own effect.
    m_lightDealMain->setLightSynchronousMode(colorInfoDataStu.ledType == p::light::CustomEffect ||
                                             colorInfoDataStu.ledType == p::light::MusicEffect);
}

void DDevicePage::onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightConfigChangedFrom)
    if (!m_hidDeviceJoinFrame)
        return;
    // Components are held to 0..255, as QColor is invalid outside it: 300 becomes 255 and -5
    // becomes 0.
    const QColor color(qBound(0, colorInfoDataStu.colorR1, 255), qBound(0, colorInfoDataStu.colorG1, 255),
                       qBound(0, colorInfoDataStu.colorB1, 255), 255);
    for (keyboardButCustom *key : m_hidDeviceJoinFrame->getSelectedKeys())
        paintKey(key, color);
    // The scheme selected in the page's list; none selected stores nothing. The keyboard gets only colours
    // the scheme keeps, so that both agree at the next start.
    const int scheme = lightsConfigPage()->getSelectedCustomLightIndex();
    if (!saveCustomLightColours(scheme)) {
        // The keys already wear the refused colour, so the first callback repaints them from the
        // store; the return keeps that colour from the keyboard.
        DStoreSaveFailure::report(QStringLiteral("Custom light: the colours of scheme %1").arg(scheme),
                                  [this, scheme] { showStoredCustomLightColours(QString::number(scheme)); },
                                  [this](const QString &text) { onEveryPageBackTip(text); });
        return;
    }
    // The slot is the one kept by onCustomLightItemHaveChanged, while the scheme index above only
    // names the entry in the store.
    m_lightDealMain->writeCustomLedTable(1, m_customLightSlot);
    lightsConfigPage()->resendCustomLightColours();
}

// A scheme without entries leaves the whole picture black.
void DDevicePage::showStoredCustomLightColours(const QString &schemeIndex)
{
    for (int row = 0; row < p::kRows; ++row) {
        for (int column = 0; column < p::kColumns; ++column) {
            if (keyboardButCustom *key = keyAt(row, column))
                paintKey(key, QColor(0, 0, 0, 255));
        }
    }
    std::list<customLightItemData> items;
    CTovrelXML_ProFileCustomLightInfoSelectAll(m_xmlProfilePath.constData(), QByteArray::number(m_profileInUse->profile()).constData(),
                                               schemeIndex.toUtf8().constData(), &items);
    for (const customLightItemData &item : items) {
        keyboardButCustom *key = keyAt(item.indexX, item.indexY);
        // A stored place without a key on this picture is passed over, and the rest of the scheme
        // still loads.
        if (!key) {
            qWarning() << "Custom light: a stored key at" << item.indexX << item.indexY << "has no place on the keyboard";
            continue;
        }
        paintKey(key, QColor(qBound(0, item.colorR, 255), qBound(0, item.colorG, 255), qBound(0, item.colorB, 255), 255));
    }
}

void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightName)
    showStoredCustomLightColours(strCustomLightIndex);
    // Kept for later colour changes, which bring no slot of their own.
    m_customLightSlot = flagIndex;
    m_lightDealMain->writeCustomLedTable(0, flagIndex);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    if (isFromAnotherKeyboard())
        return; // another attached keyboard's lights are not on this page
    lightsConfigPage()->reloadAfterDeviceLightChange(hidType, ledType);
    // Only type 0 touches the selection and the interactive hook; other types just reload the
    // lighting page. The trigger page keeps its selected keys.
    if (hidType == 0) {
        if (m_currentMainPage != kTriggerPage) {
            if (m_hidDeviceJoinFrame)
                m_hidDeviceJoinFrame->selectKeysInArea(0, 0, 0, 0);
            setupCustomLightSelection(false);
        }
        customKeysPage()->setInteractLightHook(isInteractiveEffect(ledType));
    }
    // Selecting may just have been switched off above, but the assignment page needs it. Dragging
    // stays as it was left.
    if (m_currentMainPage == kKeyAssignmentPage) {
        if (keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame())
            keys->setKeysSelectable(true);
    }
}

// Unlike the handler above, this one turns selecting and dragging on, whatever the hidType, so
// that keys can be picked for colouring. The trigger page is again left as it is.
void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    if (isFromAnotherKeyboard())
        return;
    if (m_currentMainPage != kTriggerPage) {
        if (m_hidDeviceJoinFrame)
            m_hidDeviceJoinFrame->selectKeysInArea(0, 0, 0, 0);
        setupCustomLightSelection(true);
    }
    lightsConfigPage()->reloadAfterDeviceCustomLightChange(hidType, ledType, usingCustomIndex);
}
