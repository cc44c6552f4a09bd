#include "acknowledgementtally.h"

void acknowledgementTally::clear()
{
    m_byPacket.clear();
    m_bySub.clear();
    m_total = 0;
    // What the keyboard showed of itself stays true for the rest of the run.
}

void acknowledgementTally::add(int sub, int packet)
{
    ++m_byPacket[key(sub, packet)];
    ++m_bySub[sub & 0xFF];
    ++m_total;
    if ((packet & 0xFF) != 0)
        m_echoesPackets = true;
}

int acknowledgementTally::naming(int sub, int packet) const
{
    return m_byPacket.value(key(sub, packet));
}

int acknowledgementTally::carrying(int sub) const
{
    return m_bySub.value(sub & 0xFF);
}
