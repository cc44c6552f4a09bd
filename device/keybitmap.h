#pragma once

#include <array>
#include <cstddef>

// The set of keys a trigger report addresses: one byte per matrix column, bit r = row r.
class KeyBitmap
{
public:
    static constexpr int Rows = 6;
    static constexpr int Columns = 22;

    static bool isInMatrix(int row, int column) { return row >= 0 && row < Rows && column >= 0 && column < Columns; }

    // False (and nothing set) for a position outside the matrix.
    bool add(int row, int column);
    bool contains(int row, int column) const;
    bool isEmpty() const;
    const std::array<unsigned char, Columns> &bytes() const { return m_bytes; }

private:
    std::array<unsigned char, Columns> m_bytes{};
};
