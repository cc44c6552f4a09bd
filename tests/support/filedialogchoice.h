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

// The file or folder dialog open now, or null. A dialog opens as it is asked for and holds the program in no
// loop of its own: the call that opened it has returned with the dialog open.
inline QFileDialog *openFileDialog()
{
    return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

// Picks `path` in the dialog open now, or cancels it when `path` is empty; false when none is open. What the
// choice starts is done once this returns.
inline bool chooseInOpenFileDialog(const QString &path)
{
    QFileDialog *dialog = openFileDialog();
    if (!dialog)
        return false;
    if (path.isEmpty())
        dialog->reject();
    else
        pickInFileDialog(dialog, path);
    return true;
}

// Picks `path` in the next file dialog, once it is open, from the event loop: for a dialog a click from the X
// server (a real click) opens, which the test waits for. What the choice starts is done once the test has
// waited for it.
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
