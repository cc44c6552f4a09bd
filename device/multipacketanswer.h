#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>

// An answer the keyboard sends in several numbered packets. Each packet's payload lands at its own place,
// whatever order the packets come in, and a packet that never came is noticed instead of shifting the
// rest of the table.
class multiPacketAnswer
{
public:
    explicit multiPacketAnswer(QVector<int> packetSizes);

    void reset();
    // Stores the payload of packet `packetNumber` (a resent packet replaces the first copy); false when
    // the answer has no such packet.
    bool addPacket(int packetNumber, const unsigned char *payload);
    bool isComplete() const;
    bool isLastPacket(int packetNumber) const;
    QList<int> missingPackets() const;
    // The payloads of all packets in order; zeros where a packet is missing.
    QByteArray bytes() const;

private:
    QVector<int> m_sizes;
    QVector<int> m_offsets;
    QVector<bool> m_received;
    QByteArray m_bytes;
};
