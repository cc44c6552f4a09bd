#include "app/dappllication.h"
#include "platform/crash/crashreporter.h"
#include "platform/session/sessionendwatch.h"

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

} // namespace

int main(int argc, char *argv[])
{
    CrashReporter::install();
    SessionEndWatch::prepareProcess();
    std::thread fontConfiguration(loadFontConfiguration);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // No widget of the program draws with OpenGL. Without this, the first window loads the OpenGL stack
    // (on a machine without a GPU driver, a software renderer and its compiler): about 50 MB and a few
    // hundred milliseconds of every start.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);

    DAppllication app(QStringLiteral("K-DALVO_KEYBOARDV2.0_1.2.0.1"), argc, argv);
    fontConfiguration.join();
    if (app.isRestoredBySession())
        return 0;
    // Another instance runs: this start has been handed to it, or that instance did not answer (this start
    // said which on the standard error), and ends.
    if (app.isAlreadyRunning())
        return 1;
    return app.exec();
}
