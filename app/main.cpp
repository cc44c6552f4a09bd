#include "app/dappllication.h"
#include "platform/crash/crashreporter.h"

#include <QByteArray>
#include <QList>

#include <dlfcn.h>
#include <thread>

namespace {

// Reading the font configuration (its files of rules and the font caches) takes milliseconds that Qt
// would spend on the GUI thread before the first window. It does not need Qt, and fontconfig keeps one
// configuration per process: loaded here while Qt connects to the display, Qt later finds it ready.
// Looked up at run time, as the library is Qt's own and this is its only call here.
void loadFontConfiguration()
{
    void *library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
        init();
    // Left loaded: unloading it would drop the configuration before Qt asks for it.
}

// Glib's event loop costs every wake-up of the GUI thread system calls that Qt's own does not make (its
// wake-up descriptor is written and read once more each time), and at rest the GUI thread wakes for every
// keyboard's status report. Qt's own loop is used unless the user chose (QT_NO_GLIB set, to any value) or a
// GTK platform theme may be loaded, whose native dialogs need glib's loop. Only the program's own
// dispatcher is chosen this way: the variable is gone again before any program is started from here.
bool glibLoopNeeded()
{
    if (qEnvironmentVariableIsSet("QT_NO_GLIB"))
        return true;
    const QByteArray theme = qgetenv("QT_QPA_PLATFORMTHEME").toLower();
    if (!theme.isEmpty())
        return theme.contains("gtk");
    // The desktops for which Qt loads its GTK theme when none is named.
    static const QList<QByteArray> gtkDesktops{"GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE"};
    for (const QByteArray &desktop : qgetenv("XDG_CURRENT_DESKTOP").toUpper().split(':'))
        if (gtkDesktops.contains(desktop))
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    CrashReporter::install();
    std::thread fontConfiguration(loadFontConfiguration);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // No widget of the program draws with OpenGL. Without this, the first window loads the OpenGL stack
    // (on a machine without a GPU driver, a software renderer and its compiler): about 50 MB and a few
    // hundred milliseconds of every start.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);

    const bool ownLoop = !glibLoopNeeded();
    if (ownLoop)
        qputenv("QT_NO_GLIB", "1");
    DAppllication app(QStringLiteral("K-DALVO_KEYBOARDV2.0_1.2.0.1"), argc, argv);
    if (ownLoop)
        qunsetenv("QT_NO_GLIB");
    fontConfiguration.join();
    // Another instance runs: this start has been handed to it (or it could not be reached) and ends.
    if (app.isAlreadyRunning())
        return 1;
    return app.exec();
}
