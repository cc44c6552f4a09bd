#pragma once

#include <QByteArray>
#include <QString>
#include <limits>

// The few file operations every install road of the updater shares, on descriptors, never through a link.
class PlainFile
{
public:
    // Opens a regular file with a single name for reading, without following a link; -1 otherwise.
    static int open(const QString &path);
    // Copies what `in` still holds, but no more than `maxBytes` of it, to `out` and syncs `out`.
    static bool copy(int in, int out, qint64 maxBytes = std::numeric_limits<qint64>::max());
    // Everything `fd` holds, then closes it; a null array when it cannot be read or holds more than
    // `maxBytes`.
    static QByteArray readAll(int fd, qint64 maxBytes);
    // The lower-case hex SHA-256 of what `fd` holds, then closes it; empty when it cannot be read.
    static QByteArray digest(int fd);
    // Reads a release signature: at most one byte more than a signature, so an oversized one is seen.
    static QByteArray readSignature(int fd);
};
