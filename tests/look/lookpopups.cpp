/*
 * An event filter on the whole application catches the Show event of each pop-up and queues a look
 * at it, so the looker runs from the event loop and not inside the show. The count rises only when
 * that queued look finds the pop-up still visible. Events are watched, not swallowed.
 */
#include "lookpopups.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

namespace looktest {

LookPopups::LookPopups(Looker looker, QObject *parent)
    : QObject(parent)
    , m_looker(std::move(looker))
{
    qApp->installEventFilter(this);
}

LookPopups::~LookPopups()
{
    qApp->removeEventFilter(this);
}

bool LookPopups::isPopup(const QWidget *widget)
{
    // A notice counts even as a child inside a window; the other classes count only as windows of
    // their own.
    if (widget->inherits("CbNotice"))
        return true;
    return widget->isWindow() && (widget->inherits("ArrowWidget") || widget->inherits("QMessageBox") ||
                                  widget->inherits("QMenu"));
}

bool LookPopups::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && isPopup(static_cast<QWidget *>(watched))) {
        // Shown, but its layout and its place are settled by what the program does right after the show.
        QPointer<QWidget> popup(static_cast<QWidget *>(watched));
        QMetaObject::invokeMethod(this, [this, popup] { lookAt(popup); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void LookPopups::lookAt(QPointer<QWidget> popup)
{
    if (!popup || !popup->isVisible())
        return;
    QCoreApplication::sendPostedEvents();
    ++m_seen;
    m_looker(popup);
    if (auto *box = qobject_cast<QMessageBox *>(popup.data())) {
        QTest::keyClick(box, Qt::Key_Escape);
        // Escape may already have closed or deleted the box.
        if (popup && popup->isVisible())
            box->done(QDialog::Rejected);
    }
}

} // namespace looktest
