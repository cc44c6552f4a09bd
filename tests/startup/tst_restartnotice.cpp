#include "app/dappllication.h"
#include "app/ddatamanager.h"
#include "ftpserverprocess.h"
#include "heldport.h"
#include "platform/network/fakenetworkstate.h"
#include "testmain.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QTest>
#include <memory>

using tovrel::platform::FakeNetworkState;
using tovrel::platform::NetworkState;
using tovrel::test::FtpServerProcess;

// The program as the updater starts it again after it could not install a version: the box that tells
// why is read before the automatic check of the same start offers that version again.
namespace {
constexpr int kStartMs = 30000;
const QString kRefusedVersion = QStringLiteral("V_9.00.00");

// The update server in the user's settings, written where the program of this executable reads them
// (no application object names the folder yet).
void configureServer(int port, const FtpServerProcess::Options &account)
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + QLatin1Char('/') +
                           QFileInfo(program).fileName() + QStringLiteral("/UserConfig");
    QDir().mkpath(folder);
    QSettings user(folder + QStringLiteral("/TovrelConfig.ini"), QSettings::IniFormat);
    user.setValue(QStringLiteral("FtpServer/Address0"), QStringLiteral("ftp://127.0.0.1:%1").arg(port));
    user.setValue(QStringLiteral("FtpServer/Address1"), QStringLiteral("ftp://127.0.0.1:%1").arg(port));
    user.setValue(QStringLiteral("FtpServer/User"), account.user);
    user.setValue(QStringLiteral("FtpServer/Password"), account.password);
}

QWidget *shownWindow(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits(className) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QMessageBox *shownNotice()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->objectName() == QLatin1String("updateNotice") && box->isVisible())
            return box;
    }
    return nullptr;
}

// Every line the program logs while the test runs, from every thread, passed on to the test's own output.
QStringList &loggedLines()
{
    static QStringList lines;
    return lines;
}

QMutex &linesMutex()
{
    static QMutex mutex;
    return mutex;
}

QtMessageHandler &outerHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void captureLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        const QMutexLocker lock(&linesMutex());
        loggedLines() << message;
    }
    if (outerHandler())
        outerHandler()(type, context, message);
}

bool logged(const QString &text)
{
    const QMutexLocker lock(&linesMutex());
    for (const QString &line : qAsConst(loggedLines())) {
        if (line.contains(text))
            return true;
    }
    return false;
}
} // namespace

class TestRestartNotice : public QObject
{
    Q_OBJECT
public:
    TestRestartNotice(int port, FtpServerProcess::Options account)
        : m_port(port)
        , m_account(std::move(account))
    {}

private slots:
    void initTestCase()
    {
        outerHandler() = qInstallMessageHandler(captureLine);
        // The server still offers the version the updater could not install.
        const QString edition = DDataManager::instance()->getEditionCode();
        QDir().mkpath(m_account.root + QStringLiteral("/TovrelUIV2/") + edition);
        QFile versionFile(m_account.root + QStringLiteral("/TovrelUIV2/") + edition +
                          QStringLiteral("/VersionInfo.ini"));
        QVERIFY(versionFile.open(QIODevice::WriteOnly));
        versionFile.write("[" + edition.toUtf8() + "]\r\nVersion=" + kRefusedVersion.toUtf8() +
                          "\r\n[UpgradeModel]\r\nModel=0\r\n");
        versionFile.close();
        m_account.port = m_port;
        QVERIFY2(m_server.start(m_account), qPrintable(m_server.errorString()));
    }

    void cleanupTestCase() { qInstallMessageHandler(outerHandler()); }

    void theRefusalIsReadBeforeTheAutomaticOfferOpens()
    {
        QMessageBox *notice = nullptr;
        QVERIFY(tovrel::test::waitUntil([&] { return (notice = shownNotice()) != nullptr; }, kStartMs));
        QVERIFY2(notice->text().contains(kRefusedVersion), qPrintable(notice->text()));
        // The automatic check has read the server's offer of that version: its dialog would be open now.
        QVERIFY(tovrel::test::waitUntil([] { return logged(QStringLiteral("APP Version Checked [Over]")); },
                                        kStartMs));
        QVERIFY(logged(QStringLiteral("Server AppOnlineVersion: \"") + kRefusedVersion));
        QCOMPARE(shownWindow("DUpdateAppInfromDia"), nullptr);
        QCOMPARE(shownNotice(), notice);

        // The user has read the box and closes it; then the offer opens.
        QTest::mouseClick(notice->button(QMessageBox::Ok), Qt::LeftButton);
        QVERIFY(
            tovrel::test::waitUntil([] { return shownWindow("DUpdateAppInfromDia") != nullptr; }, kStartMs));
        QCOMPARE(shownNotice(), nullptr);
    }

private:
    int m_port;
    FtpServerProcess::Options m_account;
    FtpServerProcess m_server;
};

int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    NetworkState::install(std::make_unique<FakeNetworkState>(NetworkState::Probe::Online));
    FtpServerProcess::Options account;
    account.root = tovrel::test::makeScratchDir(QStringLiteral("server"));
    // Nothing listens there until the test's server does; held, no other program takes it meanwhile.
    const tovrel::test::HeldPort held;
    const int port = held.port();
    configureServer(port, account);
    // The start the updater makes after the refusal: "UpgradeAppFailed VERSION REASON".
    QByteArray failed("UpgradeAppFailed");
    QByteArray version = kRefusedVersion.toLatin1();
    QByteArray reason("unverified");
    char *appArgv[] = {argv[0], failed.data(), version.data(), reason.data(), nullptr};
    int appArgc = 4;
    DAppllication app(QStringLiteral("tst-restartnotice"), appArgc, appArgv);
    TestRestartNotice tc(port, account);
    QTEST_SET_MAIN_SOURCE_PATH
    return tovrel::test::runTests(&tc, argc, argv);
}

#include "tst_restartnotice.moc"
