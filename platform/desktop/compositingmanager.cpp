#include "platform/desktop/compositingmanager.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <cstdint>
#include <xcb/xcb.h>

namespace {

// An XFixes selection notice as it arrives on the wire (the extension's protocol), as Qt hands it on.
struct SelectionNotice
{
    std::uint8_t responseType;
    std::uint8_t subtype;
    std::uint16_t sequence;
    std::uint32_t window;
    std::uint32_t owner;
    std::uint32_t selection;
    std::uint32_t timestamp;
    std::uint32_t selectionTimestamp;
};

// The answer, kept current by the X server's notices. Qt's connection asks the server for the notices of
// the compositing manager's selection itself (for its own translucency) and shows every event to the
// native filters first; this one only reads them.
class CompositingFollower : public QAbstractNativeEventFilter
{
public:
    bool running = false;

    // Asks the server once, on a connection of our own (Qt's private headers stay out), and learns how
    // the notices of the answer changing look.
    void ask()
    {
        Display *display = XOpenDisplay(nullptr);
        if (!display)
            return;
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
        m_selection = static_cast<std::uint32_t>(XInternAtom(display, name.constData(), False));
        int eventBase = 0;
        int errorBase = 0;
        m_noticeType = XFixesQueryExtension(display, &eventBase, &errorBase) ? eventBase + XFixesSelectionNotify : -1;
        running = XGetSelectionOwner(display, m_selection) != None;
        XCloseDisplay(display);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
    {
        if (m_noticeType < 0 || eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != m_noticeType)
            return false;
        const auto *notice = static_cast<const SelectionNotice *>(message);
        if (notice->selection == m_selection)
            running = notice->subtype == XFixesSetSelectionOwnerNotify && notice->owner != None;
        return false;
    }

private:
    std::uint32_t m_selection = 0;
    int m_noticeType = -1;
};

} // namespace

bool CompositingManager::isRunning()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // Lives as long as the process: the application may be made again (tests) and asks again then.
    static CompositingFollower follower;
    static QCoreApplication *askedFor = nullptr;
    QCoreApplication *app = QCoreApplication::instance();
    if (app != askedFor) {
        askedFor = app;
        // Following first: a notice that comes after the answer is newer than it.
        app->installNativeEventFilter(&follower);
        follower.ask();
    }
    return follower.running;
}
