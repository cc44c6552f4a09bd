#pragma once

#include <QByteArray>
#include <cstddef>
#include <type_traits>

// The texts of one stored key assignment that the key-function descriptions read. The profile store hands
// out a fixed record of NUL-terminated 8-bit fields (key index 16, key name 64, type 8, param1 8, param2 8,
// value 5120 bytes); fromRecord() reads such a record without relying on its member names, and never
// past a field's end when a field lacks its NUL.
struct DKeyOperateFields
{
    QByteArray type = QByteArrayLiteral("-1");
    QByteArray param1;
    QByteArray param2;
    QByteArray value;

    static constexpr std::size_t typeOffset = 80;
    static constexpr std::size_t param1Offset = 88;
    static constexpr std::size_t param2Offset = 96;
    static constexpr std::size_t valueOffset = 104;
    static constexpr std::size_t shortFieldSize = 8;
    static constexpr std::size_t valueSize = 5120;
    static constexpr std::size_t recordSize = valueOffset + valueSize;

    static DKeyOperateFields fromBytes(const char *record, std::size_t size);

    template <typename Record>
    static DKeyOperateFields fromRecord(const Record &record)
    {
        static_assert(sizeof(Record) == recordSize, "not a key-assignment record");
        static_assert(std::is_trivially_copyable<Record>::value, "not a key-assignment record");
        return fromBytes(reinterpret_cast<const char *>(&record), sizeof(Record));
    }
};
