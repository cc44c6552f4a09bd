#pragma once

#include <QString>

class QFile;

// A QFile opened on a file of the user's data folders through tovrel::sdk::DataFile, so that Qt code
// opens them as the device library does: only a regular file of its folder, never waited on, never
// through a link below the folder; anything else is refused, logged and told.
class DDataFileOpen
{
public:
    // `file` open for reading the file at `path`; false (and `file` closed) when it is missing or refused.
    static bool forReading(QFile &file, const QString &path);
    // `file` open for writing the file at `path` from its start, created when missing.
    static bool forWriting(QFile &file, const QString &path);
    // Whether `path` may be read and replaced: a regular file or nothing (anything else is refused).
    static bool isUsable(const QString &path);
};
