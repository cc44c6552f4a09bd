// Another application for the paste tests: a focused line edit that writes "ready" and then every text it
// gets into the file named by its first argument.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path + QStringLiteral(".part"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
        file.close();
        QFile::remove(path);
        file.rename(path);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString report = QString::fromLocal8Bit(argv[1]);
    QLineEdit edit;
    QObject::connect(&edit, &QLineEdit::textChanged,
                     [&](const QString &text) { writeFile(report, text.toUtf8()); });
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    // Ready once the window has the keyboard focus.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (edit.isActiveWindow() && edit.hasFocus()) {
            poll.stop();
            writeFile(report, "ready");
        }
    });
    poll.start(10);
    return app.exec();
}
