/*
 * Each report remembers how many answers the tally held when its first copy went out, and the
 * checks compare the current tally with that number, so older answers count for nothing. The tally
 * must not be cleared between sent() and the checks, or the differences turn wrong.
 */
#include "awaitedanswers.h"

void awaitedAnswers::clear()
{
    m_reports.clear();
    m_subCommands.clear();
}

void awaitedAnswers::sent(int sub, int packet, const acknowledgementTally &now)
{
    auto known = m_subCommands.find(sub);
    if (known == m_subCommands.end())
        known = m_subCommands.insert(sub, SubCommand{0, now.carrying(sub)});
    ++known->copies;
    // A repeated copy keeps the first copy's baseline, so an answer to either copy satisfies the
    // report.
    for (const Report &report : qAsConst(m_reports)) {
        if (report.sub == sub && report.packet == packet)
            return;
    }
    m_reports.append(Report{sub, packet, now.naming(sub, packet)});
}

bool awaitedAnswers::answered(const acknowledgementTally &tally) const
{
    return tally.echoesPackets() ? eachNamed(tally) : enoughCarried(tally, false);
}

bool awaitedAnswers::confirmed(const acknowledgementTally &tally) const
{
    return tally.echoesPackets() ? eachNamed(tally) : enoughCarried(tally, true);
}

bool awaitedAnswers::eachNamed(const acknowledgementTally &tally) const
{
    for (const Report &report : m_reports) {
        if (tally.naming(report.sub, report.packet) <= report.namingBefore)
            return false;
    }
    return true;
}

bool awaitedAnswers::enoughCarried(const acknowledgementTally &tally, bool perCopy) const
{
    for (auto it = m_subCommands.cbegin(); it != m_subCommands.cend(); ++it) {
        int reports = 0;
        for (const Report &report : m_reports)
            reports += report.sub == it.key() ? 1 : 0;
        // Three reports sent twice make 6 copies: with 4 answers since the baseline, answered()
        // holds and confirmed() does not.
        if (tally.carrying(it.key()) - it->carryingBefore < (perCopy ? it->copies : reports))
            return false;
    }
    return true;
}
