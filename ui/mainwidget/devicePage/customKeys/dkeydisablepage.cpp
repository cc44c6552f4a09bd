#include "ui/mainwidget/devicePage/customKeys/dkeydisablepage.h"

#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"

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
    m_keyChar->setMaximumSize(255, 30);
    makeLayout<QHBoxLayout>(keyFrame, 6)->addWidget(m_keyChar);
    outer->addWidget(keyFrame);
    QFrame *buttons = makePanel(this, "frame");
    auto *row = makeLayout<QHBoxLayout>(buttons, 13, 0, -1, 2, 0);
    m_ok = make<QPushButton>(buttons, "pushButton_OK");
    m_cancel = make<QPushButton>(buttons, "pushButton_Cancel");
    for (QPushButton *button : {m_ok, m_cancel})
        button->setFixedSize(120, 30);
    row->addItem(horizontalSpacer());
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    row->addItem(horizontalSpacer());
    outer->addWidget(buttons);
    outer->addItem(verticalSpacer());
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
    m_keyChar->setText(m_keyName);
}
