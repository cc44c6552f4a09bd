#pragma once

#include "device/hidstructinfoall.h"

#include <QString>

// The name under which the firmware dialog and its notices show a keyboard: its product name, followed by
// its like-name only where that adds something. A product name such as "Tovrel TK68 HE" already names the
// model that the like-name "TK68 HE" stands for; joined, the model would be named twice.
class DFirmwareKeyboardName
{
public:
    static QString of(const hidStructInfoAll &record);
    static QString compose(const QString &productName, const QString &likeName);

private:
    // True when the like-name's model, its first word, is a word of the product name.
    static bool namesModelOf(const QString &productName, const QString &likeName);
};
