// Reading other encodings: the detector decides the same whatever pieces
// the bytes come in, and a line converted to Shift-JIS never passes its
// limit, never ends in half a character and reads back from UTF-8 whole.

#include "Encoding.h"
#include "FuzzSupport.h"
#include "ShiftJis.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace quenteb;

namespace {

TFileEncoding Detected(std::string_view Text, std::size_t Piece)
{
    TEncodingDetector Detector;
    for (std::size_t At = 0; At < Text.size(); At += Piece) Detector.Feed(Text.substr(At, Piece));
    return Detector.Result();
}

bool EndsInHalfCharacter(std::string_view Line)
{
    std::size_t At = 0;
    while (At < Line.size()) At += IsShiftJisLeadByte(static_cast<unsigned char>(Line[At])) ? 2 : 1;
    return At > Line.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Text = AsText(Data, Size);
    const TFileEncoding Whole = Detected(Text, Text.size() + 1);
    FUZZ_REQUIRE(Detected(Text, 7) == Whole);
    FUZZ_REQUIRE(!Whole.ByteOrderMark || Text.starts_with(Utf8ByteOrderMark));

    for (const TEncoding From : {TEncoding::Utf8, TEncoding::EucJp}) {
        TToShiftJis Converter(From);
        const std::string_view Line = Converter.Convert(Text, 101);
        FUZZ_REQUIRE(Line.size() <= 101);
        FUZZ_REQUIRE(!EndsInHalfCharacter(Line));
        std::string Saved;
        AppendConverted(Saved, Line, TEncoding::ShiftJis, TEncoding::EucJp);
        Saved.clear();
        AppendConverted(Saved, Line, TEncoding::ShiftJis, TEncoding::Utf8);
        // Saved in UTF-8, a line reads back to as many bytes (code page 932
        // has codes that share a character, so not always the same ones),
        // unless it held codes that Shift-JIS leaves undefined.
        TToShiftJis Back(TEncoding::Utf8);
        const std::string_view Again = Back.Convert(Saved, 1000);
        FUZZ_REQUIRE(Back.Replaced() > 0 || Again.size() == Line.size());
    }
    return 0;
}
