/*
 * Resolves a path, then climbs from it to "/" and stops with a reason at the first component that
 * fails the owner or write test.
 */
#include "rootonlypath.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

bool RootOnlyPath::check(const QString &path, QString *error)
{
    // The climb follows the resolved path, so it examines the folders that really hold the target.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) {
        *error = QStringLiteral("%1 does not exist").arg(path);
        return false;
    }
    QString component = canonical;
    bool last = true;
    for (;;) {
        struct stat info
        {
        };
        if (lstat(QFile::encodeName(component).constData(), &info) != 0) {
            *error = QStringLiteral("%1 cannot be examined: %2")
                         .arg(component, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        // Above the path itself only the sticky bit makes a folder that others may write safe.
        const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        const bool sticky = S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0;
        // A root-owned /tmp with mode 1777 passes as a parent but is refused as the path itself.
        if (info.st_uid != 0 || (othersWrite && (last || !sticky))) {
            *error = QStringLiteral("%1 can be changed by users other than root").arg(component);
            return false;
        }
        if (component == QLatin1String("/"))
            return true;
        // The parent of "/tmp" is "/", which is examined too before the loop ends.
        component = QFileInfo(component).path();
        last = false;
    }
}
