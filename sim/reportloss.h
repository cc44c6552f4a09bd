#pragma once

#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <cstdint>

// Test control over the reports the keyboard takes in: one chosen report (its command byte, such as 0x18
// for a macro packet, its sub-command and its packet number) is lost on its way the first time it comes,
// so the keyboard neither stores nor answers it. A copy sent again is taken.
class ReportLoss
{
public:
    void loseFirst(uint8_t kind, uint8_t sub, uint8_t packet);
    // False for the report to lose.
    bool takes(uint8_t kind, uint8_t sub, uint8_t packet);
    // Reports lost so far by kind.
    QJsonObject toJson() const;

private:
    static uint32_t key(uint8_t kind, uint8_t sub, uint8_t packet)
    {
        return uint32_t(kind) << 16 | sub << 8 | packet;
    }

    QSet<uint32_t> m_chosen;
    QMap<uint8_t, int> m_lost;
};
