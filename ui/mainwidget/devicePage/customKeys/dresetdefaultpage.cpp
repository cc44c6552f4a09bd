#include "ui/mainwidget/devicePage/customKeys/dresetdefaultpage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/dpressmodeselector.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

using namespace customkeysform;

namespace {
constexpr int kResetType = 10;
constexpr int kMacroType = 1;
} // namespace

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : DKeyFunctionSubPage(kResetType, parent)
{
    setObjectName(QStringLiteral("DResetDefaultPage"));
    auto *outer = makeLayout<QVBoxLayout>(this, 6, 3, 3, 3, 3);
    m_selector = new DPressModeSelector(this);
    outer->addWidget(m_selector);
    outer->addItem(verticalSpacer());
    QFrame *titleFrame = makePanel(this, "frame_5");
    m_title = make<QLabel>(titleFrame, "label_3");
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setMinimumHeight(30);
    makeLayout<QVBoxLayout>(titleFrame, 9)->addWidget(m_title);
    outer->addWidget(titleFrame);
    QFrame *keyFrame = makePanel(this, "frame_12");
    m_keyChar = make<QLabel>(keyFrame, "label_KeyChar");
    m_keyChar->setAlignment(Qt::AlignCenter);
    m_keyChar->setMinimumHeight(30);
    m_keyChar->setMaximumSize(180, 30);
    makeLayout<QHBoxLayout>(keyFrame, 6)->addWidget(m_keyChar);
    outer->addWidget(keyFrame);
    QFrame *buttons = makePanel(this, "frame");
    auto *row = makeLayout<QHBoxLayout>(buttons, 15, 0, 9, 0, 0);
    m_ok = make<QPushButton>(buttons, "pushButton_OK");
    m_ok->setFixedSize(180, 30);
    m_cancel = make<QPushButton>(buttons, "pushButton_Cancel");
    m_cancel->setFixedSize(75, 30);
    m_cancel->hide();
    row->addItem(horizontalSpacer());
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    row->addItem(horizontalSpacer());
    outer->addWidget(buttons);
    outer->addItem(verticalSpacer());
    connect(m_ok, &QPushButton::clicked, this, &DResetDefaultPage::on_pushButton_OK_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &DResetDefaultPage::sigClickedCancel);
    connect(m_selector, &DPressModeSelector::modeClicked, this, &DResetDefaultPage::onCurIndexChanged_ModeSel);
    retranslate();
}

void DResetDefaultPage::retranslate()
{
    m_title->setText(tr("Default"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
    m_selector->retranslate();
}

void DResetDefaultPage::applyTheme()
{
    subpagestyle::applyTitleLabel(m_title);
    subpagestyle::applyKeyCaptionRule(m_keyChar);
    subpagestyle::applyPushButtonRule(m_ok);
    m_selector->applyTheme();
}

void DResetDefaultPage::setPressModeSelectorVisible(bool)
{
    m_selector->hide();
    m_pressModeSelectorVisible = false;
}

void DResetDefaultPage::clearKey()
{
    m_keyCode = -1;
    m_keyName = QStringLiteral("NULL");
    m_keyChar->setText(m_keyName);
}

void DResetDefaultPage::loadKeyFunction()
{
    takeKeyFromHub();
    if (m_keyCode == -1)
        m_keyName = QStringLiteral("NULL");
    m_keyChar->setText(m_keyName);
    m_selector->setVisible(DDataManager::instance()->isMagneticKeyboard() && m_pressModeSelectorVisible);
    m_selector->select(0);
    onCurIndexChanged_ModeSel(0);
}

void DResetDefaultPage::onCurIndexChanged_ModeSel(int selIndex)
{
    DPressModeSelector::storeFor(selIndex, &m_xmlProfilePath, &m_profileIndex);
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    if (m_keyCode == -1) {
        emit sigCustomKeyInfoSaveFailed(kResetType, NoKey);
        return;
    }
    const DKeyFunctionStore profile = store();
    keyOperateInfo record;
    bool stored = true;
    if (profile.read(m_keyCode, &record)) {
        if (KEY_FIELD_NUMBER(record, type) == kMacroType) {
            const QByteArray value(record.value, static_cast<int>(qstrnlen(record.value, sizeof(record.value))));
            if (profile.countValue(kMacroType, value) == 1) {
                const QByteArray macro = QByteArray::number(value.toInt());
                const QByteArray profileText = QByteArray::number(m_profileIndex);
                CTovrelXML_DeleteProFileBindMacroNode(m_xmlProfilePath.constData(), profileText.constData(),
                                                      macro.constData(), ("Macro" + macro).constData());
            }
        }
        stored = profile.remove(m_keyCode, m_keyName.toUtf8());
    }
    emit sigShoudUpdateKeyboard(m_keyCode);
    if (stored)
        emit sigCustomKeyInfoSaveSuccessful();
    else
        reportStoreFailure();
}
