/*
 * Asks for confirmation before a key is turned off. Loading only takes the clicked key from the
 * hub and shows its caption, without reading the stored record. OK writes through the base class's
 * saveRecord, and Cancel just emits a signal for the host.
 */
#include "ui/mainwidget/devicePage/customKeys/dkeydisablepage.h"

#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/keycaption.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace customkeysform;

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : DKeyFunctionSubPage(5, parent)
{
    setObjectName(QStringLiteral("DKeyDisablePage"));
    auto *outer = makeLayout<QVBoxLayout>(this, 9, 3, 3, 3, 3);
    outer->addItem(verticalSpacer());
    m_title = addHeadingPanel(this, outer, "frame_5", "label_3");
    m_keyChar = addKeyCaptionPanel(this, outer, 255);
    addButtonRow(this, outer, 13, QMargins(0, -1, 2, 0), {{&m_ok, "pushButton_OK"}, {&m_cancel, "pushButton_Cancel"}},
                 QSize(120, 30));
    outer->addItem(verticalSpacer());
    // The short saveRecord adds this page's operate type, 5. The key is the one taken at the last
    // load; before that m_keyCode is -1 and the base class refuses to store.
    connect(m_ok, &QPushButton::clicked, this, [this] { saveRecord("1", "1", QByteArray::number(-1)); });
    connect(m_cancel, &QPushButton::clicked, this, &DKeyDisablePage::sigClickedCancel);
    retranslate();
}

void DKeyDisablePage::retranslate()
{
    m_title->setText(tr("Disable"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void DKeyDisablePage::applyTheme()
{
    subpagestyle::applyTitleLabel(m_title);
    subpagestyle::applyKeyCaptionRule(m_keyChar);
    subpagestyle::applyPushButtonRule(m_ok);
    subpagestyle::applyPushButtonRule(m_cancel);
}

void DKeyDisablePage::loadKeyFunction()
{
    takeKeyFromHub();
    m_keyChar->setText(keycaption::leftToRight(m_keyName));
}
