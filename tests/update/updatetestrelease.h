#pragma once

#include "testreleasekey.h"
#include "update/dupdatelauncher.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// What the update tests put on their server and in place of the installer: a release as the project
// publishes it, and a launcher that records what the program hands on instead of starting anything.
namespace updatetest {

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file with the SHA-256 and the release signature published beside it, both of `published` (which
// differs from `data` when tampered); `signature` replaces the signature when given.
inline bool publish(const tovrel::test::TestReleaseKey &key, const QString &path, const QByteArray &data,
                    const QByteArray &published, const QByteArray &signature = QByteArray())
{
    return writeFile(path, data) &&
           writeFile(path + QStringLiteral(".sha256"),
                     QCryptographicHash::hash(published, QCryptographicHash::Sha256).toHex() + "  file\n") &&
           writeFile(path + QStringLiteral(".sig"), signature.isEmpty() ? key.sign(published) : signature);
}

inline bool publish(const tovrel::test::TestReleaseKey &key, const QString &path, const QByteArray &data)
{
    return publish(key, path, data, data);
}

// Records what the program hands on instead of starting anything.
class RecordingLauncher : public DUpdateLauncher
{
public:
    bool succeeds = true;
    Obstacle obstacle = Obstacle::None;
    QStringList installed;
    QList<QStringList> installerCalls;
    QList<QStringList> updaterCalls;
    Obstacle installerObstacle() const override { return obstacle; }
    Obstacle updaterObstacle() const override { return obstacle; }
    bool startInstaller(const QStringList &arguments) override
    {
        installed << arguments.value(0);
        installerCalls << arguments;
        return succeeds;
    }
    bool startUpdater(const QStringList &arguments) override
    {
        updaterCalls << arguments;
        return succeeds;
    }
};

// Answers the next message box with this button, once it is open: for a box a download's end opens while
// the test waits.
inline void answerNextBox(QMessageBox::StandardButton answer)
{
    auto *timer = new QTimer;
    auto *deadline = new QDeadlineTimer(60000);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible())
            box->button(answer)->click();
        if (box || deadline->hasExpired()) {
            timer->stop();
            timer->deleteLater();
            delete deadline;
        }
    });
    timer->start(10);
}

} // namespace updatetest
