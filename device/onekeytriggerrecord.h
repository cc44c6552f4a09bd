#pragma once

#include <cstdint>

// One key's trigger values as the keyboard answered a one-key query. The quick-trigger press value is
// held twice: readers take the eighth field as press and the ninth as release.
struct oneKeyTriggerRecord
{
    int32_t keyCode;
    int32_t row;
    int32_t column;
    int32_t mode;
    int32_t press;
    int32_t release;
    int32_t quickPress;
    int32_t quickPressAgain;
    int32_t quickRelease;
};
