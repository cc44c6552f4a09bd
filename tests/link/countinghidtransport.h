#pragma once

#include "device/hidtransport.h"
#include "tovrelprotocol.h"

#include <QMutex>
#include <QMutexLocker>
#include <memory>

// Passes everything on to a real transport and counts its reads, the reads that brought a report, and
// the writes other than the handshake. The counts are shared, so the test still sees them after the I/O
// object has taken the transport over.
class countingHidTransport : public hidTransport
{
public:
    struct Counts
    {
        QMutex lock;
        int reads = 0;
        int reports = 0;
        int otherWrites = 0;
    };

    countingHidTransport(std::unique_ptr<hidTransport> inner, std::shared_ptr<Counts> counts)
        : m_inner(std::move(inner))
        , m_counts(std::move(counts))
    {}

    bool open(const QByteArray &path) override { return m_inner->open(path); }
    void setNonblocking() override { m_inner->setNonblocking(); }
    bool write(const unsigned char *report) override
    {
        const bool taken = m_inner->write(report);
        const bool handshake = report[tovrel::protocol::kReportIdByte] == tovrel::protocol::kOpeningReportId
                               && report[tovrel::protocol::kCommandByte] == tovrel::protocol::out::Handshake;
        QMutexLocker guard(&m_counts->lock);
        m_counts->otherWrites += handshake ? 0 : 1;
        return taken;
    }
    int read(unsigned char *buffer) override
    {
        const int count = m_inner->read(buffer);
        QMutexLocker guard(&m_counts->lock);
        ++m_counts->reads;
        m_counts->reports += count > 0 ? 1 : 0;
        return count;
    }
    void close() override { m_inner->close(); }
    int pollDescriptor() override { return m_inner->pollDescriptor(); }
    void startPacing() override { m_inner->startPacing(); }
    void pace(int reports) override { m_inner->pace(reports); }
    void stopPacing() override { m_inner->stopPacing(); }

private:
    std::unique_ptr<hidTransport> m_inner;
    std::shared_ptr<Counts> m_counts;
};
