/*
 * Checks a stored program path and starts it as a detached process, which keeps running when this
 * program ends; a refusal or a failed start is logged and returned as false.
 */
#include "device/hostapplicationlauncher.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

bool HostApplicationLauncher::launch(const QString &path)
{
    const QString reason = refusalReason(path);
    if (!reason.isEmpty()) {
        qDebug().noquote() << QStringLiteral("Launch Application refused (%1):").arg(reason) << path;
        return false;
    }
    qint64 pid = 0;
    // The path is passed as the program itself with an empty argument list, so spaces in it do not
    // split it into arguments.
    if (!QProcess::startDetached(path, QStringList(), QString(), &pid)) {
        qDebug().noquote() << "Launch Application could not start" << path;
        return false;
    }
    qDebug().noquote() << "Launch Application started" << path << "as process" << pid;
    return true;
}

QString HostApplicationLauncher::refusalReason(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("no program stored");
    if (!QDir::isAbsolutePath(path))
        return QStringLiteral("not an absolute path");
    const QFileInfo file(path);
    // Existence is tested before the file type, so that a missing path and a directory get
    // different reasons.
    if (!file.exists())
        return QStringLiteral("no such file");
    if (!file.isFile())
        return QStringLiteral("not a file");
    if (!file.isExecutable())
        return QStringLiteral("not executable");
    return QString();
}
