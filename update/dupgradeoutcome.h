#pragma once

#include <QString>
#include <QStringList>

// What the updater hands the program it starts again: "UpgradeAppOK VERSION" after an install,
// "UpgradeAppFailed VERSION REASON" after one that did not happen. REASON is one of a few fixed tokens,
// which the program turns into a sentence of its own, in the user's language; no text from a file or a
// tool's output travels this way.
class DUpgradeOutcome
{
public:
    enum class Result {
        Installed,
        // The package did not pass its checks (a file unsigned, a signature that does not hold, an unsafe
        // name); nothing was changed.
        Unverified,
        // It could not be written into the installation; the old files are in place.
        Failed,
        // The authorisation prompt was refused or cancelled, or there is no prompt to ask through.
        NotAuthorised,
        // An earlier update was cut off and could not be rolled back; no update is installed over it.
        Damaged,
        // The program still ran when the updater's wait for its end ran out; nothing was installed.
        NotEnded,
    };

    static QString okArgument();     // "UpgradeAppOK"
    static QString failedArgument(); // "UpgradeAppFailed"

    // The arguments the program is started with after an install of `version` that ended with `result`.
    static QStringList arguments(Result result, const QString &version);
    // Reads the start arguments after the program's file: false unless they are a failure hand-off with a
    // version text and a known token.
    static bool parseFailure(const QStringList &arguments, Result *result, QString *version);

    static QString token(Result result);
};
