#pragma once

#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>

// One 64-byte report as the virtual keyboard reads and builds it.
class Report
{
public:
    Report() { m_bytes.fill(0); }
    // An input report to the program: report id 0x01, the kind and sub-command set.
    static Report input(uint8_t kind, uint8_t sub = 0);
    // False when `bytes` is not exactly 64 bytes long.
    static bool fromBytes(const QByteArray &bytes, Report *report);

    uint8_t operator[](std::size_t i) const { return m_bytes[i]; }
    uint8_t &operator[](std::size_t i) { return m_bytes[i]; }
    uint8_t command() const { return m_bytes[1]; }
    uint8_t sub() const { return m_bytes[2]; }
    uint8_t packet() const { return m_bytes[4]; }
    uint8_t length() const { return m_bytes[5]; }

    // True when bytes [from, to] are all zero.
    bool isZero(std::size_t from, std::size_t to) const;
    void put16HighFirst(std::size_t at, int value);
    int get16HighFirst(std::size_t at) const;
    void setBytes(std::size_t at, const QByteArray &bytes);
    QByteArray bytes(std::size_t at, std::size_t count) const;
    QByteArray toByteArray() const;
    QByteArray toHex() const;

private:
    std::array<uint8_t, 64> m_bytes;
};
