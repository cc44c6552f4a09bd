/*
 * Carries reports out and acknowledgements in between threads, with one mutex guarding the writer,
 * the detached flag and the tallies. Changes are announced through one condition variable, which
 * waitForAcknowledgements() and pause() sleep on.
 */
#include "downloadchannel.h"

#include "tovrelprotocol.h"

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
    // The writer runs under the lock, which is not recursive, so it must not call back into this
    // channel.
    return m_writer(report);
}

void downloadChannel::detach()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_detached = true;
        m_writer = nullptr;
    }
    // Notified outside the lock, so a woken thread can take it right away.
    m_changed.notify_all();
}

bool downloadChannel::isDetached() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_detached;
}

void downloadChannel::acknowledge(Acknowledgement kind, int sub, int packet)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_acknowledgements[kind].add(sub, packet);
    }
    m_changed.notify_all();
}

void downloadChannel::takeReport(const unsigned char *report, int length)
{
    namespace p = tovrel::protocol;
    // A report of another length is refused on its ordinary way too.
    if (length != static_cast<int>(p::kReportSize))
        return;
    const int sub = report[p::kSubCommandByte];
    const int packet = report[p::kPacketByte];
    switch (report[p::kCommandByte]) {
    case p::in::KeyTableAck:
        acknowledge(KeyTableAck, sub, packet);
        break;
    case p::in::MacroAck:
        acknowledge(MacroAck, sub, packet);
        break;
    case p::in::SnapTapAnswer:
        // Answers with another sub-command do not confirm a store and are left out of the tally.
        if (sub == p::onboard::SnapTapStore)
            acknowledge(SnapTapAck, sub, packet);
        break;
    default:
        break;
    }
}

void downloadChannel::clearAcknowledgements(Acknowledgement kind)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_acknowledgements[kind].clear();
}

acknowledgementTally downloadChannel::acknowledgements(Acknowledgement kind) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Returns a copy, which the caller can examine without the lock while new answers arrive.
    return m_acknowledgements[kind];
}

bool downloadChannel::waitForAcknowledgements(Acknowledgement kind, const Condition &done, int ms)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // `done` is called with the lock held, so it must look only at the tally it is given and not
    // call the channel.
    m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                       [&] { return done(m_acknowledgements[kind]) || m_detached; });
    // Asked once more, so answers that were complete before a detach still give true.
    return done(m_acknowledgements[kind]);
}

bool downloadChannel::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // An acknowledgement also wakes this wait, but the condition sends it back to sleep for the
    // time left.
    return !m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_detached; });
}
