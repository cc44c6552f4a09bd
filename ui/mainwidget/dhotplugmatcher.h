#pragma once

#include "tovrelhid.h"

#include <QString>
#include <list>

// Decides what a hot-plug event means: a keyboard of the supported-device list (by USB vendor and
// product id numbers, never by text found somewhere in a path) or a keyboard in bootloader mode.
class DHotplugMatcher
{
public:
    // True when an element of the list carries exactly these ids; an absent list matches nothing.
    static bool isSupported(const std::list<supportDeviceInfoStu> *list, quint16 vendorId, quint16 productId);
    // The ids that the keyboards' bootloader chips announce.
    static bool isBootloader(quint16 vendorId, quint16 productId);
    // "1209", "0x1209" and "0X1209" are the id 0x1209; anything but one to four hex digits is refused.
    static bool parseIdText(const char *text, std::size_t size, quint16 &id);
    // The ids of a virtual keyboard's socket: asked of the keyboard first, then read from the socket's
    // name, which is all a keyboard in bootloader mode offers.
    static bool virtualKeyboardIds(const QString &path, quint16 &vendorId, quint16 &productId);
};
