#include "LibRecord.h"

#include "ShiftJis.h"

#include <cstdint>
#include <limits>

namespace quenteb {

namespace {

// Positions a..b (1-based, inclusive) of Text, or as much of them as it has.
std::string_view Take(std::string_view Text, std::size_t a, std::size_t b)
{
    if (Text.size() < a) return {};
    return Text.substr(a - 1, b - a + 1);
}

int DigitValue(char c, int Base)
{
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    // A letter in a decimal number fails here: 'a' gives 10, which is not below Base 10.
    // Characters that are no digit at all keep their -1.
    return v < Base ? v : -1;
}

} // namespace

std::optional<std::int32_t> StrToInt(std::string_view Text)
{
    std::size_t i = 0;
    while (i < Text.size() && Text[i] == ' ') ++i;

    int Base = 10;
    bool Negative = false;
    // A "$" and a sign exclude each other: after either one, the other is met as a digit and
    // refused.
    if (i < Text.size() && Text[i] == '$') {
        Base = 16;
        ++i;
    } else if (i < Text.size() && (Text[i] == '-' || Text[i] == '+')) {
        Negative = Text[i] == '-';
        ++i;
    }
    if (i == Text.size()) return std::nullopt;

    // The magnitude may reach 2^31 only for a negative decimal.
    const std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (Negative ? 1 : 0);
    std::int64_t Value = 0;
    for (; i < Text.size(); ++i) {
        const int d = DigitValue(Text[i], Base);
        if (d < 0) return std::nullopt;
        Value = Value * Base + d;
        // Checking after each digit keeps Value small enough that the next multiplication cannot
        // overflow 64 bits, however long the text.
        if (Value > Limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(Negative ? -Value : Value);
}

std::string_view StoredPart(std::string_view Text)
{
    if (Text.size() <= LineCapacity) return Text;
    // Trail bytes share values with lead bytes, so only a scan from the
    // start of the line finds the character boundaries.
    std::size_t End = 0;
    while (End < LineCapacity) End += IsShiftJisLeadByte(static_cast<unsigned char>(Text[End])) ? 2 : 1;
    // End passes the capacity, to 101, only when byte 100 is the lead byte of a pair; 99 bytes are
    // then kept.
    return Text.substr(0, End > LineCapacity ? LineCapacity - 1 : LineCapacity);
}

bool ParseRecord(TLibRecord& Slot, std::string_view Text)
{
    // Numbers must fill their column to its right edge: "  12" converts but "12  " does not. A
    // line too short to reach a column gives an empty text, which is no number either.
    const auto No = StrToInt(Take(Text, 1, 4));
    const auto Byte = StrToInt(Take(Text, 25, 31));
    const auto Ref = StrToInt(Take(Text, 33, 36));
    if (!No || !Byte || !Ref) {
        // Every field is reset, so a refused line leaves nothing of what the slot held before.
        Slot.Line.Clear();
        Slot.Encoding = TEncoding::ShiftJis;
        Slot.AsRead = nullptr;
        Slot.AsReadLength = 0;
        Slot.No = Slot.Byte = Slot.Ref = 0;
        return false;
    }
    Slot.Line.Assign(StoredPart(Text));
    Slot.Encoding = TEncoding::ShiftJis;
    Slot.AsRead = nullptr;
    Slot.AsReadLength = 0;
    Slot.No = *No;
    Slot.Byte = *Byte;
    Slot.Ref = *Ref;
    return true;
}

} // namespace quenteb
