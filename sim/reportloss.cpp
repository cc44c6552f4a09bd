#include "sim/reportloss.h"

#include <QtGlobal>

void ReportLoss::loseNth(uint8_t kind, int nth)
{
    m_countdown.insert(kind, qMax(0, nth));
}

bool ReportLoss::takes(uint8_t kind)
{
    const auto it = m_countdown.find(kind);
    if (it == m_countdown.end() || *it == 0)
        return true;
    if (--*it > 0)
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
