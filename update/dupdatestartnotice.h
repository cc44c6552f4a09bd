#pragma once

#include "update/dupdatejournal.h"
#include "update/dupgradeoutcome.h"

#include <QString>
#include <QStringList>

// What the program tells at start about its updates, in the user's language: an install the updater
// could not do (its hand-off "UpgradeAppFailed VERSION REASON"), and an earlier update that was cut off
// and could not be rolled back. The first is told at the start the updater makes; the second once for
// the journal it is about, not at every start, for the user can do nothing about it from here.
class DUpdateStartNotice
{
public:
    DUpdateStartNotice(QString downloadDir, QString userConfigFile);

    // For a failure hand-off: its sentence, with the download of that version removed, so that the next
    // update fetches it afresh. Empty when the arguments (after the program's file) are no such hand-off.
    // `result` (when given) receives the updater's reason.
    QString takeFailedInstall(const QStringList &arguments, DUpgradeOutcome::Result *result = nullptr) const;
    // For a journal in `dataFolder` that the start could not roll back: its sentence, once per journal.
    QString takeDamagedJournal(const QString &dataFolder, DUpdateJournal::Repair repair) const;

    static QString failedInstallText(DUpgradeOutcome::Result result, const QString &version);
    static QString damagedJournalText();

private:
    QString m_downloadDir;
    QString m_userConfigFile;
};
