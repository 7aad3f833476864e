// ParseRecord on any line: accepted exactly when the three number columns
// convert; the stored line and the columns are the input's own bytes.

#include "FuzzSupport.h"
#include "LibRecord.h"

#include <cstdint>
#include <string_view>

using namespace quenteb;

namespace {

// Positions a..b (1-based, inclusive) of the line, or as much as it has.
std::string_view Columns(std::string_view Line, std::size_t a, std::size_t b)
{
    return Line.size() < a ? std::string_view() : Line.substr(a - 1, b - a + 1);
}

bool IsLeadByte(char c)
{
    const auto Byte = static_cast<unsigned char>(c);
    return (Byte >= 0x81 && Byte <= 0x9F) || (Byte >= 0xE0 && Byte <= 0xFC);
}

// A line of up to 100 bytes is kept whole; a longer one up to the last
// character boundary at or before byte 100.
std::size_t StoredSize(std::string_view Line)
{
    if (Line.size() <= LineCapacity) return Line.size();
    std::size_t Boundary = 0;
    for (std::size_t At = 0; At <= LineCapacity; At += IsLeadByte(Line[At]) ? 2 : 1) Boundary = At;
    return Boundary;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Line = AsText(Data, Size);
    // A slot that held another entry, as reused slots do.
    TLibRecord Slot;
    Slot.Line.Assign("   1  OLD00001 91/01/01       1    1 B OLD     .LZH old");
    Slot.No = Slot.Byte = Slot.Ref = 1;

    const bool Accepted = ParseRecord(Slot, Line);
    const auto No = StrToInt(Columns(Line, 1, 4));
    const auto Byte = StrToInt(Columns(Line, 25, 31));
    const auto Ref = StrToInt(Columns(Line, 33, 36));
    FUZZ_REQUIRE(Accepted == (No && Byte && Ref));
    if (!Accepted) {
        FUZZ_REQUIRE(Slot.Line.View().empty());
        FUZZ_REQUIRE(Slot.No == 0 && Slot.Byte == 0 && Slot.Ref == 0);
        return 0;
    }
    FUZZ_REQUIRE(Slot.No == *No && Slot.Byte == *Byte && Slot.Ref == *Ref);

    const std::string_view Stored = Slot.Line.View();
    FUZZ_REQUIRE(Stored.size() <= LineCapacity);
    FUZZ_REQUIRE(Line.starts_with(Stored));
    FUZZ_REQUIRE(Stored.size() == StoredSize(Line));
    FUZZ_REQUIRE(StoredPart(Line) == Stored);

    FUZZ_REQUIRE(Slot.ID() == Columns(Line, 7, 14));
    FUZZ_REQUIRE(Slot.Date() == Columns(Line, 16, 23));
    FUZZ_REQUIRE(Slot.T() == Columns(Line, 38, 38));
    FUZZ_REQUIRE(Slot.FileName() == Columns(Line, 40, 51));
    FUZZ_REQUIRE(Slot.SoftName() == Columns(Line, 53, 82));
    return 0;
}
