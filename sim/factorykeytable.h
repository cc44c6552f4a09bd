#pragma once

#include <QByteArray>
#include <cstdint>

// The key tables a keyboard leaves the factory with: a full-size matrix of plain keys with the Fn key
// at row 5, column 10. The FN layer starts as a copy of the Default layer.
class FactoryKeyTable
{
public:
    // 132 entries of 4 bytes, cell order.
    static QByteArray entries(uint8_t layer);
    // The HID usage of a cell of the factory Default layer; 0 for an empty cell.
    static uint8_t usage(int cell);
    static bool isFnCell(int cell);
};
