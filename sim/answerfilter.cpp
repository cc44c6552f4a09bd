/*
 * Decides per kind what becomes of an answer: a pending drop wins over a hold, and a hold over a
 * delay. The setters fill maps that decide() reads, and decide() itself updates the drop count,
 * the tally for toJson() and the last due time. A kind without settings passes with delay 0.
 */
#include "sim/answerfilter.h"

#include <QRandomGenerator>
#include <QtGlobal>

void AnswerFilter::setDrop(uint8_t kind, int count)
{
    m_drop.insert(kind, qMax(-1, count));
}

void AnswerFilter::setDelay(uint8_t kind, int ms, int maxMs)
{
    const int least = qMax(0, ms);
    m_delay.insert(kind, qMakePair(least, qMax(least, maxMs)));
}

void AnswerFilter::setHeld(uint8_t kind, bool held)
{
    if (held)
        m_held.insert(kind);
    else
        m_held.remove(kind);
}

int AnswerFilter::decide(uint8_t kind, qint64 nowMs)
{
    int &drop = m_drop[kind];
    if (drop != 0) {
        if (drop > 0)
            --drop;
        ++m_dropped[kind];
        return Drop;
    }
    if (m_held.contains(kind))
        return Hold;
    const QPair<int, int> range = m_delay.value(kind, qMakePair(0, 0));
    if (range.second == 0)
        return 0;
    const int delayMs =
        range.first + static_cast<int>(QRandomGenerator::global()->bounded(range.second - range.first + 1));
    // Never before the answer of the kind that went late before it.
    qint64 &lastDue = m_lastDue[kind];
    // With an answer already due at 1000, one decided at 900 with a delay of 20 is also due at
    // 1000, so 100 is returned.
    lastDue = qMax(lastDue, nowMs + delayMs);
    return static_cast<int>(lastDue - nowMs);
}

QJsonObject AnswerFilter::toJson() const
{
    QJsonObject json;
    for (auto it = m_dropped.cbegin(); it != m_dropped.cend(); ++it)
        json.insert(QStringLiteral("0x%1").arg(it.key(), 2, 16, QLatin1Char('0')), it.value());
    return json;
}
