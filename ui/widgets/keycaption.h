#pragma once

#include <QString>

// Key captions on buttons. A button takes "&" as the mark of its shortcut letter and hides it, so the
// caption "7&" would show as "7", beside the keypad's "7".
namespace keycaption {

// The button text that shows `caption` as written.
inline QString buttonText(QString caption)
{
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace keycaption
