/*
 * Maps one X11 button number and its press state to at most one mouse message. Ordinary buttons
 * answer both press and release, wheel notches the press alone, and an unknown number gives
 * nothing. The time stays 0 for the caller to fill in.
 */
#include "platform/input/x11buttontable.h"

namespace {

constexpr int WmLButtonDown = 0x0201;
constexpr int WmRButtonDown = 0x0204;
constexpr int WmMButtonDown = 0x0207;
constexpr int WmMouseWheel = 0x020A;
constexpr int WmXButtonDown = 0x020B;
constexpr int WmMouseHWheel = 0x020E;
constexpr int WheelDelta = 120;

// The "up" message of each button follows its "down" message.
HostMouseEvent buttonMessage(int downMessage, bool pressed, int mouseData = 0)
{
    // Releasing the left button gives 0x0201 + 1 = 0x0202.
    return HostMouseEvent{pressed ? downMessage : downMessage + 1, mouseData};
}

// A wheel notch is a press and release of one button; only the press makes the message.
std::optional<HostMouseEvent> wheelMessage(int message, int delta, bool pressed)
{
    if (!pressed)
        return std::nullopt;
    return HostMouseEvent{message, delta};
}

} // namespace

std::optional<HostMouseEvent> X11ButtonTable::fromButton(int button, bool pressed)
{
    switch (button) {
    case 1:
        return buttonMessage(WmLButtonDown, pressed);
    case 2:
        return buttonMessage(WmMButtonDown, pressed);
    case 3:
        return buttonMessage(WmRButtonDown, pressed);
    case 4:
        return wheelMessage(WmMouseWheel, WheelDelta, pressed);
    case 5:
        return wheelMessage(WmMouseWheel, -WheelDelta, pressed);
    // Windows counts a horizontal turn to the right as positive, so button 6, the left turn, is
    // negative.
    case 6:
        return wheelMessage(WmMouseHWheel, -WheelDelta, pressed);
    case 7:
        return wheelMessage(WmMouseHWheel, WheelDelta, pressed);
    case 8:
        return buttonMessage(WmXButtonDown, pressed, 1 << 16);
    case 9:
        return buttonMessage(WmXButtonDown, pressed, 2 << 16);
    default:
        return std::nullopt;
    }
}
