#include "Encoding.h"

#include "Iconv.h"
#include "ShiftJis.h"
#include "ShiftJisText.h"

#include <algorithm>
#include <array>
#include <uchardet/uchardet.h>
#include <utility>

namespace {

// "〓", which stands for a character that Shift-JIS cannot hold.
constexpr std::string_view GetaMark = "\x81\xAC";
constexpr std::string_view EucGetaMark = "\xA2\xAE";

// The six characters that JIS-based converters produce where code page 932
// has a character of its own: the code that stands for them, and what
// glibc's code page 932 makes of that code (so that saving in EUC-JP can
// take it back to the JIS character).
struct TJisCharacter {
    char32_t Jis;
    std::string_view Code;
    char32_t Cp932;
};
constexpr std::array<TJisCharacter, 6> JisCharacters{{
    {U'\u301C', "\x81\x60", U'\uFF5E'},  // WAVE DASH
    {U'\u2016', "\x81\x61", U'\u2225'},  // DOUBLE VERTICAL LINE
    {U'\u2212', "\x81\x7C", U'\uFF0D'},  // MINUS SIGN
    {U'\u00A2', "\x81\x91", U'\uFFE0'},  // CENT SIGN
    {U'\u00A3', "\x81\x92", U'\uFFE1'},  // POUND SIGN
    {U'\u00AC', "\x81\xCA", U'\uFFE2'},  // NOT SIGN
}};

// The first character of valid UTF-8 text and its length; an invalid
// byte is a character of length 1 with no value.
std::pair<std::optional<char32_t>, std::size_t> FirstUtf8Character(std::string_view Text)
{
    const auto Lead = static_cast<unsigned char>(Text[0]);
    const std::size_t Length = Lead < 0x80 ? 1 : Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 0;
    if (Length == 0 || Length > Text.size()) return {std::nullopt, 1};
    char32_t Value = Length == 1 ? Lead : Lead & (0x7F >> Length);
    for (std::size_t i = 1; i < Length; ++i) {
        const auto Byte = static_cast<unsigned char>(Text[i]);
        if ((Byte & 0xC0) != 0x80) return {std::nullopt, 1};
        Value = (Value << 6) | (Byte & 0x3F);
    }
    return {Value, Length};
}

// A character of the Basic Multilingual Plane in UTF-8.
std::string Utf8Of(char32_t Character)
{
    if (Character < 0x80) return std::string(1, static_cast<char>(Character));
    if (Character < 0x800)
        return {static_cast<char>(0xC0 | (Character >> 6)), static_cast<char>(0x80 | (Character & 0x3F))};
    return {static_cast<char>(0xE0 | (Character >> 12)), static_cast<char>(0x80 | ((Character >> 6) & 0x3F)),
            static_cast<char>(0x80 | (Character & 0x3F))};
}

// The length of the EUC-JP character at the start of Text; a byte that
// does not begin a whole character is one on its own.
std::size_t EucCharacterLength(std::string_view Text)
{
    const auto Lead = static_cast<unsigned char>(Text[0]);
    const std::size_t Length = Lead == 0x8F ? 3 : (Lead == 0x8E || (Lead >= 0xA1 && Lead <= 0xFE)) ? 2 : 1;
    if (Length > Text.size()) return 1;
    for (std::size_t i = 1; i < Length; ++i)
        if (static_cast<unsigned char>(Text[i]) < 0xA1 || static_cast<unsigned char>(Text[i]) == 0xFF) return 1;
    return Length;
}

std::string_view ShiftJisFor(std::optional<char32_t> Character)
{
    for (const TJisCharacter& Each : JisCharacters)
        if (Character == Each.Jis) return Each.Code;
    return {};
}

} // namespace

std::string_view EncodingName(TEncoding Encoding)
{
    switch (Encoding) {
    case TEncoding::EucJp: return "euc-jp";
    case TEncoding::Utf8: return "utf-8";
    case TEncoding::ShiftJis: break;
    }
    return "shift-jis";
}

std::optional<TEncoding> EncodingNamed(std::string_view Name)
{
    std::string Lower(Name);
    for (char& c : Lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    for (const TEncoding Encoding : {TEncoding::ShiftJis, TEncoding::EucJp, TEncoding::Utf8})
        if (Lower == EncodingName(Encoding)) return Encoding;
    return std::nullopt;
}

bool ConversionsAvailable()
{
    return ShiftJisAvailable() && TIconv::Between("CP932", "UTF-8").Available() && TIconv::Between("CP932", "EUC-JP").Available() &&
           TIconv::Between("UTF-8", "EUC-JP").Available() && TIconv::Between("EUC-JP", "CP932").Available() && TIconv::Between("EUC-JP", "UTF-8").Available();
}

// --- detection ------------------------------------------------------------

namespace {

// Each checks that bytes fed in any pieces form whole characters of its
// encoding; Lower and Upper bound the byte that must come next.
class TUtf8Check {
public:
    bool Valid = true;
    void Feed(unsigned char Byte)
    {
        if (Need > 0) {
            if (Byte < Lower || Byte > Upper) Valid = false;
            --Need;
            Lower = 0x80;
            Upper = 0xBF;
            return;
        }
        if (Byte < 0x80) return;
        if (Byte >= 0xC2 && Byte <= 0xDF) Need = 1;
        else if (Byte == 0xE0) Need = 2, Lower = 0xA0;
        else if (Byte == 0xED) Need = 2, Upper = 0x9F;
        else if (Byte >= 0xE1 && Byte <= 0xEF) Need = 2;
        else if (Byte == 0xF0) Need = 3, Lower = 0x90;
        else if (Byte >= 0xF1 && Byte <= 0xF3) Need = 3;
        else if (Byte == 0xF4) Need = 3, Upper = 0x8F;
        else Valid = false;
    }
    bool Whole() const { return Valid && Need == 0; }

private:
    int Need = 0;
    unsigned char Lower = 0x80, Upper = 0xBF;
};

class TShiftJisCheck {
public:
    bool Valid = true;
    void Feed(unsigned char Byte)
    {
        if (Trail) {
            Valid = Valid && Byte >= 0x40 && Byte <= 0xFC && Byte != 0x7F;
            Trail = false;
        } else if (IsShiftJisLeadByte(Byte)) {
            Trail = true;
        } else if (Byte == 0x80 || Byte == 0xA0 || Byte >= 0xFD) {
            Valid = false;
        }
    }
    bool Whole() const { return Valid && !Trail; }

private:
    bool Trail = false;
};

class TEucJpCheck {
public:
    bool Valid = true;
    // Kana or a symbol of EUC-JP's first rows: found in nearly every
    // Japanese text, and rare where Shift-JIS bytes happen to fit EUC-JP.
    bool KanaOrSymbol = false;
    void Feed(unsigned char Byte)
    {
        if (Need == 0 && (Byte == 0x8E || (Byte >= 0xA1 && Byte <= 0xA5))) KanaOrSymbol = true;
        if (Need > 0) {
            Valid = Valid && Byte >= 0xA1 && Byte <= Upper;
            --Need;
            Upper = 0xFE;
        } else if (Byte == 0x8E) {
            Need = 1, Upper = 0xDF;  // half-width katakana
        } else if (Byte == 0x8F) {
            Need = 2;  // JIS X 0212
        } else if (Byte >= 0xA1 && Byte <= 0xFE) {
            Need = 1;
        } else if (Byte >= 0x80) {
            Valid = false;
        }
    }
    bool Whole() const { return Valid && Need == 0; }

private:
    int Need = 0;
    unsigned char Upper = 0xFE;
};

// What uchardet is shown when Shift-JIS and EUC-JP both fit: the start of
// the file, which is plenty for it to decide.
constexpr std::size_t SampleSize = 64 * 1024;

} // namespace

struct TEncodingDetector::TState {
    bool ByteOrderMark = false;
    bool HighByte = false;
    TUtf8Check Utf8;
    TShiftJisCheck ShiftJis;
    TEucJpCheck EucJp;
    std::string Sample;
};

TEncodingDetector::TEncodingDetector() : State(std::make_unique<TState>()) {}
TEncodingDetector::~TEncodingDetector() = default;

void TEncodingDetector::Feed(std::string_view Bytes)
{
    TState& S = *State;
    std::size_t Seen = 0;
    for (; Seen < Bytes.size() && !Decided(); ++Seen) {
        const auto Byte = static_cast<unsigned char>(Bytes[Seen]);
        if (Byte < 0x80 && S.Utf8.Whole() && S.ShiftJis.Whole() && S.EucJp.Whole()) continue;
        S.HighByte = S.HighByte || Byte >= 0x80;
        S.Utf8.Feed(Byte);
        S.ShiftJis.Feed(Byte);
        S.EucJp.Feed(Byte);
    }
    // Only what was looked at is kept for uchardet, and the byte order mark
    // is the start of that.
    if (S.Sample.size() < SampleSize) S.Sample.append(Bytes.substr(0, std::min(Seen, SampleSize - S.Sample.size())));
    S.ByteOrderMark = S.ByteOrderMark || S.Sample.starts_with(Utf8ByteOrderMark);
}

bool TEncodingDetector::Decided() const
{
    // Neither UTF-8 nor EUC-JP: whatever follows, it is Shift-JIS.
    return State->ByteOrderMark || (!State->Utf8.Valid && !State->EucJp.Valid);
}

TFileEncoding TEncodingDetector::Result()
{
    const TState& S = *State;
    if (S.ByteOrderMark) return {TEncoding::Utf8, true};
    if (!S.HighByte) return {};
    if (S.Utf8.Whole()) return {TEncoding::Utf8, false};
    if (!S.EucJp.Whole()) return {};
    if (!S.ShiftJis.Whole()) return {TEncoding::EucJp, false};
    uchardet_t Detector = uchardet_new();
    uchardet_handle_data(Detector, S.Sample.data(), S.Sample.size());
    uchardet_data_end(Detector);
    const std::string Charset = uchardet_get_charset(Detector);
    uchardet_delete(Detector);
    // A short listing gives uchardet too little text to name either.
    const bool EucJp = Charset == "EUC-JP" || (Charset != "SHIFT_JIS" && S.EucJp.KanaOrSymbol);
    return {EucJp ? TEncoding::EucJp : TEncoding::ShiftJis, false};
}

// --- conversion -------------------------------------------------------------

std::string_view TToShiftJis::Convert(std::string_view In, std::size_t MaxBytes)
{
    Line.clear();
    TIconv& Converter = From == TEncoding::Utf8 ? TIconv::Between("CP932", "UTF-8") : TIconv::Between("CP932", "EUC-JP");
    while (!In.empty()) {
        const TIconv::TStop Stop = Converter.Convert(In, Line, MaxBytes - Line.size());
        // An incomplete character can only be the end of a line that the
        // reader cut short; the cut part is not stored anyway.
        if (Stop != TIconv::TStop::Unconvertible) break;
        std::optional<char32_t> Character;
        std::size_t Length = 1;
        if (From == TEncoding::Utf8) {
            std::tie(Character, Length) = FirstUtf8Character(In);
        } else {
            Length = EucCharacterLength(In);
            std::string Utf8;
            std::string_view One = In.substr(0, Length);
            if (TIconv::Between("UTF-8", "EUC-JP").Convert(One, Utf8, 8) == TIconv::TStop::Done) Character = FirstUtf8Character(Utf8).first;
        }
        std::string_view Code = ShiftJisFor(Character);
        if (Code.empty()) Code = GetaMark;
        if (Line.size() + Code.size() > MaxBytes) break;
        if (Code == GetaMark) ++ReplacedCount;
        Line += Code;
        In.remove_prefix(Length);
    }
    return Line;
}

std::size_t AppendFromShiftJis(std::string& Text, std::string_view Line, TEncoding To)
{
    if (To == TEncoding::ShiftJis) {
        Text += Line;
        return 0;
    }
    if (To == TEncoding::Utf8) {
        AppendShiftJisAsUtf8(Text, Line);
        return 0;
    }
    std::size_t Replaced = 0;
    while (!Line.empty()) {
        // An EUC-JP character is never longer than three bytes.
        const TIconv::TStop Stop = TIconv::Between("EUC-JP", "CP932").Convert(Line, Text, Line.size() * 3);
        if (Stop == TIconv::TStop::Done || Stop == TIconv::TStop::Full) break;
        const std::size_t Length = IsShiftJisLeadByte(static_cast<unsigned char>(Line[0])) && Line.size() > 1 ? 2 : 1;
        const std::optional<char32_t> Character = FirstUtf8Character(DecodeShiftJis(Line.substr(0, Length))).first;
        std::string Jis;
        for (const TJisCharacter& Each : JisCharacters)
            if (Character == Each.Cp932) Jis = Utf8Of(Each.Jis);
        std::string_view JisText = Jis;
        if (Jis.empty() || TIconv::Between("EUC-JP", "UTF-8").Convert(JisText, Text, 8) != TIconv::TStop::Done) {
            Text += EucGetaMark;
            ++Replaced;
        }
        Line.remove_prefix(Length);
    }
    return Replaced;
}
