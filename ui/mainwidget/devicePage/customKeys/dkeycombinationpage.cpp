#include "ui/mainwidget/devicePage/customKeys/dkeycombinationpage.h"

#include "app/ddatamanager.h"
#include "ui/keyboard/dvirtualkeyboardtool.h"
#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"
#include "ui/mainwidget/devicePage/customKeys/dpressmodeselector.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace customkeysform;

namespace {
constexpr int kFirstModifier = 224;
constexpr int kModifierCount = 8;
constexpr int kMaxModifiers = 2;
const char *const kModifierNames[kModifierCount] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                                    "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DKeyFunctionSubPage(2, parent)
{
    setObjectName(QStringLiteral("DKeyCombinationPage"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    auto *outer = makeLayout<QVBoxLayout>(this, 9, 3, 3, 3, 3);
    m_selector = new DPressModeSelector(this);
    outer->addWidget(m_selector);
    outer->addItem(verticalSpacer());
    QFrame *titleFrame = make<QFrame>(this, "frame");
    m_title = make<QLabel>(titleFrame, "label_5");
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setMinimumHeight(30);
    makeLayout<QHBoxLayout>(titleFrame, 0)->addWidget(m_title);
    outer->addWidget(titleFrame);
    QFrame *editFrame = make<QFrame>(this, "frame_7");
    auto *editRow = makeLayout<QHBoxLayout>(editFrame, 9);
    m_edit = make<QLineEdit>(editFrame, "lineEdit_keyCombination");
    m_edit->setMinimumSize(250, 30);
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setReadOnly(true);
    editRow->addItem(horizontalSpacer());
    editRow->addWidget(m_edit);
    editRow->addItem(horizontalSpacer());
    outer->addWidget(editFrame);
    outer->addItem(verticalSpacer());

    m_capture = new DKeyCapturePopup(1, m_edit, this);
    connect(m_capture, &DKeyCapturePopup::sigKeyClicked, this,
            &DKeyCombinationPage::onSoftKeyboardClicked_VirtualKB);
    connect(m_capture, &DKeyCapturePopup::sigOpened, this, [this] { emit sigMesgStartOrStopHook(true); });
    connect(m_capture, &DKeyCapturePopup::sigClosed, this, [this] { emit sigMesgStartOrStopHook(false); });
    connect(m_selector, &DPressModeSelector::modeClicked, this, &DKeyCombinationPage::onCurIndexChanged_ModeSel);
    retranslate();
}

void DKeyCombinationPage::retranslate()
{
    m_capture->retranslate();
    m_title->setText(tr("Key Combination"));
    m_edit->setPlaceholderText(tr("Enter key?"));
    m_selector->retranslate();
}

void DKeyCombinationPage::applyTheme()
{
    subpagestyle::applyTitleLabel(m_title);
    subpagestyle::applyLineEditRule(m_edit);
    m_capture->applyTheme();
    m_selector->applyTheme();
}

void DKeyCombinationPage::setPressModeSelectorVisible(bool)
{
    m_selector->hide();
    m_pressModeSelectorVisible = false;
}

QStringList DKeyCombinationPage::modifierNames(int mask)
{
    QStringList names;
    for (int bit = 0; bit < kModifierCount; ++bit) {
        if (mask & (1 << bit))
            names << QLatin1String(kModifierNames[bit]);
    }
    return names;
}

void DKeyCombinationPage::loadKeyFunction()
{
    takeKeyFromHub();
    m_decKeyNameMap = DDataManager::instance()->getDecKeyNameMap();
    m_recordFound = false;
    m_selector->select(0);
    onCurIndexChanged_ModeSel(0);
    if (DDataManager::instance()->isMagneticKeyboard() && m_pressModeSelectorVisible) {
        m_selector->show();
        if (!m_recordFound) {
            m_selector->select(1);
            onCurIndexChanged_ModeSel(1);
            if (!m_recordFound) {
                m_selector->select(0);
                onCurIndexChanged_ModeSel(0);
            }
        }
    } else {
        m_selector->hide();
    }
}

void DKeyCombinationPage::onCurIndexChanged_ModeSel(int selIndex)
{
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
    const int mask = parts.value(0).trimmed().toInt() & 0xFF;
    QStringList names = modifierNames(mask);
    if (parts.size() > 1) {
        const int key = parts.at(1).trimmed().toInt();
        if (m_decKeyNameMap.contains(key))
            names << m_decKeyNameMap.value(key);
    }
    showNames(names);
    m_recordFound = true;
}

void DKeyCombinationPage::addKey(int keyCode)
{
    onSoftKeyboardClicked_VirtualKB(keyCode);
}

void DKeyCombinationPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    if (!m_composing) {
        m_keyNameList.clear();
        m_modifierMask = 0;
        m_comboKeyCode = 0;
    }
    m_composing = true;
    const bool modifier = keyDec >= kFirstModifier && keyDec < kFirstModifier + kModifierCount;
    const int bit = modifier ? 1 << (keyDec - kFirstModifier) : 0;
    if (m_keyNameList.isEmpty() && bit == 0) {
        m_capture->keyboard()->clearSelectedKeys();
        return;
    }
    if (bit == 0) {
        m_composing = false;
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
    if (m_keyNameList.size() >= kMaxModifiers) {
        m_capture->keyboard()->markKeySelected(keyDec);
        return;
    }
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
    const QString text = names.join(QLatin1Char('+'));
    m_edit->setMaxLength(qMax(1, text.size()));
    m_edit->setText(text);
}

void DKeyCombinationPage::saveKeyFunction()
{
    if (m_modifierMask == 0 || m_comboKeyCode == 0)
        return;
    saveRecord("1", "1", QByteArray::number(m_modifierMask) + ',' + QByteArray::number(m_comboKeyCode));
    m_modifierMask = 0;
    m_comboKeyCode = 0;
}
