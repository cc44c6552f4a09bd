#pragma once

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <QTimer>

namespace tovrel::test {

// Picks `path` in an open file dialog, as the user does: the folder in a folder dialog, the file in any other;
// then accepts.
inline void pickInFileDialog(QFileDialog *dialog, const QString &path)
{
    if (dialog->fileMode() == QFileDialog::Directory) {
        dialog->setDirectory(path);
    } else {
        dialog->setDirectory(QFileInfo(path).absolutePath());
        dialog->selectFile(QFileInfo(path).fileName());
    }
    QMetaObject::invokeMethod(dialog, "accept");
}

// Picks `path` in the next file dialog, once it is open. Nothing waits in a loop of its own meanwhile: the
// click that opens the dialog may come from the X server (a real click) as well as from a call, and the pick
// is made from the dialog's own loop.
inline void chooseInNextFileDialog(const QString &path)
{
    class Picker : public QObject
    {
    public:
        explicit Picker(const QString &path)
            : QObject(qApp)
            , m_path(path)
        {
            qApp->installEventFilter(this);
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *dialog = qobject_cast<QFileDialog *>(watched);
            if (!dialog || event->type() != QEvent::Show)
                return false;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, dialog, [dialog, path = m_path] { pickInFileDialog(dialog, path); });
            deleteLater();
            return false;
        }

    private:
        QString m_path;
    };
    new Picker(path);
}

} // namespace tovrel::test
