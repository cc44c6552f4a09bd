#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstdint>

// The key tables a keyboard leaves the factory with: the default entry of every key of the model's key
// layout, in cell order; the FN layer starts as a copy of the Default layer. The firmware also takes
// from the layout which cells hold keys and where the Fn key sits.
class FactoryKeyTable
{
public:
    static constexpr int FnCode = -10;

    // The generic full-size table (Fn at row 5, column 10), for a model whose layout cannot be read.
    FactoryKeyTable();
    // From the key codes of a layout in cell order (a HID usage, FnCode, or 0 for no key).
    explicit FactoryKeyTable(const QVector<int> &codes);

    // The table of the model's layout file; the generic one, with one log line, when the file is missing
    // or malformed.
    static FactoryKeyTable forModel(const QString &modelId);
    static FactoryKeyTable fromLayoutFile(const QString &path);

    // 132 entries of 4 bytes, cell order.
    QByteArray entries() const;
    // The entry a key with layout code `code` starts with.
    static QByteArray defaultEntry(int code);
    int code(int cell) const;
    bool isKey(int cell) const { return code(cell) != 0; }
    bool isFnCell(int cell) const { return code(cell) == FnCode; }
    // The keys the FN layer cannot reassign (the Fn key itself), as the 22-byte column bitmap of 0x0E.
    QByteArray fnReservedBitmap() const;
    bool isFromLayout() const { return m_fromLayout; }

private:
    QVector<int> m_codes;
    bool m_fromLayout = false;
};
