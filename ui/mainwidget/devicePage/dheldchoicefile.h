#pragma once

#include "ui/mainwidget/devicePage/dheldkeychanges.h"

#include <QString>

// The file in a keyboard's data folder that keeps the user's changes still waiting for the keyboard's values
// (DHeldKeyChanges), so that they outlive the program and the keyboard's absence: a small JSON document, one
// entry per key with the key's place and code and the fields the user set. It is replaced atomically, and
// removed when nothing waits. A file that cannot be read is kept aside with a ".corrupt" suffix and logged.
class DHeldChoiceFile
{
public:
    // True when the file holds `choices` now.
    static bool write(const QString &path, const DHeldKeyChanges::Choices &choices,
                      const DHeldKeyChanges::KeyCodes &keyCodes);
    // The choices the file holds for the keys of `keyCodes`; an entry for a key the picture does not have
    // there, or with values out of range, is left out and logged.
    static DHeldKeyChanges::Choices read(const QString &path, const DHeldKeyChanges::KeyCodes &keyCodes);
};
