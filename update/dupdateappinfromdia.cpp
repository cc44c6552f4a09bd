/*
 * Takes the user from the offer of a version to the start of its installer or updater. "Update
 * Now" fixes the mode on the GUI thread and starts m_task, whose thread checks the names, probes
 * the server and downloads. That thread leaves the widgets alone and reports through signals,
 * which Qt queues to slots on the dialog's thread. A finished download passes through
 * cannotInstallHere and askToInstall to startInstaller or startUpdater; a failure ends in
 * onDownloadFailed. m_strInstallerPath and m_installerDigest are written on the task thread before
 * the signal after which they are read.
 */
#include "update/dupdateappinfromdia.h"
#include "app/dsettingsfile.h"

#include "app/ddatamanager.h"
#include "app/dlanguagetranslator.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/settings/dsettingsstyle.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/descapecloses.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/dthemedmessagebox.h"
#include "ui/widgets/dwindowheading.h"
#include "update/curlftpclient.h"
#include "update/dftpserverprobe.h"
#include "update/donlineversioncheck.h"
#include "update/dsignatureverifier.h"
#include "update/dupdateappinfromdiaform.h"
#include "update/dupdatedownloads.h"
#include "update/dupdatelauncher.h"
#include "update/dupdatepaths.h"
#include "update/dverifieddownload.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>

namespace {

QString failedDownloadText()
{
    return QObject::tr("Failed to download the new version of the app");
}

// What failed, in the user's words; the server's having no such file is the download's own failure.
QString messageFor(DUpdateFailure::Cause cause)
{
    // A cause without words of its own gives an empty text; the general message then takes its
    // place, so neither the toast nor the failed page is left blank.
    const QString text = DUpdateFailure::text(cause);
    return text.isEmpty() ? failedDownloadText() : text;
}

// The largest files an update of this program can hold; the server's own size is the bound below them.
const DVerifiedDownload::Options kInstallerDownload{CurlFtpClient::defaultMaxBytes, true, true};
// 128 MiB, or 134217728 bytes; the cast on the first factor makes the whole product 64 bits wide.
// The bound is handed to each fetch, so it limits one file and not the package as a whole.
const DVerifiedDownload::Options kPackageFileDownload{std::int64_t(128) * 1024 * 1024, true, true};

} // namespace

// The steps rely on their order: the form first, then the notice, then the theme that styles both.
// Nothing is downloaded until the user presses the button.
DUpdateAppInfromDia::DUpdateAppInfromDia(QString newVersion, QWidget *parent)
    : QDialog(parent)
    , ui(new DUpdateAppInfromDiaForm)
    , m_strNewAppVersion(std::move(newVersion))
{
    // Creates the widgets used below and also connects the on_..._clicked slots by object name,
    // which is why no connect for the buttons appears in this constructor.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    // close() now also schedules the deletion of the dialog, so it has to be created with new. A
    // download that still runs at that point is ended by the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    DEscapeCloses::install(this, ui->pushButton_Close);
    setFixedSize(600, 250);
    m_pNotice = new CbNotice(this);
    applyTheme();

    DWindowHeading::set(this, ui->label_Title, QObject::tr("Software upgrade"));
    ui->label->setText(QObject::tr("Found a new version of APP, Will it be updated?"));
    ui->checkBox_SkipCurrentVersion->setText(QObject::tr("Skip current version"));
    ui->pushButton_UpdateNow->setText(QObject::tr("Update Now"));
    ui->label_3->setText(QObject::tr("Download progress:"));
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    ui->stackedWidget->setCurrentWidget(ui->page_IntoUpdate);

    // The default connection type compares threads at each emit: what the task thread emits is
    // queued and handled on the GUI thread, while sigProgressNumUpgrade, emitted from a slot
    // there, calls its slot directly. These connections are matched by text at run time, so a
    // changed signature must be changed here too; the compiler will not notice.
    connect(this, SIGNAL(sigProgressNumUpgrade(int)), this, SLOT(onProgressNumUpgrade(int)));
    connect(this, SIGNAL(sigInstallerBytes(qint64, qint64)), this, SLOT(onInstallerBytes(qint64, qint64)));
    connect(this, SIGNAL(sigFtpFileDownloadOver()), this, SLOT(onFtpFileDownloadOver()));
    connect(this, SIGNAL(sigFtpFileDownloadOver_AppDownload()), this, SLOT(onFtpFileDownloadOver_AppDownload()));
    connect(this, SIGNAL(sigDownloadFailed(QString)), this, SLOT(onDownloadFailed(QString)));

    // Set after setupUi because a QLabel shows either a text or a movie, and the form has just put
    // a text there. The movie stands still until package mode starts it.
    m_pLoadingMovie = new QMovie(QStringLiteral(":/images/ftpDownLoadRuning.gif"), QByteArray(), this);
    ui->label_Loading->setMovie(m_pLoadingMovie);
}

DUpdateAppInfromDia::~DUpdateAppInfromDia()
{
    // The task reports to this dialog; it ends before anything it uses goes.
    m_task.stop();
    // The form was created without a parent, so nothing else deletes it. It goes after the task
    // has stopped.
    delete ui;
}

DUpdateAppInfromDiaForm *DUpdateAppInfromDia::form() const
{
    return ui;
}

CbNotice *DUpdateAppInfromDia::notice() const
{
    return m_pNotice;
}

// Empty until an installer download has passed its checks; package mode never fills it.
QString DUpdateAppInfromDia::installerPath() const
{
    return m_strInstallerPath;
}

// The highest percentage reached since the last press of "Update Now". Package mode sets no
// progress handler, so it stays at 0 there.
int DUpdateAppInfromDia::progressMax() const
{
    return m_progressMax;
}

// Reads the theme once and turns it into style sheets and fonts. It needs the form and m_pNotice
// to exist already.
void DUpdateAppInfromDia::applyTheme()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    const QString font = QStringLiteral("font:bold 10pt \"%1\";").arg(c.TextFont);
    // The selector names frame_5 by its object name. A plain QFrame selector would also draw the
    // border around the frames and labels inside it, since QLabel is a QFrame too.
    ui->frame_5->setStyleSheet(
        QStringLiteral("QFrame#frame_5{border:1px solid %1;background-color:%2;border-radius:12px;}")
            .arg(DThemeColor::css(c.TextCheckedColor), DThemeColor::css(c.SettingsBgColor)));
    ui->frame_Title->setStyleSheet(DSettingsStyle::titleBar(c));
    ui->frame_LogoSet->setStyleSheet(DSettingsStyle::titleLogo());
    ui->frame_Bottom->setStyleSheet(
        QStringLiteral("QFrame{border:none;} QLabel{color:%1;}").arg(DThemeColor::css(c.TextCheckedColor)));
    // The label's own sheet wins over the one inherited from frame_Bottom, so the question has the
    // default text colour while the other labels there keep the checked colour.
    ui->label->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(DThemeColor::css(c.TextDefaultColor)));
    const QString hover = DThemeColor::css(c.SettingsControlHoverBgColor, 0);
    // This form of arg fills all six places in one pass, so %4, a finished font rule, goes in as
    // it stands and is not searched for further place marks.
    ui->pushButton_UpdateNow->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px;border:2px solid %1;background-color:%2;color:%3;%4}"
                       "QPushButton:hover{background-color:%5;border:2px solid %6;}"
                       "QPushButton:pressed{color:%6;background-color:%5;border:2px solid %6;}")
            .arg(DThemeColor::css(c.SettingsControlBorderColor),
                 DThemeColor::css(c.SettingsControlDefaultColor), DThemeColor::css(c.TextDefaultColor), font,
                 hover, DThemeColor::css(c.TextCheckedColor)));
    ui->frame_4->setStyleSheet(QStringLiteral("QFrame#frame_4{border:none;border-top:1px solid %1;}")
                                   .arg(DThemeColor::css(c.SettingsBorderColor)));
    ui->progressBar->setStyleSheet(DSettingsStyle::progressBar(c));
    ui->checkBox_SkipCurrentVersion->setStyleSheet(DSettingsStyle::checkBoxes(c));

    QFont normal = DDataManager::instance()->getThemeFont(1);
    normal.setPointSize(14);
    for (QLabel *label : {ui->label, ui->label_3, ui->label_ProgressNum, ui->label_OldVer, ui->label_NewVer,
                          ui->label_OldVer_2, ui->label_NewVer_2})
        label->setFont(normal);
    QFont bold = DDataManager::instance()->getThemeFont(0);
    bold.setPointSize(12);
    ui->label_Title->setFont(bold);

    m_pNotice->setFontPixelSize(16);
    QColor background = DThemeColor::color(c.AllBgColor);
    // 200 of 255, so the notice is about 78 percent opaque and the page shows through a little.
    background.setAlpha(200);
    m_pNotice->setBackgroundColor(background);
    m_pNotice->setTextColor(DThemeColor::color(c.TextCheckedColor));
    QFont toastFont(c.TextFont);
    toastFont.setPixelSize(14);
    m_pNotice->setTextFont(toastFont);
    DThemedIcon::themeImageButtons(this, c.UpgradeBgColor);
}

void DUpdateAppInfromDia::closeDialog()
{
    // Told before close(), while the dialog is still open and its deletion not yet scheduled.
    emit sigUpdateAppInfromDiaClose();
    close();
}

void DUpdateAppInfromDia::on_pushButton_Close_clicked()
{
    closeDialog();
}

// Acts only when the box becomes checked. The tick alone stores nothing: the version is written
// once the question is answered with yes, and until then it can be taken back without a trace.
void DUpdateAppInfromDia::on_checkBox_SkipCurrentVersion_clicked()
{
    if (!ui->checkBox_SkipCurrentVersion->isChecked())
        return;
    DThemedMessageBox::warning(
        this, QObject::tr("Tip"),
        QObject::tr("Choose to skip the current version, and there will be no update prompts for the current version"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
        // The version skipped is the one the question named.
        [this, version = m_strNewAppVersion](QMessageBox::StandardButton answer) {
            if (answer != QMessageBox::Yes) {
                // setChecked does not emit clicked, so taking the tick back does not run this slot
                // again.
                ui->checkBox_SkipCurrentVersion->setChecked(false);
                return;
            }
            qDebug() << "SkipAppVersion Ver:" << version;
            QSettings user(DSettingsFile::pathFor(DDataManager::instance()->getUserConfigFile()),
                           QSettings::IniFormat);
            // There is one key for the skipped version, so a later skip replaces the earlier one:
            // after V1.00.11 and then V1.00.12 only V1.00.12 is stored.
            user.setValue(QStringLiteral("SkipAppVersion/Version"), version);
            // QSettings writes lazily; sync forces the write now, so that the status read next
            // tells whether it succeeded. The dialog closes in either case.
            user.sync();
            if (user.status() != QSettings::NoError)
                qWarning() << "SkipAppVersion could not be written to the user configuration";
            closeDialog();
        });
}

// Shows the page of the chosen mode and starts the download behind it. Mode 1 means the installer;
// every other value takes the package path.
void DUpdateAppInfromDia::on_pushButton_UpdateNow_clicked()
{
    const QString running = DDataManager::instance()->getCurrentAppVersion();
    m_progressMax = 0;
    const bool installer = DDataManager::instance()->getOnlineUpgradeMode() == 1;
    if (installer) {
        qDebug() << "APP Online upgrade Mode 1 [Into ...]";
        // Remembered because askToInstall later switches to the end page; if the start then fails,
        // showFailedState uses it to come back to a page that can show the reason.
        m_progressPage = ui->page_DownloadRuning;
        ui->stackedWidget->setCurrentWidget(ui->page_DownloadRuning);
        ui->label_OldVer->setText(running);
        ui->label_NewVer->setText(m_strNewAppVersion);
    } else {
        qDebug() << "APP Online upgrade Mode 0 [Into ...]";
        m_progressPage = ui->page_DownloadFileProgress;
        ui->stackedWidget->setCurrentWidget(ui->page_DownloadFileProgress);
        ui->label_OldVer_2->setText(running);
        ui->label_NewVer_2->setText(m_strNewAppVersion);
        m_pLoadingMovie->start();
    }
    // The body runs on the task's thread, so it may emit signals but not touch widgets. The mode
    // is captured by value, so the download matches the page already shown even if the mode
    // changes meanwhile.
    m_task.start([this, installer](DUpdateTask &task) {
        qDebug() << "Online Download Thread Runing...";
        if (installer)
            runInstallerDownload(task);
        else
            runPackageDownload(task);
    });
}

// The common first step of both downloads. On false the failure has already been signalled, so the
// caller just returns; a second signal would show a second message.
bool DUpdateAppInfromDia::prepareDownload(DUpdateTask &task, QString *edition)
{
    *edition = DDataManager::instance()->getEditionCode();
    // Both texts become parts of remote and local paths, so they are checked before any path is
    // built from them. A refusal gives the user the general message and the log the exact reason.
    if (!DUpdatePaths::isVersionText(m_strNewAppVersion) || !DUpdatePaths::isEditionCode(*edition)) {
        qWarning() << "Online Download -> Over Failed [the version or edition is not a name for a path]";
        emit sigDownloadFailed(failedDownloadText());
        return false;
    }
    // The server is asked afresh at every press: the record an earlier probe left may name a server that
    // went away since, or none at all, while one is back now. The task's client is then the one that
    // reached the server that answered.
    DUpdateFailure::Cause why = DUpdateFailure::Cause::ServerUnreachable;
    // If isOnline() is false the probe is not run at all, and why keeps the ServerUnreachable it
    // started with; otherwise the probe can replace it with what it met.
    if (!DOnlineVersionCheck::isOnline() || DFtpServerProbe::run(task, &why) == DFtpServerProbe::noServer) {
        qWarning() << "Online Download -> Over Failed [Network disconnection] ..."
                   << DUpdateFailure::describe(why);
        emit sigDownloadFailed(messageFor(why));
        return false;
    }
    return true;
}

// Works out the cause from the result together with the client's state, so call it before the
// client is used for anything else: a further transfer would replace the error that is read here.
void DUpdateAppInfromDia::failDownload(const QString &what, DVerifiedDownload::Result result,
                                       const CurlFtpClient &client)
{
    const DUpdateFailure::Cause why = DVerifiedDownload::failureOf(result, client);
    qWarning() << "Online Download -> Over Failed ..." << what << DVerifiedDownload::describe(result) << "-"
               << DUpdateFailure::describe(why) << QString::fromStdString(client.lastError());
    emit sigDownloadFailed(messageFor(why));
}

// Fetches the one installer package. It leaves by one of three ways: silently when cancelled, with
// sigDownloadFailed, or with sigFtpFileDownloadOver_AppDownload.
void DUpdateAppInfromDia::runInstallerDownload(DUpdateTask &task)
{
    QString edition;
    if (!prepareDownload(task, &edition))
        return;
    const QString downloads = DDataManager::instance()->getDownloadDirPath();
    const QString path = DUpdatePaths::localInstaller(downloads, m_strNewAppVersion);
    qDebug() << "Online Download files runing ... ... ";
    CurlFtpClient &client = task.client();
    // Called during the transfer, so it only passes the numbers on; onInstallerBytes turns them
    // into a percentage on the GUI thread. The captured dialog outlives the transfer because its
    // destructor stops the task first.
    client.setProgressHandler([this](std::int64_t done, std::int64_t total) { emit sigInstallerBytes(done, total); });
    qDebug() << "Online Download [Start Download *.deb] ... ... ";
    const auto result = DVerifiedDownload::fetch(client, DUpdatePaths::installer(edition, m_strNewAppVersion).toStdString(),
                                                 path, true, kInstallerDownload, DSignatureVerifier::releaseVerifier());
    // Asked before the result is looked at: a cancelled transfer also ends without Ok, but it is
    // no failure to report to a dialog that is closing.
    if (task.isCancelled())
        return;
    if (result != DVerifiedDownload::Result::Ok) {
        // A refused package goes whole, with what lies beside it: nothing of it may be offered again.
        if (DVerifiedDownload::isUnverified(result))
            DUpdateDownloads::discardInstaller(downloads, m_strNewAppVersion);
        failDownload(path, result, client);
        return;
    }
    // Path and digest are both stored before the signal below. The queued signal orders these
    // writes before the reads in the GUI thread; emitting earlier would let startInstaller compare
    // against an empty digest.
    m_strInstallerPath = path;
    m_installerDigest = DVerifiedDownload::fileDigest(path);
    qDebug() << "Online Download -> Over Successful ...";
    emit sigFtpFileDownloadOver_AppDownload();
}

// The order is fixed, as the arguments carry no names: download, program directory, program file
// name, new version.
QStringList DUpdateAppInfromDia::updaterArguments(const QString &download) const
{
    // Qt writes this path with forward slashes on every platform. For "/opt/app/viewer" the last
    // slash is at index 8, so mid(9) gives "viewer"; without a slash the index is -1 and mid(0)
    // keeps the whole text.
    const QString appFile = QCoreApplication::applicationFilePath();
    return {download, QCoreApplication::applicationDirPath(),
            appFile.mid(appFile.lastIndexOf(QLatin1Char('/')) + 1), m_strNewAppVersion};
}

QString DUpdateAppInfromDia::localPackageFolder() const
{
    return QStringLiteral("%1/%2").arg(DDataManager::instance()->getDownloadDirPath(),
                                       DUpdatePaths::packageRoot(m_strNewAppVersion));
}

// Fetches a package folder by folder and accepts it only as a whole: the first folder or file that
// fails ends the attempt. Success is signalled after the last folder, never for a part.
void DUpdateAppInfromDia::runPackageDownload(DUpdateTask &task)
{
    QString edition;
    if (!prepareDownload(task, &edition))
        return;
    const QString downloads = DDataManager::instance()->getDownloadDirPath();
    // What an earlier attempt left (files the server no longer lists, a package the updater refused) is
    // never installed with the new files: every attempt starts from an empty folder.
    if (!DUpdateDownloads::discardPackage(downloads, m_strNewAppVersion)) {
        qWarning() << "Online Download -> Over Failed [an earlier download cannot be removed]";
        emit sigDownloadFailed(failedDownloadText());
        return;
    }
    qDebug() << "Online Download -> Creeate DownloadFile dir 01 ...";
    const QStringList folders = DUpdatePaths::packageFolders(m_strNewAppVersion);
    // All folders are made before the first transfer, including those that turn out empty on the
    // server. mkpath also creates missing parents and accepts a folder that exists.
    for (const QString &folder : folders)
        QDir().mkpath(downloads + QLatin1Char('/') + folder);
    qDebug() << "Online Download -> Creeate DownloadFile dir 02 ...";
    qDebug() << "Online Download files runing ... ... ";
    CurlFtpClient &client = task.client();
    // Made once, so that all files of the package are checked with the same key.
    const DSignatureVerifier verifier = DSignatureVerifier::releaseVerifier();
    bool downloaded = false;
    for (const QString &folder : folders) {
        qDebug() << "Online Download -> Folder:" << folder;
        const QString remoteFolder = DUpdatePaths::packageFolder(edition, folder);
        const std::vector<std::string> listing = client.getFileList(remoteFolder.toStdString());
        if (task.isCancelled())
            return;
        // A folder that cannot be listed may hold files of the new version: installing the rest would mix
        // two versions, so the whole package fails (an empty folder lists as empty, not as a failure).
        if (client.lastResultCode() != 0) {
            qWarning() << "Online Download -> Over Failed ... the folder" << folder << "could not be listed:"
                       << QString::fromStdString(client.lastError());
            emit sigDownloadFailed(messageFor(DUpdateFailure::ofCurlResult(client.lastResultCode(), false)));
            return;
        }
        for (const std::string &entry : listing) {
            const QString name = QString::fromStdString(entry);
            // The names come from the server and are joined to a local path, so unsuitable ones
            // are passed over without failing the package. The companions are no package files
            // either: of "data.bin", "data.bin.sha256" and "data.bin.sig" only "data.bin" is
            // fetched by this loop.
            if (!DUpdatePaths::isPackageFileName(name) || name.endsWith(QStringLiteral(".sha256")) ||
                name.endsWith(QStringLiteral(".sig")))
                continue;
            // The name is appended to remoteFolder directly, so that folder must end with a slash;
            // the local path gets its slashes here.
            const auto result = DVerifiedDownload::fetch(client, (remoteFolder + name).toStdString(),
                                                         downloads + QLatin1Char('/') + folder + QLatin1Char('/') + name,
                                                         false, kPackageFileDownload, verifier);
            if (task.isCancelled())
                return;
            if (result != DVerifiedDownload::Result::Ok) {
                // One refused file refuses the package: none of it is kept for an updater to meet.
                if (DVerifiedDownload::isUnverified(result))
                    DUpdateDownloads::discardPackage(downloads, m_strNewAppVersion);
                failDownload(folder + QLatin1Char('/') + name, result, client);
                return;
            }
            downloaded = true;
        }
    }
    qDebug() << "Online Download -> Creeate DownloadFile dir 03 ...";
    // All listings can succeed and still hold nothing to fetch, for instance empty folders or
    // companions alone. Without this test an empty package would be offered for installing.
    if (!downloaded) {
        qWarning() << "Online Download -> Over Failed ...";
        emit sigDownloadFailed(failedDownloadText());
        return;
    }
    qDebug() << "Online Download -> Over Successful ...";
    emit sigFtpFileDownloadOver();
}

// Turns byte counts into whole percentages that only rise. With 3000 bytes in total, 1990 give
// 66.3 and so 66; 2020 give 67 and emit; a later 1990 emits nothing, so the bar does not jump
// back. It also keeps the signals to about one per percent, however often the transfer reports.
void DUpdateAppInfromDia::onInstallerBytes(qint64 done, qint64 total)
{
    // A size that is unknown or zero gives no percentage, and dividing by it would be meaningless.
    if (total <= 0)
        return;
    const int percent = static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * 100.0);
    if (percent > m_progressMax) {
        m_progressMax = percent;
        emit sigProgressNumUpgrade(percent);
    }
}

void DUpdateAppInfromDia::onProgressNumUpgrade(int updateUpgradeProgressNum)
{
    // Once a failure is shown, a progress report must not fill the emptied bar again.
    if (m_failed)
        return;
    ui->progressBar->setValue(updateUpgradeProgressNum);
    ui->progressBar->update();
    ui->label_ProgressNum->setText(QStringLiteral("%1%").arg(updateUpgradeProgressNum));
}

// Serves as the slot for failures from the task thread and is called directly by startInstaller
// and startUpdater, which already run on the GUI thread.
void DUpdateAppInfromDia::onDownloadFailed(QString message)
{
    showFailedState(message);
    m_pNotice->showTextAt(message, rect().center());
}

void DUpdateAppInfromDia::showFailedState(const QString &message)
{
    // The toast fades; the page itself must not go on looking like a download that went well or still runs
    // (the bytes were counted before the check), so it says what happened until the dialog is closed.
    m_failed = true;
    // Null as long as no download was started; the current page then stays.
    if (m_progressPage)
        ui->stackedWidget->setCurrentWidget(m_progressPage);
    m_pLoadingMovie->stop();
    ui->label_Loading->setMovie(nullptr);
    // Both progress pages get the message, label_Loading on the package page and label_3 on the
    // installer page, so this method need not know the mode.
    ui->label_Loading->setText(message);
    ui->label_3->setText(message);
    ui->progressBar->setValue(0);
    ui->progressBar->setEnabled(false);
    ui->label_ProgressNum->clear();
}

bool DUpdateAppInfromDia::hasFailed() const
{
    return m_failed;
}

// Shows the end page and puts the question over it. With any answer but yes the dialog closes and
// the download is left on disk.
void DUpdateAppInfromDia::askToInstall(std::function<void()> install)
{
    m_pLoadingMovie->stop();
    ui->stackedWidget->setCurrentWidget(ui->page_DownloadOver);
    DThemedMessageBox::question(this, QObject::tr("Tip"),
                                QObject::tr("The new version has been downloaded, Do you want to install it now?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                                [this, install = std::move(install)](QMessageBox::StandardButton answer) {
                                    if (answer == QMessageBox::Yes)
                                        install();
                                    else
                                        closeDialog();
                                });
}

// True means the user is being told and the dialog will close by itself, so the caller must not
// ask to install as well.
bool DUpdateAppInfromDia::cannotInstallHere(DUpdateLauncher::Obstacle obstacle, const QString &downloaded)
{
    if (obstacle == DUpdateLauncher::Obstacle::None)
        return false;
    m_pLoadingMovie->stop();
    // Any obstacle other than NoAuthorisation gets the text about the missing updater; a new kind
    // of obstacle needs a branch here and in the log line below.
    const QString why = obstacle == DUpdateLauncher::Obstacle::NoAuthorisation
                            ? QObject::tr("The new version has been downloaded, but it cannot be installed from here: "
                                          "the authorisation tool pkexec is not installed. Install the pkexec package "
                                          "and check for updates again, or install the download yourself:")
                            : QObject::tr("The new version has been downloaded, but it cannot be installed from here: "
                                          "the updater beside the program is missing. The download is kept here:");
    qWarning() << "App upgrade: the download cannot be installed on this system;"
               << (obstacle == DUpdateLauncher::Obstacle::NoAuthorisation ? "pkexec is missing" : "the updater is missing")
               << "- kept at" << downloaded;
    auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Tip"),
                                why + QStringLiteral("\n\n") + DLanguageTranslator::isolatePath(downloaded),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("updateCannotBeInstalled"));
    // The dialog closes from the callback, whichever way the box is answered, so the path stays
    // readable until then.
    DThemedMessageBox::ask(box, [this](QAbstractButton *) { closeDialog(); });
    return true;
}

// The obstacle is looked up after the download, not before it, so the user has a file to install
// by hand.
void DUpdateAppInfromDia::onFtpFileDownloadOver_AppDownload()
{
    if (!cannotInstallHere(DUpdateLauncher::current().installerObstacle(), m_strInstallerPath))
        askToInstall([this] { startInstaller(); });
}

void DUpdateAppInfromDia::startInstaller()
{
    qDebug() << "App upgrade Runing -> Start ... NewInstallerPkg:" << m_strInstallerPath;
    // The file waited in the user's download folder while the question was open; it is checked again.
    if (DVerifiedDownload::fileDigest(m_strInstallerPath) != m_installerDigest) {
        qWarning() << "App upgrade: the installer package changed after its check; it is not started";
        DUpdateDownloads::discardInstaller(DDataManager::instance()->getDownloadDirPath(),
                                           m_strNewAppVersion);
        // Called directly rather than through the signal, as this already runs on the GUI thread.
        onDownloadFailed(messageFor(DUpdateFailure::Cause::Unverified));
        return;
    }
    // The start comes before the closing: if it fails, the dialog is still there to show why, and
    // the program goes on running.
    if (!DUpdateLauncher::current().startInstaller(updaterArguments(m_strInstallerPath))) {
        onDownloadFailed(QObject::tr("The installer could not be started"));
        return;
    }
    // close() only schedules the deletion, so the dialog still exists for the emit that follows. A
    // receiver of sigUpdateAppInfromDiaClose must therefore not delete it on the spot.
    closeDialog();
    emit sigQuitForUpdate();
}

void DUpdateAppInfromDia::onFtpFileDownloadOver()
{
    if (!cannotInstallHere(DUpdateLauncher::current().updaterObstacle(), localPackageFolder()))
        askToInstall([this] { startUpdater(); });
}

// The counterpart of startInstaller for package mode: the first argument is the package folder
// instead of a file. The running version is read for the log only.
void DUpdateAppInfromDia::startUpdater()
{
    qDebug() << "App upgrade Runing -> Start ...";
    const QString running = DDataManager::instance()->getCurrentAppVersion();
    qDebug() << "App upgrade Runing -> AppVersion ( From " << running << " To " << m_strNewAppVersion << " )";
    qDebug() << "App upgrade Runing -> exeRuningDirPath:" << QCoreApplication::applicationDirPath();
    if (!DUpdateLauncher::current().startUpdater(updaterArguments(localPackageFolder()))) {
        onDownloadFailed(QObject::tr("The updater could not be started"));
        return;
    }
    qDebug() << "App upgrade Runing -> End [Runing->" << DProcessUpdateLauncher::updaterFileName() << "]...";
    // Reached only when the updater has started; the request to quit comes last, as in
    // startInstaller.
    closeDialog();
    emit sigQuitForUpdate();
}
