#include "sim/answerfilter.h"

#include <QtGlobal>

void AnswerFilter::setDrop(uint8_t kind, int count)
{
    m_drop.insert(kind, qMax(-1, count));
}

void AnswerFilter::setDelay(uint8_t kind, int ms)
{
    m_delay.insert(kind, qMax(0, ms));
}

int AnswerFilter::decide(uint8_t kind)
{
    int &drop = m_drop[kind];
    if (drop != 0) {
        if (drop > 0)
            --drop;
        ++m_dropped[kind];
        return Drop;
    }
    return m_delay.value(kind, 0);
}

QJsonObject AnswerFilter::toJson() const
{
    QJsonObject json;
    for (auto it = m_dropped.cbegin(); it != m_dropped.cend(); ++it)
        json.insert(QStringLiteral("0x%1").arg(it.key(), 2, 16, QLatin1Char('0')), it.value());
    return json;
}
