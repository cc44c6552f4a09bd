// The yardstick of the start-up benchmark: a Qt window of the program's size and nothing else, started as
// the program starts (same attributes, same platform plugin). With --raster it also declines OpenGL for
// its widgets, as the program does.

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    if (argc > 1 && std::strcmp(argv[1], "--raster") == 0)
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    QSize size(1460, 820);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    window.resize(size);
    window.show();
    return app.exec();
}
