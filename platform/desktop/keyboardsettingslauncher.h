#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QObject;

// Opens the desktop's own keyboard settings. The settings program is looked for among the known ones on
// PATH, those of the running desktop first, and started by its absolute path with a fixed argument list,
// never through a shell and detached, so the caller goes on at once and the settings window outlives
// nothing of ours.
class KeyboardSettingsLauncher
{
public:
    enum class Result { Started, NotFound, StartFailed };

    struct Program
    {
        QString name;             // the executable's file name, looked for on PATH
        QStringList arguments;    // what opens its keyboard section
        QStringList desktops;     // XDG_CURRENT_DESKTOP names it belongs to
    };

    struct Choice
    {
        QString path; // absolute; empty when none was found
        QStringList arguments;
    };

    // The known settings programs in the order they are tried when the desktop names none of them.
    static const QVector<Program> &knownPrograms();
    // The program to start for a desktop (XDG_CURRENT_DESKTOP's colon-separated list; case does not matter),
    // looked for in the absolute folders of `searchPath` (PATH's form; null: PATH of the process).
    static Choice choose(const QString &currentDesktop, const QString &searchPath = QString());
    // Finds and starts the settings program of this session; `started` (when given) receives its path.
    // Starting a program can take a while on a busy machine: the GUI thread uses launchInBackground.
    static Result launch(QString *started = nullptr);
    // Runs launch() on a worker thread and hands its result to `done` on the GUI thread, unless `receiver`
    // is gone by then.
    static void launchInBackground(QObject *receiver, std::function<void(Result)> done);
};
