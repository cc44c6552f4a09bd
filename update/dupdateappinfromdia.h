#pragma once

#include "update/dupdatelauncher.h"
#include "update/dupdatetask.h"
#include "update/dverifieddownload.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class CbNotice;
class CurlFtpClient;
class DUpdateAppInfromDiaForm;
class QMovie;

// The application update dialog: offers the version the server has, lets the user skip it for good, and
// on "Update Now" asks the update server afresh and downloads from the one that answered, on a task thread,
// in the form the version file's mode names (1: a package for the system's installer; otherwise a data
// package for the updater beside the program). A failure names its cause (server unreachable, login
// refused, transfer cut off, download refused); a refused download is deleted with its companions. Every
// downloaded file is checked against the SHA-256 the server publishes beside it before it is used. Once
// the download is complete and the user agrees, the installer or updater is started, and only when it
// started does the dialog ask the program to end (sigQuitForUpdate).
//
// Closing the dialog ends a running download: the destructor cancels the transfer and joins its thread.
class DUpdateAppInfromDia : public QDialog
{
    Q_OBJECT
public:
    explicit DUpdateAppInfromDia(QString newVersion, QWidget *parent = nullptr);
    ~DUpdateAppInfromDia() override;

    DUpdateAppInfromDiaForm *form() const;
    CbNotice *notice() const;
    QString installerPath() const;
    int progressMax() const;
    // Whether the download failed: the progress page then shows why until the dialog closes.
    bool hasFailed() const;

signals:
    void sigUpdateAppInfromDiaClose();
    void sigProgressNumUpgrade(int downloadProgressNum);
    void sigFtpFileDownloadOver();
    void sigFtpFileDownloadOver_AppDownload();
    // The installer or updater runs; the program should end so that it can be replaced.
    void sigQuitForUpdate();
    // From the task thread: bytes so far of the installer and its size on the server.
    void sigInstallerBytes(qint64 done, qint64 total);
    void sigDownloadFailed(QString message);

private slots:
    void on_pushButton_Close_clicked();
    void on_checkBox_SkipCurrentVersion_clicked();
    void on_pushButton_UpdateNow_clicked();
    void onProgressNumUpgrade(int updateUpgradeProgressNum);
    void onInstallerBytes(qint64 done, qint64 total);
    void onFtpFileDownloadOver();
    void onFtpFileDownloadOver_AppDownload();
    void onDownloadFailed(QString message);

private:
    void applyTheme();
    void showFailedState(const QString &message);
    void closeDialog();
    // Asks whether the download is installed now: `install` runs on yes, and the dialog closes on no.
    void askToInstall(std::function<void()> install);
    // One message, then the dialog closes, when the download cannot be installed on this system.
    bool cannotInstallHere(DUpdateLauncher::Obstacle obstacle, const QString &downloaded);
    void startInstaller();
    void startUpdater();
    void runInstallerDownload(DUpdateTask &task);
    void runPackageDownload(DUpdateTask &task);
    // On the task's thread: the names for the paths hold and the update server answers now; otherwise the
    // failure is told (sigDownloadFailed) and false returned.
    bool prepareDownload(DUpdateTask &task, QString *edition);
    // Tells (sigDownloadFailed) and logs why a download failed.
    void failDownload(const QString &what, DVerifiedDownload::Result result, const CurlFtpClient &client);
    QString localPackageFolder() const;
    // What the updater is started with for a download (the installer package or the package folder).
    QStringList updaterArguments(const QString &download) const;

    DUpdateAppInfromDiaForm *ui;
    CbNotice *m_pNotice = nullptr;
    QString m_strNewAppVersion;
    int m_progressMax = 0;
    bool m_failed = false;
    // The page that shows the running download of the chosen mode; a failure is shown there.
    QWidget *m_progressPage = nullptr;
    QString m_strInstallerPath;
    QByteArray m_installerDigest;
    QMovie *m_pLoadingMovie = nullptr;
    DUpdateTask m_task;
};
