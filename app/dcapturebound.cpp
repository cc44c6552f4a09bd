/*
 * Turns the stored capture setting into milliseconds: a missing or unreadable value gives the
 * longest bound, a number out of range the nearest end.
 */
#include "app/dcapturebound.h"

#include "app/dsettingsfile.h"

#include <QDebug>
#include <QSettings>

QString DCaptureBound::settingKey()
{
    return QStringLiteral("KeyCapture/LetGoAfterSeconds");
}

int DCaptureBound::milliseconds(const QString &userConfigFile)
{
    const QSettings settings(DSettingsFile::pathFor(userConfigFile), QSettings::IniFormat);
    const QVariant stored = settings.value(settingKey());
    if (!stored.isValid())
        return kLongestSeconds * 1000;
    bool number = false;
    // Read as text first, so that " 12 " passes as 12, while "2.5", "abc" or an empty value fails
    // and is logged with its text instead of passing as 0.
    const int seconds = stored.toString().trimmed().toInt(&number);
    if (!number) {
        qWarning().noquote() << QStringLiteral(
                                    "%1 in %2 is no whole number of seconds (\"%3\"); the capture lets "
                                    "the keyboard go after %4 s")
                                    .arg(settingKey(), userConfigFile, stored.toString())
                                    .arg(kLongestSeconds);
        return kLongestSeconds * 1000;
    }
    // With a range of 1 to 30, a stored 45 becomes 30 and 0 or -5 becomes 1; 12 stays and logs
    // nothing. The product below is therefore 30000 at most.
    const int bounded = qBound(kShortestSeconds, seconds, kLongestSeconds);
    if (bounded != seconds)
        qWarning().noquote() << QStringLiteral(
                                    "%1 in %2 is %3 s, outside %4 to %5 s; the capture lets the keyboard "
                                    "go after %6 s")
                                    .arg(settingKey(), userConfigFile)
                                    .arg(seconds)
                                    .arg(kShortestSeconds)
                                    .arg(kLongestSeconds)
                                    .arg(bounded);
    return bounded * 1000;
}
