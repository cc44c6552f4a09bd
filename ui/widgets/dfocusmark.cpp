#include "dfocusmark.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/widgets/dfocusring.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QKeyEvent>

namespace {
constexpr int kGap = 1; // between the control's edge and the ring, so that the ring never covers a border
constexpr int kReach = DFocusRing::ringWidth + kGap;
constexpr double kRingContrast = 3.1;

// Keys that move the focus: Tab and Shift+Tab between controls, the arrows within a group of buttons.
bool isNavigationKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Left || key == Qt::Key_Right ||
           key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isTabKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool isTabReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

// The colour most pixels of the ring's band have: what the ring is seen against.
QColor bandColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inBand =
                x < kReach || y < kReach || x >= image.width() - kReach || y >= image.height() - kReach;
            if (!inBand)
                continue;
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            if (++counts[pixel] > most) {
                most = counts[pixel];
                best = pixel;
            }
        }
    }
    return QColor::fromRgb(best);
}
} // namespace

DFocusMark::DFocusMark(QObject *owner)
    : QObject(owner)
{
    qApp->installEventFilter(this);
}

QWidget *DFocusMark::marked() const
{
    return m_ring && m_ring->isVisible() ? m_target.data() : nullptr;
}

bool DFocusMark::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        m_navigationKeyDown = isNavigationKey(static_cast<QKeyEvent *>(event)->key());
        // Tab where the focus has nowhere to go (the only control of a page) leaves it where it was: the
        // user still asked where it is. (A key the focused control passes on reaches its parents too.)
        if (isTabKey(static_cast<QKeyEvent *>(event)->key()) && watched == QApplication::focusWidget()) {
            m_keyboardInUse = true;
            QMetaObject::invokeMethod(this, &DFocusMark::markFocus, Qt::QueuedConnection);
        }
        break;
    case QEvent::KeyRelease:
        m_navigationKeyDown = false;
        break;
    case QEvent::FocusIn:
        if (watched->isWidgetType()) {
            // Qt gives the focus that a hidden control hands on the reason of a Tab too: only a Tab the user
            // pressed counts, never a page or a dialog a click changed.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::ShortcutFocusReason || (isTabReason(reason) && m_navigationKeyDown))
                m_keyboardInUse = true;
            else if (reason == Qt::MouseFocusReason)
                m_keyboardInUse = false;
            // Queued: the control's own focus look and its window's layout settle first.
            QMetaObject::invokeMethod(this, &DFocusMark::markFocus, Qt::QueuedConnection);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_keyboardInUse = false;
        m_navigationKeyDown = false;
        unmark();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        if (watched == m_target && m_ring && m_ring->isVisible())
            place();
        break;
    case QEvent::Hide:
        if (watched == m_target)
            unmark();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DFocusMark::markFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (!m_keyboardInUse || !focus || !focus->isVisible() || focus->isWindow() ||
        focus->focusPolicy() == Qt::NoFocus) {
        unmark();
        return;
    }
    m_target = focus;
    if (m_ring && m_ring->parentWidget() != focus->window())
        delete m_ring.data();
    if (!m_ring)
        m_ring = new DFocusRing(focus->window());
    place();
}

void DFocusMark::unmark()
{
    m_target = nullptr;
    if (m_ring)
        m_ring->hide();
}

// Around the part of the control that shows: a control in a scrolled list is ringed where the list shows it.
// (Not its visible region, which leaves out its own children: a list's would be its scroll bar's strip.)
QRect DFocusMark::shownArea(QWidget *control, QWidget *window)
{
    QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
    for (QWidget *outer = control->parentWidget(); outer && outer != window; outer = outer->parentWidget())
        shown &= QRect(outer->mapTo(window, QPoint(0, 0)), outer->size());
    return shown;
}

void DFocusMark::place()
{
    QWidget *window = m_ring ? m_ring->parentWidget() : nullptr;
    const QRect shown = window && m_target ? shownArea(m_target, window) : QRect();
    if (shown.isEmpty()) {
        unmark();
        return;
    }
    const QRect ring = shown.adjusted(-kReach, -kReach, kReach, kReach).intersected(window->rect());
    m_ring->hide();
    m_ring->setColour(ringColourFor(window, ring));
    m_ring->setGeometry(ring);
    m_ring->raise();
    m_ring->show();
}

QColor DFocusMark::ringColourFor(QWidget *window, const QRect &ring)
{
    const QColor accent = DThemeColor::color(DDataManager::instance()->getThemeColorInfo().TextCheckedColor);
    const QImage around = window->grab(ring).toImage().convertToFormat(QImage::Format_RGB32);
    if (around.isNull())
        return accent;
    return DThemeColor::readableOn(accent, bandColour(around), kRingContrast);
}
