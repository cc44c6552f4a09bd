/*
 * Removes the stored record of the current key and reports the outcome through signals. A load
 * takes the key from the hub, shows its caption and settles on mode 0, which fixes the profile
 * path and index; a mode click replaces them. OK then works on that key and profile, so a load has
 * to come before it. A key code of -1 stands for no key throughout.
 */
#include "ui/mainwidget/devicePage/customKeys/dresetdefaultpage.h"

#include "app/ddatamanager.h"
#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/dpressmodeselector.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/keycaption.h"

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
    m_title = addHeadingPanel(this, outer, "frame_5", "label_3");
    m_keyChar = addKeyCaptionPanel(this, outer, 180);
    addButtonRow(this, outer, 15, QMargins(0, 9, 0, 0), {{&m_ok, "pushButton_OK"}, {&m_cancel, "pushButton_Cancel"}},
                 QSize(180, 30));
    m_cancel->setFixedSize(75, 30);
    m_cancel->hide();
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

// Both argument values hide the selector. The cleared flag matters as much as hide(), because
// loadKeyFunction() would otherwise show the selector again on a magnetic keyboard.
void DResetDefaultPage::setPressModeSelectorVisible(bool)
{
    m_selector->hide();
    m_pressModeSelectorVisible = false;
}

void DResetDefaultPage::clearKey()
{
    m_keyCode = -1;
    m_keyName = QStringLiteral("NULL");
    m_keyChar->setText(keycaption::leftToRight(m_keyName));
}

void DResetDefaultPage::loadKeyFunction()
{
    takeKeyFromHub();
    if (m_keyCode == -1)
        m_keyName = QStringLiteral("NULL");
    m_keyChar->setText(keycaption::leftToRight(m_keyName));
    m_selector->setVisible(DDataManager::instance()->isMagneticKeyboard() && m_pressModeSelectorVisible);
    m_selector->select(0);
    // select() emits no modeClicked, so the path and index are refreshed by hand; without this
    // call they could still belong to the mode clicked for the previous key.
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
    // A key with no record already has its default, so a failed read skips the removal and still
    // ends in the success signals.
    bool stored = true;
    if (profile.read(m_keyCode, &record)) {
        if (KEY_FIELD_NUMBER(record, type) == kMacroType) {
            // The length is bounded by the field's size, so a value that fills the whole field
            // without a terminator is not read past its end.
            const QByteArray value(record.value, static_cast<int>(qstrnlen(record.value, sizeof(record.value))));
            // Counted while this key's own record still stands, so 1 means no other key uses the
            // macro. With value "7" on two keys the count is 2 and the macro stays; on this key
            // alone, node "Macro7" goes. Counting after remove() would shift the result by one.
            if (profile.countValue(kMacroType, value) == 1) {
                const QByteArray macro = QByteArray::number(value.toInt());
                const QByteArray profileText = QByteArray::number(m_profileIndex);
                CTovrelXML_DeleteProFileBindMacroNode(m_xmlProfilePath.constData(), profileText.constData(),
                                                      macro.constData(), ("Macro" + macro).constData());
            }
        }
        stored = profile.remove(m_keyCode, m_keyName.toUtf8());
    }
    if (!stored) {
        reportStoreFailure();
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
}
