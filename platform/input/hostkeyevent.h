#pragma once

#include <QMetaType>

// One key press or release seen anywhere on the desktop, in the terms the rest of the program speaks:
// the Windows virtual-key code (or one of the program's own host codes for keys that have none), the
// set-1 scan code and whether the key belongs to the extended block (right Ctrl/Alt, navigation keys,
// keypad Enter and divide, ...). That flag is what tells the keypad Enter from the main one.
struct HostKeyEvent
{
    int virtualKey = 0;
    int scanCode = 0;
    bool extended = false;
    bool pressed = false;
    // When the key moved, in the milliseconds of the display server's clock (which wraps after 49.7
    // days); 0 when the source does not know. Events that wait for their receiver keep their own time.
    quint32 time = 0;
};

// One mouse button or wheel event, as the Windows mouse message number (513 left down, 522 wheel, ...)
// and the message's data word (wheel delta in multiples of 120, or the extra button number).
struct HostMouseEvent
{
    int message = 0;
    int mouseData = 0;
    // As HostKeyEvent::time, on the same clock.
    quint32 time = 0;
};

Q_DECLARE_METATYPE(HostKeyEvent)
Q_DECLARE_METATYPE(HostMouseEvent)
