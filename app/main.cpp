#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tovrel Keyboard"));
    window.resize(1280, 760);
    window.show();
    return app.exec();
}
