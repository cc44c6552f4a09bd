// The yardstick of the start-up benchmark: a Qt window of the program's size and nothing else, started as
// the program starts (same attributes, same platform plugin). With --raster it also declines OpenGL for
// its widgets, as the program does. With --text it also shows one line of text in the program's font, so
// it pays what any window with text pays at start (the font database, the font files) and the program's
// own work stands apart.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <cstring>

namespace {
bool hasOption(int argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    if (hasOption(argc, argv, "--raster"))
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    if (hasOption(argc, argv, "--text")) {
        QFont font = QApplication::font();
        font.setFamily(QStringLiteral("Microsoft YaHei"));
        font.setPixelSize(12);
        QApplication::setFont(font);
        auto *label = new QLabel(QStringLiteral("Tovrel Keyboard"), &window);
        label->move(20, 20);
    }
    QSize size(1460, 820);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    window.resize(size);
    window.show();
    return app.exec();
}
