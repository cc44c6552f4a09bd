#include "ui/mainwidget/devicePage/customKeys/dchangekeypage.h"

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

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : DKeyFunctionSubPage(0, parent)
{
    setObjectName(QStringLiteral("DChangeKeyPage"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    auto *outer = makeLayout<QVBoxLayout>(this, 9, 3, 3, 3, 3);
    m_selector = new DPressModeSelector(this);
    outer->addWidget(m_selector);
    outer->addItem(verticalSpacer());
    QFrame *titleFrame = make<QFrame>(this, "frame");
    m_title = make<QLabel>(titleFrame, "label_44");
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setMinimumHeight(30);
    makeLayout<QHBoxLayout>(titleFrame, 0)->addWidget(m_title);
    outer->addWidget(titleFrame);
    QFrame *editFrame = make<QFrame>(this, "frame_6");
    auto *editRow = makeLayout<QHBoxLayout>(editFrame, 9);
    m_edit = make<QLineEdit>(editFrame, "lineEdit_changForKey");
    m_edit->setMinimumSize(250, 30);
    m_edit->setAlignment(Qt::AlignCenter);
    // The target is captured, never typed.
    m_edit->setReadOnly(true);
    editRow->addItem(horizontalSpacer());
    editRow->addWidget(m_edit);
    editRow->addItem(horizontalSpacer());
    outer->addWidget(editFrame);
    outer->addItem(verticalSpacer());

    m_capture = new DKeyCapturePopup(0, m_edit, this);
    connect(m_capture, &DKeyCapturePopup::sigKeyClicked, this, &DChangeKeyPage::onSoftKeyboardClicked_VirtualKB);
    connect(m_capture, &DKeyCapturePopup::sigOpened, this, [this] { emit sigMesgStartOrStopHook(true); });
    connect(m_capture, &DKeyCapturePopup::sigClosed, this, [this] { emit sigMesgStartOrStopHook(false); });
    connect(m_selector, &DPressModeSelector::modeClicked, this, &DChangeKeyPage::onCurIndexChanged_ModeSel);
    retranslate();
}

void DChangeKeyPage::retranslate()
{
    m_capture->retranslate();
    m_title->setText(tr("Remap Key"));
    m_edit->setPlaceholderText(tr("Remap with key?"));
    m_selector->retranslate();
}

void DChangeKeyPage::applyTheme()
{
    subpagestyle::applyTitleLabel(m_title);
    subpagestyle::applyLineEditRule(m_edit);
    m_capture->applyTheme();
    m_selector->applyTheme();
}

void DChangeKeyPage::setPressModeSelectorVisible(bool)
{
    // Heavy-press functions are not offered: the selector stays hidden whatever the host asks.
    m_selector->hide();
    m_pressModeSelectorVisible = false;
}

void DChangeKeyPage::loadKeyFunction()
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

void DChangeKeyPage::onCurIndexChanged_ModeSel(int selIndex)
{
    DPressModeSelector::storeFor(selIndex, &m_xmlProfilePath, &m_profileIndex);
    m_targetKeyCode = -1;
    m_edit->clear();
    keyOperateInfo record;
    if (!readOwnRecord(&record))
        return;
    const QString caption = m_decKeyNameMap.value(KEY_FIELD_NUMBER(record, value));
    m_edit->setMaxLength(qMax(1, caption.size()));
    m_edit->setText(caption);
    m_recordFound = true;
}

void DChangeKeyPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    m_decKeyNameMap = DDataManager::instance()->getDecKeyNameMap();
    const QString caption = m_decKeyNameMap.value(keyDec);
    m_edit->setMaxLength(qMax(1, caption.size()));
    m_edit->setText(caption);
    setTargetKey(keyDec);
}

void DChangeKeyPage::setTargetKey(int keyCode)
{
    if (keyCode == m_targetKeyCode || !m_decKeyNameMap.contains(keyCode))
        return;
    const QString caption = m_decKeyNameMap.value(keyCode);
    m_edit->clear();
    m_edit->setMaxLength(qMax(1, caption.size()));
    m_edit->setText(caption);
    m_targetKeyCode = keyCode;
    saveKeyFunction();
}

void DChangeKeyPage::saveKeyFunction()
{
    if (m_targetKeyCode == -1)
        return;
    saveRecord("1", "1", QByteArray::number(m_targetKeyCode));
    m_targetKeyCode = -1;
}
