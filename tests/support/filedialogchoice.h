#pragma once

#include "wait.h"

#include <QApplication>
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

// Picks `path` in the next file dialog, once it is open.
inline void chooseInNextFileDialog(const QString &path)
{
    QTimer::singleShot(0, [path] {
        waitUntil([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); });
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            pickInFileDialog(dialog, path);
    });
}

} // namespace tovrel::test
