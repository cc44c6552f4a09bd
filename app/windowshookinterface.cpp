#include "app/windowshookinterface.h"

#include "app/ddatamanager.h"
#include "platform/input/globalinputsource.h"

#include <QDebug>
#include <QMap>
#include <algorithm>
#include <memory>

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

} // namespace

WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : QObject(parent)
{
    hookState().hookInterfaceMap.insert(QStringLiteral("HOOK"), this);
}

WindowsHookInterface::~WindowsHookInterface()
{
    HookState &state = hookState();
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
    m_mode = mode;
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
    }

    GlobalInputSource::Options options;
    options.watchMouse = m_mode == ModeMacroRecord;
    options.withholdKeys = m_mode != ModeInteractiveLight;
    if (!state.source->start(options)) {
        qDebug().noquote()
            << QStringLiteral("Set keyboard Hook error, error code=%1").arg(int(state.source->error()));
        qDebug().noquote() << state.source->errorText();
        return false;
    }
    state.mouseHooked = options.watchMouse;
    return true;
}

bool WindowsHookInterface::removeHooks()
{
    HookState &state = hookState();
    // A key still down, whose press was withheld, stays withheld until it is up (GlobalInputSource::stop):
    // the Escape that ended a macro recording reaches no other window with its release.
    if (state.source)
        state.source->stop();
    state.mouseHooked = false;
    return true;
}

int WindowsHookInterface::mode() const
{
    return m_mode;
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
    receiver->dispatchKeyEvent(code, event.scanCode, event.pressed ? 1 : 0, hookFlag);
}

void WindowsHookInterface::mouseHookProc(const HostMouseEvent &event)
{
    HookState &state = hookState();
    WindowsHookInterface *receiver = state.receiver();
    if (!receiver || !state.mouseHooked)
        return;
    receiver->dispatchMouseEvent(0, static_cast<quintptr>(event.message), reinterpret_cast<qintptr>(&event));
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
