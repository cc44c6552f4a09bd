/*
 * Builds the form shared by pages whose keys are captured and picks the press mode such a page
 * opens with. On-screen clicks travel from the pop-up's sigKeyClicked to the derived page's slot,
 * while its opening and closing become sigMesgStartOrStopHook(true) and (false). Loading takes the
 * clicked key from the hub, then lets the derived onCurIndexChanged_ModeSel read one store; that
 * slot answers through m_recordFound.
 */
#include "ui/mainwidget/devicePage/customKeys/dkeycapturesubpage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"
#include "ui/mainwidget/devicePage/customKeys/dpressmodeselector.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace customkeysform;

DKeyCaptureSubPage::DKeyCaptureSubPage(int operateType, int inputMode, const FormNames &names, QWidget *parent)
    : DKeyFunctionSubPage(operateType, parent)
{
    setObjectName(QLatin1String(names.page));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    auto *outer = makeLayout<QVBoxLayout>(this, 9, 3, 3, 3, 3);
    m_selector = new DPressModeSelector(this);
    outer->addWidget(m_selector);
    outer->addItem(verticalSpacer());
    QFrame *titleFrame = make<QFrame>(this, "frame");
    m_title = make<QLabel>(titleFrame, names.title);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setMinimumHeight(30);
    makeLayout<QHBoxLayout>(titleFrame, 0)->addWidget(m_title);
    outer->addWidget(titleFrame);
    QFrame *editFrame = make<QFrame>(this, names.editFrame);
    auto *editRow = makeLayout<QHBoxLayout>(editFrame, 9);
    m_edit = make<QLineEdit>(editFrame, names.edit);
    m_edit->setMinimumSize(250, 30);
    m_edit->setAlignment(Qt::AlignCenter);
    // Keys are captured, never typed.
    m_edit->setReadOnly(true);
    editRow->addItem(horizontalSpacer());
    editRow->addWidget(m_edit);
    editRow->addItem(horizontalSpacer());
    outer->addWidget(editFrame);
    outer->addItem(verticalSpacer());

    m_capture = new DKeyCapturePopup(inputMode, m_edit, this);
    // The slots for clicked keys and press modes are pure virtual here, but the connection
    // dispatches when the signal fires, so the derived overrides are reached.
    connect(m_capture, &DKeyCapturePopup::sigKeyClicked, this, &DKeyCaptureSubPage::onSoftKeyboardClicked_VirtualKB);
    connect(m_capture, &DKeyCapturePopup::sigOpened, this, [this] { emit sigMesgStartOrStopHook(true); });
    connect(m_capture, &DKeyCapturePopup::sigClosed, this, [this] { emit sigMesgStartOrStopHook(false); });
    connect(m_selector, &DPressModeSelector::modeClicked, this, &DKeyCaptureSubPage::onCurIndexChanged_ModeSel);
}

void DKeyCaptureSubPage::retranslateCommon(const QString &title, const QString &placeholder)
{
    m_capture->retranslate();
    m_title->setText(title);
    m_edit->setPlaceholderText(placeholder);
    m_selector->retranslate();
}

void DKeyCaptureSubPage::applyTheme()
{
    subpagestyle::applyTitleLabel(m_title);
    subpagestyle::applyLineEditRule(m_edit);
    m_capture->applyTheme();
    m_selector->applyTheme();
}

void DKeyCaptureSubPage::setPressModeSelectorVisible(bool)
{
    // Clearing the flag as well as hiding matters: loadKeyFunction() would otherwise show the
    // selector again on a magnetic keyboard.
    m_selector->hide();
    m_pressModeSelectorVisible = false;
}

void DKeyCaptureSubPage::showText(const QString &text)
{
    // The limit has to be raised before the text is set, as QLineEdit cuts text to it: with the
    // limit 6 left by "L_CTRL", "L_CTRL+A" would lose its last two characters. Empty text still
    // leaves a limit of 1.
    m_edit->setMaxLength(qMax(1, text.size()));
    m_edit->setText(text);
}

void DKeyCaptureSubPage::loadKeyFunction()
{
    takeKeyFromHub();
    // Needed before the mode slot runs, which may look up key names in it.
    m_decKeyNameMap = DDataManager::instance()->getDecKeyNameMap();
    m_recordFound = false;
    m_selector->select(0);
    onCurIndexChanged_ModeSel(0);
    if (!DDataManager::instance()->isMagneticKeyboard() || !m_pressModeSelectorVisible) {
        m_selector->hide();
        return;
    }
    // A key without a light-press function shows its heavy-press one, if it has one.
    m_selector->show();
    if (m_recordFound)
        return;
    m_selector->select(1);
    onCurIndexChanged_ModeSel(1);
    // Neither store has a record, so the page goes back to mode 0 and a new function is saved
    // there, not in the heavy-press store.
    if (!m_recordFound) {
        m_selector->select(0);
        onCurIndexChanged_ModeSel(0);
    }
}
