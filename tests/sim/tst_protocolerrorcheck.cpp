#include "hidtestclient.h"
#include "protocolerrorcheck.h"
#include "sdk/include/tovrelsdk.h"
#include "sim/virtualkeyboard.h"
#include "testchildprocess.h"
#include "testmain.h"
#include "tovrelprotocol.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QFile>
#include <memory>

namespace p = tovrel::protocol;
using tovrel::test::ProtocolErrorCheck;
using tovrel::test::VirtualKeyboardProcess;

namespace {
const char *const kInnerRun = "TOVREL_PROTOCOL_CHECK_INNER";
// A command byte the protocol does not have: every keyboard refuses it.
constexpr uint8_t kUnknownCommand = 0x05;
} // namespace

// The test functions the check is tried on, each run alone in a test program of its own: a keyboard that
// refuses a report the function did not declare, in a process of its own or in this one.
class InnerRun : public QObject
{
    Q_OBJECT

    std::unique_ptr<VirtualKeyboardProcess> m_kept;

    static bool start(VirtualKeyboardProcess &keyboard)
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        return keyboard.start(QStringLiteral("TK104"), QString(), folder);
    }

    // Writes a report the keyboard refuses, and waits until it did.
    static bool sendRefused(VirtualKeyboardProcess &keyboard)
    {
        const int handle = CTovrelHid_OpenPath(keyboard.devicePath().toLatin1().constData());
        if (!handle || !HidTestClient::write(handle, HidTestClient::report(p::kReportId, kUnknownCommand)))
            return false;
        const bool refused = tovrel::test::waitUntil([&] { return keyboard.protocolErrors() == 1; });
        CTovrelHid_Close(handle);
        return refused;
    }

    static void refuseInThisProcess()
    {
        SimModel model;
        QString error;
        QVERIFY2(SimModel::load(QStringLiteral("TK104"), &model, &error), qPrintable(error));
        VirtualKeyboard keyboard(model, KeyboardState::factory(model));
        keyboard.setStatusPeriod(0);
        keyboard.receive(HidTestClient::report(p::kReportId, kUnknownCommand));
    }

private slots:
    void initTestCase() { QCOMPARE(CTovrelHid_Init(), 0); }

    void undeclaredAndStopped()
    {
        VirtualKeyboardProcess keyboard;
        QVERIFY(start(keyboard));
        QVERIFY(sendRefused(keyboard));
    }

    void declared()
    {
        VirtualKeyboardProcess keyboard;
        QVERIFY(start(keyboard));
        keyboard.expectProtocolErrors(QStringLiteral("unknown command 0x05"));
        QVERIFY(sendRefused(keyboard));
    }

    // The keyboard outlives the run; nobody stops it or talks to it again.
    void undeclaredAndKept()
    {
        m_kept = std::make_unique<VirtualKeyboardProcess>();
        QVERIFY(start(*m_kept));
        QVERIFY(sendRefused(*m_kept));
    }

    void inThisProcessUndeclared() { refuseInThisProcess(); }

    void inThisProcessDeclared()
    {
        ProtocolErrorCheck::expect(QStringLiteral("unknown command 0x05"));
        refuseInThisProcess();
    }
};

// The check of the test support itself: whichever way a test holds its keyboard, a refusal it did not
// declare fails the test program and names the refusal; a declared one fails nothing.
class TestProtocolErrorCheck : public QObject
{
    Q_OBJECT

private slots:
    void aRefusalFailsTheRunUnlessDeclared_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("fails");
        QTest::newRow("process keyboard, undeclared, stopped") << "undeclaredAndStopped" << true;
        QTest::newRow("process keyboard, declared") << "declared" << false;
        QTest::newRow("process keyboard, undeclared, kept past the run") << "undeclaredAndKept" << true;
        QTest::newRow("keyboard in this process, undeclared") << "inThisProcessUndeclared" << true;
        QTest::newRow("keyboard in this process, declared") << "inThisProcessDeclared" << false;
    }

    void aRefusalFailsTheRunUnlessDeclared()
    {
        QFETCH(QString, function);
        QFETCH(bool, fails);
        TestChildProcess inner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kInnerRun), QStringLiteral("1"));
        inner.setProcessEnvironment(environment);
        inner.setProcessChannelMode(QProcess::MergedChannels);
        inner.start(QCoreApplication::applicationFilePath(), {function});
        QVERIFY(inner.waitForFinished(tovrel::test::scaledMs(60000)));
        const QString output = QString::fromUtf8(inner.readAll());
        QVERIFY2(inner.exitStatus() == QProcess::NormalExit, qPrintable(output));
        QVERIFY2((inner.exitCode() != 0) == fails, qPrintable(output));
        // The failure names what the keyboard refused.
        QCOMPARE(output.contains(QLatin1String("FAIL!")), fails);
        if (fails)
            QVERIFY2(output.contains(QLatin1String("unknown command 0x05 [0105")), qPrintable(output));
    }
};

int main(int argc, char *argv[])
{
    tovrel::test::isolateEnvironment();
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(kInnerRun)) {
        InnerRun inner;
        return tovrel::test::runTests(&inner, argc, argv);
    }
    TestProtocolErrorCheck tc;
    return tovrel::test::runTests(&tc, argc, argv);
}

#include "tst_protocolerrorcheck.moc"
