#pragma once

#include "platform/input/hostkeyevent.h"

#include <optional>

// Translates X11 pointer buttons into the Windows mouse messages the macro recorder speaks: buttons 1
// to 3 and the two extra buttons as down and up messages, the wheel (buttons 4 to 7) as one wheel
// message per notch with its delta. The extra buttons carry their number in the high word of the data.
class X11ButtonTable
{
public:
    static std::optional<HostMouseEvent> fromButton(int button, bool pressed);
};
