#include "app/dappllication.h"
#include "platform/crash/crashreporter.h"

int main(int argc, char *argv[])
{
    CrashReporter::install();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // No widget of the program draws with OpenGL. Without this, the first window loads the OpenGL stack
    // (on a machine without a GPU driver, a software renderer and its compiler): about 50 MB and a few
    // hundred milliseconds of every start.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);

    DAppllication app(QStringLiteral("K-DALVO_KEYBOARDV2.0_1.2.0.1"), argc, argv);
    // Another instance runs: this start has been handed to it (or it could not be reached) and ends.
    if (app.isAlreadyRunning())
        return 1;
    return app.exec();
}
