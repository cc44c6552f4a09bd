/*
 * Builds the display name from two fixed-size text fields of a device record, cleaning up their
 * spaces before deciding whether the second is appended.
 */
#include "ui/mainwidget/firmware/dfirmwarekeyboardname.h"

#include <QStringList>
#include <cstring>

namespace {
// The record's texts need not end inside their field.
template <std::size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, N)));
}
} // namespace

QString DFirmwareKeyboardName::of(const hidStructInfoAll &record)
{
    return compose(fieldText(record.productName), fieldText(record.likeName));
}

QString DFirmwareKeyboardName::compose(const QString &productName, const QString &likeName)
{
    // Beyond trimming, this collapses inner runs of spaces, so the first word and the word split
    // in namesModelOf are never empty strings.
    const QString product = productName.simplified();
    const QString like = likeName.simplified();
    if (product.isEmpty())
        return like;
    if (like.isEmpty() || namesModelOf(product, like))
        return product;
    return product + QLatin1Char(' ') + like;
}

bool DFirmwareKeyboardName::namesModelOf(const QString &productName, const QString &likeName)
{
    const QString model = likeName.section(QLatin1Char(' '), 0, 0);
    // Whole words are compared: "TK680 Pro" does not name "TK68", but "tovrel tk68" does.
    return productName.split(QLatin1Char(' ')).contains(model, Qt::CaseInsensitive);
}
