#include "ui/widgets/ddimoverlay.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

namespace {
const char kOverlayStyle[] = "#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}";
} // namespace

DDimOverlay::DDimOverlay(QWidget *window, QWidget *overlay, QWidget *dialog)
    : QObject(dialog)
    , m_window(window)
    , m_overlay(overlay)
{
    dialog->installEventFilter(this);
    window->installEventFilter(this);
}

DDimOverlay::~DDimOverlay()
{
    // The dialog is being destroyed (this watcher is its child) without having been hidden first.
    delete m_overlay.data();
}

QWidget *DDimOverlay::cover(QWidget *window, QWidget *dialog, bool shown)
{
    auto *overlay = new QWidget(window, Qt::FramelessWindowHint);
    overlay->setObjectName(QStringLiteral("widget"));
    overlay->setStyleSheet(QString::fromLatin1(kOverlayStyle));
    overlay->resize(window->size());
    if (shown) {
        overlay->show();
        overlay->raise();
    }
    new DDimOverlay(window, overlay, dialog);
    return overlay;
}

bool DDimOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // A window that grows while the dialog is open stays dimmed all over, its keyboard picture included.
        if (event->type() == QEvent::Resize && m_overlay)
            m_overlay->resize(static_cast<QResizeEvent *>(event)->size());
        return QObject::eventFilter(watched, event);
    }
    // A spontaneous hide is the window system's (the window minimised with its dialog): the dialog comes
    // back with it, under its overlay.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        delete m_overlay.data();
    return QObject::eventFilter(watched, event);
}
