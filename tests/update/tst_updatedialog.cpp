/*
 * Drives the application update dialog by mouse clicks against a real FTP server process, with a
 * recording launcher in place of the one that would start an installer or updater. initTestCase()
 * publishes a set of releases, some good and some broken in one particular way, and each test
 * opens the dialog on one of them, answers its message boxes and checks the page, the downloaded
 * files, the log and the launcher's calls. Upgrade mode 1 downloads a single .deb, modes 0 and -1
 * a package folder. Server, download folder and launcher are shared; init() resets the launcher
 * and the log before each test, but downloaded files stay.
 */
#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "ftpserverprocess.h"
#include "platform/network/fakenetworkstate.h"
#include "openquestion.h"
#include "readingdirection.h"
#include "testenvironment.h"
#include "testmain.h"
#include "testreleasekey.h"
#include "update/curlftpclient.h"
#include "ui/widgets/cbnotice.h"
#include "update/dupdateappinfromdia.h"
#include "update/dupdateappinfromdiaform.h"
#include "update/dupdatelauncher.h"
#include "update/dupdatepaths.h"
#include "updatetestlog.h"
#include "updatetestrelease.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <memory>

using tovrel::platform::FakeNetworkState;
using tovrel::platform::NetworkState;
using tovrel::test::FtpServerProcess;

namespace {

using FakeLauncher = updatetest::RecordingLauncher;
// Does not own the launcher: DUpdateLauncher does once it is installed. The pointer stays so that
// tests can set how it behaves and read what it was asked to start.
FakeLauncher *g_launcher = nullptr;

// A failed write marks the running test as failed but returns only from this function, not from
// the test that called it.
void writeFile(const QString &path, const QByteArray &data)
{
    QVERIFY(updatetest::writeFile(path, data));
}

// Points to a static object in initTestCase() and is null until that has run, so publish() must
// not be called earlier.
tovrel::test::TestReleaseKey *g_key = nullptr;

// `data` is what the server hands out and `published` is what the published checksum is made from;
// different values make a tampered file. Without a signature of its own the file is signed with
// g_key, while a test passes one to get a file signed by a stranger.
void publish(const QString &path, const QByteArray &data, const QByteArray &published,
             const QByteArray &signature = QByteArray())
{
    QVERIFY(updatetest::publish(*g_key, path, data, published, signature));
}

// Every folder a package download lists, empty where the test puts nothing in it: a folder the server
// cannot list fails the whole package.
void makePackageFolders(const QString &package)
{
    // The version "x" is only a placeholder, because just the part of each folder below the root
    // is wanted. With a root of /d/x and a folder /d/x/images, cutting off the root leaves
    // "/images", which is then appended to the package's path on the server.
    const QString root = DUpdatePaths::packageRoot(QStringLiteral("x"));
    for (const QString &folder : DUpdatePaths::packageFolders(QStringLiteral("x")))
        QDir().mkpath(package + folder.mid(root.size()));
}

// Bytes that are the same on each run, so the download can be compared with a second call. The i /
// 97 term shifts the sequence, which would otherwise repeat every 256 bytes and hide a block put
// in the wrong place. Index 1 gives 13, and index 97 gives 1261 + 1 = 1262, cut to 238.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 13 + i / 97) & 0xff);
    return data;
}

// A dialog closed from the test's own code is deleted by a deferred delete that only an event loop (not
// processEvents) runs; this runs them while it waits.
bool waitForDeletion(const QPointer<DUpdateAppInfromDia> &dialog, int timeoutMs = 5000)
{
    // Returns false if the dialog still exists at the timeout. The QPointer turns null by itself
    // when the dialog is destroyed, so the test never touches a deleted object.
    return tovrel::test::waitUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return dialog.isNull();
        },
        timeoutMs);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one both give an empty array; comparing with content that is not
    // empty therefore checks that the file exists as well.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The application update dialog against a real FTP server: progress, the check of every download,
// the hand-over to the installer or updater, skipping a version.
class TestUpdateDialog : public QObject
{
    Q_OBJECT
private:
    QString m_root;
    QString m_edition;
    FtpServerProcess m_server;
    FtpServerProcess::Options m_options;

    // The update server again, on its address, serving downloads at `rateLimit` bytes a second (0: at once);
    // the dialog finds it there by its own probe.
    void serve(int rateLimit)
    {
        FtpServerProcess::Options options = m_options;
        // Set on a copy, so m_options stays without a limit. Tests that slow the server down end
        // with serve(0), because the later ones expect full speed.
        options.rateLimit = rateLimit;
        QVERIFY2(m_server.start(options), qPrintable(m_server.errorString()));
    }

    QString editionFolder() const { return m_root + QStringLiteral("/TovrelUIV2/") + m_edition; }
    // This folder outlives each test, and so does what was downloaded into it. A test that needs a
    // real transfer first removes the file it is about to fetch.
    QString downloads() const { return DDataManager::instance()->getDownloadDirPath(); }

    // The mode is stored in the hub before the dialog exists, and the dialog takes it from there.
    // The dialog deletes itself once closed, so callers hold it in a QPointer and do not delete
    // it.
    DUpdateAppInfromDia *openDialog(const QString &version, int mode)
    {
        DDataManager::instance()->setOnlineUpgradeMode(mode);
        auto *dialog = new DUpdateAppInfromDia(version);
        dialog->show();
        return dialog;
    }

    // The page says why the download failed and stays so after the toast has faded.
    static void verifyFailedState(DUpdateAppInfromDia *dialog, const QString &message)
    {
        DUpdateAppInfromDiaForm *ui = dialog->form();
        QVERIFY(dialog->hasFailed());
        // The toast has to be gone first: only then does the page alone have to carry the message.
        QVERIFY(tovrel::test::waitUntil([dialog] { return !dialog->notice()->isVisible(); }, 30000));
        QWidget *page = ui->stackedWidget->currentWidget();
        // Either kind of update has its own page. The installer's page must show the message with
        // its bar back at 0, disabled and without a percentage; the package's page must show it in
        // place of the running animation.
        if (page == ui->page_DownloadRuning) {
            QCOMPARE(ui->label_3->text(), message);
            QCOMPARE(ui->progressBar->value(), 0);
            QVERIFY(!ui->progressBar->isEnabled());
            QCOMPARE(ui->label_ProgressNum->text(), QString());
        } else {
            QCOMPARE(page, ui->page_DownloadFileProgress);
            QCOMPARE(ui->label_Loading->text(), message);
            QVERIFY(!ui->label_Loading->movie());
        }
        QVERIFY(dialog->isVisible());
    }

    void saveShot(QWidget *dialog, const QString &name)
    {
        // Without this variable no picture is taken, so an ordinary run writes nothing here.
        const QString folder = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        dialog->grab().save(folder + QStringLiteral("/%1-dialog.png").arg(name));
        // The dialog centred over a dimmed main window of each screen size.
        for (const QSize &screen : {QSize(1366, 768), QSize(1920, 1080)}) {
            QImage image(screen, QImage::Format_ARGB32);
            // A new QImage has undefined content, so it is filled before the half-transparent
            // layer is blended over it.
            image.fill(QColor(40, 40, 44));
            QPainter painter(&image);
            painter.fillRect(image.rect(), QColor(10, 10, 10, 100));
            // Half of the space left over goes to each side: a dialog 566 pixels wide on a 1366
            // pixel screen starts at (1366 - 566) / 2 = 400.
            painter.drawPixmap((screen.width() - dialog->width()) / 2, (screen.height() - dialog->height()) / 2,
                               dialog->grab());
            painter.end();
            image.save(folder + QStringLiteral("/%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
        }
    }

private slots:
    void initTestCase()
    {
        qInstallMessageHandler(updatetest::captureLog);
        NetworkState::install(std::make_unique<FakeNetworkState>(NetworkState::Probe::Online));
        auto launcher = std::make_unique<FakeLauncher>();
        // Taken before the move, after which the unique_ptr here is empty.
        g_launcher = launcher.get();
        DUpdateLauncher::install(std::move(launcher));
        m_root = tovrel::test::makeScratchDir(QStringLiteral("server"));
        m_options.root = m_root;
        // The server's address is a setting the program reads once: the server comes back on it.
        QVERIFY2(m_server.startAsUpdateServer(m_options), qPrintable(m_server.errorString()));
        DDataManager *hub = DDataManager::instance();
        QVERIFY(tovrel::test::waitUntil([hub] { return hub->isInternetConnected(); }));
        m_edition = hub->getEditionCode();
        // Static, because the tests go on using it through g_key after this function has returned.
        static tovrel::test::TestReleaseKey key;
        g_key = &key;
        QVERIFY(key.isValid());
        QVERIFY(key.install(tovrel::test::makeScratchDir(QStringLiteral("key"))));

        // The size matters to the tests with a slowed server: 300000 bytes take about 2.5 s at
        // 120000 bytes a second and 30 s at 10000.
        publish(editionFolder() + QStringLiteral("/V_2.06.04.deb"), pattern(300000), pattern(300000));
        // The server hands out 4008 bytes while the checksum was made from the first 4000, so the
        // check of the download must fail.
        publish(editionFolder() + QStringLiteral("/V_2.06.05.deb"), pattern(4000) + "tampered", pattern(4000));
        const QString package = editionFolder() + QStringLiteral("/AppDataUpdate_V_2.06.06");
        publish(package + QStringLiteral("/a.png"), "picture", "picture");
        publish(package + QStringLiteral("/images/x.png"), "x picture", "x picture");
        publish(package + QStringLiteral("/translation/de.qm"), "deutsch", "deutsch");
        // The release's list of those files lies in the package root, signed like any package file.
        const QByteArray list = tovrel::test::TestReleaseKey::packageList(package, QStringLiteral("V_2.06.06"));
        publish(package + QLatin1Char('/') + DUpdatePaths::packageManifest(), list, list);
        // This name and the next have no extension and are written without a signature. They must
        // not turn up in the download, which the package test checks by comparing the whole list
        // of files.
        writeFile(package + QStringLiteral("/b"), "no dot");
        writeFile(package + QStringLiteral("/c."), "ends in a dot");
        const QString bad = editionFolder() + QStringLiteral("/AppDataUpdate_V_2.06.07");
        publish(bad + QStringLiteral("/a.png"), "picture", "another picture");
        // Signed by another key, and not signed at all.
        tovrel::test::TestReleaseKey stranger;
        publish(editionFolder() + QStringLiteral("/V_2.06.08.deb"), pattern(4000), pattern(4000),
                stranger.sign(pattern(4000)));
        publish(editionFolder() + QStringLiteral("/V_2.06.09.deb"), pattern(4000), pattern(4000));
        // Publishing also wrote a signature; taking it away again leaves a file whose checksum is
        // right but which nobody has signed.
        QFile::remove(editionFolder() + QStringLiteral("/V_2.06.09.deb.sig"));
        const QString forged = editionFolder() + QStringLiteral("/AppDataUpdate_V_2.06.10");
        // This file is in order and only the one in images is not, so the release shows that one
        // good file does not save the package.
        publish(forged + QStringLiteral("/a.png"), "picture", "picture");
        publish(forged + QStringLiteral("/images/x.png"), "x picture", "x picture", stranger.sign("x picture"));
        const QString unsignedPackage = editionFolder() + QStringLiteral("/AppDataUpdate_V_2.06.11");
        publish(unsignedPackage + QStringLiteral("/a.png"), "picture", "picture");
        QFile::remove(unsignedPackage + QStringLiteral("/a.png.sig"));
        // These packages must fail, or succeed, for their files alone; a folder missing on the
        // server would end the download for another reason.
        for (const QString &version : {QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("10"),
                                       QStringLiteral("11")})
            makePackageFolders(editionFolder() + QStringLiteral("/AppDataUpdate_V_2.06.") + version);
        // Whole but for one folder the server cannot list: one that is not there, one listing too long.
        const QString lacking = editionFolder() + QStringLiteral("/AppDataUpdate_V_2.06.12");
        makePackageFolders(lacking);
        publish(lacking + QStringLiteral("/a.png"), "picture", "picture");
        // Creates the complete set of folders first and then takes one out, so that translation is
        // the only one lacking.
        QDir(lacking + QStringLiteral("/translation")).removeRecursively();
        const QString crowded = editionFolder() + QStringLiteral("/AppDataUpdate_V_2.06.13");
        makePackageFolders(crowded);
        publish(crowded + QStringLiteral("/a.png"), "picture", "picture");
        const QString filler(200, QLatin1Char('n'));
        // Each name is at least 200 characters long, so the names alone add up to about twice the
        // bound. With a bound of 1000 bytes the loop would run while i * 200 < 2000, which makes
        // ten files.
        for (int i = 0; i * filler.size() < 2 * int(CurlFtpClient::maxListingBytes); ++i)
            writeFile(crowded + QStringLiteral("/UpdateFirmware/%1%2").arg(filler).arg(i), QByteArray());
    }

    // Runs before each test and each data row, since tests change the launcher's result and
    // obstacle and count its calls from zero.
    void init()
    {
        g_launcher->succeeds = true;
        g_launcher->obstacle = DUpdateLauncher::Obstacle::None;
        g_launcher->installed.clear();
        g_launcher->installerCalls.clear();
        g_launcher->updaterCalls.clear();
        updatetest::clearLog();
    }

    void installerDownloadShowsProgressThenStartsTheInstaller()
    {
        // A slow server, so the running download can be looked at.
        serve(120000);
        const QString installer = downloads() + QStringLiteral("/V_2.06.04.deb");
        // A copy kept from an earlier run could make the transfer unnecessary, and then there
        // would be no progress to look at.
        QFile::remove(installer);

        QPointer<DUpdateAppInfromDia> dialog = openDialog(QStringLiteral("V_2.06.04"), 1);
        // The spies are connected before the click, so no signal of the run is missed.
        QSignalSpy quit(dialog.data(), &DUpdateAppInfromDia::sigQuitForUpdate);
        QSignalSpy closing(dialog.data(), &DUpdateAppInfromDia::sigUpdateAppInfromDiaClose);
        DUpdateAppInfromDiaForm *ui = dialog->form();
        QTest::mouseClick(ui->pushButton_UpdateNow, Qt::LeftButton);
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_DownloadRuning);
        QCOMPARE(ui->label_OldVer->text(), QStringLiteral("V_2.06.03"));
        QCOMPARE(ui->label_NewVer->text(), QStringLiteral("V_2.06.04"));
        // 30 percent is 90000 bytes, reached after about 0.75 s at this rate. That leaves well
        // over a second in which the bar is still below 100 for the checks and the screenshot.
        QVERIFY(tovrel::test::waitUntil([ui] { return ui->progressBar->value() >= 30; }, 20000));
        QVERIFY(ui->progressBar->value() < 100);
        QCOMPARE(ui->label_ProgressNum->text(), QStringLiteral("%1%").arg(ui->progressBar->value()));
        saveShot(dialog, QStringLiteral("update-download"));

        // Set up before the wait, because the question appears while quit.wait() runs the event
        // loop and this function cannot answer it then.
        updatetest::answerNextBox(QMessageBox::Yes);
        QVERIFY(quit.wait(30000));
        // The dialog may already be deleted by now; 100 then stands in and the comparison passes.
        QCOMPARE(dialog ? dialog->progressMax() : 100, 100);
        QCOMPARE(g_launcher->installed, QStringList{installer});
        // The updater installs it once the program has ended, and starts the program again with the result.
        QCOMPARE(g_launcher->installerCalls.at(0).mid(1),
                 (QStringList{QCoreApplication::applicationDirPath(),
                              QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                              QStringLiteral("V_2.06.04")}));
        QCOMPARE(readFile(installer), pattern(300000));
        QCOMPARE(closing.size(), 1);
        QVERIFY(updatetest::logged(QStringLiteral("App upgrade Runing -> Start ... NewInstallerPkg:")));
        QVERIFY(tovrel::test::waitUntil([&] { return dialog.isNull(); }));
        serve(0);
    }

    void progressOnlyRises()
    {
        QPointer<DUpdateAppInfromDia> dialog = openDialog(QStringLiteral("V_2.06.04"), 1);
        QSignalSpy shown(dialog.data(), &DUpdateAppInfromDia::sigProgressNumUpgrade);
        // Feeds the dialog byte counts by hand, without a download. Of 1000 bytes, 400, 800 and
        // 1000 give 40, 80 and 100; the second 1000 is no rise and 999 would be a step back, so
        // three signals remain of five.
        for (qint64 done : {400, 800, 1000, 1000, 999})
            emit dialog->sigInstallerBytes(done, 1000);
        emit dialog->sigInstallerBytes(5, 0); // no size known: nothing to show
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(0).at(0).toInt(), 40);
        QCOMPARE(shown.at(1).at(0).toInt(), 80);
        QCOMPARE(shown.at(2).at(0).toInt(), 100);
        QCOMPARE(dialog->form()->label_ProgressNum->text(), QStringLiteral("100%"));
        QCOMPARE(dialog->form()->progressBar->value(), 100);
        dialog->close();
    }

    void installerThatDoesNotStartKeepsTheProgramRunning()
    {
        // The fake still records the call but reports failure, so the test can wait for the record
        // and then look at what the dialog made of it.
        g_launcher->succeeds = false;
        QPointer<DUpdateAppInfromDia> dialog = openDialog(QStringLiteral("V_2.06.04"), 1);
        QSignalSpy quit(dialog.data(), &DUpdateAppInfromDia::sigQuitForUpdate);
        updatetest::answerNextBox(QMessageBox::Yes);
        QTest::mouseClick(dialog->form()->pushButton_UpdateNow, Qt::LeftButton);
        QVERIFY(tovrel::test::waitUntil([] { return !g_launcher->installed.isEmpty(); }, 30000));
        QCOMPARE(dialog->notice()->text(), QStringLiteral("The installer could not be started"));
        QVERIFY(quit.isEmpty());
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    // Each row breaks one thing only, and the reason is the text expected in the log. The user
    // sees the same message in all three cases, so only the log shows which check refused the
    // file.
    void unverifiedInstallerIsRefusedAndDeleted_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("reason");
        QTest::newRow("tampered") << "V_2.06.05" << "its SHA-256 differs from the published one";
        QTest::newRow("signed by another key") << "V_2.06.08" << "its release signature does not hold";
        QTest::newRow("unsigned") << "V_2.06.09" << "no release signature beside it";
    }
    void unverifiedInstallerIsRefusedAndDeleted()
    {
        QFETCH(QString, version);
        QFETCH(QString, reason);
        // What an earlier attempt left, down to the partial files of one cut off in a transfer, goes with the
        // refused download: nothing of it is left to vouch for the next one.
        for (const char *left : {".deb", ".deb.sig", ".deb.sha256", ".deb.part", ".deb.unverified.part"})
            writeFile(downloads() + QLatin1Char('/') + version + QLatin1String(left), "left by an earlier attempt");
        QPointer<DUpdateAppInfromDia> dialog = openDialog(version, 1);
        QTest::mouseClick(dialog->form()->pushButton_UpdateNow, Qt::LeftButton);
        QVERIFY(tovrel::test::waitUntil([&] { return !dialog->notice()->text().isEmpty(); }, 30000));
        QCOMPARE(dialog->notice()->text(), QStringLiteral("The update could not be verified"));
        if (QTest::currentDataTag() == QLatin1String("unsigned"))
            saveShot(dialog, QStringLiteral("update-unverified"));
        // The pattern takes in whatever begins with the version, so for V_2.06.05 the .deb, its
        // signature, its checksum and both partial files must all be gone.
        QVERIFY(QDir(downloads()).entryList({version + QLatin1Char('*')}, QDir::Files).isEmpty());
        QVERIFY(g_launcher->installed.isEmpty());
        QVERIFY(updatetest::logged(reason));
        QCOMPARE(dialog->form()->stackedWidget->currentWidget(), dialog->form()->page_DownloadRuning);
        verifyFailedState(dialog, QStringLiteral("The update could not be verified"));
        dialog->close();
    }

    void answeringNoKeepsTheDownloadForLater()
    {
        QPointer<DUpdateAppInfromDia> dialog = openDialog(QStringLiteral("V_2.06.04"), 1);
        QSignalSpy quit(dialog.data(), &DUpdateAppInfromDia::sigQuitForUpdate);
        updatetest::answerNextBox(QMessageBox::No);
        QTest::mouseClick(dialog->form()->pushButton_UpdateNow, Qt::LeftButton);
        // After a No the dialog closes by itself; the file stays, and neither the launcher nor the
        // quit signal is used.
        QVERIFY(tovrel::test::waitUntil([&] { return dialog.isNull(); }, 30000));
        QVERIFY(QFile::exists(downloads() + QStringLiteral("/V_2.06.04.deb")));
        QVERIFY(g_launcher->installed.isEmpty());
        QVERIFY(quit.isEmpty());
    }

    void packageDownloadTakesTheCheckedFilesToTheUpdater()
    {
        // An earlier attempt (one the updater refused) left files the server does not list: they are never
        // handed to the updater again.
        const QString local = downloads() + QStringLiteral("/AppDataUpdate_V_2.06.06");
        writeFile(local + QStringLiteral("/planted.png"), "left by an earlier attempt");
        writeFile(local + QStringLiteral("/images/planted.png"), "left by an earlier attempt");
        // Mode -1 means that the server named no mode. It must be handled as mode 0, the package
        // download, as the log line checked below shows.
        QPointer<DUpdateAppInfromDia> dialog = openDialog(QStringLiteral("V_2.06.06"), -1);
        QSignalSpy quit(dialog.data(), &DUpdateAppInfromDia::sigQuitForUpdate);
        updatetest::answerNextBox(QMessageBox::Yes);
        QTest::mouseClick(dialog->form()->pushButton_UpdateNow, Qt::LeftButton);
        QCOMPARE(dialog->form()->stackedWidget->currentWidget(), dialog->form()->page_DownloadFileProgress);
        QVERIFY(updatetest::logged(QStringLiteral("APP Online upgrade Mode 0 [Into ...]")));
        QVERIFY(quit.wait(30000));
        QCOMPARE(readFile(local + QStringLiteral("/a.png")), QByteArray("picture"));
        QCOMPARE(readFile(local + QStringLiteral("/images/x.png")), QByteArray("x picture"));
        QCOMPARE(readFile(local + QStringLiteral("/translation/de.qm")), QByteArray("deutsch"));
        // The list comes along with its signature: the updater installs only what it names, checked again on
        // its own copies.
        const QString list = DUpdatePaths::packageManifest();
        // An exact comparison: neither the planted picture nor the server's files without an
        // extension may be there, and no checksum file either. entryList() sorts by name, so the
        // list's own name has to come after a.png.
        QCOMPARE(QDir(local).entryList(QDir::Files), (QStringList{QStringLiteral("a.png"), QStringLiteral("a.png.sig"),
                                                                  list, list + QStringLiteral(".sig")}));
        QVERIFY(DSignatureVerifier::releaseVerifier().verifyFile(local + QLatin1Char('/') + list,
                                                                 readFile(local + QLatin1Char('/') + list + QStringLiteral(".sig"))));
        QVERIFY(!QFileInfo::exists(local + QStringLiteral("/images/planted.png")));
        QVERIFY(DSignatureVerifier::releaseVerifier().verifyFile(local + QStringLiteral("/translation/de.qm"),
                                                                 readFile(local + QStringLiteral("/translation/de.qm.sig"))));
        const QString appFile = QCoreApplication::applicationFilePath();
        QCOMPARE(g_launcher->updaterCalls.size(), 1);
        // The arguments in order: the downloaded package, the program's folder, its file name and
        // the new version.
        QCOMPARE(g_launcher->updaterCalls.at(0),
                 (QStringList{local, QCoreApplication::applicationDirPath(), QFileInfo(appFile).fileName(),
                              QStringLiteral("V_2.06.06")}));
    }

    // Without the authorisation prompt (or the updater) the download cannot be installed here: one
    // message says so and where the download is, instead of "install now?" and a failure after it.
    void anUpdateThatCannotBeInstalledHereSaysSoOnce_data()
    {
        // The obstacle travels through the table as an int and is cast back in the test. `kept` is
        // the name of the file or folder that must still be in the download folder afterwards.
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("obstacle");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("arabic");
        QTest::newRow("installer without pkexec")
            << "V_2.06.04" << 1 << static_cast<int>(DUpdateLauncher::Obstacle::NoAuthorisation) << "V_2.06.04.deb"
            << false;
        QTest::newRow("package without pkexec") << "V_2.06.06" << 0
                                                << static_cast<int>(DUpdateLauncher::Obstacle::NoAuthorisation)
                                                << "AppDataUpdate_V_2.06.06" << false;
        QTest::newRow("package without updater") << "V_2.06.06" << 0
                                                 << static_cast<int>(DUpdateLauncher::Obstacle::NoUpdater)
                                                 << "AppDataUpdate_V_2.06.06" << false;
        // The place of the download reads as written under the right-to-left sentence, not with its slashes
        // and dashes moved to its other end.
        QTest::newRow("installer without pkexec, in Arabic")
            << "V_2.06.04" << 1 << static_cast<int>(DUpdateLauncher::Obstacle::NoAuthorisation) << "V_2.06.04.deb"
            << true;
        QTest::newRow("package without updater, in Arabic")
            << "V_2.06.06" << 0 << static_cast<int>(DUpdateLauncher::Obstacle::NoUpdater) << "AppDataUpdate_V_2.06.06"
            << true;
    }
    void anUpdateThatCannotBeInstalledHereSaysSoOnce()
    {
        QFETCH(QString, version);
        QFETCH(int, mode);
        QFETCH(int, obstacle);
        QFETCH(QString, kept);
        QFETCH(bool, arabic);
        const QString path = downloads() + QLatin1Char('/') + kept;
        // Stays empty in the other rows. In the Arabic rows the object lives until the test ends,
        // so the translation is in place while the box is open.
        std::unique_ptr<QtLinguist> language;
        if (arabic) {
            language = std::make_unique<QtLinguist>(tovrel::test::binDir() + QStringLiteral("/translation"));
            QVERIFY(language->setLanguage(QtLinguist::Arabic));
            QCoreApplication::processEvents();
            // Checked first, because the test of how the path is drawn would prove nothing if the
            // layout still ran from left to right.
            QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        }
        g_launcher->obstacle = static_cast<DUpdateLauncher::Obstacle>(obstacle);
        QPointer<DUpdateAppInfromDia> dialog = openDialog(version, mode);
        QSignalSpy quit(dialog.data(), &DUpdateAppInfromDia::sigQuitForUpdate);
        QStringList boxes;
        QString text;
        QString pathAsDrawn;
        QTimer watch;
        // Polls for the open box every 10 ms and answers it while the test waits below. The timer
        // is declared after the variables the lambda refers to, so it is destroyed before them.
        connect(&watch, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Each box that is answered adds its name. A second one, such as an "install now?"
            // question, would make the list longer than the single name expected below.
            boxes << box->objectName();
            text = box->text();
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            // Puts the path's characters in the order in which the label draws them. If
            // right-to-left layout moved a slash or a dash, the result would differ from the path
            // itself.
            pathAsDrawn = label ? tovrel::test::drawnLeftToRight(text, path, label->layoutDirection(), label->font())
                                : QString();
            saveShot(box, QStringLiteral("update-cannot-install-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
            // The expected box has an OK button. For a box without one, No closes it without
            // installing, so the test ends with a failed comparison instead of hanging on an open
            // box.
            box->button(box->standardButtons().testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No)->click();
        });
        watch.start(10);
        QTest::mouseClick(dialog->form()->pushButton_UpdateNow, Qt::LeftButton);
        QVERIFY(waitForDeletion(dialog, 30000));
        QCOMPARE(boxes, QStringList{QStringLiteral("updateCannotBeInstalled")});
        // The Arabic sentence names the authorisation tool, not the updater.
        if (!arabic || obstacle == int(DUpdateLauncher::Obstacle::NoAuthorisation))
            QVERIFY(text.contains(QLatin1String(obstacle == int(DUpdateLauncher::Obstacle::NoAuthorisation) ? "pkexec" : "updater")));
        QVERIFY(text.contains(path));
        QCOMPARE(pathAsDrawn, path);
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(g_launcher->installed.isEmpty());
        QVERIFY(g_launcher->updaterCalls.isEmpty());
        QVERIFY(quit.isEmpty());
        QVERIFY(updatetest::logged(QStringLiteral("cannot be installed on this system")));
    }

    void packageFileFailingItsCheckStopsTheRun_data()
    {
        QTest::addColumn<QString>("version");
        // The path inside the package of the file that fails its check; the rest of the package is
        // not at fault.
        QTest::addColumn<QString>("refused");
        QTest::newRow("tampered") << "V_2.06.07" << "a.png";
        QTest::newRow("signed by another key") << "V_2.06.10" << "images/x.png";
        QTest::newRow("unsigned") << "V_2.06.11" << "a.png";
    }

    void packageFileFailingItsCheckStopsTheRun()
    {
        QFETCH(QString, version);
        QFETCH(QString, refused);
        QPointer<DUpdateAppInfromDia> dialog = openDialog(version, 0);
        QTest::mouseClick(dialog->form()->pushButton_UpdateNow, Qt::LeftButton);
        QVERIFY(tovrel::test::waitUntil([&] { return !dialog->notice()->text().isEmpty(); }, 30000));
        QCOMPARE(dialog->notice()->text(), QStringLiteral("The update could not be verified"));
        const QString local = downloads() + QStringLiteral("/AppDataUpdate_") + version + QLatin1Char('/') + refused;
        QVERIFY(!QFile::exists(local));
        // The trailing * also takes in files named after the refused one, such as a.png.sig or a
        // partial download.
        QVERIFY(QDir(QFileInfo(local).absolutePath()).entryList({QFileInfo(local).fileName() + QLatin1Char('*')}).isEmpty());
        // One refused file refuses the package: none of it stays for an updater to meet.
        QVERIFY(!QFileInfo::exists(downloads() + QStringLiteral("/AppDataUpdate_") + version));
        QVERIFY(g_launcher->updaterCalls.isEmpty());
        verifyFailedState(dialog, QStringLiteral("The update could not be verified"));
        dialog->close();
    }

    // A folder that cannot be listed may hold files of the new version: the whole package fails, and no
    // part of it is offered for installation.
    void aFolderThatCannotBeListedFailsThePackage_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("folder");
        QTest::newRow("folder missing") << "V_2.06.12" << "translation";
        QTest::newRow("listing too long") << "V_2.06.13" << "UpdateFirmware";
    }
    void aFolderThatCannotBeListedFailsThePackage()
    {
        QFETCH(QString, version);
        QFETCH(QString, folder);
        QPointer<DUpdateAppInfromDia> dialog = openDialog(version, 0);
        // No box may appear at all. The timer still answers one with No, so that a wrong offer
        // shows up as a count above 0 and does not block the test.
        int boxes = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++boxes;
                box->button(QMessageBox::No)->click();
            }
        });
        watch.start(10);
        QTest::mouseClick(dialog->form()->pushButton_UpdateNow, Qt::LeftButton);
        QVERIFY(tovrel::test::waitUntil([&] { return !dialog->notice()->text().isEmpty(); }, 30000));
        QCOMPARE(dialog->notice()->text(), QStringLiteral("Failed to download the new version of the app"));
        // The quote before "could" belongs to the log: the path is written there in quotes, as in
        // AppDataUpdate_V_2.06.12/translation" could not be listed. This ties the failure to the
        // folder the row names.
        QVERIFY(updatetest::logged(QStringLiteral("AppDataUpdate_%1/%2\" could not be listed").arg(version, folder)));
        QVERIFY(!updatetest::logged(QStringLiteral("Over Successful")));
        verifyFailedState(dialog, QStringLiteral("Failed to download the new version of the app"));
        QCOMPARE(boxes, 0);
        QVERIFY(g_launcher->updaterCalls.isEmpty());
        dialog->close();
    }

    void hostileVersionNeverBecomesAPath()
    {
        // Put into a file name unchecked, this version would give downloads/../x.deb, a file
        // beside the download folder and not in it. The dialog has to stop before it builds a
        // path.
        QPointer<DUpdateAppInfromDia> dialog = openDialog(QStringLiteral("../x"), 1);
        QTest::mouseClick(dialog->form()->pushButton_UpdateNow, Qt::LeftButton);
        QVERIFY(tovrel::test::waitUntil([&] { return !dialog->notice()->text().isEmpty(); }, 10000));
        QCOMPARE(dialog->notice()->text(), QStringLiteral("Failed to download the new version of the app"));
        QVERIFY(updatetest::logged(QStringLiteral("the version or edition is not a name for a path")));
        QVERIFY(!QFile::exists(downloads() + QStringLiteral("/../x.deb")));
        QVERIFY(g_launcher->installed.isEmpty());
        dialog->close();
    }

    void skippingAVersion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }
    void skippingAVersion()
    {
        QFETCH(int, answer);
        const QString userFile = DDataManager::instance()->getUserConfigFile();
        // Clears a skip left by an earlier row, so that after a No the stored value is empty for
        // certain. The temporary object writes the change when it is destroyed at the end of this
        // statement.
        QSettings(userFile, QSettings::IniFormat).remove(QStringLiteral("SkipAppVersion"));
        QPointer<DUpdateAppInfromDia> dialog = openDialog(QStringLiteral("V_2.06.04"), 1);
        // Clicks 5 pixels from the left edge, at half height. Without a position the click would
        // go to the middle of the widget, which can lie beyond the box and its text when the
        // widget is wide.
        QTest::mouseClick(dialog->form()->checkBox_SkipCurrentVersion, Qt::LeftButton,
                          {}, QPoint(5, dialog->form()->checkBox_SkipCurrentVersion->height() / 2));
        // The question is open and the click has returned; it is answered from here.
        QMessageBox *box = tovrel::test::openQuestion();
        QVERIFY(box);
        box->button(QMessageBox::StandardButton(answer))->click();
        const bool skipped = answer == QMessageBox::Yes;
        // A new QSettings object reads the value back, so what is checked is what was stored and
        // not what the dialog shows.
        QCOMPARE(QSettings(userFile, QSettings::IniFormat).value(QStringLiteral("SkipAppVersion/Version")).toString(),
                 skipped ? QStringLiteral("V_2.06.04") : QString());
        // After a Yes the dialog is finished and deletes itself, so it must not be touched again.
        // After a No it stays open with the tick taken back.
        if (skipped) {
            QVERIFY(waitForDeletion(dialog));
            return;
        }
        QVERIFY(!dialog->form()->checkBox_SkipCurrentVersion->isChecked());
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    void closingDuringADownloadEndsIt()
    {
        serve(10000); // 300 kB would take 30 s
        // Gone before the start, so that finding no file at the end proves the cut transfer left
        // none under the final name.
        QFile::remove(downloads() + QStringLiteral("/V_2.06.04.deb"));
        QPointer<DUpdateAppInfromDia> dialog = openDialog(QStringLiteral("V_2.06.04"), 1);
        QTest::mouseClick(dialog->form()->pushButton_UpdateNow, Qt::LeftButton);
        // Waits until the transfer is really running: the first percent is 3000 bytes, about 0.3 s
        // at this rate.
        QVERIFY(tovrel::test::waitUntil([&] { return dialog->form()->progressBar->value() > 0; }, 20000));
        QElapsedTimer closing;
        closing.start();
        QTest::mouseClick(dialog->form()->pushButton_Close, Qt::LeftButton);
        QVERIFY(waitForDeletion(dialog));
        // Most of the 30 s download is still to come at this point, so a dialog that waited for
        // its end could not be gone within 3 s.
        QVERIFY(closing.elapsed() < 3000); // the transfer was cut, not waited for
        QVERIFY(!QFile::exists(downloads() + QStringLiteral("/V_2.06.04.deb")));
        QVERIFY(g_launcher->installed.isEmpty());
        serve(0);
    }

    void cleanupTestCase()
    {
        m_server.stop();
    }
};

TOVREL_TEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
