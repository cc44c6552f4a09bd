/*
 * Turns what became of an earlier update into translated text for the program's start.
 * takeFailedInstall() reads the start arguments, discards the download of the version they name
 * and returns the sentence. takeDamagedJournal() compares the damaged journal's digest with the
 * one kept in the user's settings and returns a sentence only when they differ. Both return an
 * empty string when there is nothing to tell, and displaying the text is left to the caller.
 */
#include "update/dupdatestartnotice.h"
#include "app/dsettingsfile.h"

#include "update/dupdatedownloads.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

namespace {
// The digest of the damaged journal the user was last told about.
const char kToldJournalKey[] = "Update/ToldDamagedJournal";

// Gives the clause that failedInstallText() sets after "could not be installed: ", which is why
// each one starts with a small letter and ends with a full stop.
QString reasonText(DUpgradeOutcome::Result result)
{
    switch (result) {
    case DUpgradeOutcome::Result::Unverified:
        return QObject::tr(
            "the downloaded files did not pass the security check (a file is not signed by the publisher).");
    case DUpgradeOutcome::Result::NotAuthorised:
        return QObject::tr("the authorisation to install it was refused or cancelled.");
    case DUpgradeOutcome::Result::Damaged:
        return QObject::tr("an earlier update was cut off and its files could not be put back.");
    case DUpgradeOutcome::Result::NotEnded:
        // The updater waits a minute (UpgradeRun::kProgramEndMs).
        return QObject::tr("the program was still running a minute after it handed the update over, and its "
                           "files cannot be replaced while it runs.");
    // Installed is listed only to complete the switch: parseFailure() knows no token for it, so
    // takeFailedInstall() cannot pass it on. Without a default label the compiler can warn when a
    // new result has no text.
    case DUpgradeOutcome::Result::Installed:
    case DUpgradeOutcome::Result::Failed:
        break;
    }
    return QObject::tr("its files could not be written into the folder of the program.");
}

QString reinstallText()
{
    return QObject::tr("Reinstall the program with the package manager of your system; until then no update "
                       "can be installed.");
}
} // namespace

DUpdateStartNotice::DUpdateStartNotice(QString downloadDir, QString userConfigFile)
    : m_downloadDir(std::move(downloadDir))
    , m_userConfigFile(std::move(userConfigFile))
{}

QString DUpdateStartNotice::failedInstallText(DUpgradeOutcome::Result result, const QString &version)
{
    const QString what =
        QObject::tr("The update to version %1 could not be installed: %2").arg(version, reasonText(result));
    // Damaged needs an ending of its own: its reason says that files could not be put back, which
    // "Nothing was changed" would contradict.
    const QString next =
        result == DUpgradeOutcome::Result::Damaged
            ? reinstallText()
            : QObject::tr(
                  "Nothing was changed. The download was deleted; the next update fetches it afresh.");
    return what + QStringLiteral("\n\n") + next;
}

QString DUpdateStartNotice::damagedJournalText()
{
    return QObject::tr("An earlier update of the program was cut off and its files could not be put back.") +
           QStringLiteral("\n\n") + reinstallText();
}

QString DUpdateStartNotice::takeFailedInstall(const QStringList &arguments,
                                              DUpgradeOutcome::Result *reason) const
{
    // Any other start is the ordinary case and leaves without a log line; only a hand-off that
    // begins rightly and then does not parse is logged.
    if (arguments.value(0) != DUpgradeOutcome::failedArgument())
        return QString();
    DUpgradeOutcome::Result result = DUpgradeOutcome::Result::Failed;
    QString version;
    if (!DUpgradeOutcome::parseFailure(arguments, &result, &version)) {
        // The arguments come from the command line, so the log takes two of them at most, cut to
        // 96 characters.
        qWarning() << "UpgradeAppFailed refused: not a version and a known reason:"
                   << arguments.mid(1, 2).join(QLatin1Char(' ')).left(96);
        return QString();
    }
    qWarning().noquote() << "App upgrade: the updater could not install" << version << "-"
                         << DUpgradeOutcome::token(result) + QStringLiteral("; the download is removed");
    // The version becomes part of the paths deleted here. parseFailure() has already held it
    // against isVersionText(), so these calls must stay behind it.
    DUpdateDownloads::discardPackage(m_downloadDir, version);
    DUpdateDownloads::discardInstaller(m_downloadDir, version);
    if (reason)
        *reason = result;
    return failedInstallText(result, version);
}

QString DUpdateStartNotice::takeDamagedJournal(const QString &dataFolder, DUpdateJournal::Repair repair) const
{
    QSettings settings(DSettingsFile::pathFor(m_userConfigFile), QSettings::IniFormat);
    const QString key = QLatin1String(kToldJournalKey);
    // Busy does not count as repaired: the stored digest stays, and a journal already told about
    // is not told again at the next start.
    if (repair != DUpdateJournal::Repair::Failed) {
        // Repaired (or the program reinstalled): a later damage is told again.
        if (repair != DUpdateJournal::Repair::Busy && settings.contains(key))
            settings.remove(key);
        return QString();
    }
    QByteArray digest = DUpdateJournal::journalDigest(dataFolder);
    // An empty digest would equal the empty value of a missing setting and pass for already told.
    // The fixed word makes such a journal differ the first time and match from then on.
    if (digest.isEmpty())
        digest = "unreadable";
    if (settings.value(key).toByteArray() == digest) {
        qDebug() << "Update: the journal that cannot be rolled back was told before; not again";
        return QString();
    }
    // Stored before the text is returned, so the notice counts as told from here on, whatever the
    // caller does with it.
    settings.setValue(key, digest);
    return damagedJournalText();
}
