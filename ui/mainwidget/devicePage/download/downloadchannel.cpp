#include "downloadchannel.h"

#include <utility>

downloadChannel::downloadChannel(Writer writer)
    : m_writer(std::move(writer))
{}

int downloadChannel::write(const unsigned char *report)
{
    // The lock is held through the write so that detach() cannot return while a write is under way.
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_detached || !m_writer)
        return -1;
    return m_writer(report);
}

void downloadChannel::detach()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_detached = true;
        m_writer = nullptr;
    }
    m_changed.notify_all();
}

bool downloadChannel::isDetached() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_detached;
}

void downloadChannel::acknowledge(Acknowledgement kind)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_acknowledgements[kind];
    }
    setAcknowledged(kind, true);
}

void downloadChannel::resetAcknowledgementCount(Acknowledgement kind)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_acknowledgements[kind] = 0;
}

bool downloadChannel::waitForAcknowledgementCount(Acknowledgement kind, int count, int ms)
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                       [&] { return m_acknowledgements[kind] >= count || m_detached; });
    return m_acknowledgements[kind] >= count;
}

void downloadChannel::setAcknowledged(Acknowledgement kind, bool on)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_acknowledged[kind] = on;
    }
    if (on)
        m_changed.notify_all();
}

bool downloadChannel::waitForAcknowledgement(Acknowledgement kind, int ms)
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_acknowledged[kind] || m_detached; });
    return m_acknowledged[kind];
}

bool downloadChannel::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_lock);
    return !m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_detached; });
}
