#pragma once

#include "testchildprocess.h"

#include <QString>

namespace tovrel::test {

// An X server for one case alone, which the case may kill: it picks a free display itself and names it on
// its standard output. Killed with the case at the latest, and with the test if that dies first.
class PrivateDisplay
{
public:
    PrivateDisplay() = default;
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    // False when the server did not start or named no display within the bound.
    bool start();
    // The server dies at once, as when the display server crashes or the session is torn down; returns
    // once it is gone, so every connection to it reads and writes as broken.
    void kill();
    // ":<number>", for DISPLAY.
    QString name() const { return m_name; }

private:
    TestChildProcess m_server;
    QString m_name;
};

} // namespace tovrel::test
