#pragma once

#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QSet>
#include <cstdint>

// Test control over the keyboard's answers of one kind (the command byte of the answer, such as 0x19 for
// the macro acknowledgement or 0x24 for the SnapTap one): drop the next ones, or send them late. Late
// answers of a kind keep their order, as they would on a slow link.
class AnswerFilter
{
public:
    static constexpr int Drop = -1;
    static constexpr int Hold = -2;

    // Drops the next `count` answers of the kind; -1 drops every one until the next call, 0 none.
    void setDrop(uint8_t kind, int count);
    // Sends every answer of the kind `ms` late, or between `ms` and `maxMs` late when `maxMs` is larger;
    // 0 sends them at once.
    void setDelay(uint8_t kind, int ms, int maxMs = 0);
    // Holds back every answer of the kind until the hold ends (the keyboard sends them then).
    void setHeld(uint8_t kind, bool held);
    bool isHeld(uint8_t kind) const { return m_held.contains(kind); }
    // Drop, Hold, or the delay of this answer in milliseconds, `nowMs` being the keyboard's clock. Counts the
    // answer as one of those to drop.
    int decide(uint8_t kind, qint64 nowMs);
    // Answers dropped so far by kind.
    QJsonObject toJson() const;

private:
    QMap<uint8_t, int> m_drop;
    QMap<uint8_t, QPair<int, int>> m_delay;
    QMap<uint8_t, qint64> m_lastDue;
    QMap<uint8_t, int> m_dropped;
    QSet<uint8_t> m_held;
};
