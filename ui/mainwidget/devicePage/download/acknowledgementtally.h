#pragma once

#include <QMap>

// The keyboard's answers of one acknowledgement kind, as the keyboard named them: the sub-command byte (a
// macro slot, a layer) and the packet byte. Some keyboards echo the packet number, others leave it 0.
class acknowledgementTally
{
public:
    void clear();
    void add(int sub, int packet);

    // Answers that named exactly this packet.
    int naming(int sub, int packet) const;
    // Answers that carried this sub-command, whatever packet they named.
    int carrying(int sub) const;
    int total() const { return m_total; }
    // The keyboard was seen to echo packet numbers (an answer named a packet other than 0). Until then an
    // answer naming packet 0 may stand for any packet of its sub-command.
    bool echoesPackets() const { return m_echoesPackets; }

private:
    static int key(int sub, int packet) { return (sub & 0xFF) << 8 | (packet & 0xFF); }

    // Bounded: one entry per sub-command and packet byte.
    QMap<int, int> m_byPacket;
    QMap<int, int> m_bySub;
    int m_total = 0;
    bool m_echoesPackets = false;
};
