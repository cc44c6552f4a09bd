#pragma once

#include <QString>

// With raised rights the updater trusts only what the user's session cannot have changed: a path whose
// every component, from "/" down, is owned by root and writable by nobody else. A folder that others may
// write is accepted only with the sticky bit (as /tmp), where they cannot rename root's entries.
class RootOnlyPath
{
public:
    // False, with a reason, when the path or one of the folders above it could be changed by a user.
    static bool check(const QString &path, QString *error);
};
