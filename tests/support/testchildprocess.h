#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

// A helper process of a test (virtual keyboard, FTP or sound server) that ends with the test: a test
// killed at its time limit would otherwise leave it running, holding its folder and sockets.
class TestChildProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }
};
