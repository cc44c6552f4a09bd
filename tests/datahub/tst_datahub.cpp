/*
 * Checks the process-wide data hub, DDataManager, and the processor-name reader beside it. The
 * test functions share one hub object, so they run as a sequence in the order they are declared.
 * The early ones look at what construction left behind, and later ones change the FTP record, stop
 * the network watch and empty the log. A fake network state and a message handler that collects
 * log lines are put in place before the hub is first asked for, so its start-up can be observed.
 * Moving or inserting a function can therefore change what the ones after it see.
 */
#include "app/ddatamanager.h"
#include "app/dsysteminfo.h"
#include "platform/network/fakenetworkstate.h"
#include "testmain.h"
#include "wait.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <cstring>

using tovrel::platform::FakeNetworkState;
using tovrel::platform::NetworkState;

namespace {

// Guards g_log. Qt calls a message handler on whichever thread logs, and the hub's network watch
// runs beside the test.
QMutex g_logMutex;
QStringList g_log;

// Stores the bare message text without type or source position, so tests can compare whole lines.
// It must not log anything itself, as that would call it again.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&g_logMutex);
    g_log << message;
}

// Returns a copy taken under the lock, so a caller can walk the lines while others are still being
// added.
QStringList logLines()
{
    QMutexLocker lock(&g_logMutex);
    return g_log;
}

// Borrowed pointer to the fake handed over in initTestCase. It lets the network test switch the
// state and count probes, and it must not be deleted here.
FakeNetworkState *g_network = nullptr;

// Answers the macro-record relay the way the key-assignment page does: inside the emit.
class HookPage : public QObject
{
    Q_OBJECT
public:
    // The answer given to a start request. A stop request is answered with true whatever this
    // holds.
    bool installs = true;
public slots:
    void onHookRuningStrtusCtrl_MacroRecord(bool isStartHook)
    {
        // The signal's sender and this object live on the same thread, so the slot runs before the
        // emit returns. The hub can then read the result straight after emitting.
        DDataManager::instance()->setMacroRecordHookResult(isStartHook ? installs : true);
    }
};

} // namespace

// The hub of one process, from its first construction on a fresh account.
class TestDataHub : public QObject
{
    Q_OBJECT
private slots:
    // Needs nothing from the hub. Although it is declared first, Qt Test still calls initTestCase
    // before it.
    void cpuNameComesFromTheProcessorTable()
    {
        const QString path = tovrel::test::makeScratchDir(QStringLiteral("cpu")) + QStringLiteral("/cpuinfo");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name has a space after it and another field on the next line, so the comparison
        // below proves that the value is trimmed and ends at its own line.
        file.write("processor\t: 0\nvendor_id\t: X\nmodel name\t: Test CPU 3000 \nflags\t: a b\n");
        file.close();
        QCOMPARE(DSystemInfo::cpuName(path), QStringLiteral("Test CPU 3000"));
        // A table that cannot be opened gives an empty name.
        QCOMPARE(DSystemInfo::cpuName(path + QStringLiteral(".missing")), QString());

        // The kernel's own table reports a size of 0; it must be read all the same.
        QFile proc(QStringLiteral("/proc/cpuinfo"));
        // Some processors' tables have no such field. The case is then skipped, since an empty
        // name would be right there.
        if (!proc.open(QIODevice::ReadOnly) || !proc.readAll().contains("model name"))
            QSKIP("this processor table has no model names");
        QVERIFY(!DSystemInfo::cpuName().isEmpty());
    }

    // The order matters: the network fake and the log installer have to be in place before the
    // first call of instance(), which constructs the hub. Installed later, they would miss its
    // start-up lines and its first probes.
    void initTestCase()
    {
        auto network = std::make_unique<FakeNetworkState>(NetworkState::Probe::Offline);
        // Taken before the move, because the unique_ptr is empty afterwards.
        g_network = network.get();
        NetworkState::install(std::move(network));
        // The installer receives the app data path, and the folder must already exist at that
        // moment. A QVERIFY in here leaves the lambda, not initTestCase, but the failure is still
        // recorded.
        DDataManager::setLogInstaller([](const QString &appDataPath) {
            QVERIFY(QFileInfo(appDataPath).isDir());
            qInstallMessageHandler(captureLog);
        });
        QVERIFY(DDataManager::instance());
        // A second call must give the same object, not a new one.
        QCOMPARE(DDataManager::instance(), DDataManager::instance());
    }

    // Gives Qt its default handler back, so messages logged after the tests no longer go to g_log.
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    // Reads the file through a QSettings of its own, so the values are those the hub wrote to the
    // user's file and not ones it merely holds in memory.
    void firstStartWritesTheUserKeys()
    {
        DDataManager *hub = DDataManager::instance();
        QSettings user(hub->getUserConfigFile(), QSettings::IniFormat);
        QCOMPARE(user.value(QStringLiteral("Theme/selectThemeIndex")).toString(), QStringLiteral("0"));
        QCOMPARE(user.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toString(),
                 QStringLiteral("false"));
        QCOMPARE(user.value(QStringLiteral("oldVersion/VersionInfo")).toString(),
                 QStringLiteral("V_2.06.03"));
        // These two entries must be absent altogether: contains() would be true even for an entry
        // with an empty value.
        QVERIFY(!user.contains(QStringLiteral("SkipAppVersion/Version")));
        QVERIFY(!user.contains(QStringLiteral("FtpServer/Password")));
        QCOMPARE(hub->getCurrentAppVersion(), QStringLiteral("V_2.06.03"));
    }

    void foldersLieInTheAppDataFolder()
    {
        DDataManager *hub = DDataManager::instance();
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(hub->getAppDataPath(), appData);
        QCOMPARE(hub->getUserConfigPath(), appData + QStringLiteral("/UserConfig"));
        QVERIFY(QFileInfo(hub->getUserConfigPath()).isDir());
        const QString name = QFileInfo(appData).fileName();
        // The download folder lies beside the app data folder, not in it: for /d/x it is
        // /d/OnlineDownload/x.
        QCOMPARE(hub->getDownloadDirPath(),
                 QFileInfo(appData).path() + QStringLiteral("/OnlineDownload/") + name);
        QVERIFY(QFileInfo(hub->getDownloadDirPath()).isDir());
    }

    // Looks at the lines collected since construction, so it has to run before systemReportLines
    // empties the log.
    void startUpLogsTheVersionButNeverTheAccount()
    {
        const QStringList log = logLines();
        QVERIFY(log.contains(QStringLiteral("Support OnLine Upgrade.")));
        // The inner quotes are the ones QDebug puts around a QString.
        QVERIFY(log.contains(QStringLiteral("Current App Version: \"V_2.06.03\"")));
        for (const QString &line : log)
            QVERIFY2(!line.contains(QLatin1String("Pelzar4073")), qPrintable(line));
    }

    // Has to come before the functions that use the setters, or it would read their values in
    // place of the initial ones.
    void constructionDefaults()
    {
        DDataManager *hub = DDataManager::instance();
        QVERIFY(hub->isAutoCheckFirmware());
        QVERIFY(!hub->isDeviceListFolded());
        QVERIFY(hub->isSupportAppOnLineUpgrade());
        QCOMPARE(hub->getLanguageIndex(), 1);
        QCOMPARE(hub->getProfileIndex(), 1);
        QCOMPARE(hub->getHidDeviceType(), 1);
        QCOMPARE(hub->getOnlineUpgradeMode(), -1);
        QCOMPARE(hub->getGamePadMode(), -1);
        QCOMPARE(hub->getStatusFeatureFlag0(), -1);
        QCOMPARE(hub->getStatusFeatureFlag1(), -1);
        QCOMPARE(hub->isSupportAxialType(), -1);
        QCOMPARE(hub->isSupportRateOfReturn(), -1);
        QCOMPARE(hub->isSupportDeadZone(), -1);
        QCOMPARE(hub->getKeyButtonClickedCode(), -1);
        QCOMPARE(hub->getKeyOperateDetailText(), QStringLiteral("Unknow"));
        QCOMPARE(hub->getKeySelectFrame(), nullptr);
        // An empty model name and a real one get the same layout number here.
        QCOMPARE(hub->getSoftKeyboardLayoutNum(QString()), 31);
        QCOMPARE(hub->getSoftKeyboardLayoutNum(QStringLiteral("TK75HE")), 31);
        QCOMPARE(hub->getCustomKeyColor(), QColor(30, 200, 35, 255));
        QVERIFY(hub->getEditionCode().contains(QLatin1Char('_')));
        // Shows that the -1 above is a stored value that the setter replaces, then puts it back
        // for the functions that follow.
        hub->setGamePadMode(2);
        QCOMPARE(hub->getGamePadMode(), 2);
        hub->setGamePadMode(-1);
    }

    // Must run before setFtpServerInfo is first called, since that overwrites the record. The
    // fields are char arrays and are wrapped in QByteArray so that text is compared, not
    // addresses.
    void ftpRecordStartsWithTheFirstServer()
    {
        DDataManager *hub = DDataManager::instance();
        ftpServerInfo info;
        hub->getFtpServerInfo(&info);
        QCOMPARE(QByteArray(info.url), hub->getFtpServerUrl(0).toUtf8());
        QVERIFY(QByteArray(info.url).startsWith("ftp://"));
        QCOMPARE(QByteArray(info.user), QByteArray("tovrel_desktop"));
        QCOMPARE(QByteArray(info.password), QByteArray("Pelzar4073"));
        QCOMPARE(info.serverIndex, 0);
        QVERIFY(hub->getFtpServerUrl(1) != hub->getFtpServerUrl(0));
        // A null target must simply be accepted; the test passes if the call returns.
        hub->getFtpServerInfo(nullptr);
    }

    // Tells which indexes bring their texts with them: 1 and 3 do, 7 and -2 do not.
    void setFtpServerInfoByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("copied");
        QTest::newRow("server 1") << 1 << true;
        QTest::newRow("index 3") << 3 << true;
        QTest::newRow("index 7") << 7 << false;
        QTest::newRow("negative") << -2 << false;
    }

    void setFtpServerInfoByIndex()
    {
        QFETCH(int, index);
        QFETCH(bool, copied);
        DDataManager *hub = DDataManager::instance();
        hub->setFtpServerInfo(0, "ftp://a", "u", "p");
        hub->setFtpServerInfo(index, "ftp://b", "v", "q");
        ftpServerInfo info;
        hub->getFtpServerInfo(&info);
        QCOMPARE(QByteArray(info.url), copied ? QByteArray("ftp://b") : QByteArray("ftp://a"));
        QCOMPARE(QByteArray(info.password), copied ? QByteArray("q") : QByteArray("p"));
        // The index is stored in both cases, even when the texts are not.
        QCOMPARE(info.serverIndex, index);
    }

    void ftpTextsAreCutToTheirFields()
    {
        DDataManager *hub = DDataManager::instance();
        // 6 + 300 = 306 bytes, of which the first 127 must remain, followed by the terminator. The
        // null user given in the next call must end up as an empty text.
        const QByteArray longUrl = "ftp://" + QByteArray(300, 'h');
        hub->setFtpServerInfo(0, longUrl.constData(), nullptr, "");
        ftpServerInfo info;
        hub->getFtpServerInfo(&info);
        QCOMPARE(QByteArray(info.url), longUrl.left(127));
        QCOMPARE(info.user[0], '\0');
        QCOMPARE(info.password[0], '\0');
    }

    // Last of the network cases: 404 ends the watch for the rest of the process.
    void networkWatchFollowsTheComputerUntilTheServersAreGivenUp()
    {
        // Counts log lines from the start of the process, so it also relies on the log not having
        // been emptied yet.
        DDataManager *hub = DDataManager::instance();
        QVERIFY(hub->isNetworkWatchRunning());
        // No probe has been asked for by the test so far, so a count above zero comes from the hub
        // itself.
        QVERIFY(tovrel::test::waitUntil([] { return g_network->probeCount() > 0; }));
        QVERIFY(tovrel::test::waitUntil([] {
            return logLines().contains(QStringLiteral("Internet was disconnect [ getConType() ]...... 6"));
        }));
        QVERIFY(!hub->isInternetConnected());

        // A minute offline is thirty probes (the watch's own ones run on beside them); its state is
        // logged once, and so is the way back.
        const QString offline = QStringLiteral("Internet was disconnect [ getConType() ]...... 6");
        const QString online = QStringLiteral("Internet is connected [ getConType() ]");
        for (int probe = 0; probe < 30; ++probe)
            QCOMPARE(hub->getConType(), 0);
        // Still one line after more than thirty offline probes: a line is written when the state
        // changes, not for each probe.
        QCOMPARE(logLines().count(offline), 1);
        g_network->setState(NetworkState::Probe::Online);
        // Waits without calling getConType(), so it is the watch that has to notice the change and
        // raise the flag.
        QVERIFY(tovrel::test::waitUntil([hub] { return hub->isInternetConnected(); }));
        // The watch's own probe may be the one that saw the change, still writing its line.
        QVERIFY(tovrel::test::waitUntil([&] { return logLines().count(online) == 1; }));
        for (int probe = 0; probe < 30; ++probe)
            QCOMPARE(hub->getConType(), 1);
        QCOMPARE(logLines().count(online), 1);
        QCOMPARE(logLines().count(offline), 1);

        // Index 404 lowers the connected flag by the time the call returns, while the watch may
        // take a little longer to end. That is why the first is checked directly and the second is
        // waited for.
        hub->setFtpServerInfo(404, "", "", "");
        QVERIFY(!hub->isInternetConnected());
        QVERIFY(tovrel::test::waitUntil([hub] { return !hub->isNetworkWatchRunning(); }));
        // Checked again once the watch has ended, so that a probe still under way at the call
        // above cannot have raised the flag again.
        QVERIFY(!hub->isInternetConnected());
        // Read after the watch has stopped, so the single extra probe counted below can come only
        // from the getConType() call.
        const int probes = g_network->probeCount();
        QCOMPARE(hub->getConType(), 1); // a late probe reports, but the flag stays down
        QVERIFY(!hub->isInternetConnected());
        QCOMPARE(g_network->probeCount(), probes + 1);
    }

    void pathBuffersAreBounded_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("expected");
        // 1 + 254 = 255 bytes, which with the terminator take 256. One byte more must give an
        // empty path, not a shortened one that would name a different file.
        const QByteArray longest = "/" + QByteArray(254, 'p');
        QTest::newRow("plain") << QByteArray("/home/u/.local/share/x/Profile1.xml")
                               << QByteArray("/home/u/.local/share/x/Profile1.xml");
        QTest::newRow("utf-8") << QByteArray("/home/j\xc3\xb6rg/p.xml")
                               << QByteArray("/home/j\xc3\xb6rg/p.xml");
        QTest::newRow("255 bytes fit") << longest << longest;
        QTest::newRow("256 bytes do not") << longest + "q" << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    // Sends each path through six setter and getter pairs, so all of them are held to the same
    // limit.
    void pathBuffersAreBounded()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, expected);
        DDataManager *hub = DDataManager::instance();
        using Setter = void (DDataManager::*)(const char *);
        using Getter = void (DDataManager::*)(char *, std::size_t) const;
        const QVector<QPair<Setter, Getter>> accessors = {
            {&DDataManager::setXmlProfilePath, &DDataManager::getXmlProfilePath},
            {&DDataManager::setMacroXmlPath, &DDataManager::getMacroXmlPath},
            {&DDataManager::setMagneticXmlProfilePath, &DDataManager::getMagneticXmlProfilePath},
            {&DDataManager::setSeniorKeyXmlPath, &DDataManager::getSeniorKeyXmlPath},
            {&DDataManager::setSnapTapXmlPath, &DDataManager::getSnapTapXmlPath},
            {&DDataManager::setAxisTriggerXmlPath, &DDataManager::getAxisTriggerXmlPath},
        };
        for (const auto &a : accessors) {
            (hub->*a.first)(path.constData());
            // Eight bytes more than the getter is told about. They are filled with 'z' beforehand,
            // so a write past the stated size shows up as a changed byte.
            char buffer[DDataManager::pathBufferSize + 8];
            std::memset(buffer, 'z', sizeof buffer);
            (hub->*a.second)(buffer, DDataManager::pathBufferSize);
            QCOMPARE(QByteArray(buffer), expected);
            QCOMPARE(buffer[DDataManager::pathBufferSize], 'z'); // nothing written past the buffer
        }
        // A null path must be accepted; nothing is read back after it.
        hub->setXmlProfilePath(nullptr);
        char small[8];
        // Ten characters and a terminator need 11 bytes but the buffer has 8, so the getter must
        // hand back an empty text and not the first seven characters.
        hub->setMacroXmlPath("/a/b/c/d/e");
        hub->getMacroXmlPath(small, sizeof small);
        QCOMPARE(small[0], '\0');
    }

    // Changes each returned object and asks the hub again. A getter that gave access to the hub's
    // own data would show the change in the second answer.
    void gettersHandOutCopies()
    {
        DDataManager *hub = DDataManager::instance();
        hub->setDecKeyNameMap({{4, QStringLiteral("A")}});
        QMap<int, QString> names = hub->getDecKeyNameMap();
        names.insert(5, QStringLiteral("B"));
        QCOMPARE(hub->getDecKeyNameMap().size(), 1);

        hub->setAxialTypeIdList({3, 1});
        QList<int> ids = hub->getAxialTypeIdList();
        ids << 9;
        QCOMPARE(hub->getAxialTypeIdList(), (QList<int>{3, 1}));

        themeColorInfo colors = hub->getThemeColorInfo();
        colors.AllBgColor = QStringLiteral("1,2,3");
        QVERIFY(hub->getThemeColorInfo().AllBgColor != colors.AllBgColor);

        axialTypeInfoData row = hub->getAxialTypeInfo(1);
        row.travelNum = 99;
        // The table must already have its rows here: the first initSystemInfo() call in these
        // tests comes later.
        QCOMPARE(hub->getAxialTypeInfo(1).travelNum, 34);
    }

    // Ids 1 to 8 have a row; 0 and 9 stand for ids outside the table on either side.
    void switchTypeTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("travel");
        QTest::addColumn<QString>("rgb");
        QTest::addColumn<QString>("code");
        QTest::newRow("1") << 1 << 34 << "0, 128, 255"
                           << "HM1";
        QTest::newRow("2") << 2 << 34 << "128, 128, 50"
                           << "HH1";
        QTest::newRow("3") << 3 << 34 << "128, 128, 128"
                           << "CY1";
        QTest::newRow("4") << 4 << 34 << "57, 98, 112"
                           << "TW1";
        QTest::newRow("5") << 5 << 34 << "200, 0, 200"
                           << "WC1";
        QTest::newRow("6") << 6 << 34 << "230, 99, 11"
                           << "SL1";
        QTest::newRow("7") << 7 << 39 << "220, 144, 144"
                           << "FZ1";
        QTest::newRow("8") << 8 << 34 << "100, 160, 140"
                           << "CY2";
        QTest::newRow("unknown") << 9 << 0 << ""
                                 << "";
        QTest::newRow("zero") << 0 << 0 << ""
                              << "";
    }

    void switchTypeTable()
    {
        QFETCH(int, id);
        QFETCH(int, travel);
        QFETCH(QString, rgb);
        QFETCH(QString, code);
        DDataManager *hub = DDataManager::instance();
        // Called again for every data row, so the table must come out the same however often it is
        // set up.
        hub->initSystemInfo();
        const axialTypeInfoData row = hub->getAxialTypeInfo(id);
        // An unknown id is still echoed in the result: id 9 gives a row with id 9, travel 0, empty
        // texts and an invalid colour. Callers cannot tell an unknown id by this field.
        QCOMPARE(row.axialTypeId, id);
        QCOMPARE(row.travelNum, travel);
        QCOMPARE(row.rgbText, rgb);
        QCOMPARE(row.typeCode, code);
        QCOMPARE(row.color.isValid(), !rgb.isEmpty());
        // Builds the text back from the colour's parts, so text and colour of a row cannot drift
        // apart. An unknown id has no colour to check.
        if (row.color.isValid())
            QCOMPARE(QStringLiteral("%1, %2, %3")
                         .arg(row.color.red())
                         .arg(row.color.green())
                         .arg(row.color.blue()),
                     rgb);
    }

    // Expects exactly these lines in this order. The network watch has ended by now, so it cannot
    // add a line between the clearing and the count.
    void systemReportLines()
    {
        g_logMutex.lock();
        g_log.clear();
        g_logMutex.unlock();
        DDataManager::instance()->initSystemInfo();
        const QStringList log = logLines();
        // Only the beginnings are compared, because the values after them depend on the machine.
        const QStringList labels = {QStringLiteral("------------------------- *** App Runing ***"),
                                    QStringLiteral("UserConfig FullPath:"),
                                    QStringLiteral("System Cpu:"),
                                    QStringLiteral("Memory Describe: \"FreeMem "),
                                    QStringLiteral("System Version:"),
                                    QStringLiteral("Screen Size:"),
                                    QStringLiteral("Rapporto zoom Num:")};
        // Also protects the indexing below: on a mismatch QCOMPARE leaves the function before
        // log[i] could run past the end.
        QCOMPARE(log.size(), labels.size());
        for (int i = 0; i < labels.size(); ++i)
            QVERIFY2(log[i].startsWith(labels[i]), qPrintable(log[i]));
        QVERIFY(log[4].endsWith(QLatin1String(" 64bit\"")));
        // Both sizes must have two decimals, as in "FreeMem 3.50 GB / TotalMem 15.60 GB".
        QVERIFY(QRegularExpression(QStringLiteral("FreeMem \\d+\\.\\d\\d GB / TotalMem \\d+\\.\\d\\d GB"))
                    .match(log[3])
                    .hasMatch());
    }

    // The result does not grow with the unit: 1 and 100 both give two decimals, while 0 and 10
    // give one.
    void travelDecimals_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("10") << 10 << 1;
        QTest::newRow("100") << 100 << 2;
        QTest::newRow("1") << 1 << 2;
    }

    void travelDecimals()
    {
        QFETCH(int, unit);
        QFETCH(int, decimals);
        DDataManager *hub = DDataManager::instance();
        // The first argument comes back as the maximum travel and the last as the minimum. The
        // third is not read back here.
        hub->setMagneticAxisParams(40, unit, 7, 1);
        QCOMPARE(hub->getTravelDecimals(), decimals);
        QCOMPARE(hub->getMaxTravel(), 40);
        QCOMPARE(hub->getTravelUnit(), unit);
        QCOMPARE(hub->getMinTravel(), 1);
    }

    void keyCodeListEndsWith250()
    {
        DDataManager *hub = DDataManager::instance();
        hub->setDecKeyButtonMap({});
        // With no buttons at all the list still holds its closing 250, so it is not empty.
        QCOMPARE(hub->keyCodeList(), QList<int>{250});
        // The keys are given out of order and come back ascending, with 250 after them. The
        // buttons may be null, as the list is made of the map's keys.
        hub->setDecKeyButtonMap({{40, nullptr}, {4, nullptr}, {-10, nullptr}});
        QCOMPARE(hub->keyCodeList(), (QList<int>{-10, 4, 40, 250}));
        hub->setDecKeyButtonMap({});
    }

    void extraHostKeysForListedModelsOnly_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("extended");
        QTest::newRow("TK98BT") << "TK98BT" << true;
        QTest::newRow("TK68HE") << "TK68HE" << true;
        QTest::newRow("TK104") << "TK104" << false;
        QTest::newRow("empty") << "" << false;
    }

    void extraHostKeysForListedModelsOnly()
    {
        QFETCH(QString, model);
        QFETCH(bool, extended);
        DDataManager *hub = DDataManager::instance();
        // Code 220 is in the base map on purpose: a listed model must replace its 49 by 50 as well
        // as add 193. For TK98BT the result is 65 to 4, 193 to 135 and 220 to 50.
        const QMap<int, int> base = {{65, 4}, {220, 49}};
        // Set afresh for each row, so that additions made for one model do not reach the next.
        hub->setQtDecKeyMap(base);
        hub->setCurrentHidName(model);
        QCOMPARE(hub->getCurrentHidName(), model);
        QMap<int, int> expected = base;
        if (extended) {
            expected.insert(220, 50);
            expected.insert(193, 135);
        }
        QCOMPARE(hub->getQtDecKeyMap(), expected);
    }

    void macroRecordHookReturnsTheReceiversResult()
    {
        DDataManager *hub = DDataManager::instance();
        // Nobody is connected yet, so no one sets a result, and a start must then count as failed.
        QCOMPARE(hub->startOrStopMacroRecordHook(true), false);
        // Lives on the stack: its connection to the hub goes away with it, so later functions find
        // no receiver.
        HookPage page;
        QVERIFY(connect(hub, SIGNAL(sigHookRuningStrtusCtrl_MacroRecord(bool)), &page,
                        SLOT(onHookRuningStrtusCtrl_MacroRecord(bool))));
        QCOMPARE(hub->startOrStopMacroRecordHook(true), true);
        page.installs = false;
        QCOMPARE(hub->startOrStopMacroRecordHook(true), false);
        // The page still refuses to install, yet a stop succeeds.
        QCOMPARE(hub->startOrStopMacroRecordHook(false), true);
    }

    // The hub remembers the mode of the last query and uses it to choose the signal for the reply:
    // mode 0 goes to the mouse-enter signal, mode 1 to the mouse-click one.
    void sensitivityRepliesFollowTheQueryMode()
    {
        DDataManager *hub = DDataManager::instance();
        QSignalSpy clicked(
            hub, SIGNAL(sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(int, int, int, int, int)));
        QSignalSpy entered(hub,
                           SIGNAL(sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(int, int, int)));
        QSignalSpy query(hub, SIGNAL(sigQueryDynamicDisplaySensitivityNum(int, int)));

        // Without an earlier query the reply takes the mouse-click way.
        hub->emitQueryDynamicDisplaySensitivityBackInfo(1, 2, 3, 4, 5); // before any query
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.takeFirst(), (QVariantList{1, 2, 3, 4, 5}));

        hub->queryDynamicDisplaySensitivityNum(0, 6, 7);
        // The mode stays in the hub; the query signal carries the other two numbers. takeFirst()
        // also empties the spy, so the next check sees new signals only.
        QCOMPARE(query.takeFirst(), (QVariantList{6, 7}));
        hub->emitQueryDynamicDisplaySensitivityBackInfo(1, 2, 3, 4, 5);
        // The mouse-enter reply passes on the first three of the five values.
        QCOMPARE(entered.takeFirst(), (QVariantList{1, 2, 3}));

        hub->queryDynamicDisplaySensitivityNum(1, 6, 7);
        hub->emitQueryDynamicDisplaySensitivityBackInfo(9, 8, 7, 6, 5);
        QCOMPARE(clicked.takeFirst(), (QVariantList{9, 8, 7, 6, 5}));
        QVERIFY(entered.isEmpty());
    }

    void clickedKeyIsStoredThenAnnounced()
    {
        DDataManager *hub = DDataManager::instance();
        QSignalSpy spy(hub, SIGNAL(sigKeyButtonClickedReturnKeyCodeAndKeyChar(int, QString)));
        int codeSeen = 0;
        // Reads the code from the hub while the signal is being sent. It sees 4 only if the hub
        // stored the click before announcing it, which receivers that ask the hub depend on.
        auto c = connect(hub, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
                         [&] { codeSeen = DDataManager::instance()->getKeyButtonClickedCode(); });
        hub->setKeyButtonClicked(4, QStringLiteral("A"));
        // The lambda refers to the local codeSeen, but the connection is bound to the test object,
        // which outlives this function. Left connected, a later click would write to a variable
        // that is gone.
        disconnect(c);
        QCOMPARE(codeSeen, 4);
        QCOMPARE(spy.takeFirst(), (QVariantList{4, QStringLiteral("A")}));
        QCOMPARE(hub->getKeyButtonClickedChar(), QStringLiteral("A"));
        hub->clearKeyButtonClicked();
        QCOMPARE(hub->getKeyButtonClickedCode(), -1);
        QCOMPARE(hub->getKeyButtonClickedChar(), QString());
    }

    void progressCarriesTheLow32Bits_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("reported");
        QTest::newRow("small") << qint64(1234) << 1234;
        // 2^32 + 5 needs 33 bits; its low 32 bits are 5, which is what the int in the signal
        // carries.
        QTest::newRow("past 4 GiB") << (qint64(1) << 32) + 5 << 5;
    }

    void progressCarriesTheLow32Bits()
    {
        QFETCH(qint64, total);
        QFETCH(int, reported);
        DDataManager *hub = DDataManager::instance();
        QSignalSpy spy(hub, SIGNAL(sigTheDownloadOrUploadFileSize_Progressing(int)));
        hub->emitTheDownloadOrUploadFileSize_Progressing(total);
        QCOMPARE(spy.takeFirst().at(0).toInt(), reported);
    }

    // The values within each call differ, so swapped arguments would be noticed. For the mouse
    // relay only the number of signals is checked.
    void relaysPassTheirArguments()
    {
        DDataManager *hub = DDataManager::instance();
        QSignalSpy point(hub, SIGNAL(sigTheMagneticKeyboardCalibrationPoint(int, int)));
        QSignalSpy snap(hub, SIGNAL(sigQuerySnaptapBindingKeyStatus_BackInfo(int, int, int)));
        QSignalSpy axial(hub, SIGNAL(sigMagneticSwitchKeysAxialType(int, int)));
        QSignalSpy mouse(hub, &DDataManager::sigRecviveStreamEX_MacroMouse);
        QSignalSpy keyboard(hub, &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        hub->emitTheMagneticKeyboardCalibrationPoint(3, 4);
        hub->emitQuerySnaptapBindingKeyStatus_BackInfo(1, 65, 68);
        hub->emitMagneticSwitchKeysAxialType(7, 39);
        hub->emitRecviveStreamEX_MacroMouse(0, 0x201, 42);
        hub->emitRecviveStreamEX_MacroKeyboard(65, 30, 1, 0);
        QCOMPARE(point.takeFirst(), (QVariantList{3, 4}));
        QCOMPARE(snap.takeFirst(), (QVariantList{1, 65, 68}));
        QCOMPARE(axial.takeFirst(), (QVariantList{7, 39}));
        QCOMPARE(mouse.size(), 1);
        QCOMPARE(keyboard.takeFirst(), (QVariantList{65, 30, 1, 0}));
    }
};

TOVREL_TEST_MAIN(TestDataHub)
#include "tst_datahub.moc"
