#pragma once

#include <QByteArray>
#include <QString>

// The few file operations every install road of the updater shares, on descriptors, never through a link.
class PlainFile
{
public:
    // Opens a regular file with a single name for reading, without following a link; -1 otherwise.
    static int open(const QString &path);
    // Copies everything `in` still holds to `out` and syncs `out`.
    static bool copy(int in, int out);
    // Reads a release signature: at most one byte more than a signature, so an oversized one is seen.
    static QByteArray readSignature(int fd);
};
