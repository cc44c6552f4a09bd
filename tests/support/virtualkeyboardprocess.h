#pragma once

#include "testchildprocess.h"

#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QProcess>
#include <QString>

namespace tovrel::test {

// One tovrel-virtual-keyboard process for a test: started in the test's own folder, waited for (bounded)
// until its socket exists, driven through its control socket and stopped again. Every wait is bounded;
// a failure leaves a reason in errorString(). A report the keyboard refused fails the test (see
// ProtocolErrorCheck) unless the test declared it with expectProtocolErrors().
class VirtualKeyboardProcess : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString model;
        QString serial;
        QString folder;    // the keyboard folder (TOVREL_VIRTUAL_KEYBOARD_DIR of the test)
        QString stateFile; // empty: a fresh file in a scratch folder of its own
        QString tracePath;
        bool receiver = false;
    };

    explicit VirtualKeyboardProcess(QObject *parent = nullptr);
    ~VirtualKeyboardProcess() override;

    bool start(const Options &options, int timeoutMs = 10000);
    bool start(const QString &model, const QString &serial, const QString &folder,
               const QString &stateFile = {});
    // Asks the keyboard to save and quit; kills it when it does not end in time.
    bool stop(int timeoutMs = 5000);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // One control line; returns the reply line (empty when none came in time).
    QString command(const QString &line, int timeoutMs = 5000);
    bool commandOk(const QString &line) { return command(line).startsWith(QLatin1String("ok")); }

    bool press(int row, int column) { return commandOk(QStringLiteral("press %1 %2").arg(row).arg(column)); }
    bool release(int row, int column)
    {
        return commandOk(QStringLiteral("release %1 %2").arg(row).arg(column));
    }
    // Unplugging and plugging back wait until the socket is gone or back.
    bool unplug();
    bool plug();
    bool enterBootloader();
    // Back to normal mode, with a new firmware version when one is given (a successful upgrade).
    bool leaveBootloader(const QString &version = {});
    // Socket, device path, plugged and bootloader state as the keyboard reports them now.
    QJsonObject info();
    bool setAnswerDelay(int ms) { return commandOk(QStringLiteral("delay %1").arg(ms)); }
    bool dropAnswers(int count) { return commandOk(QStringLiteral("drop %1").arg(count)); }
    bool setStatus(const QString &name, int value)
    {
        return commandOk(QStringLiteral("status %1 %2").arg(name).arg(value));
    }
    QJsonObject dumpState();
    // -1 when the keyboard did not answer.
    int protocolErrors();
    // The test provokes refusals whose text holds `part` on purpose: they fail no test, for the rest of
    // this keyboard's life.
    void expectProtocolErrors(const QString &part) { m_expectedErrors.append(part); }
    // Fails the test under way when the keyboard refused a report, since the last look, that the test did
    // not declare; true when it did not. Done by itself on stop(), destruction, the first command of a
    // new test function and at the end of the run.
    bool checkProtocolErrors();

    // The socket and the library's path for it ("virtual:" + socket), as of the last start or (un)plug.
    QString socketPath() const { return m_socketPath; }
    // Takes them anew, after a plain command() that moved them.
    bool refreshInfo();
    QString devicePath() const { return m_devicePath; }
    QString stateFile() const { return m_options.stateFile; }
    QString errorString() const { return m_error; }
    // The keyboard's process, for a test that stops it as a keyboard that hangs.
    qint64 processId() const { return m_process.processId(); }

private:
    bool waitForSocket(bool present, int timeoutMs);
    void checkOnNewTest();

    Options m_options;
    TestChildProcess m_process;
    QLocalSocket m_control;
    QString m_controlPath;
    QString m_socketPath;
    QString m_devicePath;
    QString m_error;
    QString m_errorLogPath;
    qint64 m_errorLogRead = 0;
    QStringList m_expectedErrors;
    // The test function (and data row) in which the refusals were last looked at.
    QString m_checkedIn;
};

} // namespace tovrel::test
