/*
 * Builds the table of default key entries from a layout's key codes. forModel() reads the model's
 * layout file and falls back to the built-in generic grid when that fails, so callers get a full
 * table either way. entries() turns each cell's code into a key entry through defaultEntry(), and
 * fnReservedBitmap() marks the Fn cells.
 */
#include "sim/factorykeytable.h"

#include "sim/keylayoutreader.h"
#include "tovrelprotocol.h"

#include <QDebug>

namespace {
namespace p = tovrel::protocol;

// Row-major, 22 columns per row; 0 = no key in that cell, -10 = Fn.
// clang-format off
constexpr int kGenericCodes[p::kRows][p::kColumns] = {
    {0x29, 0, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0, 0, 0, 0, 0},
    {0x35, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x2D, 0x2E, 0x2A, 0x49, 0x4A, 0x4B, 0x53, 0x54, 0x55, 0x56, 0},
    {0x2B, 0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C, 0x18, 0x0C, 0x12, 0x13, 0x2F, 0x30, 0x31, 0x4C, 0x4D, 0x4E, 0x5F, 0x60, 0x61, 0x57, 0},
    {0x39, 0x04, 0x16, 0x07, 0x09, 0x0A, 0x0B, 0x0D, 0x0E, 0x0F, 0x33, 0x34, 0x28, 0, 0, 0, 0x5C, 0x5D, 0x5E, 0, 0, 0},
    {0xE1, 0x1D, 0x1B, 0x06, 0x19, 0x05, 0x11, 0x10, 0x36, 0x37, 0x38, 0xE5, 0, 0x52, 0, 0x59, 0x5A, 0x5B, 0x58, 0, 0, 0},
    {0xE0, 0xE3, 0xE2, 0x2C, 0, 0, 0, 0, 0, 0xE6, -10, 0x65, 0xE4, 0x50, 0x51, 0x4F, 0x62, 0x63, 0, 0, 0, 0},
};
// clang-format on

namespace kind {
constexpr char Plain = 0x00;
constexpr char Fn = 0x01;
constexpr char Multimedia = 0x07;
} // namespace kind

// Program key codes that stand for multimedia functions rather than for HID usages.
struct MediaCode
{
    int code;
    char function;
};
constexpr MediaCode kMediaCodes[] = {{127, 0x12}, {128, 0x10}, {129, 0x11}, {215, 0x32}};

constexpr int kLargestUsage = 0xFF;
} // namespace

FactoryKeyTable::FactoryKeyTable()
    : m_codes(p::kCells)
{
    for (int cell = 0; cell < p::kCells; ++cell)
        m_codes[cell] = kGenericCodes[cell / p::kColumns][cell % p::kColumns];
}

FactoryKeyTable::FactoryKeyTable(const QVector<int> &codes)
    : m_codes(codes)
    , m_fromLayout(true)
{
    // A shorter list is filled up with 0, which means no key, and a longer one is cut, so each
    // cell of the grid can be indexed.
    m_codes.resize(p::kCells);
}

FactoryKeyTable FactoryKeyTable::forModel(const QString &modelId)
{
    return fromLayoutFile(KeyLayoutReader::pathFor(modelId));
}

FactoryKeyTable FactoryKeyTable::fromLayoutFile(const QString &path)
{
    QVector<int> codes;
    QString error;
    if (KeyLayoutReader::read(path, &codes, &error))
        return FactoryKeyTable(codes);
    qWarning().noquote() << QStringLiteral("virtual keyboard: cannot use the key layout file %1 (%2); the "
                                           "factory key tables are the generic full-size ones")
                                .arg(path, error);
    return FactoryKeyTable();
}

QByteArray FactoryKeyTable::defaultEntry(int code)
{
    QByteArray entry(p::onboard::KeyEntrySize, '\0');
    if (code == FnCode) {
        entry[0] = kind::Fn;
        return entry;
    }
    // These codes must be looked up before the plain case: 127 fits in one byte and would
    // otherwise go out as the plain entry 00 7F 00 00 instead of 07 12 00 00.
    for (const MediaCode &media : kMediaCodes) {
        if (media.code == code) {
            entry[0] = kind::Multimedia;
            entry[1] = media.function;
            return entry;
        }
    }
    // Codes beyond one byte go out as 0xFF; a negative code other than Fn has no key behind it.
    entry[0] = kind::Plain;
    // Code 0x04 gives 00 04 00 00, code 300 gives 00 FF 00 00, and 0 or -5 gives four zero bytes.
    entry[1] = static_cast<char>(code > 0 ? qMin(code, kLargestUsage) : 0);
    return entry;
}

QByteArray FactoryKeyTable::entries() const
{
    QByteArray table;
    table.reserve(p::onboard::KeyEntrySize * p::kCells);
    for (int cell = 0; cell < p::kCells; ++cell)
        table.append(defaultEntry(m_codes[cell]));
    return table;
}

// A cell outside the grid reads as 0, so isKey() and isFnCell() are false for it.
int FactoryKeyTable::code(int cell) const
{
    return cell >= 0 && cell < p::kCells ? m_codes[cell] : 0;
}

// One byte per column, one bit per row: the generic table's Fn key at row 5, column 10 sets 0x20
// in byte 10.
QByteArray FactoryKeyTable::fnReservedBitmap() const
{
    QByteArray bitmap(static_cast<int>(p::kBitmapSize), '\0');
    for (int cell = 0; cell < p::kCells; ++cell) {
        if (isFnCell(cell))
            bitmap[cell % p::kColumns] =
                static_cast<char>(bitmap[cell % p::kColumns] | (1 << (cell / p::kColumns)));
    }
    return bitmap;
}
