/*
 * Turns a stream of key codes into one combination. Captured keys enter through addKey() and
 * on-screen clicks through the base class's connection; both end in
 * onSoftKeyboardClicked_VirtualKB. Modifiers gather in m_modifierMask and m_keyNameList while
 * m_composing is set, and the first other key after them closes the combination and saves it.
 * Changing the mode drops a half-built combination and shows the stored one instead.
 */
#include "ui/mainwidget/devicePage/customKeys/dkeycombinationpage.h"

#include "ui/keyboard/dvirtualkeyboardtool.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"
#include "ui/mainwidget/devicePage/customKeys/dpressmodeselector.h"

#include <QLineEdit>

namespace {
constexpr int kFirstModifier = 224;
constexpr int kModifierCount = 8;
constexpr int kMaxModifiers = 2;
const char *const kModifierNames[kModifierCount] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                                    "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DKeyCaptureSubPage(2, 1, {"DKeyCombinationPage", "label_5", "frame_7", "lineEdit_keyCombination"}, parent)
{
    retranslate();
}

void DKeyCombinationPage::retranslate()
{
    retranslateCommon(tr("Key Combination"), tr("Enter key?"));
}

QStringList DKeyCombinationPage::modifierNames(int mask)
{
    QStringList names;
    // Mask 5 has bits 0 and 2 set and gives L_CTRL and L_ALT.
    for (int bit = 0; bit < kModifierCount; ++bit) {
        if (mask & (1 << bit))
            names << QLatin1String(kModifierNames[bit]);
    }
    return names;
}

void DKeyCombinationPage::onCurIndexChanged_ModeSel(int selIndex)
{
    // Redirects the inherited path and profile, so the read below and later saves use the store of
    // the same press mode.
    DPressModeSelector::storeFor(selIndex, &m_xmlProfilePath, &m_profileIndex);
    m_edit->clear();
    m_keyNameList.clear();
    m_modifierMask = 0;
    m_comboKeyCode = 0;
    keyOperateInfo record;
    if (!readOwnRecord(&record))
        return;
    // A value written elsewhere may lack the comma or carry bits past the eight modifiers.
    const QStringList parts = KEY_FIELD_TEXT(record, value).split(QLatin1Char(','));
    // The value "5,4" gives mask 5 and key 4; a mask of 261 is cut to 5. Empty text gives mask 0
    // and no key.
    const int mask = parts.value(0).trimmed().toInt() & 0xFF;
    QStringList names = modifierNames(mask);
    if (parts.size() > 1) {
        const int key = parts.at(1).trimmed().toInt();
        if (m_decKeyNameMap.contains(key))
            names << m_decKeyNameMap.value(key);
    }
    // The names are shown but not put in m_keyNameList, so the next key starts a new combination
    // instead of extending the stored one.
    showNames(names);
    m_recordFound = true;
}

void DKeyCombinationPage::addKey(int keyCode)
{
    onSoftKeyboardClicked_VirtualKB(keyCode);
}

void DKeyCombinationPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    // The previous combination is finished: its names stay in the edit until this point, but the
    // new one starts from nothing.
    if (!m_composing) {
        m_keyNameList.clear();
        m_modifierMask = 0;
        m_comboKeyCode = 0;
    }
    m_composing = true;
    const bool modifier = keyDec >= kFirstModifier && keyDec < kFirstModifier + kModifierCount;
    const int bit = modifier ? 1 << (keyDec - kFirstModifier) : 0;
    // A main key without a modifier before it is ignored. The composition stays open, still empty,
    // and waits for a modifier.
    if (m_keyNameList.isEmpty() && bit == 0) {
        m_capture->keyboard()->clearSelectedKeys();
        return;
    }
    if (bit == 0) {
        m_composing = false;
        // A key without a known name ends the composition without storing anything; the next key
        // starts afresh.
        if (m_decKeyNameMap.contains(keyDec)) {
            m_comboKeyCode = keyDec;
            appendKeyName(m_decKeyNameMap.value(keyDec));
            m_keyNameList.clear();
            m_capture->keyboard()->clearSelectedKeys();
            saveKeyFunction();
        } else if (m_keyNameList.size() >= kMaxModifiers) {
            m_capture->keyboard()->markKeySelected(keyDec);
        }
        return;
    }
    // With two modifiers held, another modifier click changes neither the mask nor the names.
    if (m_keyNameList.size() >= kMaxModifiers) {
        m_capture->keyboard()->markKeySelected(keyDec);
        return;
    }
    // Codes 224 and 226 give 1 | 4 = 5; a following main key 4 is then stored as "5,4". Clicking
    // the same modifier twice leaves the mask as it was.
    m_modifierMask |= bit;
    appendKeyName(QLatin1String(kModifierNames[keyDec - kFirstModifier]));
}

void DKeyCombinationPage::appendKeyName(const QString &name)
{
    if (m_keyNameList.contains(name))
        return;
    m_keyNameList << name;
    showNames(m_keyNameList);
}

void DKeyCombinationPage::showNames(const QStringList &names)
{
    showText(names.join(QLatin1Char('+')));
}

void DKeyCombinationPage::saveKeyFunction()
{
    if (m_modifierMask == 0 || m_comboKeyCode == 0)
        return;
    saveRecord("1", "1", QByteArray::number(m_modifierMask) + ',' + QByteArray::number(m_comboKeyCode));
    m_modifierMask = 0;
    m_comboKeyCode = 0;
}
