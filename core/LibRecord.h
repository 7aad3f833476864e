#pragma once

#include "FixedText.h"

#include <cstdint>
#include <optional>
#include <string_view>

// One entry of a library listing: the line as read and its columns.
struct TLibRecord {
    TFixedText<100> Line;
    std::int32_t No = 0;
    TFixedText<10> ID;
    TFixedText<9> Date;
    std::int32_t Byte = 0;
    std::int32_t Ref = 0;
    TFixedText<2> T;
    TFixedText<13> FileName;
    TFixedText<30> SoftName;
};

// The integer conversion that tells entry lines from all others: leading
// spaces, then a signed decimal or a "$" hexadecimal number, nothing after,
// within the 32-bit signed range. Empty when the text is not such a number.
std::optional<std::int32_t> StrToInt(std::string_view Text);

// Fills Slot from one listing line. A line whose number columns do not
// convert is not an entry: Slot is left cleared and the result is false.
bool ParseRecord(TLibRecord& Slot, std::string_view Text);
