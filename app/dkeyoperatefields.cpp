/*
 * Copies the fixed-offset text fields of a raw record into byte arrays of their own, so the result
 * outlives the record. A field ends at its first NUL, its full width or the record's end,
 * whichever comes first.
 */
#include "app/dkeyoperatefields.h"

#include <cstring>

namespace {

QByteArray boundedText(const char *record, std::size_t size, std::size_t offset, std::size_t length)
{
    // Has to precede the subtraction below, which would wrap round for an offset past the end. A
    // 100-byte record leaves 4 bytes for param2 at 96 and an empty value at 104.
    if (!record || offset >= size)
        return QByteArray();
    const std::size_t available = qMin(length, size - offset);
    const char *start = record + offset;
    const void *nul = std::memchr(start, '\0', available);
    const std::size_t used =
        nul ? static_cast<std::size_t>(static_cast<const char *>(nul) - start) : available;
    return QByteArray(start, static_cast<int>(used));
}

} // namespace

DKeyOperateFields DKeyOperateFields::fromBytes(const char *record, std::size_t size)
{
    DKeyOperateFields f;
    f.type = boundedText(record, size, typeOffset, shortFieldSize);
    f.param1 = boundedText(record, size, param1Offset, shortFieldSize);
    f.param2 = boundedText(record, size, param2Offset, shortFieldSize);
    f.value = boundedText(record, size, valueOffset, valueSize);
    return f;
}
