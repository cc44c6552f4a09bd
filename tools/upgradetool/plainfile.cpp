/*
 * Opens regular files and folders by descriptor and reads, hashes or copies what a descriptor
 * holds. The openers return -1 on failure, and the functions that return content accept -1 and
 * answer with an empty array, so an open can be passed straight into them. Those close the
 * descriptor they are given; the copy leaves both of its descriptors open for the caller.
 */
#include "plainfile.h"

#include "update/dfolderwalk.h"
#include "update/dsignatureverifier.h"

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// write may take fewer bytes than it was given, so the rest is offered again until nothing is
// left.
bool writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}
} // namespace

int PlainFile::open(const QString &path)
{
    return openIn(AT_FDCWD, path);
}

int PlainFile::openIn(int folderFd, const QString &name)
{
    // O_NONBLOCK: a pipe would hold a plain open until something writes to it.
    const int fd = ::openat(folderFd, QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info
    {
    };
    // The check looks at the open descriptor, not at the name, so it describes the very file that
    // will be read. A link count of 0, a file already removed, is refused too.
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1)) {
        close(fd);
        return -1;
    }
    return fd;
}

int PlainFile::openFolder(const QString &absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return -1;
    const int root = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return -1;
    // The walk starts at the descriptor of "/", so it gets "opt/x" for "/opt/x".
    DFolderWalk walk(root, absolutePath.mid(1), DFolderWalk::Trust::AnyOwner);
    close(root);
    return walk.takeFd();
}

bool PlainFile::copy(int in, int out, qint64 maxBytes)
{
    char buffer[64 * 1024];
    for (qint64 left = maxBytes;;) {
        // Once `left` is 0 this asks for 0 bytes and read returns 0, so reaching the limit ends
        // the copy like the end of the file, with success.
        const ssize_t n = read(in, buffer, static_cast<size_t>(qMin<qint64>(left, sizeof buffer)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return fsync(out) == 0;
        if (!writeAll(out, buffer, n))
            return false;
        left -= n;
    }
}

QByteArray PlainFile::readAll(int fd, qint64 maxBytes, bool *tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    if (fd < 0)
        return QByteArray();
    // Empty but not null, so that an empty file differs from a failed read.
    QByteArray content(0, '\0');
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Tested before appending: exactly `maxBytes` passes, one byte more drops the content.
        const bool over = n > 0 && content.size() + n > maxBytes;
        if (n <= 0 || over) {
            close(fd);
            if (tooLarge)
                *tooLarge = over;
            return n == 0 ? content : QByteArray();
        }
        content.append(buffer, static_cast<int>(n));
    }
}

QByteArray PlainFile::digest(int fd)
{
    if (fd < 0)
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // A read error gives an empty result rather than the hash of the part read so far.
        if (n <= 0) {
            close(fd);
            return n == 0 ? hash.result().toHex() : QByteArray();
        }
        hash.addData(buffer, static_cast<int>(n));
    }
}

QByteArray PlainFile::readSignature(int fd)
{
    QByteArray signature;
    if (fd < 0)
        return signature;
    signature.resize(DSignatureVerifier::signatureSize + 1);
    const ssize_t n = read(fd, signature.data(), static_cast<size_t>(signature.size()));
    signature.resize(n > 0 ? static_cast<int>(n) : 0);
    close(fd);
    return signature;
}
