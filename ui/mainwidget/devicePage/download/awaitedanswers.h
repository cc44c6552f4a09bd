#pragma once

#include "acknowledgementtally.h"

#include <QMap>
#include <QVector>

// The reports of one acknowledged kind that went out and wait for the keyboard's answers, and whether those
// answers show that each report reached the keyboard as itself. An answer that names its packet counts only
// for that packet, so a late answer for an earlier report is never taken for a later one. Where the keyboard
// does not echo packet numbers, answers can only be counted per sub-command: a report then counts as
// confirmed only once every copy sent of every report of its sub-command was answered, so that no answer of
// an earlier copy is still on its way to be taken for a later report.
class awaitedAnswers
{
public:
    void clear();
    bool isEmpty() const { return m_reports.isEmpty(); }
    // A copy of the report (sub-command byte, packet byte) went out; `now` is the tally before it went.
    void sent(int sub, int packet, const acknowledgementTally &now);

    // Every report was answered at least once, though where answers do not name their packet an answer may
    // still be missing for one of the copies.
    bool answered(const acknowledgementTally &tally) const;
    // Every report is known to have reached the keyboard and no answer of a copy is left outstanding.
    bool confirmed(const acknowledgementTally &tally) const;

private:
    struct Report
    {
        int sub;
        int packet;
        int namingBefore;
    };
    struct SubCommand
    {
        int copies;
        int carryingBefore;
    };

    bool eachNamed(const acknowledgementTally &tally) const;
    // Answers carrying each sub-command since its first report went: one per copy sent, or one per report.
    bool enoughCarried(const acknowledgementTally &tally, bool perCopy) const;

    QVector<Report> m_reports;
    QMap<int, SubCommand> m_subCommands;
};
