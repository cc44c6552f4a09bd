/*
 * Sets and tests single bits in per-column bytes, checking bounds before any shift or index.
 */
#include "device/keybitmap.h"

bool KeyBitmap::add(int row, int column)
{
    if (!isInMatrix(row, column))
        return false;
    // Row 3, column 5 sets 0x08 in byte 5.
    m_bytes[static_cast<std::size_t>(column)] |= static_cast<unsigned char>(1u << row);
    return true;
}

bool KeyBitmap::contains(int row, int column) const
{
    return isInMatrix(row, column) && (m_bytes[static_cast<std::size_t>(column)] & (1u << row));
}

bool KeyBitmap::isEmpty() const
{
    for (unsigned char byte : m_bytes) {
        if (byte)
            return false;
    }
    return true;
}
