#include "platform/input/x11owngrabfocus.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <xcb/xcb.h>

namespace {

// Grabs held now by the program's sources (one per source at most).
int g_grabs = 0;

class FocusOutFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
    {
        if (g_grabs == 0 || eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_FOCUS_OUT)
            return false;
        return reinterpret_cast<const xcb_focus_out_event_t *>(event)->mode == XCB_NOTIFY_MODE_GRAB;
    }
};

void installOnce()
{
    // Lives as long as the process: the application may outlive any source.
    static FocusOutFilter filter;
    static QCoreApplication *installedOn = nullptr;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app == installedOn)
        return;
    installedOn = app;
    app->installNativeEventFilter(&filter);
}

} // namespace

namespace X11OwnGrabFocus {

void setGrabbed(bool grabbed)
{
    if (grabbed) {
        installOnce();
        ++g_grabs;
    } else if (g_grabs > 0) {
        --g_grabs;
    }
}

bool isGrabbed()
{
    return g_grabs > 0;
}

} // namespace X11OwnGrabFocus
