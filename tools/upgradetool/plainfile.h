#pragma once

#include <QByteArray>
#include <QString>
#include <limits>

// The few file operations every install road of the updater shares, on descriptors, never through a link.
// Files are opened without waiting: a pipe or a device in a file's place is refused at once, never read.
class PlainFile
{
public:
    // Opens a regular file with a single name for reading, without following a link in its last part; -1
    // otherwise.
    static int open(const QString &path);
    // The same for the entry `name` of the open folder `folderFd`.
    static int openIn(int folderFd, const QString &name);
    // Opens the folder at `absolutePath` for reading, following no link on the whole way down from "/" (in
    // the user's folders too: a link swapped in by the user's session does not lead a step with raised
    // rights elsewhere); -1 otherwise. The caller closes it.
    static int openFolder(const QString &absolutePath);
    // Copies what `in` still holds, but no more than `maxBytes` of it, to `out` and syncs `out`.
    static bool copy(int in, int out, qint64 maxBytes = std::numeric_limits<qint64>::max());
    // Everything `fd` holds, then closes it; a null array when it cannot be read or holds more than
    // `maxBytes` (`tooLarge`, when given, tells the second).
    static QByteArray readAll(int fd, qint64 maxBytes, bool *tooLarge = nullptr);
    // The lower-case hex SHA-256 of what `fd` holds, then closes it; empty when it cannot be read.
    static QByteArray digest(int fd);
    // Reads a release signature: at most one byte more than a signature, so an oversized one is seen.
    static QByteArray readSignature(int fd);
};
