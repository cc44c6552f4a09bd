/*
 * Turns a plain Escape key press arriving at a window into a click on its close button, by an
 * event filter that the window owns; deliver() sends a made-up key press down the same path.
 */
#include "ui/widgets/descapecloses.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

DEscapeCloses::DEscapeCloses(QWidget *window, QAbstractButton *closeButton)
    : QObject(window)
    , m_window(window)
    , m_closeButton(closeButton)
{
    window->installEventFilter(this);
}

void DEscapeCloses::install(QWidget *window, QAbstractButton *closeButton)
{
    if (window && closeButton)
        new DEscapeCloses(window, closeButton);
}

void DEscapeCloses::deliver(QWidget *window)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
}

bool DEscapeCloses::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    if (m_closeButton && m_closeButton->isEnabled())
        m_closeButton->click();
    // Consumed even when the button is gone or disabled, so that the window's own key handling
    // never acts on a plain Escape.
    return true;
}
