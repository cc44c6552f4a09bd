#pragma once

namespace tovrel::test {

// A loopback TCP port the system gave this test and that it keeps for as long as this object lives: bound,
// never listening, so a client is refused there until a server of the test binds the same port beside it
// (with SO_REUSEPORT, as tests/support/ftp_test_server.py does). No other program is given the port
// meanwhile, so a server started again between two cases comes back on the address the program was told.
class HeldPort
{
public:
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort &) = delete;
    HeldPort &operator=(const HeldPort &) = delete;

    // 0 when the system gave none.
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

} // namespace tovrel::test
