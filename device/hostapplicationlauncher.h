#pragma once

#include <QString>

// Starts the program a key is bound to. The stored path is run as a program of its own, never through a
// shell, and only when it names an existing executable file by an absolute path; anything else is refused
// with a log line, so that a key never runs something the user did not pick.
class HostApplicationLauncher
{
public:
    static bool launch(const QString &path);

    // Why the path cannot be launched; empty when it can.
    static QString refusalReason(const QString &path);
};
