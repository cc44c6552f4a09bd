/*
 * Starts one keyboard settings program out of a fixed table and reports how that went. choose()
 * turns a desktop name and a search path into an absolute program path with its arguments,
 * launch() gives it the session's values and starts the program detached, and launchInBackground()
 * does the same on a pool thread and returns the result through the application's event loop.
 * Nothing is remembered between calls, so a program installed meanwhile is found by the next one.
 */
#include "platform/desktop/keyboardsettingslauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtDebug>

const QVector<KeyboardSettingsLauncher::Program> &KeyboardSettingsLauncher::knownPrograms()
{
    // Row order is priority, both within one desktop and in the fallback of choose(): under KDE,
    // systemsettings is tried before kcmshell6 and kcmshell5. The table is built at the first
    // call, which C++ makes thread-safe, so a worker thread may be the first to ask.
    static const QVector<Program> programs{
        {QStringLiteral("gnome-control-center"), {QStringLiteral("keyboard")},
         {QStringLiteral("GNOME"), QStringLiteral("Unity"), QStringLiteral("ubuntu")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_keyboard")}, {QStringLiteral("KDE")}},
        {QStringLiteral("kcmshell6"), {QStringLiteral("kcm_keyboard")}, {QStringLiteral("KDE")}},
        {QStringLiteral("kcmshell5"), {QStringLiteral("kcm_keyboard")}, {QStringLiteral("KDE")}},
        {QStringLiteral("xfce4-keyboard-settings"), {}, {QStringLiteral("XFCE")}},
        {QStringLiteral("cinnamon-settings"), {QStringLiteral("keyboard")}, {QStringLiteral("X-Cinnamon"), QStringLiteral("Cinnamon")}},
        {QStringLiteral("mate-keyboard-properties"), {}, {QStringLiteral("MATE")}},
        {QStringLiteral("budgie-control-center"), {QStringLiteral("keyboard")}, {QStringLiteral("Budgie")}},
        {QStringLiteral("lxqt-config-input"), {}, {QStringLiteral("LXQt")}},
        {QStringLiteral("unity-control-center"), {QStringLiteral("keyboard")}, {QStringLiteral("Unity")}},
    };
    return programs;
}

KeyboardSettingsLauncher::Choice KeyboardSettingsLauncher::choose(const QString &currentDesktop,
                                                                  const QString &searchPath)
{
    // Only a null string stands for PATH of the process; an empty one that is not null stays empty
    // and finds nothing.
    const QString path = searchPath.isNull() ? QString::fromLocal8Bit(qgetenv("PATH")) : searchPath;
    QStringList folders;
    // Relative PATH entries would make the choice depend on the working folder.
    for (const QString &folder : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    }
    // Needed because findExecutable() searches PATH of the process itself when it is given an
    // empty folder list.
    if (folders.isEmpty())
        return {};
    const auto find = [&folders](const Program &program) -> Choice {
        const QString path = QStandardPaths::findExecutable(program.name, folders);
        if (path.isEmpty() || !QDir::isAbsolutePath(path))
            return {};
        return {path, program.arguments};
    };
    // For "ubuntu:GNOME", the rows naming "ubuntu" are tried first, then those naming "GNOME"; the
    // first installed program ends the search.
    const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &desktop : desktops) {
        for (const Program &program : knownPrograms()) {
            if (!program.desktops.contains(desktop, Qt::CaseInsensitive))
                continue;
            const Choice choice = find(program);
            if (!choice.path.isEmpty())
                return choice;
        }
    }
    // The desktop is unknown, unset or has none of its own programs installed: take the first row
    // that is installed, whatever desktop it belongs to.
    for (const Program &program : knownPrograms()) {
        const Choice choice = find(program);
        if (!choice.path.isEmpty())
            return choice;
    }
    return {};
}

KeyboardSettingsLauncher::Result KeyboardSettingsLauncher::launch(QString *started)
{
    const QString desktop = QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_CURRENT_DESKTOP"));
    const Choice choice = choose(desktop);
    if (choice.path.isEmpty()) {
        qWarning().noquote() << "Keyboard properties: no keyboard settings program found on PATH for desktop"
                             << (desktop.isEmpty() ? QStringLiteral("(none)") : desktop);
        return Result::NotFound;
    }
    QProcess process;
    process.setProgram(choice.path);
    process.setArguments(choice.arguments);
    process.setWorkingDirectory(QDir::homePath());
    // The settings program's own chatter belongs to no stream of ours.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    // Success means only that the program was started; how it fares afterwards is not followed.
    if (!process.startDetached(&pid)) {
        qWarning().noquote() << "Keyboard properties: could not start" << choice.path << choice.arguments;
        return Result::StartFailed;
    }
    qDebug().noquote() << "Keyboard properties: started" << choice.path << choice.arguments << "as process" << pid;
    // Written on success only, so after NotFound or StartFailed the caller's string keeps its old
    // value.
    if (started)
        *started = choice.path;
    return Result::Started;
}

void KeyboardSettingsLauncher::launchInBackground(QObject *receiver, std::function<void(Result)> done)
{
    // Becomes null if the receiver is destroyed while the worker runs. A receiver that is null
    // from the beginning means `done` is never called.
    const QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([guard, done] {
        const Result result = launch();
        // The application object outlives the pool's tasks; the receiver is checked on its own thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, result] {
                if (guard)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}
