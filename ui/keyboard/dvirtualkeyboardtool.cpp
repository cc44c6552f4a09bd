/*
 * Wraps the on-screen keyboard in a titled panel and passes its clicks on as bare key codes. The
 * panel creates and loads the keyboard page itself, and the selection calls go straight through to
 * that page, which holds the state.
 */
#include "dvirtualkeyboardtool.h"

#include "app/ddatamanager.h"
#include "dsoftkeyboardpage.h"
#include "ui_dvirtualkeyboardtool.h"

// The page is loaded within this constructor, so its already-loaded signal has gone out before a
// caller can connect to it.
DVirtualKeyboardTool::DVirtualKeyboardTool(int inputMode, QWidget *parent, DSoftKeyboardPage::TablePublishing tables)
    : QWidget(parent)
    , ui(new Ui::DVirtualKeyboardTool)
{
    ui->setupUi(this);
    ui->label->setText(tr("Virtual Keyboard"));
    m_page = new DSoftKeyboardPage(ui->frame_SoftKeyboard);
    m_page->setInputMode(inputMode);
    connect(m_page, SIGNAL(sigSoftKeyboardClicked(int, QString)), this,
            SLOT(onSoftKeyboardClicked(int, QString)));
    // The hub answers the US layout whatever the model.
    m_page->loadKeyboardInfo(QStringLiteral("TK104"), tables);
    ui->frame_SoftKeyboard->layout()->addWidget(m_page);
}

DVirtualKeyboardTool::~DVirtualKeyboardTool()
{
    delete ui;
}

void DVirtualKeyboardTool::retranslatePage()
{
    // This writes the form's own texts, so the title has to be set after it.
    ui->retranslateUi(this);
    ui->label->setText(tr("Virtual Keyboard"));
}

void DVirtualKeyboardTool::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    ui->frame_255->setStyleSheet(QString("\t\t\t\tQFrame#frame_255\t\t\t\t{\t\t\t\t\tborder: none; "
                                         "\t\t\t\t\tborder-bottom: 2px solid rgb(%1);"
                                         "\t\t\t\t}\t\t")
                                     .arg(theme.DeviceBorderColor));
    ui->label->setStyleSheet(QString("\t\t\t\tQLabel#label\t\t\t\t{\t\t\t\t\tcolor: rgb(%1);\t\t\t\t}\t\t")
                                 .arg(theme.TextCheckedColor));
    // A copy: the fixed size set on it does not alter the theme's font.
    QFont font = DDataManager::instance()->getThemeFont(1);
    font.setPointSize(12);
    ui->label->setFont(font);
    m_page->applyThemeStyle();
}

void DVirtualKeyboardTool::setKeySelectEnabled(bool enabled)
{
    m_page->setKeySelectEnabled(enabled);
}
void DVirtualKeyboardTool::markKeySelected(int keyDec)
{
    m_page->markKeySelected(keyDec);
}
void DVirtualKeyboardTool::clearSelectedKeys()
{
    m_page->clearSelectedKeys();
}

// The stretch of 1 is what lets the widget take up the free width.
void DVirtualKeyboardTool::addToTitleBar(QWidget *widget)
{
    ui->horizontalLayout->addWidget(widget, 1);
}

// The caption is dropped; listeners get the code alone.
void DVirtualKeyboardTool::onSoftKeyboardClicked(int keyDec, QString)
{
    emit sigSoftKeyboardClicked_VirtualKB(keyDec);
}
