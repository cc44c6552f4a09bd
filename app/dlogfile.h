#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>

// The program's dated log: one file per day in "logDir" under the application data folder, one line per
// message, files older than a week removed at start-up. Every thread may log; one mutex keeps
// each line whole.
class DLogFile
{
public:
    using Clock = std::function<QDateTime()>;

    // Creates the log folder (under `subFolder` of the application data folder when it is not empty)
    // and deletes the entries older than seven days.
    static void prepare(const QString &subFolder);

    // The message handler: debug, warning, critical and fatal messages become log lines, each with its
    // level; informational messages are dropped. A line the log file cannot take (something else in its
    // place, a read-only file system, permission denied, a full disk) goes to the standard error, the first
    // of each such stretch after a line saying why.
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // One line without its line end.
    static QString formatLine(const QString &file, int line, const QDateTime &when, const QString &message,
                              QtMsgType type = QtDebugMsg);
    // The level as the line names it; empty for a type the log does not keep.
    static QString levelText(QtMsgType type);

    static QString logDirPath();
    static QString logFilePath(const QDate &day);

    // The time the clean-up compares with: the creation time where the file system keeps one.
    static QDateTime creationTime(const QString &path);

    // The sink for the lines of the device library and the store: they become warnings of this log.
    static void forwardLibraryLine(const char *origin, const char *line);

    // Lets tests fix the time; an empty clock restores the system clock.
    static void setClock(Clock clock);
    static QDateTime now();

private:
    static QString appDataPath();
};

// The names the data hub uses to prepare and install the log.
void prepareLogDir(const QString &subFolder);
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
