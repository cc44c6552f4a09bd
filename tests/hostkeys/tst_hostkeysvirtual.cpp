/*
 * Follows a host-side key from a cell pressed on a virtual keyboard process to its effect on this
 * machine. The key table in the keyboard's state file maps the cell to a code, the profile store
 * maps the code to a function, and the link looks it up in the profile it was last given. One
 * keyboard, link and store serve the whole run, so init() sets the profile back and the relay rows
 * undo their keys and mode. Results are read from outside, such as a pasted text, a marker file or
 * a report the keyboard received.
 */
#include "device/ddevicekeyboardlink.h"
#include "hostkeyfixture.h"
#include "sim/factorykeytable.h"
#include "testmain.h"
#include "tests/link/virtuallinkfixture.h"
#include "tovrelhid.h"
#include "tovrelprotocol.h"
#include "wait.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>

using namespace hostkeytest;
using tovrel::test::VirtualKeyboardProcess;
using tovrel::test::waitUntil;

namespace {

namespace p = tovrel::protocol;

// The keys the keyboard reports with 0x20, by the code the profile store knows them under.
constexpr int TextCode = 101;
constexpr int SwitchCode = 102;
constexpr int LaunchCode = 103;
constexpr int RelativeLaunchCode = 104;

// Cells as "ROW COLUMN" for the keyboard's press and release controls. The first four become host-side
// keys; the others keep their factory keys (A, left Shift, left Alt, Tab).
const QString TextKey = QStringLiteral("1 1");
const QString SwitchKey = QStringLiteral("1 2");
const QString LaunchKey = QStringLiteral("1 3");
const QString RelativeLaunchKey = QStringLiteral("1 4");
const QString KeyA = QStringLiteral("3 1");
const QString LeftShift = QStringLiteral("4 0");
const QString LeftAlt = QStringLiteral("5 2");
const QString Tab = QStringLiteral("2 0");

// First byte of a key table entry that makes the cell a host-side key; stateWithHostKeys() puts
// the key's code in the fourth byte.
constexpr char HostSideEntry = 0x16;
// Not profile 1, whose text and switch target differ, so that reading the wrong profile gives a
// visibly wrong result.
constexpr int LinkProfile = 2;
// Mixes letters beyond ASCII with characters that mean something to XML or a shell; the text must
// arrive unchanged.
const QString TypedText = QStringLiteral("Grüße, 世界 & ; $(id)");

// A keyboard state file whose Default layer has the factory keys but for the given host-side keys.
QString stateWithHostKeys(const QList<QPair<QString, int>> &hostKeys)
{
    QByteArray table = FactoryKeyTable::forModel(QStringLiteral("TK104")).entries();
    for (const auto &key : hostKeys) {
        const QStringList cell = key.first.split(QLatin1Char(' '));
        // The table runs row by row: cell "1 2" lies 1 * kColumns + 2 entries from the start, each
        // KeyEntrySize bytes long.
        const int at = (cell[0].toInt() * p::kColumns + cell[1].toInt()) * p::onboard::KeyEntrySize;
        const char entry[p::onboard::KeyEntrySize] = {HostSideEntry, 0, 0, static_cast<char>(key.second)};
        table.replace(at, p::onboard::KeyEntrySize, entry, p::onboard::KeyEntrySize);
    }
    const QString path =
        tovrel::test::makeScratchDir(QStringLiteral("keyboard-state")) + QStringLiteral("/state.json");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(
                       QJsonObject{{QStringLiteral("keyTableDefault"), QString::fromLatin1(table.toHex())}})
                       .toJson());
    // The local QFile closes as the function returns, so the content is written out before the
    // caller hands the path to the keyboard.
    return path;
}

// Every log line of the process (from any thread), so a test can wait for one the program writes on
// its own.
QMutex logLock;
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void recordLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The inner block releases the lock before the previous handler runs, so that handler is
        // not called with logLock held.
        QMutexLocker locker(&logLock);
        logLines << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

bool logged(const QString &line)
{
    QMutexLocker locker(&logLock);
    // Compares whole lines, not parts of them. The list is not emptied between tests, so a line
    // from an earlier one counts as well.
    return logLines.contains(line);
}

QString readFile(const QString &path)
{
    // A file that cannot be opened reads as empty, which lets a wait go on while the file is still
    // missing.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Host-side key functions end to end: a virtual keyboard reports its keys to a link opened on it as the
// device page opens one, the link reads the key functions from the profile store and profile it was
// pointed at, and the answers travel back to the keyboard.
class TestHostKeysVirtual : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<virtualLinkFixture> m_fixture;
    VirtualKeyboardProcess *m_keyboard = nullptr;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    // The mode last sent to the keyboard, kept to tell whether a new setting is a change.
    bool m_relayModeSet = false;
    QString m_probe;

    bool tap(const QString &cell)
    {
        return m_keyboard->commandOk(QStringLiteral("press ") + cell) &&
               m_keyboard->commandOk(QStringLiteral("release ") + cell);
    }

    // The link hears of a status only when it changes: setting the mode it has already changes nothing.
    bool setRelayMode(bool on)
    {
        QSignalSpy status(m_link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        if (!m_keyboard->setStatus(QStringLiteral("relayMode"), on ? 1 : 0))
            return false;
        const bool changed = on != m_relayModeSet;
        m_relayModeSet = on;
        // Going from false to true waits for the signal, so the link has heard of the mode before
        // the test goes on. Setting false twice returns at once, as a wait would only run into its
        // time limit and fail.
        return !changed || status.wait(5000);
    }

    // The first report with the given command the keyboard receives after the first `seen` ones.
    QByteArray nextReceived(int seen, char command)
    {
        QByteArray found;
        waitUntil(
            [&] {
                // Fetched anew at each try, as the list grows while waiting. Byte 1 is the
                // command, so reports of other kinds are passed over; if none fits in five
                // seconds, the result stays empty and the caller's comparison fails.
                const QList<QByteArray> reports = m_fixture->receivedReports(m_keyboard);
                for (int i = seen; i < reports.size(); ++i) {
                    if (reports[i].size() > 1 && reports[i][1] == command) {
                        found = reports[i];
                        return true;
                    }
                }
                return false;
            },
            5000);
        return found;
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(recordLogLine);
        QCOMPARE(CTovrelHid_Init(), 0);
        m_probe = launchProbeCopy();
        QVERIFY(QFileInfo(m_probe).isExecutable());
        // A relative name the launcher would find if it searched PATH.
        qputenv("PATH", QFile::encodeName(tovrel::test::binDir()) + ':' + qgetenv("PATH"));

        const QString store = profileStoreWith({
            {TextCode, 6, QByteArray("the other profile's text")},
            {SwitchCode, 7, QByteArray("5")},
        });
        addProfile(store, LinkProfile,
                   {
                       {TextCode, 6, TypedText.toUtf8()},
                       {SwitchCode, 7, QByteArray("3")},
                       {LaunchCode, 8, m_probe.toUtf8()},
                   });
        // Locks Alt+Tab only. The last relay row depends on it, and the row before shows that the
        // lock waits for relay mode.
        setKeyLocks(store, true, false, false, false, LinkProfile);
        // The store takes no relative program path, but a file from elsewhere can hold one.
        QVERIFY(writeFunctionByHand(store, LinkProfile,
                                    {RelativeLaunchCode, 8, QByteArray("tovrel-launch-probe")}));

        m_fixture = std::make_unique<virtualLinkFixture>();
        m_keyboard = m_fixture->startKeyboard(QStringLiteral("TK104"),
                                              QStringLiteral("0123456789abcdef0123456789abcdef"),
                                              stateWithHostKeys({{TextKey, TextCode},
                                                                 {SwitchKey, SwitchCode},
                                                                 {LaunchKey, LaunchCode},
                                                                 {RelativeLaunchKey, RelativeLaunchCode}}));
        QVERIFY(m_keyboard);
        m_link = m_fixture->openLink(m_keyboard, QStringLiteral("TK104"));
        QTRY_VERIFY_WITH_TIMEOUT(m_link->getOpenReplyFlag(), 5000);
        m_link->setProfileXmlPath(store);
    }

    // The switch test moves the link to profile 1, so each test and data row starts from
    // LinkProfile again.
    void init() { m_link->setProfileIndex(LinkProfile); }

    // Runs after each test and data row, so a protocol error is charged to the one that caused it.
    void cleanup() { QVERIFY(m_fixture->noProtocolErrors()); }

    void cleanupTestCase()
    {
        // The link goes first, while the keyboard it is open on still exists. The message handler
        // is put back last, so lines logged during the closing are recorded too.
        m_link.reset();
        m_fixture.reset();
        qInstallMessageHandler(previousHandler);
    }

    void textKeyTypesIntoTheFocusedApplication()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        auto *userClipboard = new QMimeData;
        userClipboard->setText(QStringLiteral("the user's words"));
        userClipboard->setHtml(QStringLiteral("<i>the user's words</i>"));
        clipboard->setMimeData(userClipboard);

        const QString typed =
            tovrel::test::makeScratchDir(QStringLiteral("target")) + QStringLiteral("/text");
        QProcess target;
        target.start(tovrel::test::binDir() + QStringLiteral("/tovrel-paste-target"), {typed});
        QVERIFY(waitUntil([&] { return readFile(typed) == QLatin1String("ready"); }, 10000));

        // Pressed only after the target has reported its focus, as the paste goes to the focused
        // window.
        QVERIFY(tap(TextKey));
        QVERIFY2(waitUntil([&] { return readFile(typed) == TypedText; }, 5000), qPrintable(readFile(typed)));
        QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(), QStringLiteral("the user's words"), 5000);
        QCOMPARE(clipboard->mimeData()->html(), QStringLiteral("<i>the user's words</i>"));
        target.kill();
        target.waitForFinished(5000);
    }

    void switchProfileKeyEmitsTheStoredProfile_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("switchesTo");
        QTest::newRow("profile the link was pointed at") << LinkProfile << 3;
        QTest::newRow("another profile") << 1 << 5;
    }

    void switchProfileKeyEmitsTheStoredProfile()
    {
        QFETCH(int, profile);
        QFETCH(int, switchesTo);
        // The new index must count without reopening the link: the same key gives 3 from
        // LinkProfile and 5 from profile 1.
        m_link->setProfileIndex(profile);
        QSignalSpy switched(m_link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
        QVERIFY(tap(SwitchKey));
        QVERIFY(switched.wait(5000));
        QCOMPARE(switched.first().first().toInt(), switchesTo);
    }

    void launchKeyStartsTheProgramAndRefusesARelativePath()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("launch"));
        const QString refusedMarker = folder + QStringLiteral("/refused");
        const QString startedMarker = folder + QStringLiteral("/started");

        qputenv("TOVREL_LAUNCH_PROBE_MARKER", QFile::encodeName(refusedMarker));
        QVERIFY(tap(RelativeLaunchKey));
        // The wait keeps the two presses apart. Were the variable changed before the first key had
        // been handled, a probe started by that key would write to the second marker and go
        // unnoticed.
        QVERIFY(waitUntil(
            [] {
                return logged(
                    QStringLiteral("Launch Application refused (not an absolute path): tovrel-launch-probe"));
            },
            5000));

        // Keys are handled in order: once the later key's program has run, the refused one would have too.
        qputenv("TOVREL_LAUNCH_PROBE_MARKER", QFile::encodeName(startedMarker));
        QVERIFY(tap(LaunchKey));
        QVERIFY(waitUntil([&] { return readFile(startedMarker) == QLatin1String("done\n"); }, 10000));
        QVERIFY(!QFileInfo::exists(refusedMarker));
        QVERIFY(!QFileInfo::exists(QFileInfo(m_probe).dir().filePath(QStringLiteral("pwned"))));
    }

    void relayReportsAreAnsweredWithTheKeys_data()
    {
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<bool>("relayMode");
        QTest::addColumn<QString>("relay");
        QTest::addColumn<QByteArray>("answer");

        // Hex of the answer's first bytes. After the six header bytes, 02 is left Shift in the
        // modifier byte, 00 the byte that stays empty and 04 the A key.
        QTest::newRow("boot report, shift and A")
            << QStringList{LeftShift, KeyA} << false << "boot" << QByteArray::fromHex("010300000009020004");
        // Shift is 02 again, but A is a bit here and not a list entry: its usage 4 gives 1 << 4,
        // which is 0x10.
        QTest::newRow("full report, shift and A")
            << QStringList{LeftShift, KeyA} << false << "full" << QByteArray::fromHex("0104000000150210");
        QTest::newRow("alt and tab, relay mode off")
            << QStringList{LeftAlt, Tab} << false << "boot" << QByteArray::fromHex("01030000000904002b");
        // Compared with the row before, Alt (04) stays and only Tab (2b) has become 00.
        QTest::newRow("alt and tab, locked in the profile")
            << QStringList{LeftAlt, Tab} << true << "boot" << QByteArray::fromHex("010300000009040000");
    }

    void relayReportsAreAnsweredWithTheKeys()
    {
        QFETCH(QStringList, held);
        QFETCH(bool, relayMode);
        QFETCH(QString, relay);
        QFETCH(QByteArray, answer);
        QVERIFY(setRelayMode(relayMode));
        for (const QString &cell : held)
            QVERIFY(m_keyboard->commandOk(QStringLiteral("press ") + cell));

        // Counted after the presses and before the relay command, so that earlier reports are not
        // taken for the answer.
        const int seen = m_fixture->receivedReports(m_keyboard).size();
        QVERIFY(m_keyboard->commandOk(QStringLiteral("relay ") + relay));
        // Pads the row's short answer to a whole report, so the bytes it leaves out are required
        // to be zero.
        answer.append(QByteArray(static_cast<int>(p::kReportSize) - answer.size(), '\0'));
        QCOMPARE(nextReceived(seen, answer[1]).toHex(' '), answer.toHex(' '));

        // The keyboard is shared, so keys still held or relay mode still on would show in the next
        // row's answer.
        for (const QString &cell : held)
            QVERIFY(m_keyboard->commandOk(QStringLiteral("release ") + cell));
        QVERIFY(setRelayMode(false));
    }
};

TOVREL_TEST_MAIN(TestHostKeysVirtual)
#include "tst_hostkeysvirtual.moc"
