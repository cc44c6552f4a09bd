#pragma once

#include "platform/input/hostkeyevent.h"

#include <optional>

// Translates X11 keys into the host key codes of HostKeyEvent and back.
//
// Keycodes are read as evdev keycodes (the Linux input key number + 8), which is what every current X
// server uses; they name the physical key, so a key is reported the same whatever keyboard layout the
// user has chosen. Keysyms serve as the fallback for servers with another keycode set and as the way
// to find the key to press for synthetic input.
class X11KeyTable
{
public:
    struct HostKey
    {
        int virtualKey = 0;
        int scanCode = 0;
        bool extended = false;
    };

    // The host key of an evdev keycode; empty for keys the program has no use for.
    static std::optional<HostKey> fromKeycode(int keycode);

    // The host key that produces this keysym on a US layout; empty for unknown keysyms.
    static std::optional<HostKey> fromKeysym(unsigned long keysym);

    // The keysym to look up for a virtual-key code, including the side-less modifiers (VK_SHIFT,
    // VK_CONTROL, VK_MENU) that synthetic input uses; 0 when unknown.
    static unsigned long keysymForVirtualKey(int virtualKey);

    // The evdev keycode of a virtual-key code; 0 when unknown.
    static int keycodeForVirtualKey(int virtualKey);
};
