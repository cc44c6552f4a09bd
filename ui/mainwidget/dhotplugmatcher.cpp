/*
 * Compares USB ids as numbers. Ids kept as text in the supported list are parsed to 16 bits first,
 * bootloader ids come from a fixed table, and a virtual keyboard's ids come from its socket path.
 * Nothing is remembered between calls but the compiled patterns.
 */
#include "ui/mainwidget/dhotplugmatcher.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>

namespace {
struct UsbIdPair
{
    quint16 vendorId;
    quint16 productId;
};

// Tested in this order; the first hit wins.
constexpr UsbIdPair kBootloaderIds[] = {
    {0x0416, 0x3f00},
    {0x1FC9, 0xF7DF},
    {0x0416, 0x3f01},
    {0x2E3C, 0x2F00},
};
} // namespace

bool DHotplugMatcher::parseIdText(const char *text, std::size_t size, quint16 &id)
{
    // strnlen() stops at the end of the field, so an id that fills its array without a terminating
    // zero is still read within bounds.
    QString digits = QString::fromLatin1(text, static_cast<int>(strnlen(text, size))).trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    // Four digits at most keep the value within 16 bits, so the cast below loses nothing. An empty
    // text fails here too, and a refused text leaves `id` untouched.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    if (!hex.match(digits).hasMatch())
        return false;
    id = static_cast<quint16>(digits.toUInt(nullptr, 16));
    return true;
}

bool DHotplugMatcher::isSupported(const std::list<supportDeviceInfoStu> *list, quint16 vendorId,
                                  quint16 productId)
{
    if (!list)
        return false;
    for (const supportDeviceInfoStu &element : *list) {
        quint16 vendor = 0;
        quint16 product = 0;
        // An entry with an unreadable id is skipped, so its zero defaults cannot match a device.
        if (parseIdText(element.vendorId, sizeof element.vendorId, vendor) &&
            parseIdText(element.productId, sizeof element.productId, product) && vendor == vendorId &&
            product == productId)
            return true;
    }
    return false;
}

bool DHotplugMatcher::isBootloader(quint16 vendorId, quint16 productId)
{
    for (const UsbIdPair &pair : kBootloaderIds) {
        if (pair.vendorId == vendorId && pair.productId == productId)
            return true;
    }
    return false;
}

bool DHotplugMatcher::virtualKeyboardIds(const QString &path, quint16 &vendorId, quint16 &productId)
{
    hidInfoStu info{};
    firmwareInfoStu firmware{};
    if (CTovrelHid_GetHidAndFirmwareInfoStu(path.toLatin1().constData(), &info, &firmware)) {
        vendorId = static_cast<quint16>(info.vendorId);
        productId = static_cast<quint16>(info.productId);
        return true;
    }
    // Exactly four lower-case digits per id: kbd-0416-3f00-a.sock gives 0x0416 and 0x3f00.
    static const QRegularExpression socketName(QStringLiteral("^kbd-([0-9a-f]{4})-([0-9a-f]{4})-.+\\.sock$"));
    const QRegularExpressionMatch match = socketName.match(QFileInfo(path).fileName());
    if (!match.hasMatch())
        return false;
    vendorId = static_cast<quint16>(match.captured(1).toUInt(nullptr, 16));
    productId = static_cast<quint16>(match.captured(2).toUInt(nullptr, 16));
    return true;
}
