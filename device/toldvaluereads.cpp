/*
 * Turns what a profile store holds into byte strings that can be compared for equality. Each
 * public read first asks hasProfile() and returns one fixed marker when the profile is missing;
 * otherwise it queries the store and writes the numbers as text. Nothing is kept between calls, so
 * a result shows the store as it was at that moment.
 */
#include "device/toldvaluereads.h"

#include "tovrelprotocol.h"
#include "tovrelxml.h"

namespace {
// Differs from "none", which stands for a profile that is there but gave no such setting.
const QByteArray kNoProfile = QByteArrayLiteral("no profile");

QByteArray inUse(const QByteArray &path, const QByteArray &profile, int hidType)
{
    return "in use " + QByteArray::number(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(
                           path.constData(), profile.constData(), hidType));
}

QByteArray joined(std::initializer_list<int> numbers)
{
    QByteArray text;
    // The space after each number keeps neighbours apart: {1, 23} gives "1 23 " and {12, 3} gives
    // "12 3 ", where both would otherwise read "123".
    for (int number : numbers)
        text += QByteArray::number(number) + ' ';
    return text;
}
} // namespace

bool ToldValueReads::hasProfile(const QByteArray &path, const QByteArray &profile)
{
    return CTovrelXML_IsExistenceSelectProfileNode(path.constData(), profile.constData());
}

QByteArray ToldValueReads::sleepTimes(const QByteArray &path, const QByteArray &profile)
{
    if (!hasProfile(path, profile))
        return kNoProfile;
    intoSleepTimeInfo times{-1, -1};
    if (!CTovrelXML_GetProFileIntoSleepTimeInfo(path.constData(), profile.constData(), &times))
        return QByteArrayLiteral("none");
    return joined({times.lightSleepSeconds, times.keyboardSleepSeconds});
}

QByteArray ToldValueReads::lightRecord(const QByteArray &path, const QByteArray &profile, int hidType,
                                       int ledType)
{
    // Asked first, so that a missing record reads as "none" and not as the zeros the record below
    // starts with.
    if (!CTovrelXML_IsProFileAlreadyHaveLightInfo(path.constData(), profile.constData(), hidType, ledType))
        return QByteArrayLiteral("none");
    colorInfoData record{};
    CTovrelXML_SelectProfileColorDataInfo(path.constData(), profile.constData(), hidType, ledType, &record);
    return joined({record.hidType, record.ledType, record.brightness, record.speed, record.colorR1,
                   record.colorG1, record.colorB1, record.colorR2, record.colorG2, record.colorB2,
                   record.direction, record.fullColor, record.reserved1, record.reserved2});
}

QByteArray ToldValueReads::lights(const QByteArray &path, const QByteArray &profile, int hidType, int ledType)
{
    if (!hasProfile(path, profile))
        return kNoProfile;
    // Both parts count: an unchanged record still reads differently once another effect is in use.
    // With no record and index 3 the result is "nonein use 3".
    return lightRecord(path, profile, hidType, ledType) + inUse(path, profile, hidType);
}

QByteArray ToldValueReads::customLightInUse(const QByteArray &path, const QByteArray &profile, bool slot)
{
    if (!hasProfile(path, profile))
        return kNoProfile;
    // The write adds the custom effect's record only when it is missing: its content is not the keyboard's.
    const bool custom = CTovrelXML_IsProFileAlreadyHaveLightInfo(path.constData(), profile.constData(), 0,
                                                                 tovrel::protocol::light::CustomEffect);
    const QByteArray read =
        QByteArray(custom ? "custom record " : "no custom record ") + inUse(path, profile, 0);
    // Without `slot` the shown slot stays out of the result, so a change of the slot alone goes
    // unnoticed.
    if (!slot)
        return read;
    return read + " slot " +
           QByteArray::number(
               CTovrelXML_SelectProFileCustomLightSlotShown(path.constData(), profile.constData()));
}
