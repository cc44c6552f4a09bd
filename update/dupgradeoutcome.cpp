/*
 * Writes the result of an upgrade as start arguments and reads a failure back from them. Both
 * directions use one token table, so each word that token() gives is one that parseFailure()
 * understands.
 */
#include "update/dupgradeoutcome.h"

#include "update/dupdatepaths.h"

namespace {
struct Token
{
    DUpgradeOutcome::Result result;
    const char *text;
};

// One word a cause, never changed once released: a program of another version reads them.
// clang-format off
constexpr Token kTokens[] = {
    {DUpgradeOutcome::Result::Unverified, "unverified"},
    {DUpgradeOutcome::Result::Failed, "failed"},
    {DUpgradeOutcome::Result::NotAuthorised, "not-authorised"},
    {DUpgradeOutcome::Result::Damaged, "damaged"},
    {DUpgradeOutcome::Result::NotEnded, "not-ended"},
};
// clang-format on
} // namespace

QString DUpgradeOutcome::okArgument()
{
    return QStringLiteral("UpgradeAppOK");
}

QString DUpgradeOutcome::failedArgument()
{
    return QStringLiteral("UpgradeAppFailed");
}

QString DUpgradeOutcome::token(Result result)
{
    for (const Token &token : kTokens) {
        if (token.result == result)
            return QLatin1String(token.text);
    }
    // Installed ends here: it has no token and travels as the success argument with the version
    // alone.
    return QString();
}

QStringList DUpgradeOutcome::arguments(Result result, const QString &version)
{
    if (result == Result::Installed)
        return {okArgument(), version};
    // Damaged with V_2.06.03 gives "UpgradeAppFailed", "V_2.06.03", "damaged".
    return {failedArgument(), version, token(result)};
}

bool DUpgradeOutcome::parseFailure(const QStringList &arguments, Result *result, QString *version)
{
    // The count is tested first, since the indexes after it need three entries. On false neither
    // output is written, so the caller's initial values stay.
    if (arguments.size() != 3 || arguments[0] != failedArgument() ||
        !DUpdatePaths::isVersionText(arguments[1]))
        return false;
    for (const Token &token : kTokens) {
        if (arguments[2] == QLatin1String(token.text)) {
            *result = token.result;
            *version = arguments[1];
            return true;
        }
    }
    return false;
}
