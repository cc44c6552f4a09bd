#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"

#include "ui/keyboard/dvirtualkeyboardtool.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/arrowwidget.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QtDebug>

DKeyCapturePopup::DKeyCapturePopup(int inputMode, QLineEdit *edit, QWidget *page)
    : QObject(page)
    , m_inputMode(inputMode)
    , m_edit(edit)
    , m_page(page)
{
    edit->installEventFilter(this);
}

void DKeyCapturePopup::build()
{
    if (m_keyboard)
        return;
    m_keyboard = new DVirtualKeyboardTool(m_inputMode, m_page, DSoftKeyboardPage::KeepHubTables);
    connect(m_keyboard, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &DKeyCapturePopup::sigKeyClicked);
    m_keyboard->setWindowOpacity(1);
    m_popup = new ArrowWidget(ArrowWidget::ArrowDown, m_page);
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, &DKeyCapturePopup::onPopupHidden);
    m_popup->setWindowOpacity(1);
    m_popup->setPopupSize(1050, 345);
    m_popup->setArrowOffset(460);
    m_popup->setContentWidget(m_keyboard);
    // Escape closes the dialog without its hide signal; the capture must end either way.
    m_popup->installEventFilter(this);
    // Built late, it takes the language and theme in use now.
    retranslate();
    applyTheme();
}

DVirtualKeyboardTool *DKeyCapturePopup::keyboard()
{
    build();
    return m_keyboard;
}

ArrowWidget *DKeyCapturePopup::popup()
{
    build();
    return m_popup;
}

void DKeyCapturePopup::retranslate()
{
    if (m_keyboard)
        m_keyboard->retranslatePage();
}

void DKeyCapturePopup::applyTheme()
{
    if (m_popup)
        subpagestyle::applyPopupFill(m_popup, m_keyboard);
}

bool DKeyCapturePopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::FocusIn && !m_shown)
        open();
    else if (watched == m_popup && event->type() == QEvent::Hide)
        onPopupHidden();
    return QObject::eventFilter(watched, event);
}

void DKeyCapturePopup::open()
{
    build();
    m_shown = true;
    if (m_inputMode == 1)
        m_keyboard->setKeySelectEnabled(true);
    // The edit never keeps the focus, so the next click into it opens the pop-up again.
    m_edit->clearFocus();
    // The click that gave the edit its focus is still being delivered: shown now, the pop-up would take
    // it for a click outside itself and close at once.
    QTimer::singleShot(0, this, &DKeyCapturePopup::showPopup);
}

void DKeyCapturePopup::showPopup()
{
    if (!m_shown)
        return;
    const QPoint tip = m_edit->mapToGlobal(QPoint(m_edit->width() / 2, m_edit->height()));
    m_popup->move(tip - QPoint(467, 375));
    m_popup->show();
    m_popup->activateWindow();
    qDebug() << "[CustomKeys] on-screen keyboard opened, mode" << m_inputMode;
    emit sigOpened();
}

void DKeyCapturePopup::onPopupHidden()
{
    if (!m_shown)
        return;
    emit sigClosed();
    if (m_inputMode == 1)
        m_keyboard->setKeySelectEnabled(false);
    m_shown = false;
    m_popup->hide();
    qDebug() << "[CustomKeys] on-screen keyboard closed";
}
