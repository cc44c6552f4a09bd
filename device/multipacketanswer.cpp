/*
 * Assembles a numbered multi-packet answer in a buffer laid out beforehand from the packet sizes,
 * with one received flag per packet to show the gaps.
 */
#include "device/multipacketanswer.h"

#include <algorithm>

multiPacketAnswer::multiPacketAnswer(QVector<int> packetSizes)
    : m_sizes(std::move(packetSizes))
{
    int offset = 0;
    // Each offset is the sum of the sizes before it: sizes 10, 10, 4 give offsets 0, 10, 20 and a
    // 24-byte buffer.
    for (int size : qAsConst(m_sizes)) {
        m_offsets << offset;
        offset += size;
    }
    m_bytes = QByteArray(offset, '\0');
    m_received = QVector<bool>(m_sizes.size(), false);
}

void multiPacketAnswer::reset()
{
    m_bytes.fill('\0');
    m_received.fill(false);
}

bool multiPacketAnswer::addPacket(int packetNumber, const unsigned char *payload)
{
    if (packetNumber < 0 || packetNumber >= m_sizes.size())
        return false;
    // Copies the packet's whole configured size, so payload must hold at least that many bytes.
    std::copy(payload, payload + m_sizes[packetNumber], m_bytes.begin() + m_offsets[packetNumber]);
    m_received[packetNumber] = true;
    return true;
}

bool multiPacketAnswer::isComplete() const
{
    return !m_received.contains(false);
}

bool multiPacketAnswer::isLastPacket(int packetNumber) const
{
    return packetNumber == m_sizes.size() - 1;
}

QList<int> multiPacketAnswer::missingPackets() const
{
    QList<int> missing;
    for (int i = 0; i < m_received.size(); ++i)
        if (!m_received[i])
            missing << i;
    return missing;
}

QByteArray multiPacketAnswer::bytes() const
{
    return m_bytes;
}
