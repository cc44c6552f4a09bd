#include "app/windowshookinterface.h"

#include "app/dcapturebound.h"
#include "app/ddatamanager.h"
#include "platform/input/globalinputsource.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QMap>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int ModeMacroRecord = 1;
constexpr int ModeInteractiveLight = 5;

constexpr int FlagExtended = 0x01;
constexpr int FlagAltDown = 0x20;
constexpr int FlagUp = 0x80;

constexpr int VkLeftAlt = 164;
constexpr int VkRightAlt = 165;

constexpr int kPressedKeyCapacity = 128;

// What the watch shares across objects, as the system's own hooks would be: one source, one registered
// receiver, one table of held keys.
struct HookState
{
    QMap<QString, WindowsHookInterface *> hookInterfaceMap;
    std::unique_ptr<GlobalInputSource> source;
    bool mouseHooked = false;
    int pressedKeys[kPressedKeyCapacity] = {};
    int pressedCount = 0;
    // The event being dispatched.
    quint32 eventTime = 0;

    WindowsHookInterface *receiver() const { return hookInterfaceMap.value(QStringLiteral("HOOK")); }

    bool isPressed(int code) const
    {
        return std::find(pressedKeys, pressedKeys + pressedCount, code) != pressedKeys + pressedCount;
    }

    // A key pressed while the table is full is still reported, it just is not filtered for repeats.
    void addPressed(int code)
    {
        if (pressedCount < kPressedKeyCapacity)
            pressedKeys[pressedCount++] = code;
    }

    void removePressed(int code)
    {
        pressedCount =
            static_cast<int>(std::remove(pressedKeys, pressedKeys + pressedCount, code) - pressedKeys);
        std::fill(pressedKeys + pressedCount, pressedKeys + kPressedKeyCapacity, 0);
    }

    void clearPressed()
    {
        std::fill(std::begin(pressedKeys), std::end(pressedKeys), 0);
        pressedCount = 0;
    }

    bool isAltDown() const { return isPressed(VkLeftAlt) || isPressed(VkRightAlt); }
};

HookState &hookState()
{
    static HookState state;
    return state;
}

// `widget` is `window` or a window opened from it (a pop-up of a pop-up of it counts too).
bool opensFrom(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *step = widget; step;
         step = step->parentWidget() ? step->parentWidget()->window() : nullptr) {
        if (step == window)
            return true;
    }
    return false;
}

// The native windows a capture for `window` takes keys in: the window and its pop-ups shown now (a window
// opened over it may have the focus).
QVector<quintptr> captureWindows(QWidget *window)
{
    // A window that has no native one yet is given it here; a field's window is shown, so it has it.
    QVector<quintptr> windows{static_cast<quintptr>(window->winId())};
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != window && top->isVisible() && opensFrom(top, window))
            windows.append(static_cast<quintptr>(top->winId()));
    }
    return windows;
}

} // namespace

WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : QObject(parent)
{
    hookState().hookInterfaceMap.insert(QStringLiteral("HOOK"), this);
}

WindowsHookInterface::~WindowsHookInterface()
{
    HookState &state = hookState();
    if (QCoreApplication::instance())
        qApp->removeEventFilter(this);
    if (state.receiver() != this)
        return; // a newer object receives the events and keeps the watch
    removeHooks();
    // The source may be in the middle of emitting the event whose receiver goes; deleted, it lets go of
    // the keyboard at once.
    if (state.source)
        state.source.release()->deleteLater();
    state.hookInterfaceMap.remove(QStringLiteral("HOOK"));
}

bool WindowsHookInterface::startHook(int mode)
{
    return startHook(mode, nullptr);
}

bool WindowsHookInterface::startHook(int mode, QWidget *field)
{
    m_mode = mode;
    m_keysForWindows = field ? captureWindows(field->window()) : QVector<quintptr>();
    m_captureWindow = field ? field->window() : nullptr;
    hookState().clearPressed();
    return installHooks();
}

bool WindowsHookInterface::stopHook()
{
    return removeHooks();
}

bool WindowsHookInterface::installHooks()
{
    HookState &state = hookState();
    if (state.source && state.source->isRunning())
        return true;

    // The source outlives a stop: a key it withheld may still be down, and it keeps that key's release
    // from other applications until a start (this one) takes the keyboard again.
    if (!state.source) {
        state.source = GlobalInputSource::create();
        QObject::connect(state.source.get(), &GlobalInputSource::keyEvent,
                         &WindowsHookInterface::keyboardHookProc);
        QObject::connect(state.source.get(), &GlobalInputSource::mouseEvent,
                         &WindowsHookInterface::mouseHookProc);
        QObject::connect(state.source.get(), &GlobalInputSource::keyboardWaitChanged,
                         &WindowsHookInterface::keyboardWaitProc);
        QObject::connect(state.source.get(), &GlobalInputSource::keysDropped,
                         &WindowsHookInterface::keysDroppedProc);
        QObject::connect(state.source.get(), &GlobalInputSource::idleChanged,
                         &WindowsHookInterface::captureIdleProc);
    }

    GlobalInputSource::Options options;
    options.watchMouse = m_mode == ModeMacroRecord;
    options.withholdKeys = m_mode != ModeInteractiveLight;
    if (options.withholdKeys) {
        options.keysForWindows = m_keysForWindows;
        options.letGoAfterMs = DCaptureBound::milliseconds(DDataManager::instance()->getUserConfigFile());
        options.idleAtStart = endedIdle(m_captureWindow);
    }
    if (!state.source->start(options)) {
        qDebug().noquote()
            << QStringLiteral("Set keyboard Hook error, error code=%1").arg(int(state.source->error()));
        qDebug().noquote() << state.source->errorText();
        return false;
    }
    state.mouseHooked = options.watchMouse;
    if (options.withholdKeys)
        qApp->installEventFilter(this);
    if (state.source->isWaitingForKeyboard())
        qDebug() << "Keyboard hook: another program holds the keyboard; mode" << m_mode << "waits for it";
    return true;
}

bool WindowsHookInterface::removeHooks()
{
    HookState &state = hookState();
    rememberHowCaptureEnds();
    // A key still down, whose press was withheld, stays withheld until it is up (GlobalInputSource::stop):
    // the Escape that ended a macro recording reaches no other window with its release.
    if (state.source)
        state.source->stop();
    state.mouseHooked = false;
    // Clicks are still watched while a window's capture ended without listening: the next one there is
    // the user's own, and the capture started by it listens.
    if (!m_idleWindows.isEmpty())
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    return true;
}

// A field that lost the focus ends its capture and starts a new one when it gets the focus back. A
// capture that had let the keyboard go then would take it again with no act of the user, though its note
// says that only a click does: so the next start for its window starts without the keyboard too.
void WindowsHookInterface::rememberHowCaptureEnds()
{
    const HookState &state = hookState();
    if (state.receiver() != this || !state.source || !state.source->isRunning() || !m_captureWindow)
        return;
    m_idleWindows.removeAll(m_captureWindow);
    m_idleWindows.removeAll(nullptr);
    if (state.source->isIdle())
        m_idleWindows.append(m_captureWindow);
}

bool WindowsHookInterface::endedIdle(const QWidget *window) const
{
    return window && std::find(m_idleWindows.begin(), m_idleWindows.end(), window) != m_idleWindows.end();
}

int WindowsHookInterface::mode() const
{
    return m_mode;
}

bool WindowsHookInterface::isWaitingForKeyboard() const
{
    const HookState &state = hookState();
    return state.receiver() == this && state.source && state.source->isRunning() &&
           state.source->isWaitingForKeyboard();
}

bool WindowsHookInterface::isHoldingKeyboard() const
{
    const HookState &state = hookState();
    return state.receiver() == this && state.source && state.source->isWithholdingKeys();
}

bool WindowsHookInterface::isCaptureIdle() const
{
    const HookState &state = hookState();
    return state.receiver() == this && state.source && state.source->isRunning() && state.source->isIdle();
}

bool WindowsHookInterface::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const QWidget *window = static_cast<QWidget *>(watched)->window();
    // Forgotten at once: the press may have given a field the focus and started its capture already, or
    // may start one yet (a pop-up it opens); that start listens, or the click below takes the keyboard.
    m_idleWindows.erase(std::remove_if(m_idleWindows.begin(), m_idleWindows.end(),
                                       [window](const QPointer<QWidget> &idle) {
                                           return !idle || opensFrom(window, idle);
                                       }),
                        m_idleWindows.end());
    if (!m_clickPending && (!m_captureWindow || opensFrom(window, m_captureWindow))) {
        // Told once the click is delivered: what it clicks sees the capture as it was when the user
        // clicked (a click that takes the keyboard again is not also a click on the button under it).
        m_clickPending = true;
        QTimer::singleShot(0, this, &WindowsHookInterface::onUserClicked);
    }
    return QObject::eventFilter(watched, event);
}

void WindowsHookInterface::onUserClicked()
{
    m_clickPending = false;
    HookState &state = hookState();
    if (state.receiver() == this && state.source && state.source->isRunning())
        state.source->userActed();
}

quint32 WindowsHookInterface::eventTime()
{
    return hookState().eventTime;
}

void WindowsHookInterface::keyboardWaitProc(bool waiting)
{
    if (WindowsHookInterface *receiver = hookState().receiver())
        emit receiver->sigKeyboardWaiting(waiting);
}

void WindowsHookInterface::captureIdleProc(bool idle)
{
    HookState &state = hookState();
    // The keys down when the keyboard was let go end elsewhere: their next press is a press again.
    if (idle)
        state.clearPressed();
    if (WindowsHookInterface *receiver = state.receiver())
        emit receiver->sigCaptureIdle(idle);
}

void WindowsHookInterface::keysDroppedProc(int count)
{
    if (WindowsHookInterface *receiver = hookState().receiver())
        emit receiver->sigKeysDropped(count);
}

void WindowsHookInterface::keyboardHookProc(const HostKeyEvent &event)
{
    HookState &state = hookState();
    WindowsHookInterface *receiver = state.receiver();
    if (!receiver)
        return;

    const int code = event.virtualKey;
    if (event.pressed) {
        if (state.isPressed(code))
            return; // auto-repeat of a held key
        state.addPressed(code);
    } else {
        state.removePressed(code);
    }

    int hookFlag = event.extended ? FlagExtended : 0;
    if (state.isAltDown())
        hookFlag |= FlagAltDown;
    if (!event.pressed)
        hookFlag |= FlagUp;
    const quint32 outer = std::exchange(state.eventTime, event.time);
    receiver->dispatchKeyEvent(code, event.scanCode, event.pressed ? 1 : 0, hookFlag);
    state.eventTime = outer;
}

void WindowsHookInterface::mouseHookProc(const HostMouseEvent &event)
{
    HookState &state = hookState();
    WindowsHookInterface *receiver = state.receiver();
    if (!receiver || !state.mouseHooked)
        return;
    const quint32 outer = std::exchange(state.eventTime, event.time);
    receiver->dispatchMouseEvent(0, static_cast<quintptr>(event.message), reinterpret_cast<qintptr>(&event));
    state.eventTime = outer;
}

void WindowsHookInterface::dispatchKeyEvent(int keyCode, int scCode, int flag, int hookFlag)
{
    if (m_mode == ModeMacroRecord)
        DDataManager::instance()->emitRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
    else
        emit sigKeyboardRecviveStreamEX_Key(keyCode, scCode, flag, hookFlag);
}

void WindowsHookInterface::dispatchMouseEvent(int nCode, quintptr wParam, qintptr lParam)
{
    if (m_mode == ModeMacroRecord)
        DDataManager::instance()->emitRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}
