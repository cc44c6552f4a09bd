/*
 * Keeps the chosen reports in a set; takes() removes a match as it refuses it, so the same report
 * passes the next time, and counts the loss by kind.
 */
#include "sim/reportloss.h"

void ReportLoss::loseFirst(uint8_t kind, uint8_t sub, uint8_t packet)
{
    m_chosen.insert(key(kind, sub, packet));
}

bool ReportLoss::takes(uint8_t kind, uint8_t sub, uint8_t packet)
{
    if (!m_chosen.remove(key(kind, sub, packet)))
        return true;
    ++m_lost[kind];
    return false;
}

QJsonObject ReportLoss::toJson() const
{
    QJsonObject json;
    for (auto it = m_lost.cbegin(); it != m_lost.cend(); ++it)
        json.insert(QStringLiteral("0x%1").arg(it.key(), 2, 16, QLatin1Char('0')), it.value());
    return json;
}
