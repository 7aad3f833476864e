#include "ShiftJis.h"
#include "ShiftJisText.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <string>

using namespace quenteb;

namespace {

std::string Utf8(const QString& Text) { return Text.toStdString(); }

// What Qt's own windows-31j codec (ICU) made of a code, as the window
// showed it before it shared the batch sorter's decoder.
std::string QtDecoded(const std::string& Bytes)
{
    QStringDecoder Decoder("windows-31j", QStringDecoder::Flag::Stateless);
    return Utf8(Decoder.decode(QByteArrayView(Bytes.data(), static_cast<qsizetype>(Bytes.size()))));
}

// ICU's table swaps three control codes (an IBM habit) and marks what it
// cannot map with U+001A; neither is a character a listing shows.
bool QtShowsACharacter(const std::string& Shown)
{
    return !Shown.empty() && Shown.find('\x1A') == std::string::npos && Shown != "\x1C" && Shown != "\x7F" &&
           Shown != "\xEF\xBF\xBD";
}

TEST(ShiftJisText, ShowsEveryCharacterAsQtsCodecDid)
{
    int Compared = 0;
    const auto Check = [&](const std::string& Bytes) {
        const std::string Qt = QtDecoded(Bytes);
        if (!QtShowsACharacter(Qt)) return;
        ++Compared;
        EXPECT_EQ(DecodeShiftJis(Bytes), Qt) << std::hex << static_cast<int>(static_cast<unsigned char>(Bytes[0]));
    };
    for (int Byte = 0; Byte < 256; ++Byte) Check(std::string(1, static_cast<char>(Byte)));
    for (int Lead = 0x81; Lead <= 0xFC; ++Lead) {
        if (!IsShiftJisLeadByte(static_cast<unsigned char>(Lead))) continue;
        for (int Trail = 0; Trail < 256; ++Trail) Check({static_cast<char>(Lead), static_cast<char>(Trail)});
    }
    // Code page 932 defines 9,763 codes beyond the controls; a codec that
    // lost them would compare far fewer.
    EXPECT_GT(Compared, 9700);
}

TEST(ShiftJisText, ShowsUndefinedAndBrokenCodesTheWayWindowsDoes)
{
    const struct {
        std::string Bytes;
        std::string Shown;
    } Cases[] = {
        {"\x80", "\xC2\x80"},                  // U+0080
        {"\xA0", "\xEF\xA3\xB0"},              // U+F8F0
        {"\xFD\xFE\xFF", "\xEF\xA3\xB1\xEF\xA3\xB2\xEF\xA3\xB3"},
        {"\x1A\x1C\x7F", "\x1A\x1C\x7F"},      // controls stay themselves
        {"a\x85\x40z", "a\xEF\xBF\xBDz"},      // an undefined pair is one mark
        {"a\x81 z", "a\xEF\xBF\xBD z"},        // a lead byte without a trail byte
        {"\x93\xFA\x93", "\xE6\x97\xA5\xEF\xBF\xBD"},  // half a character at the end
    };
    for (const auto& Case : Cases) EXPECT_EQ(DecodeShiftJis(Case.Bytes), Case.Shown);
}

TEST(ShiftJisText, ShowsEveryByteInARunOfSpacesAsItShowsAlone)
{
    // Eight plain ASCII bytes at a time take a quicker way; a space ends no
    // double-byte character.
    for (const TControlCharacters Controls : {TControlCharacters::Keep, TControlCharacters::Replace})
        for (int Byte = 0; Byte < 256; ++Byte)
            for (std::size_t At = 0; At < 8; ++At) {
                std::string Text(16, ' ');
                Text[At] = static_cast<char>(Byte);
                const std::string Alone = DecodeShiftJis(std::string(1, static_cast<char>(Byte)), Controls);
                EXPECT_EQ(DecodeShiftJis(Text, Controls), std::string(At, ' ') + Alone + std::string(15 - At, ' '))
                    << Byte << " at " << At;
            }
}

TEST(ShiftJisText, ReplacesTerminalControlsOnlyWhenAsked)
{
    // 0x80 alone is a C1 control, but after a lead byte it ends "ム".
    const std::string Bytes = "\x1B[31m\tok\x7F\x80\x93\xFA\x07\x83\x80";
    EXPECT_EQ(DecodeShiftJis(Bytes, TControlCharacters::Replace),
              "\xEF\xBF\xBD[31m\tok\xEF\xBF\xBD\xEF\xBF\xBD\xE6\x97\xA5\xEF\xBF\xBDム");
    EXPECT_EQ(DecodeShiftJis(Bytes), "\x1B[31m\tok\x7F\xC2\x80\xE6\x97\xA5\x07ム");
}

} // namespace
