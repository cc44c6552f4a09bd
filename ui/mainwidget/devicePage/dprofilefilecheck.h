#pragma once

#include <QString>

// Decides whether a layer's profile file can be used as it is. A file that is no store (cut short by a
// crash, edited by hand) would leave the keyboard without a current profile and every later write refused;
// such a file is seeded again as on a first open, and the store keeps the old bytes aside. A file the store
// may not read at all (refused, or not the user's to read) is left as it is.
class DProfileFileCheck
{
public:
    // True when the file is missing or unusable and must be created with its first profile. A readable
    // file whose current profile names no profile gets its first profile as the current one instead.
    static bool needsSeeding(const QString &path);
};
