/*
 * Starts a virtual keyboard process for each scenario and talks to it through CTovrelHid calls,
 * comparing the reports that come back with what was written. Each test gets its own folder,
 * starts a keyboard in it, opens the device path the process gives and exchanges reports through
 * HidTestClient. What the reports can't show is asked of the process object: its info, its device
 * path and its count of protocol errors. Tests about restarts and the bootloader wait for the old
 * connection to fail before they look for the keyboard again.
 */
#include "hidtestclient.h"
#include "sdk/include/tovrelsdk.h"
#include "testmain.h"
#include "tovrelprotocol.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

namespace p = tovrel::protocol;
using tovrel::test::VirtualKeyboardProcess;

// The virtual keyboard as a separate program: its state file, trace, restarts and bootloader mode,
// reached through the device library as the program reaches it.
class TestVirtualKeyboardProcess : public QObject
{
    Q_OBJECT
private:
    // Set afresh by init() before each test, and passed to every keyboard as the folder it runs
    // in.
    QString m_folder;

    // Returns 0 when the path can't be opened, which callers can check with QVERIFY. The temporary
    // from toLatin1() lives until the end of the full expression, so its pointer stays valid
    // during the call.
    int open(const VirtualKeyboardProcess &keyboard)
    {
        const int handle = CTovrelHid_OpenPath(keyboard.devicePath().toLatin1().constData());
        if (handle)
            CTovrelHid_SetNonblocking(handle, 1);
        return handle;
    }

    // Sends the query under kOpeningReportId, while the other requests here use kReportId. The
    // result is the whole report; the serial is its 32 bytes from offset 6, hence mid(6, 32) in
    // the callers.
    QByteArray serialAnswer(int handle)
    {
        HidTestClient::write(handle, HidTestClient::report(p::kOpeningReportId, p::out::SerialQuery));
        return HidTestClient::readKind(handle, p::in::Serial);
    }

private slots:
    // Qt Test runs this once before all tests, and if it fails none of them run.
    void initTestCase() { QCOMPARE(CTovrelHid_Init(), 0); }

    // Runs before each test. The folder goes into the environment here and to the keyboard through
    // start(), so both name the same directory.
    void init()
    {
        m_folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(m_folder));
    }

    void writtenSerialSurvivesARestart()
    {
        const QString state =
            tovrel::test::makeScratchDir(QStringLiteral("flash")) + QStringLiteral("/state.json");
        // Exactly 32 characters, the width of the serial field, so replacing 32 bytes below leaves
        // the report length unchanged.
        const QByteArray serial("Zz0123456789abcdefABCDEF01234567");
        {
            // The inner scope ends the first keyboard before the second opens the same state file.
            VirtualKeyboardProcess keyboard;
            QVERIFY2(keyboard.start(QStringLiteral("TK75HE"), QString(), m_folder, state),
                     qPrintable(keyboard.errorString()));
            const int handle = open(keyboard);
            QVERIFY(handle);
            // Read before the write, so that the later match can only come from the SerialWrite.
            QCOMPARE(serialAnswer(handle).mid(6, 32), QByteArray(32, '\0'));
            QByteArray write =
                HidTestClient::report(p::kReportId, p::out::SerialWrite, 0, p::len::SerialWrite);
            write.replace(6, 32, serial);
            QVERIFY(HidTestClient::write(handle, write));
            QCOMPARE(serialAnswer(handle).mid(6, 32), serial);
            CTovrelHid_Close(handle);
            QCOMPARE(keyboard.protocolErrors(), 0);
            QVERIFY(keyboard.stop());
        }
        VirtualKeyboardProcess again;
        // A different serial is given at start, so reading the first one back shows that the state
        // file wins over the argument.
        QVERIFY2(again.start(QStringLiteral("TK75HE"), QStringLiteral("OtherSerialGivenOnTheCommandLine"),
                             m_folder, state),
                 qPrintable(again.errorString()));
        const int handle = open(again);
        QCOMPARE(serialAnswer(handle).mid(6, 32), serial);
        CTovrelHid_Close(handle);
        QCOMPARE(again.protocolErrors(), 0);
    }

    void unreadableStateFileIsKeptAside()
    {
        const QString state =
            tovrel::test::makeScratchDir(QStringLiteral("flash")) + QStringLiteral("/state.json");
        QFile file(state);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ not json");
        // Closing flushes the text to disk before the keyboard process reads it.
        file.close();
        VirtualKeyboardProcess keyboard;
        QVERIFY(keyboard.start(QStringLiteral("TK104"), QStringLiteral("S1234567890123456789012345678901"),
                               m_folder, state));
        QVERIFY(QFileInfo::exists(state + QStringLiteral(".corrupt")));
        const int handle = open(keyboard);
        // With no usable state the serial given at start applies, the reverse of the restart test.
        QCOMPARE(serialAnswer(handle).mid(6, 32), QByteArray("S1234567890123456789012345678901"));
        CTovrelHid_Close(handle);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    void traceRecordsEveryReportBothWays()
    {
        VirtualKeyboardProcess::Options options;
        options.model = QStringLiteral("TK68HE");
        options.folder = m_folder;
        options.tracePath =
            tovrel::test::makeScratchDir(QStringLiteral("trace")) + QStringLiteral("/trace.txt");
        VirtualKeyboardProcess keyboard;
        QVERIFY(keyboard.start(options));
        const int handle = open(keyboard);
        const QByteArray query = HidTestClient::report(p::kReportId, p::out::KeyModeQuery);
        QVERIFY(HidTestClient::write(handle, query));
        const QByteArray answer = HidTestClient::readKind(handle, p::in::KeyModeList);
        QVERIFY(!answer.isEmpty());
        CTovrelHid_Close(handle);
        QCOMPARE(keyboard.protocolErrors(), 0);
        // The trace is read only after the process has stopped, so it is no longer being written.
        QVERIFY(keyboard.stop());
        QFile trace(options.tracePath);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = trace.readAll().split('\n');
        // A trace line has three fields split by spaces: direction, a middle one not compared
        // here, and the report in lowercase hex. The size check comes first because the empty
        // piece after a final newline has one field, and indexing it would be out of range.
        const auto has = [&](const QByteArray &direction, const QByteArray &report) {
            return std::any_of(lines.begin(), lines.end(), [&](const QByteArray &line) {
                const QList<QByteArray> fields = line.split(' ');
                return fields.size() == 3 && fields[0] == direction && fields[2] == report.toHex();
            });
        };
        QVERIFY(has("in", query));
        QVERIFY(has("out", answer));
    }

    void reportRateSetRestartsTheKeyboard()
    {
        VirtualKeyboardProcess keyboard;
        QVERIFY(keyboard.start(QStringLiteral("TK75HE"), QString(), m_folder));
        const int handle = open(keyboard);
        QByteArray set = HidTestClient::report(p::kReportId, p::out::Trigger, 0, p::len::Trigger);
        // The request carries the rate at byte 8 and the answer at byte 7: the 8 set here comes
        // back as the 08 in "0908".
        set[6] = static_cast<char>(p::trigger::ReportRate);
        set[7] = 1;
        set[8] = 8;
        QVERIFY(HidTestClient::write(handle, set));
        // Reads until the connection breaks, which proves the keyboard left; without this the wait
        // below could see it still plugged in from before the restart.
        QCOMPARE(HidTestClient::readUntilFailure(handle), -1);
        CTovrelHid_Close(handle);
        // The connection ended as the keyboard left; it comes back after a pause. Its socket file may still
        // be the one it is leaving, so the keyboard itself is asked whether it is back.
        QVERIFY(tovrel::test::waitUntil(
            [&] { return keyboard.info().value(QStringLiteral("plugged")).toBool(); }, 5000));
        // The old handle ended with the old connection, so the query needs a new one.
        const int reopened = open(keyboard);
        QVERIFY(reopened);
        QByteArray query = HidTestClient::report(p::kReportId, p::out::Trigger, 0, p::len::Trigger);
        query[6] = static_cast<char>(p::trigger::ReportRate);
        QVERIFY(HidTestClient::write(reopened, query));
        QCOMPARE(HidTestClient::readKind(reopened, p::in::TriggerAnswer).mid(6, 2).toHex(),
                 QByteArray("0908"));
        CTovrelHid_Close(reopened);
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    void upgradeRequestTurnsTheKeyboardIntoItsBootloader()
    {
        VirtualKeyboardProcess keyboard;
        QVERIFY(keyboard.start(QStringLiteral("TK68HE"), QString(), m_folder));
        // Kept from before the switch, to check that leaving the bootloader brings back the same
        // path.
        const QString normal = keyboard.devicePath();
        const int handle = open(keyboard);
        QVERIFY(HidTestClient::write(handle, HidTestClient::report(p::kReportId, p::out::EnterBootloader)));
        QCOMPARE(HidTestClient::readUntilFailure(handle), -1);
        CTovrelHid_Close(handle);
        QVERIFY(tovrel::test::waitUntil(
            [&] { return keyboard.info().value(QStringLiteral("bootloader")).toBool(); }, 5000));
        QVERIFY(keyboard.info()
                    .value(QStringLiteral("devicePath"))
                    .toString()
                    .contains(QLatin1String("kbd-1fc9-f7df-")));
        // The version passed here is the one the firmware info must report afterwards.
        QVERIFY(keyboard.leaveBootloader(QStringLiteral("V1.31")));
        QCOMPARE(keyboard.devicePath(), normal);
        hidInfoStu info{};
        firmwareInfoStu firmware{};
        QVERIFY(CTovrelHid_GetHidAndFirmwareInfoStu(normal.toLatin1().constData(), &info, &firmware));
        QCOMPARE(QByteArray(firmware.version), QByteArray("V1.31"));
        QCOMPARE(keyboard.protocolErrors(), 0);
    }

    void keyboardBehindItsReceiverIsFlagged()
    {
        VirtualKeyboardProcess::Options options;
        options.model = QStringLiteral("TK75HE");
        options.folder = m_folder;
        options.receiver = true;
        VirtualKeyboardProcess keyboard;
        QVERIFY(keyboard.start(options));
        QVERIFY(keyboard.devicePath().contains(QLatin1String("kbd-1209-0003-")));
        // Zeroed first, so the 1 in is24G must have been filled in by the call.
        hidInfoStu info{};
        firmwareInfoStu firmware{};
        QVERIFY(CTovrelHid_GetHidAndFirmwareInfoStu(keyboard.devicePath().toLatin1().constData(), &info,
                                                    &firmware));
        QCOMPARE(info.is24G, 1);
        QCOMPARE(QByteArray(info.hidModelId), QByteArray("TK75HE"));
        const int handle = open(keyboard);
        // The serial answer itself is not needed; the exchange comes before the Status report is
        // read.
        serialAnswer(handle);
        QCOMPARE(static_cast<int>(HidTestClient::readKind(handle, p::in::Status).at(p::status::Connection)),
                 1);
        CTovrelHid_Close(handle);
    }
};

// The class is defined in a source file, so the moc output must be included after it; without that
// the code behind Q_OBJECT is missing at link time.
TOVREL_TEST_MAIN(TestVirtualKeyboardProcess)
#include "tst_virtualkeyboardprocess.moc"
