#pragma once

#include "ftpserverprocess.h"
#include "testenvironment.h"

#include <QFile>
#include <QString>

namespace tovrel::test {

// What a test of the program's update roads serves them: an FTP server of the test, as the program's update
// server on an address of its own, serving a scratch folder and logging every command; and a scratch folder
// for the virtual keyboards the program lists.
struct ProgramUpdateServer
{
    QString keyboards;
    QString root;
    FtpServerProcess server;
    FtpServerProcess::Options options;

    // Before the data hub is first used: the server's address is a setting the program reads once, and the
    // server comes back on it when started again with `options`.
    bool start()
    {
        keyboards = makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(keyboards));
        root = makeScratchDir(QStringLiteral("server"));
        options.root = root;
        options.logCommands = true;
        return server.startAsUpdateServer(options);
    }
};

} // namespace tovrel::test
