#pragma once

#include "heldport.h"
#include "testchildprocess.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace tovrel::test {

// A real FTP server for one test (pyftpdlib on 127.0.0.1): its own folder, one account, a port the
// system gave and this object holds for its life (or a given one the test holds), so a server started again
// comes back on the same address. Every wait is bounded.
class FtpServerProcess
{
public:
    struct Options
    {
        QString root;        // the folder served as "/"
        QString user = QStringLiteral("tester");
        QString password = QStringLiteral("secret-pass");
        int port = 0;        // 0: the port this object holds; else one the test holds (HeldPort)
        int rateLimit = 0;   // bytes per second of downloads; 0: unlimited
        bool logCommands = false; // for commands()
        // Accepts connections and never says a word: no greeting, no answer (a server that hangs).
        bool silent = false;
        // Ends by itself after this many seconds (0: when stopped), so that a client it holds is let go
        // even when the test that started it cannot stop it.
        int lifetimeSeconds = 0;
        // Files of these names stay listed, with their size and the files beside them, and every download
        // of one is answered "550" (a server that announces a file and refuses it).
        QStringList refusedDownloads;
        QStringList refusedSizes; // the same for the size of a file
    };

    FtpServerProcess() = default;
    ~FtpServerProcess();

    bool start(const Options &options, int timeoutMs = 10000);
    void stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    int port() const { return m_port; }
    // "ftp://127.0.0.1:<port>"
    QString url() const;

    // An address where no FTP server answers: a port this test process holds and never listens on.
    static QString unreachableUrl();
    // Makes `first` and `second` the program's update server endpoints, with the account of `account`, in
    // the user settings; before the data hub is first used (it reads them once).
    static void configureEndpoints(const QString &first, const QString &second, const Options &account);
    // Starts the server as the program's first update server (the second one never answers) and keeps its
    // port in `options`. Before the data hub is first used.
    bool startAsUpdateServer(Options &options);
    QString errorString() const { return m_error; }
    // With logCommands: every command answered so far, as "VERB argument" (e.g. "SIZE /a.bin"), in order.
    QStringList commands();

private:
    TestChildProcess m_process;
    std::unique_ptr<HeldPort> m_heldPort;
    int m_port = 0;
    QString m_error;
    QByteArray m_output;
};

} // namespace tovrel::test
