#pragma once

#include "device/hidstructinfoall.h"

#include <QList>

// Asks the device library which supported keyboards are attached and builds their device records:
// identity and firmware texts from the keyboard, names, picture and layout numbers from its model.
class DAttachedKeyboards
{
public:
    // Wired keyboards first, then those behind a receiver, each in enumeration order.
    static QList<hidStructInfoAll> enumerate();
};
