#include "app/dlogfile.h"

#include "tovreldatafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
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

// Why the lines do not reach the log file, as last told on the standard error; empty while they reach it.
QString &toldCause()
{
    static QString cause;
    return cause;
}

// A line the log file did not take goes to the standard error, so that no warning is lost. The first line
// of each such stretch says why, once for each cause.
void toStandardError(const QString &path, int error, const QString &line)
{
    const QString cause = path + QLatin1Char('\n') + QString::number(error);
    if (toldCause() != cause) {
        std::fprintf(stderr, "The log file %s cannot be written (%s); the log goes to the standard error.\n",
                     QFile::encodeName(path).constData(), tovrel::sdk::DataFile::reasonOf(error));
        toldCause() = cause;
    }
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

// The end of a stretch told on the standard error: where the lines after it are.
void toldWrittenAgain(const QString &path)
{
    if (toldCause().isEmpty())
        return;
    std::fprintf(stderr, "The log file %s is written again.\n", QFile::encodeName(path).constData());
    toldCause().clear();
}

// Makes the folder `path` and those above it that are missing; false with errno when one cannot be made.
bool makeFolders(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0777) == 0 || errno == EEXIST)
        return true;
    const int slash = path.lastIndexOf('/');
    if (errno != ENOENT || slash <= 0)
        return false;
    return makeFolders(path.left(slash)) && (::mkdir(path.constData(), 0777) == 0 || errno == EEXIST);
}

// The day's log file, open for appending, or -1 with errno. Opened as every file of the data folder: a pipe
// in its place would take lines until its buffer filled and then hold every thread that logs; a link would
// carry them elsewhere. A log folder removed meanwhile, or never made on a home that was read-only from the
// start, is made here: what then stops the log is named as it is, not as a missing folder.
int openLogFile(const QString &path)
{
    const std::string encoded = QFile::encodeName(path).toStdString();
    int fd = tovrel::sdk::DataFile::openForAppending(encoded, 0666, true);
    if (fd < 0 && errno == ENOENT && makeFolders(QFile::encodeName(QFileInfo(path).path())))
        fd = tovrel::sdk::DataFile::openForAppending(encoded, 0666, true);
    return fd;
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
    const int fd = openLogFile(path);
    const bool written = fd >= 0 && tovrel::sdk::DataFile::writeFully(
                                        fd, (line + QStringLiteral("\r\n")).toLocal8Bit().toStdString());
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (written)
        toldWrittenAgain(path);
    else
        toStandardError(path, error, line);
}

void prepareLogDir(const QString &subFolder)
{
    DLogFile::prepare(subFolder);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    DLogFile::messageHandler(type, context, message);
}
