#pragma once

#include "ui/mainwidget/devicePage/dheldkeychanges.h"

#include <QString>

// The file in a keyboard's data folder that keeps the user's changes still waiting for the keyboard's values
// (DHeldKeyChanges), so that they outlive the program and the keyboard's absence: a small JSON document, one
// entry per key with the key's place and code and the fields the user set. The switch types and dead zones are
// the keyboard's; the trigger changes, and the keys without values of their own, are listed under the profile
// they belong to:
//   {"format": 2, "keys": [{"row", "column", "keyCode", "switchType", "deadZoneTop", "deadZoneBottom"}],
//    "profiles": [{"profile": 1, "keys": [{"row", "column", "keyCode", "trigger": [{...}]}],
//                  "notOwn": [{"row", "column", "keyCode"}]}]}
// A file of the first format (no profiles) holds the changes of the profile in use. The file is replaced
// atomically, and removed when nothing waits. A file that cannot be read is kept aside with a ".corrupt"
// suffix and logged.
class DHeldChoiceFile
{
public:
    // True when the file holds `kept` now.
    static bool write(const QString &path, const DHeldKeyChanges::Kept &kept,
                      const DHeldKeyChanges::KeyCodes &keyCodes);
    // What the file holds for the keys of `keyCodes`, `profileInUse` being the profile in use; an entry for a
    // key the picture does not have there, or with values out of range, is left out and logged.
    static DHeldKeyChanges::Kept read(const QString &path, const DHeldKeyChanges::KeyCodes &keyCodes,
                                      int profileInUse);
    // The numbers a profile can have.
    static constexpr int FirstProfile = 1;
    static constexpr int LastProfile = 9999;
};
