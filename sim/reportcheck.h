#pragma once

#include "sim/report.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Checks of a report against the frame rules that hold for most commands. Each returns an empty text
// when the report passes, otherwise the reason.
class ReportCheck
{
public:
    // b3 = 0, b5 = `length`, and every byte after `lastUsed` zero.
    static QString frame(const Report &r, uint8_t length, std::size_t lastUsed);
    static QString oneOf(const char *what, int value, std::initializer_list<int> allowed);
    static QString atMost(const char *what, int value, int maximum);
    // Bits 6 and 7 of every byte of a key bitmap at `at` are 0.
    static QString bitmap(const Report &r, std::size_t at);
};
