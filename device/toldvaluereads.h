#pragma once

#include <QByteArray>

// What a profile store holds now of each kind of value the keyboard tells (ToldValue::Read): the same bytes
// as long as nothing there changed. A profile the file no longer holds (deleted, or the file gone or
// replaced by one without it) reads as such, never as an empty setting of a profile that is there.
class ToldValueReads
{
public:
    // The sleep times.
    static QByteArray sleepTimes(const QByteArray &path, const QByteArray &profile);
    // The light record of the target `hidType` under the effect `ledType`, and the target's effect in use.
    static QByteArray lights(const QByteArray &path, const QByteArray &profile, int hidType, int ledType);
    // The key lights' effect in use, whether the custom effect has a record, and the custom slot shown when
    // `slot` (the write stores it).
    static QByteArray customLightInUse(const QByteArray &path, const QByteArray &profile, bool slot);

private:
    static bool hasProfile(const QByteArray &path, const QByteArray &profile);
    static QByteArray lightRecord(const QByteArray &path, const QByteArray &profile, int hidType,
                                  int ledType);
};
