/*
 * Opens data files through the device library's DataFile and hands the resulting descriptor to a
 * QFile; paths are encoded on the way in.
 */
#include "app/ddatafileopen.h"

#include "tovreldatafile.h"

#include <QFile>
#include <unistd.h>

namespace {
std::string native(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

bool adopt(QFile &file, int fd, QIODevice::OpenMode mode)
{
    if (fd < 0)
        return false;
    // AutoCloseHandle makes the QFile the descriptor's owner. If open() fails, it is still ours
    // and would leak without the close below.
    if (file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}
} // namespace

bool DDataFileOpen::forReading(QFile &file, const QString &path)
{
    return adopt(file, tovrel::sdk::DataFile::openForReading(native(path)), QIODevice::ReadOnly);
}

bool DDataFileOpen::forWriting(QFile &file, const QString &path)
{
    return adopt(file, tovrel::sdk::DataFile::openForWriting(native(path), 0666), QIODevice::WriteOnly);
}

bool DDataFileOpen::isUsable(const QString &path)
{
    return tovrel::sdk::DataFile::isUsable(native(path));
}
