#include "app/dlogfile.h"

#include "tovreldatafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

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

// The log file refused: its lines go to the standard error, with one word why.
void tellRefusedLogFile(const QString &path, const QString &line)
{
    static bool told = false;
    if (!told)
        std::fprintf(stderr, "The log file %s is not a regular file of its folder; it is left as it is, and the "
                             "log goes to the standard error.\n",
                     QFile::encodeName(path).constData());
    told = true;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}
} // namespace

QString DLogFile::appDataPath()
{
    // Once the application object is gone the standard location no longer knows the program's name;
    // lines written during the last steps of the exit still belong in the same folder.
    static QMutex mutex;
    static QString known;
    QMutexLocker locker(&mutex);
    if (QCoreApplication::instance() || known.isEmpty())
        known = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return known;
}

void DLogFile::forwardLibraryLine(const char *origin, const char *line)
{
    qWarning("%s: %s", origin, line);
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

QString DLogFile::levelText(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug");
    case QtWarningMsg:
        return QStringLiteral("Warning");
    case QtCriticalMsg:
        return QStringLiteral("Critical");
    case QtFatalMsg:
        return QStringLiteral("Fatal");
    case QtInfoMsg:
        break;
    }
    return QString();
}

QString DLogFile::formatLine(const QString &file, int line, const QDateTime &when, const QString &message,
                             QtMsgType type)
{
    // One multi-argument call fills every field at once, so a "%1" inside the message stays literal.
    return QStringLiteral("[%1]-[flie:%2    line:%3    datetime:%4]--------------------> %5")
        .arg(levelText(type), file, QString::number(line),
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
    // Warnings and worse matter most when something went wrong, so they are kept with the debug lines;
    // informational messages are not part of the log.
    if (levelText(type).isEmpty())
        return;
    QMutexLocker locker(&lineMutex());
    const QDateTime when = now();
    const QString line = formatLine(QString::fromUtf8(context.file), context.line, when, message, type);
    const QString path = logFilePath(when.date());
    // Opened as every file of the data folder: a pipe in its place would take lines until its buffer
    // filled and then hold every thread that logs; a link would carry them elsewhere.
    const int fd = tovrel::sdk::DataFile::openForAppending(QFile::encodeName(path).toStdString(), 0666, true);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        else if (tovrel::sdk::DataFile::isRefusal(errno))
            tellRefusedLogFile(path, line);
        return;
    }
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
