/*
 * Exercises HostKeyActions without a keyboard or another application. initTestCase() installs the
 * fake key factory and writes one profile store; init() then gives each test and data row a fresh
 * HostKeyActions whose writer copies the reports into m_written. A test feeds in raw reports and
 * looks at what came out: m_written, m_sentKeys, the profile signal, the clipboard, a log line or
 * the launched probe's marker file. The store is shared by the whole run, so the relay rows set
 * the locks they need each time.
 */
#include "device/hostapplicationlauncher.h"
#include "device/hostkeyactions.h"
#include "hostkeyfixture.h"
#include "platform/input/fakesyntheticinput.h"
#include "testmain.h"
#include "wait.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace hostkeytest;

namespace {

constexpr int KeyText = 4;
constexpr int KeySwitch = 5;
constexpr int KeyLaunch = 6;
constexpr int KeyUnbound = 7;
constexpr int KeyBadSwitch = 8;
constexpr int KeyNotExecutable = 9;

// Takes int, not char, so that values above 127 such as 0x88 can stand in a braced list; the cast
// keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

// The pointer is valid only while the report lives. A temporary lasts to the end of the full
// statement, so use the result inside the same call and do not store it.
const unsigned char *data(const QByteArray &report)
{
    return reinterpret_cast<const unsigned char *>(report.constData());
}

} // namespace

// The host-side key actions with a fake keyboard queue and fake synthetic keys: the bytes of every answer,
// the relay's key tracking and locks, and what each bound function does.
class TestHostKeyActions : public QObject
{
    Q_OBJECT

private:
    // Shared with the fakes the factory makes, so init() clears this vector instead of replacing
    // it: a fake made earlier would go on filling the old one.
    std::shared_ptr<QVector<SyntheticInput::Key>> m_sentKeys =
        std::make_shared<QVector<SyntheticInput::Key>>();
    QList<QByteArray> m_written;
    std::unique_ptr<HostKeyActions> m_actions;
    QString m_store;
    QString m_probe;

    void sendRelay(std::initializer_list<int> keyReport)
    {
        m_actions->handleKeyRelayReport(data(keyRelayReport(bytes(keyReport))));
    }

    QByteArray lastAnswerKeys() const { return m_written.last().mid(6, 8); }

private slots:
    void initTestCase()
    {
        SyntheticInput::setFactory([this] { return std::make_unique<FakeSyntheticInput>(m_sentKeys); });
        m_probe = launchProbeCopy();
        QVERIFY(QFileInfo(m_probe).isExecutable());
        // Starts like a shell script but is created without the execute permission, so a refusal
        // has to come from the permission and not from the content.
        const QString notExecutable =
            tovrel::test::makeScratchDir(QStringLiteral("data")) + QStringLiteral("/notes.txt");
        QFile file(notExecutable);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // Each entry is key code, operate type and value: type 6 pastes the value, 7 switches to
        // the profile it numbers and 8 launches the path. The word three is there because it
        // cannot be read as a number.
        m_store = profileStoreWith({
            {KeyText, 6, QByteArray("héllo wörld")},
            {KeySwitch, 7, QByteArray("3")},
            {KeyLaunch, 8, m_probe.toUtf8()},
            {KeyBadSwitch, 7, QByteArray("three")},
            {KeyNotExecutable, 8, notExecutable.toUtf8()},
        });
    }

    void init()
    {
        m_written.clear();
        m_sentKeys->clear();
        // A new object for each test, as keys still counted as held would otherwise carry over.
        // The writer's 0 means the report was taken; unqueuedAnswerIsLogged() covers the failure.
        m_actions = std::make_unique<HostKeyActions>([this](const unsigned char *report, int length) {
            m_written.append(QByteArray(reinterpret_cast<const char *>(report), length));
            return 0;
        });
        m_actions->setProfileStore(m_store, 1);
    }

    void modifierBitsBecomeUsages_data()
    {
        QTest::addColumn<int>("modifierByte");
        QTest::addColumn<int>("usage");
        const QList<int> usages = {224, 225, 226, 227, 228, 229, 230, 231};
        // Bit n stands for usage 224 + n, so bit 1 (0x02, left Shift) gives 225. No bit, or
        // several, name no single key and give -1.
        for (int bit = 0; bit < 8; ++bit)
            QTest::addRow("bit %d", bit) << (1 << bit) << usages.at(bit);
        QTest::newRow("none") << 0 << -1;
        QTest::newRow("two bits") << 0x03 << -1;
        QTest::newRow("all bits") << 0xFF << -1;
    }

    void modifierBitsBecomeUsages()
    {
        QFETCH(int, modifierByte);
        QFETCH(int, usage);
        QCOMPARE(HostKeyActions::modifierBitToUsage(static_cast<unsigned char>(modifierByte)), usage);
    }

    void outgoingReportHoldsSixKeysAtMost()
    {
        // Usages 4 to 10 are seven keys for six slots: 10 finds no room and is dropped, while 225
        // goes into the modifier byte as 0x02 and takes no slot.
        for (int usage = 4; usage <= 10; ++usage)
            m_actions->updateOutgoingKeyReport(usage, true);
        m_actions->updateOutgoingKeyReport(225, true);
        QCOMPARE(m_actions->outgoingKeyReport(), bytes({0x02, 0, 4, 5, 6, 7, 8, 9}));
        // Releasing 5 closes the gap: 6 to 9 move down and the last slot becomes 0. Usage 0 is no
        // key and 6 is held already, so neither takes the free slot, nor does the dropped 10 come
        // back.
        m_actions->updateOutgoingKeyReport(5, false);
        m_actions->updateOutgoingKeyReport(0, true);
        m_actions->updateOutgoingKeyReport(6, true);
        QCOMPARE(m_actions->outgoingKeyReport(), bytes({0x02, 0, 4, 6, 7, 8, 9, 0}));
        // 11 takes the free sixth slot and moves to the fifth when 9 goes; 225 clears the modifier
        // byte, and releasing 42, which was not held, changes nothing.
        m_actions->updateOutgoingKeyReport(11, true);
        m_actions->updateOutgoingKeyReport(9, false);
        m_actions->updateOutgoingKeyReport(225, false);
        m_actions->updateOutgoingKeyReport(42, false);
        QCOMPARE(m_actions->outgoingKeyReport(), bytes({0, 0, 4, 6, 7, 8, 11, 0}));
    }

    void relayAnswerCarriesTheKeys_data()
    {
        QTest::addColumn<bool>("relayMode");
        QTest::addColumn<QList<int>>("locks"); // Alt+Tab, Alt+F4, Shift+Tab, Win
        QTest::addColumn<QList<QByteArray>>("reports");
        QTest::addColumn<QByteArray>("answer");

        const QList<int> noLocks = {0, 0, 0, 0};
        QTest::newRow("a key, relay mode off")
            << false << noLocks << QList<QByteArray>{bytes({0, 0, 0x04, 0, 0, 0, 0, 0})}
            << bytes({0, 0, 0x04, 0, 0, 0, 0, 0});
        QTest::newRow("shift held, key released")
            << false << noLocks
            << QList<QByteArray>{bytes({0x02, 0, 0x04, 0x05, 0, 0, 0, 0}),
                                 bytes({0x02, 0, 0x05, 0, 0, 0, 0, 0})}
            << bytes({0x02, 0, 0x05, 0, 0, 0, 0, 0});
        QTest::newRow("all released")
            << true << noLocks
            << QList<QByteArray>{bytes({0x11, 0, 0x04, 0, 0, 0, 0, 0}), bytes({0, 0, 0, 0, 0, 0, 0, 0})}
            << bytes({0, 0, 0, 0, 0, 0, 0, 0});
        // 0x88 is bits 3 and 7, the left and right Win keys. Tab (0x2B) gets through although its
        // locks are on, since neither Alt nor Shift is held.
        QTest::newRow("win lock clears both win keys")
            << true << QList<int>{1, 1, 1, 1} << QList<QByteArray>{bytes({0x88, 0, 0x2B, 0, 0, 0, 0, 0})}
            << bytes({0, 0, 0x2B, 0, 0, 0, 0, 0});
        QTest::newRow("win keys without the lock")
            << true << QList<int>{1, 1, 1, 0} << QList<QByteArray>{bytes({0x88, 0, 0, 0, 0, 0, 0, 0})}
            << bytes({0x88, 0, 0, 0, 0, 0, 0, 0});
        // Only Tab is taken out: Alt stays in the modifier byte and 0x05 moves up into the gap.
        QTest::newRow("alt tab locked") << true << QList<int>{1, 0, 0, 0}
                                        << QList<QByteArray>{bytes({0x04, 0, 0x04, 0x2B, 0x05, 0, 0, 0})}
                                        << bytes({0x04, 0, 0x04, 0x05, 0, 0, 0, 0});
        QTest::newRow("right alt F4 locked")
            << true << QList<int>{0, 1, 0, 0} << QList<QByteArray>{bytes({0x40, 0, 0x3D, 0, 0, 0, 0, 0})}
            << bytes({0x40, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("shift tab locked")
            << true << QList<int>{0, 0, 1, 0} << QList<QByteArray>{bytes({0x20, 0, 0x2B, 0, 0, 0, 0, 0})}
            << bytes({0x20, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("alt tab unlocked")
            << true << noLocks << QList<QByteArray>{bytes({0x04, 0, 0x2B, 0, 0, 0, 0, 0})}
            << bytes({0x04, 0, 0x2B, 0, 0, 0, 0, 0});
        // The locks are set in the store but apply only in relay mode, so Alt+Tab passes
        // unchanged.
        QTest::newRow("locks wait for relay mode")
            << false << QList<int>{1, 1, 1, 1} << QList<QByteArray>{bytes({0x04, 0, 0x2B, 0, 0, 0, 0, 0})}
            << bytes({0x04, 0, 0x2B, 0, 0, 0, 0, 0});
        // Four reports: Alt+Tab, Tab alone, nothing, Tab alone. The compared answer is the last
        // one, where Tab passes because the empty report has released it.
        QTest::newRow("a locked tab stays out while held")
            << true << QList<int>{1, 0, 0, 0}
            << QList<QByteArray>{bytes({0x04, 0, 0x2B, 0, 0, 0, 0, 0}), bytes({0, 0, 0x2B, 0, 0, 0, 0, 0}),
                                 bytes({0, 0, 0, 0, 0, 0, 0, 0}), bytes({0, 0, 0x2B, 0, 0, 0, 0, 0})}
            << bytes({0, 0, 0x2B, 0, 0, 0, 0, 0});
    }

    void relayAnswerCarriesTheKeys()
    {
        QFETCH(bool, relayMode);
        QFETCH(QList<int>, locks);
        QFETCH(QList<QByteArray>, reports);
        QFETCH(QByteArray, answer);
        // Written on each row, even with the locks off, since the file keeps those of the row
        // before. init() has already called setProfileStore(), so the expected answers depend on
        // the locks being read after that.
        setKeyLocks(m_store, locks[0], locks[1], locks[2], locks[3]);
        m_actions->setRelayMode(relayMode);
        for (const QByteArray &keys : reports)
            m_actions->handleKeyRelayReport(data(keyRelayReport(keys)));

        QCOMPARE(m_written.size(), reports.size());
        QByteArray expected(64, '\0');
        expected[0] = 0x01;
        expected[1] = 0x03;
        expected[5] = 0x09;
        expected.replace(6, 8, answer);
        QCOMPARE(m_written.last().toHex(' '), expected.toHex(' '));
    }

    void fullRelayIsAnsweredWithItsBytes()
    {
        QByteArray input(64, '\0');
        input[0] = 0x01;
        input[1] = 0x05;
        // Each byte holds its own position, so an answer copied from the wrong offset cannot
        // match. Bytes 6 to 18 come back, as 0x06 to 0x12, and those after them must be 0.
        for (int i = 6; i < 64; ++i)
            input[i] = static_cast<char>(i);
        m_actions->handleFullKeyRelayReport(data(input));
        QCOMPARE(m_written.size(), 1);
        QByteArray expected(64, '\0');
        expected[0] = 0x01;
        expected[1] = 0x04;
        expected[5] = 0x15;
        expected.replace(6, 13, input.mid(6, 13));
        QCOMPARE(m_written.first().toHex(' '), expected.toHex(' '));
    }

    void unqueuedAnswerIsLogged()
    {
        HostKeyActions closed([](const unsigned char *, int) { return -1; });
        // An expected message that does not appear fails the test, so this line is the check
        // itself. It has to come before the call that logs.
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write Key] Failed ...");
        closed.handleKeyRelayReport(data(keyRelayReport(bytes({0, 0, 4, 0, 0, 0, 0, 0}))));
    }

    void releasesAndUnboundKeysDoNothing_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("text key released") << KeyText << false;
        QTest::newRow("switch key released") << KeySwitch << false;
        QTest::newRow("key without a function") << KeyUnbound << true;
        QTest::newRow("unreadable profile number") << KeyBadSwitch << true;
    }

    void releasesAndUnboundKeysDoNothing()
    {
        QFETCH(int, keyCode);
        QFETCH(bool, pressed);
        // A paste would put its own text on the clipboard, so finding this one again shows that
        // none began.
        QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
        QSignalSpy profile(m_actions.get(), &HostKeyActions::sigCustomEventChangProfile);
        m_actions->runHostKeyAction(data(hostKeyReport(keyCode, pressed)));
        QCOMPARE(profile.count(), 0);
        QVERIFY(m_sentKeys->isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("mine"));
        QVERIFY(m_written.isEmpty());
    }

    void switchProfileKeyEmitsTheProfile()
    {
        QSignalSpy profile(m_actions.get(), &HostKeyActions::sigCustomEventChangProfile);
        m_actions->runHostKeyAction(data(hostKeyReport(KeySwitch, true)));
        QCOMPARE(profile.count(), 1);
        QCOMPARE(profile.first().first().toInt(), 3);
    }

    void textKeyPastesAndGivesTheClipboardBack()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // The clipboard takes ownership of the object, so it is not deleted here. The HTML beside
        // the text shows that the restore brings back more than plain text.
        auto *previous = new QMimeData;
        previous->setText(QStringLiteral("the user's words"));
        previous->setHtml(QStringLiteral("<b>the user's words</b>"));
        clipboard->setMimeData(previous);

        m_actions->runHostKeyAction(data(hostKeyReport(KeyText, true)));
        // Ctrl goes down before V and up after it, or the focused window would get a bare v.
        const QVector<SyntheticInput::Key> ctrlV = {{0x11, true}, {0x56, true}, {0x56, false}, {0x11, false}};
        QCOMPARE(m_sentKeys->size(), ctrlV.size());
        for (int i = 0; i < ctrlV.size(); ++i) {
            QCOMPARE(m_sentKeys->at(i).virtualKey, ctrlV.at(i).virtualKey);
            QCOMPARE(m_sentKeys->at(i).pressed, ctrlV.at(i).pressed);
        }
        // The focused application fetches the text, as a paste does.
        QCOMPARE(clipboard->text(), QStringLiteral("héllo wörld"));
        // The user's content returns later, while this macro runs the event loop. Given back any
        // sooner, it would be what the focused application pasted.
        QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(), QStringLiteral("the user's words"), 5000);
        QCOMPARE(clipboard->mimeData()->html(), QStringLiteral("<b>the user's words</b>"));
    }

    void launchKeyStartsTheProgramWithoutAShell()
    {
        const QString marker =
            tovrel::test::makeScratchDir(QStringLiteral("launch")) + QStringLiteral("/marker");
        qputenv("TOVREL_LAUNCH_PROBE_MARKER", QFile::encodeName(marker));
        m_actions->runHostKeyAction(data(hostKeyReport(KeyLaunch, true)));
        // The probe's few bytes stay in the stdio buffer until it closes the file, so a file that
        // is not empty is complete.
        QVERIFY(tovrel::test::waitUntil([&] { return QFile(marker).size() > 0; }, 10000));
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The probe writes its arguments ahead of done, so one passed by mistake would show as an
        // extra line.
        QCOMPARE(file.readAll(), QByteArray("done\n"));
        // A shell would have run touch pwned in its working directory, so the program's folder and
        // the test's own are both looked at.
        QVERIFY(!QFileInfo::exists(QFileInfo(m_probe).dir().filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")));
    }

    void keyActionsRunOncePerPress()
    {
        const QString marker =
            tovrel::test::makeScratchDir(QStringLiteral("launch-once")) + QStringLiteral("/marker");
        qputenv("TOVREL_LAUNCH_PROBE_MARKER", QFile::encodeName(marker));
        // Static because a message handler is a plain function pointer, so its lambda can capture
        // nothing. The separate assignment is needed as the initialiser runs only once.
        static int started = 0;
        started = 0;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
                if (message.startsWith(QLatin1String("Launch Application started")))
                    ++started;
            });
        // A key held down repeats its pressed report; pressed anew at once, it is still within the
        // launch interval.
        for (int i = 0; i < 1000; ++i)
            m_actions->runHostKeyAction(data(hostKeyReport(KeyLaunch, true)));
        m_actions->runHostKeyAction(data(hostKeyReport(KeyLaunch, false)));
        m_actions->runHostKeyAction(data(hostKeyReport(KeyLaunch, true)));
        for (int i = 0; i < 1000; ++i)
            m_actions->runHostKeyAction(data(hostKeyReport(KeyText, true)));
        // Put back before the checks: a failing QCOMPARE returns from the function at once and
        // would leave the counting handler installed.
        qInstallMessageHandler(previous);
        QCOMPARE(started, 1);
        QCOMPARE(m_sentKeys->size(), 4); // one paste: Ctrl+V down and up
        QVERIFY(tovrel::test::waitUntil([&] { return QFile(marker).size() > 0; }, 10000));

        // After its release the text key pastes again.
        m_actions->runHostKeyAction(data(hostKeyReport(KeyText, false)));
        m_actions->runHostKeyAction(data(hostKeyReport(KeyText, true)));
        QCOMPARE(m_sentKeys->size(), 8);
    }

    void launchRefusesWhatIsNotAnExecutableFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        // An empty path is not absolute either, yet it has a reason of its own, so that check has
        // to come first.
        QTest::newRow("empty") << QString() << QStringLiteral("no program stored");
        QTest::newRow("relative") << QStringLiteral("tovrel-launch-probe")
                                  << QStringLiteral("not an absolute path");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/program") << QStringLiteral("no such file");
        QTest::newRow("folder") << QStringLiteral("/usr/bin") << QStringLiteral("not a file");
    }

    void launchRefusesWhatIsNotAnExecutableFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QCOMPARE(HostApplicationLauncher::refusalReason(path), reason);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Launch Application refused")));
        QVERIFY(!HostApplicationLauncher::launch(path));
    }

    void launchKeyWithAStoredDataFileIsRefused()
    {
        // The whole test is this message, which must give the missing execute permission as the
        // reason.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                             "Launch Application refused \\(not executable\\)")));
        m_actions->runHostKeyAction(data(hostKeyReport(KeyNotExecutable, true)));
    }
};

TOVREL_TEST_MAIN(TestHostKeyActions)
#include "tst_hostkeyactions.moc"
