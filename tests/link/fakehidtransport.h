#pragma once

#include "device/hidtransport.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <deque>
#include <memory>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

// A scripted keyboard handle: records what the I/O loop writes, hands out the input reports a test
// queued (its descriptor polls readable while any are pending), and counts pacing waits. The state is shared so the test still sees it after the I/O object
// has taken the transport over.
class fakeHidTransport : public hidTransport
{
public:
    struct State
    {
        QMutex lock;
        bool openSucceeds = true;
        bool isOpen = false;
        // The device is gone: it takes no report.
        bool refusesWrites = false;
        std::vector<QByteArray> written;
        std::deque<QByteArray> pendingInput;
        int reads = 0;
        int paces = 0;
        int pacedReports = 0; // what the pacing waits spanned, in reports
        const int inputReady = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);

        ~State() { ::close(inputReady); }

        std::vector<QByteArray> takeWritten()
        {
            QMutexLocker guard(&lock);
            std::vector<QByteArray> out;
            out.swap(written);
            return out;
        }
        int writtenCount()
        {
            QMutexLocker guard(&lock);
            return static_cast<int>(written.size());
        }
        void pushInput(const QByteArray &report)
        {
            QMutexLocker guard(&lock);
            pendingInput.push_back(report);
            const uint64_t one = 1;
            const ssize_t signalled = ::write(inputReady, &one, sizeof one);
            Q_UNUSED(signalled)
        }
        int pendingCount()
        {
            QMutexLocker guard(&lock);
            return static_cast<int>(pendingInput.size());
        }
    };

    explicit fakeHidTransport(std::shared_ptr<State> state)
        : m_state(std::move(state))
    {}

    bool open(const QByteArray &) override
    {
        QMutexLocker guard(&m_state->lock);
        m_state->isOpen = m_state->openSucceeds;
        return m_state->isOpen;
    }
    void setNonblocking() override {}
    bool write(const unsigned char *report) override
    {
        QMutexLocker guard(&m_state->lock);
        if (m_state->refusesWrites)
            return false;
        m_state->written.emplace_back(reinterpret_cast<const char *>(report), ReportSize);
        return true;
    }
    int read(unsigned char *buffer) override
    {
        QMutexLocker guard(&m_state->lock);
        ++m_state->reads;
        if (m_state->pendingInput.empty()) {
            uint64_t ready = 0;
            const ssize_t cleared = ::read(m_state->inputReady, &ready, sizeof ready);
            Q_UNUSED(cleared)
            return 0;
        }
        const QByteArray next = m_state->pendingInput.front();
        m_state->pendingInput.pop_front();
        const int count = std::min<int>(next.size(), ReportSize);
        std::copy(next.constData(), next.constData() + count, buffer);
        return count;
    }
    void close() override
    {
        QMutexLocker guard(&m_state->lock);
        m_state->isOpen = false;
    }
    int pollDescriptor() override { return m_state->inputReady; }
    void startPacing() override {}
    void pace(int reports) override
    {
        QMutexLocker guard(&m_state->lock);
        ++m_state->paces;
        m_state->pacedReports += reports;
    }
    void stopPacing() override {}

private:
    std::shared_ptr<State> m_state;
};
