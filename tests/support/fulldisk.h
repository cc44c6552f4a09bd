#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tovrel::test {

// While it lives no file of this process may grow past a few bytes: every new store file fails to be
// written as on a full disk. The signal the limit raises is ignored, so the write fails with EFBIG.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_original);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tiny = m_original;
        tiny.rlim_cur = 16;
        m_limited = setrlimit(RLIMIT_FSIZE, &tiny) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_original);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    bool limited() const { return m_limited; }

private:
    struct rlimit m_original{};
    void (*m_handler)(int) = nullptr;
    bool m_limited = false;
};

} // namespace tovrel::test
