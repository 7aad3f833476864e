// Every code of each encoding, read as a listing line and saved in the
// encoding read, comes back byte for byte, whatever the conversion tables
// make of it: defined or not, shared with another code or broken off at the
// end of the line.

#include "EntryLine.h"
#include "Library.h"
#include "Save.h"
#include "TempDir.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quenteb;

namespace {

// A valid entry line up to its title.
const std::string Entry = EntryLine(1, "PCS00001", 100, 10, "QSORT   .LZH", "");

// Bytes that end a line or the text cannot stand inside a line.
bool EndsLine(unsigned char Byte) { return Byte == '\r' || Byte == '\n' || Byte == 0x1A; }

// A line holding the code twice: inside the title, and as its very end.
std::string LineOf(const std::string& Code) { return Entry + Code + " " + Code; }

std::vector<std::string> SingleBytesAndPairs(bool (*IsLead)(unsigned char))
{
    std::vector<std::string> Codes;
    for (int First = 0; First < 256; ++First) {
        if (EndsLine(static_cast<unsigned char>(First))) continue;
        Codes.push_back(std::string(1, static_cast<char>(First)));
        if (!IsLead(static_cast<unsigned char>(First))) continue;
        for (int Second = 0; Second < 256; ++Second)
            if (!EndsLine(static_cast<unsigned char>(Second)))
                Codes.push_back({static_cast<char>(First), static_cast<char>(Second)});
    }
    return Codes;
}

// Every single byte and every byte after each Shift-JIS lead byte.
std::vector<std::string> ShiftJisCodes()
{
    return SingleBytesAndPairs([](unsigned char Byte) { return (Byte >= 0x81 && Byte <= 0x9F) || Byte >= 0xE0; });
}

// Every single byte, every byte after each byte above 127, and every JIS
// X 0212 cell with its broken-off starts.
std::vector<std::string> EucJpCodes()
{
    std::vector<std::string> Codes = SingleBytesAndPairs([](unsigned char Byte) { return Byte >= 0x80; });
    for (int Row = 0xA1; Row <= 0xFE; ++Row)
        for (int Cell = 0xA1; Cell <= 0xFE; ++Cell)
            Codes.push_back({'\x8F', static_cast<char>(Row), static_cast<char>(Cell)});
    return Codes;
}

// Every character of the Basic Multilingual Plane (surrogates in the three
// bytes that would stand for them), some beyond it, and broken sequences.
std::vector<std::string> Utf8Codes()
{
    std::vector<std::string> Codes;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c < 0x80 && EndsLine(static_cast<unsigned char>(c))) continue;
        std::string Code;
        if (c >= 0xD800 && c <= 0xDFFF) {
            Code = {'\xED', static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            AppendUtf8(Code, c);
        }
        Codes.push_back(Code);
    }
    for (const char* Code : {"\U0001F600", "\U000E0001", "\U0010FFFF", "\xE3\x83", "\xC3", "\xF0\x9F\x98", "\xC0\x80",
                             "\xFF", "\xF8\x88\x80\x80\x80"})
        Codes.push_back(Code);
    return Codes;
}

struct TEncodingCase {
    TEncoding Encoding;
    std::vector<std::string> (*Codes)();
};

class RoundTrip : public testing::TestWithParam<TEncodingCase> {};

TEST_P(RoundTrip, EveryCodeIsSavedBackAsRead)
{
    const TEncoding Encoding = GetParam().Encoding;
    const std::vector<std::string> Codes = GetParam().Codes();
    TTempDir Dir;
    std::size_t Wrong = 0;
    // In libraries of a few thousand lines, below the capacity.
    constexpr std::size_t Chunk = 5000;
    for (std::size_t Begin = 0; Begin < Codes.size(); Begin += Chunk) {
        std::vector<std::string> Lines;
        for (std::size_t i = Begin; i < Codes.size() && i < Begin + Chunk; ++i) Lines.push_back(LineOf(Codes[i]));
        const std::string Read = Dir.Write("read.txt", Crlf(Lines));
        const TLoadResult Loaded = LoadLibrary({Read}, ParseRecord, TOpenRule::RegularFilesOnly, Encoding);
        ASSERT_EQ(Loaded.Library->Count(), static_cast<std::int32_t>(Lines.size()));
        EXPECT_EQ(Save(Loaded.Library->LibList, Dir.Path("saved.txt"), {Encoding, false}), 0u);
        const std::string Saved = Dir.Read("saved.txt");
        if (Saved == Crlf(Lines)) continue;
        // Name the first few codes that changed.
        const TLoadResult Again = LoadLibrary({Dir.Path("saved.txt")}, ParseRecord, TOpenRule::RegularFilesOnly, TEncoding::ShiftJis);
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            const std::string_view Back = i < Again.Library->LibList.size() ? Again.Library->LibList[i]->Line.View() : "";
            if (Back != Lines[i] && ++Wrong <= 10) ADD_FAILURE() << "code " << testing::PrintToString(Codes[Begin + i]);
        }
    }
    EXPECT_EQ(Wrong, 0u);
    std::printf("%zu codes of %s saved back as read\n", Codes.size(), std::string(EncodingName(Encoding)).c_str());
}

INSTANTIATE_TEST_SUITE_P(Encodings, RoundTrip,
                         testing::Values(TEncodingCase{TEncoding::ShiftJis, ShiftJisCodes},
                                         TEncodingCase{TEncoding::EucJp, EucJpCodes},
                                         TEncodingCase{TEncoding::Utf8, Utf8Codes}),
                         [](const auto& Info) { return std::string(Info.param.Encoding == TEncoding::ShiftJis ? "ShiftJis"
                                                                   : Info.param.Encoding == TEncoding::EucJp  ? "EucJp"
                                                                                                               : "Utf8"); });

} // namespace
