// TLineSplitter fed in pieces of sizes drawn from the input against the
// whole text split at once, and both against a plain reading of the rules.
//
// Input: byte 0 is MaxLineBytes, byte 1 the line after which OnLine asks to
// stop (0: never), bytes 2-5 seed the piece sizes, the rest is the text.

#include "FuzzSupport.h"
#include "LineReader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace quenteb;

namespace {

using TLines = std::vector<std::string>;

// The first Ctrl-Z ends the text; CR LF, CR and LF each end a line; no
// empty line follows the last line end.
TLines PlainLines(std::string_view Text)
{
    Text = Text.substr(0, Text.find('\x1A'));
    TLines Lines;
    std::size_t Begin = 0;
    while (Begin < Text.size()) {
        const std::size_t End = Text.find_first_of("\r\n", Begin);
        if (End == std::string_view::npos) {
            Lines.emplace_back(Text.substr(Begin));
            break;
        }
        Lines.emplace_back(Text.substr(Begin, End - Begin));
        Begin = End + (Text.substr(End, 2) == "\r\n" ? 2 : 1);
    }
    return Lines;
}

// Piece sizes: mostly tiny, so that line ends and CR LF pairs fall across
// pieces, sometimes empty, now and then large.
class TPieceSizes {
public:
    explicit TPieceSizes(std::uint32_t Seed) : State(Seed | 1) {}
    std::size_t Next()
    {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return (State & 0x100) ? State % 300 : State % 8;
    }

private:
    std::uint32_t State;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 6) return 0;
    const std::size_t MaxLineBytes = Data[0];
    const std::size_t StopAfter = Data[1];
    TPieceSizes Pieces(static_cast<std::uint32_t>(Data[2] | Data[3] << 8 | Data[4] << 16 | Data[5] << 24));
    const std::string_view Text = AsText(Data + 6, Size - 6);

    TLines Whole;
    SplitLines(Text, [&](std::string_view Line) {
        Whole.emplace_back(Line);
        return true;
    });
    FUZZ_REQUIRE(Whole == PlainLines(Text));
    for (std::string& Line : Whole) {
        FUZZ_REQUIRE(Line.find_first_of(std::string_view("\r\n\x1A", 3)) == std::string::npos);
        Line.resize(std::min(Line.size(), MaxLineBytes));
    }
    if (StopAfter > 0 && Whole.size() > StopAfter) Whole.resize(StopAfter);

    TLines Got;
    TLineSplitter Splitter(MaxLineBytes);
    const auto OnLine = [&](std::string_view Line) {
        Got.emplace_back(Line);
        return Got.size() != StopAfter;
    };
    // Once Feed says the text has ended, no later piece may add a line.
    bool Ended = false;
    std::size_t LinesAtEnd = 0;
    for (std::size_t At = 0; At < Text.size();) {
        const std::size_t Length = std::min(Pieces.Next(), Text.size() - At);
        const bool More = Splitter.Feed(Text.substr(At, Length), OnLine);
        if (Ended) {
            FUZZ_REQUIRE(!More && Got.size() == LinesAtEnd);
        } else if (!More) {
            Ended = true;
            LinesAtEnd = Got.size();
        }
        At += Length;
    }
    Splitter.Finish(OnLine);
    if (Ended) FUZZ_REQUIRE(Got.size() == LinesAtEnd);
    FUZZ_REQUIRE(Got == Whole);
    return 0;
}
