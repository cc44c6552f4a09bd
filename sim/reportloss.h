#pragma once

#include <QJsonObject>
#include <QMap>
#include <cstdint>

// Test control over the reports the keyboard takes in: one chosen report of a kind (the command byte, such
// as 0x18 for a macro packet) is lost on its way, so the keyboard neither stores nor answers it.
class ReportLoss
{
public:
    // Loses the `nth` report of the kind from now on (1: the next one); 0 loses none.
    void loseNth(uint8_t kind, int nth);
    // False for the report to lose; counts the reports of a kind that has one chosen.
    bool takes(uint8_t kind);
    // Reports lost so far by kind.
    QJsonObject toJson() const;

private:
    QMap<uint8_t, int> m_countdown;
    QMap<uint8_t, int> m_lost;
};
