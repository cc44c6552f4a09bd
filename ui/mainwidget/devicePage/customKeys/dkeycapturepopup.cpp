#include "ui/mainwidget/devicePage/customKeys/dkeycapturepopup.h"

#include "ui/keyboard/dvirtualkeyboardtool.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/dcaptureidlenote.h"

#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QtDebug>

namespace {
// Where the arrow sits in the pop-up, and where its tip is measured from the pop-up's corner.
constexpr int kArrowOffset = 460;
const QPoint kTipInPopup(467, 375);

// The room the pop-up may take: the program's window where it fits there, else the screen.
QRect roomFor(QWidget *anchor, const QSize &popup)
{
    const QRect window = anchor->window()->frameGeometry();
    if (window.width() >= popup.width() && window.height() >= popup.height())
        return window;
    QScreen *screen = anchor->screen();
    return screen ? screen->availableGeometry() : window;
}

int clampedStart(int wanted, int length, int roomStart, int roomLength)
{
    return qMax(roomStart, qMin(wanted, roomStart + roomLength - length));
}
} // namespace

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
    m_idleNote = new DCaptureIdleNote(m_keyboard);
    m_idleNote->setObjectName(QStringLiteral("label_CaptureIdleNote"));
    // One line: the title bar keeps its height, and its width holds the longest translation.
    m_idleNote->setWordWrap(false);
    m_keyboard->addToTitleBar(m_idleNote);
    m_popup = new ArrowWidget(ArrowWidget::ArrowDown, m_page);
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, &DKeyCapturePopup::onPopupHidden);
    m_popup->setWindowOpacity(1);
    m_popup->setPopupSize(1050, 345);
    m_popup->setArrowOffset(kArrowOffset);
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
    if (m_keyboard) {
        m_keyboard->retranslatePage();
        m_idleNote->retranslate();
    }
}

void DKeyCapturePopup::applyTheme()
{
    if (m_popup) {
        subpagestyle::applyPopupFill(m_popup, m_keyboard);
        m_idleNote->applyTheme();
    }
}

void DKeyCapturePopup::setListening(bool listening)
{
    build();
    m_idleNote->setVisible(!listening);
}

DCaptureIdleNote *DKeyCapturePopup::idleNote()
{
    build();
    return m_idleNote;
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
    // A capture starts listening.
    m_idleNote->hide();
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
    // Where the window leaves less room than the keyboard needs (a laptop screen), the pop-up moves in and
    // its arrow along, so that it still points at the edit.
    const QPoint tip = m_edit->mapToGlobal(QPoint(m_edit->width() / 2, m_edit->height()));
    const QPoint wanted = tip - kTipInPopup;
    const QRect room = roomFor(m_edit, m_popup->size());
    const QPoint corner(clampedStart(wanted.x(), m_popup->width(), room.left(), room.width()),
                        clampedStart(wanted.y(), m_popup->height(), room.top(), room.height()));
    const int arrowMargin = 2 * (kTipInPopup.x() - kArrowOffset);
    m_popup->setArrowOffset(qBound(arrowMargin, kArrowOffset + wanted.x() - corner.x(), m_popup->width() - 2 * arrowMargin));
    m_popup->move(corner);
    m_popup->popUp();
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
