#include "platform/desktop/compositingmanager.h"

#include <QByteArray>
#include <QGuiApplication>
#include <X11/Xlib.h>

bool CompositingManager::isRunning()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // A connection of our own: the check is rare (a pop-up being built) and keeps Qt's private headers out.
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.constData(), False);
    const bool owned = XGetSelectionOwner(display, atom) != None;
    XCloseDisplay(display);
    return owned;
}
