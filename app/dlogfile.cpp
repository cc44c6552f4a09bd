#include "app/dlogfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTextStream>

namespace {
constexpr int kKeepDays = 7;

DLogFile::Clock &clockSlot()
{
    static DLogFile::Clock clock;
    return clock;
}

QMutex &lineMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

QString DLogFile::appDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DLogFile::logDirPath()
{
    return QDir::toNativeSeparators(appDataPath() + QStringLiteral("/logDir"));
}

QString DLogFile::logFilePath(const QDate &day)
{
    return QDir::toNativeSeparators(appDataPath() + QStringLiteral("/logDir/") +
                                    day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
}

QDateTime DLogFile::creationTime(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

void DLogFile::setClock(Clock clock)
{
    clockSlot() = std::move(clock);
}

QDateTime DLogFile::now()
{
    const Clock &clock = clockSlot();
    return clock ? clock() : QDateTime::currentDateTime();
}

QString DLogFile::formatLine(const QString &file, int line, const QDateTime &when, const QString &message)
{
    // One multi-argument call fills every field at once, so a "%1" inside the message stays literal.
    return QStringLiteral("[%1]-[flie:%2    line:%3    datetime:%4]--------------------> %5")
        .arg(QStringLiteral("Debug"), file, QString::number(line),
             when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), message);
}

void DLogFile::prepare(const QString &subFolder)
{
    QString base = appDataPath();
    if (!subFolder.isEmpty()) {
        base += QLatin1Char('/') + subFolder;
        QDir().mkpath(base);
    }
    const QString folder = QDir::toNativeSeparators(base + QStringLiteral("/logDir"));
    QDir dir(folder);
    if (!dir.exists())
        QDir().mkpath(folder);

    const QDateTime limit = now().addDays(-kKeepDays);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        if (limit.secsTo(creationTime(dir.filePath(name))) < 0)
            dir.remove(name);
    }
}

void DLogFile::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg)
        return;
    QMutexLocker locker(&lineMutex());
    const QDateTime when = now();
    const QString line = formatLine(QString::fromUtf8(context.file), context.line, when, message);
    QFile file(logFilePath(when.date()));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return;
    QTextStream stream(&file);
    stream << line << "\r\n";
    stream.flush();
    file.close();
}

void prepareLogDir(const QString &subFolder)
{
    DLogFile::prepare(subFolder);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    DLogFile::messageHandler(type, context, message);
}
