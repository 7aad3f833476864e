#include "Encoding.h"

#include "AsciiCase.h"
#include "LibRecord.h"
#include "LineReader.h"
#include "ShiftJis.h"
#include "platform/ScopedHandle.h"

#include <algorithm>
#include <utility>
#include <uchardet/uchardet.h>

namespace quenteb {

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
    const std::string Lower = AsciiLowered(Name);
    for (const TEncoding Encoding : {TEncoding::ShiftJis, TEncoding::EucJp, TEncoding::Utf8})
        if (Lower == EncodingName(Encoding)) return Encoding;
    return std::nullopt;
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
    void Feed(unsigned char Byte)
    {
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

// How well a text reads in Shift-JIS or EUC-JP: its entry lines whose
// every character exists there, then all such lines.
std::pair<int, int> LinesThatRead(std::string_view Text, TEncoding Encoding)
{
    std::pair<int, int> Count;
    std::string Scratch;
    SplitLines(Text, [&](std::string_view Line) {
        Scratch.clear();
        if (AppendConverted(Scratch, Line, Encoding, TEncoding::Utf8) > 0) return true;
        TToShiftJis Converter(Encoding);
        TLibRecord Record;
        const std::string_view ShiftJis = Encoding == TEncoding::ShiftJis ? Line : Converter.Convert(Line, LineBytesToParse);
        Count.first += ParseRecord(Record, ShiftJis.substr(0, LineBytesToParse)) ? 1 : 0;
        ++Count.second;
        return true;
    });
    return Count;
}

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
    const TScopedHandle<uchardet_t, uchardet_delete> Detector(uchardet_new());
    uchardet_handle_data(Detector.Get(), S.Sample.data(), S.Sample.size());
    uchardet_data_end(Detector.Get());
    const std::string Charset = uchardet_get_charset(Detector.Get());
    if (Charset == "EUC-JP") return {TEncoding::EucJp, false};
    if (Charset == "SHIFT_JIS") return {};
    // A short listing gives uchardet too little text to name either.
    const bool EucJp = LinesThatRead(S.Sample, TEncoding::EucJp) > LinesThatRead(S.Sample, TEncoding::ShiftJis);
    return {EucJp ? TEncoding::EucJp : TEncoding::ShiftJis, false};
}

bool TEncodingDetector::OnlyAscii() const { return !State->HighByte && !State->ByteOrderMark; }

} // namespace quenteb
