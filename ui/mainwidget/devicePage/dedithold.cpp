/*
 * Blocks user input on a set of widget areas by filtering the events of the whole application
 * while the hold is on. setHeld() puts the filter in and takes it out; eventFilter() swallows an
 * event when it is of an input type and its widget lies in an area and outside the exempted
 * widgets. Fresh presses also run the refuse callback. The widgets are kept as QPointer, so one
 * destroyed in the meantime simply matches nothing.
 */
#include "ui/mainwidget/devicePage/dedithold.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

namespace {
bool isWithin(const QPointer<QWidget> &outer, const QWidget *widget)
{
    // isAncestorOf() is false for the widget itself, hence the separate comparison. It also stops
    // at window borders, so a dialog whose parent lies in an area is not held.
    return outer && (outer == widget || outer->isAncestorOf(widget));
}
} // namespace

DEditHold::DEditHold(const QList<QWidget *> &areas, std::function<void()> refuse, QObject *parent)
    : QObject(parent)
    , m_refuse(std::move(refuse))
{
    for (QWidget *area : areas)
        m_areas.append(area);
}

DEditHold::~DEditHold()
{
    setHeld(false);
}

void DEditHold::exempt(QWidget *widget)
{
    m_exempt.append(widget);
}

void DEditHold::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    // Events reach the application's filter before any widget's, also a press on a button, whatever the
    // button would do with it.
    if (held)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool DEditHold::isInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    // The picture asks the keyboard for the key under the pointer.
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool DEditHold::isHeldWidget(const QObject *object) const
{
    // The application's filter also sees events of objects that are no widgets, such as windows.
    // The cast below is valid only after this check.
    if (!object->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(object);
    // Exemptions are looked at first, so an exempted button inside a held area stays usable.
    for (const QPointer<QWidget> &exempt : m_exempt) {
        if (isWithin(exempt, widget))
            return false;
    }
    for (const QPointer<QWidget> &area : m_areas) {
        if (isWithin(area, widget))
            return true;
    }
    return false;
}

bool DEditHold::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_held || !isInput(event) || !isHeldWidget(watched))
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // One refusal per press: releases, moves, wheel steps and auto-repeats are swallowed silently.
    const bool told = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                      (type == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->isAutoRepeat());
    if (told && m_refuse)
        m_refuse();
    return true;
}
