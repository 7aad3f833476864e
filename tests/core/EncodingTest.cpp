#include "Encoding.h"
#include "EntryLine.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

using namespace quenteb;

namespace {

TFileEncoding Detected(const std::string& Bytes, std::size_t Piece)
{
    TEncodingDetector Detector;
    for (std::size_t Pos = 0; Pos < Bytes.size(); Pos += Piece) Detector.Feed(std::string_view(Bytes).substr(Pos, Piece));
    return Detector.Result();
}

TEST(EncodingDetector, TellsTheThreeEncodingsAndDoubtsTowardsShiftJis)
{
    const std::string Sample1 = TTempDir::ReadFile(EXAMPLES_DIR "/library1.txt");
    const std::string Sample2 = TTempDir::ReadFile(EXAMPLES_DIR "/library2.txt");
    // "日本語のタイトル" in EUC-JP and in UTF-8.
    const std::string Euc = "   1  ID  \xC6\xFC\xCB\xDC\xB8\xEC\xA4\xCE\xA5\xBF\xA5\xA4\xA5\xC8\xA5\xEB\r\n";
    const std::string Utf8 = "   1  ID  日本語のタイトル\r\n";
    const struct {
        std::string_view Name;
        std::string Bytes;
        TFileEncoding Expected;
    } Cases[] = {
        {"pure ASCII", "   1  ASCII only\r\n", {TEncoding::ShiftJis, false}},
        {"empty", "", {TEncoding::ShiftJis, false}},
        {"the first sample", Sample1, {TEncoding::ShiftJis, false}},
        {"the second sample", Sample2, {TEncoding::ShiftJis, false}},
        {"Shift-JIS with half-width katakana only", "   1  \xB6\xC5\xC0\xB2\xC4\xD9 \xBF\xCC\xC4\r\n", {TEncoding::ShiftJis, false}},
        {"EUC-JP", Euc, {TEncoding::EucJp, false}},
        {"UTF-8", Utf8, {TEncoding::Utf8, false}},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + Utf8, {TEncoding::Utf8, true}},
        {"a byte order mark before ASCII", "\xEF\xBB\xBF" "ascii\r\n", {TEncoding::Utf8, true}},
        {"UTF-8 broken at the end", Utf8 + "\xE6\x97", {TEncoding::ShiftJis, false}},
        // Too short for uchardet: the encoding whose entries read wins,
        // Shift-JIS when both read.
        {"one Shift-JIS entry, its half-width katakana also EUC-JP kanji", EntryLine(1, "PCS00001", 100, 10, "QSORT   .LZH", "\xB9\xDE\xB0\xD1\xA5\xC2\xB0\xD9") + "\r\n", {TEncoding::ShiftJis, false}},
        {"one EUC-JP entry with a kanji of a row code page 932 leaves empty", EntryLine(1, "PCS00001", 100, 10, "QSORT   .LZH", "\xEC\xA1\xA4\xCE") + "\r\n", {TEncoding::EucJp, false}},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Detected(Case.Bytes, Case.Bytes.size() + 1), Case.Expected) << Case.Name;
        EXPECT_EQ(Detected(Case.Bytes, 1), Case.Expected) << Case.Name << ", byte by byte";
    }
}

TEST(ToShiftJis, KeepsTheSixJisCharactersAndReplacesWhatShiftJisCannotHold)
{
    TToShiftJis FromUtf8(TEncoding::Utf8);
    EXPECT_EQ(FromUtf8.Convert("〜‖−¢£¬ ～∥－￠￡￢", 100),
              "\x81\x60\x81\x61\x81\x7C\x81\x91\x81\x92\x81\xCA \x81\x60\x81\x61\x81\x7C\x81\x91\x81\x92\x81\xCA");
    // Yen sign, overline and em dash take 0x5C, 0x7E and 0x815C; where
    // codes share a character, JIS X 0208's wins, then IBM's.
    EXPECT_EQ(FromUtf8.Convert("¥‾—ⅰ纊≒", 100), "\x5C\x7E\x81\x5C\xFA\x40\xFA\x5C\x81\xE0");
    EXPECT_EQ(FromUtf8.Replaced(), 0u);
    EXPECT_EQ(FromUtf8.Convert("café 😀 ｶﾅ", 100), "caf\x81\xAC \x81\xAC \xB6\xC5");
    EXPECT_EQ(FromUtf8.Replaced(), 2u);
    // Tag characters take no room but are counted; a character broken off
    // at the end of a line is as broken as one in its middle.
    EXPECT_EQ(FromUtf8.Convert("a\U000E0001b\xE3\x83", 100), "ab\x81\xAC");
    EXPECT_EQ(FromUtf8.Consumed(), 8u);
    EXPECT_EQ(FromUtf8.Replaced(), 4u);
    // Half-width katakana take one byte, so three UTF-8 bytes become one.
    EXPECT_EQ(FromUtf8.Convert("ｶﾅｶﾅ日本", 5), "\xB6\xC5\xB6\xC5");

    TToShiftJis FromEuc(TEncoding::EucJp);
    EXPECT_EQ(FromEuc.Convert("\xA1\xC1\xA1\xC2\xA1\xDD\xA1\xF1\xA1\xF2\xA2\xCC \x8E\xB6 \xC6\xFC", 100),
              "\x81\x60\x81\x61\x81\x7C\x81\x91\x81\x92\x81\xCA \xB6 \x93\xFA");
    EXPECT_EQ(FromEuc.Convert("a\xFF" "b\xA1", 100), "a\x81\xAC" "b\x81\xAC");  // an invalid byte; a cut character
    EXPECT_EQ(FromEuc.Replaced(), 2u);
    // JIS X 0212: "～", "纊" (IBM's code), and a character that code page
    // 932 does not hold; NEC's row 13 is no part of JIS X 0208.
    EXPECT_EQ(FromEuc.Convert("\x8F\xA2\xB7\x8F\xD4\xE3\x8F\xA2\xC3\xAD\xA1", 100), "\x81\x60\xFA\x5C\x81\xAC\x81\xAC");
    EXPECT_EQ(FromEuc.Replaced(), 4u);
}

TEST(FromShiftJis, SavesEveryEncodingAndTheSixCharactersBackInEucJp)
{
    const std::string Line = "\x93\xFA\xB6 \x81\x60\x81\x61\x81\x7C\x81\x91\x81\x92\x81\xCA \x87\x40";  // 日ｶ ～∥－￠￡￢ ①
    const struct {
        TEncoding To;
        std::string Expected;
    } Cases[] = {
        {TEncoding::ShiftJis, Line},
        {TEncoding::Utf8, "日ｶ ～∥－￠￡￢ ①"},
        {TEncoding::EucJp, "\xC6\xFC\x8E\xB6 \x8F\xA2\xB7\xA1\xC2\xA1\xDD\xA1\xF1\xA1\xF2\xA2\xCC \xA2\xAE"},
    };
    for (const auto& Case : Cases) {
        std::string Text;
        AppendConverted(Text, Line, TEncoding::ShiftJis, Case.To);
        EXPECT_EQ(Text, Case.Expected) << EncodingName(Case.To);
    }
}

TEST(FromShiftJis, SavesEucJpThroughTheCharacterEachCodeStandsFor)
{
    const struct {
        std::string_view Name;
        std::string Line;
        std::string EucJp;
        std::size_t Replaced;
    } Cases[] = {
        // NEC's and IBM's copies of JIS X 0208 characters are saved as those.
        {"NEC's row 13", "\x87\x90\x87\x9A", "\xA2\xE2\xA2\xE8", 0},
        {"IBM's extension and NEC's selection of it", "\xFA\x5C\xED\x40\xFA\x54", "\x8F\xD4\xE3\x8F\xD4\xE3\xA2\xCC", 0},
        {"user-defined, undefined, lone bytes", "\xF0\x40\x85\x40\x80\xA0\xFD", "\xA2\xAE\xA2\xAE\xA2\xAE\xA2\xAE\xA2\xAE", 5},
        // A lead byte without a trail byte takes nothing after it along.
        {"stray lead bytes", "a\x81 z\x93\x1B\x81", "a\xA2\xAE z\xA2\xAE\x1B\xA2\xAE", 3},
    };
    for (const auto& Case : Cases) {
        std::string Text;
        EXPECT_EQ(AppendConverted(Text, Case.Line, TEncoding::ShiftJis, TEncoding::EucJp), Case.Replaced) << Case.Name;
        EXPECT_EQ(Text, Case.EucJp) << Case.Name;
    }
}

} // namespace
