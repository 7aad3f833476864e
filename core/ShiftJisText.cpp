#include "ShiftJisText.h"

#include "Iconv.h"
#include "ShiftJis.h"

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

TIconv& Converter()
{
    static TIconv& Cp932ToUtf8 = TIconv::Between("UTF-8", "CP932");
    return Cp932ToUtf8;
}

bool IsControl(unsigned char Byte) { return (Byte < 0x20 && Byte != '\t') || Byte == 0x7F || Byte == 0x80; }

// What Windows shows for the single bytes that code page 932 leaves out.
std::string_view UndefinedSingleByte(unsigned char Byte)
{
    switch (Byte) {
    case 0x80: return "\xC2\x80";      // U+0080
    case 0xA0: return "\xEF\xA3\xB0";  // U+F8F0
    case 0xFD: return "\xEF\xA3\xB1";  // U+F8F1
    case 0xFE: return "\xEF\xA3\xB2";  // U+F8F2
    case 0xFF: return "\xEF\xA3\xB3";  // U+F8F3
    default: return {};
    }
}

bool IsTrailByte(unsigned char Byte) { return Byte >= 0x40 && Byte <= 0xFC && Byte != 0x7F; }

// Decodes a run without control characters; iconv stops at each code it
// cannot convert, which is shown as Windows shows it or as U+FFFD.
void AppendRun(std::string& Text, std::string_view Bytes)
{
    while (!Bytes.empty()) {
        // No character grows more than three times.
        if (Converter().Convert(Bytes, Text, Bytes.size() * 3) == TIconv::TStop::Done) break;
        const auto Byte = static_cast<unsigned char>(Bytes[0]);
        std::string_view Shown = UndefinedSingleByte(Byte);
        std::size_t Skip = 1;
        if (Shown.empty()) {
            Shown = Replacement;
            if (IsShiftJisLeadByte(Byte) && Bytes.size() > 1 && IsTrailByte(static_cast<unsigned char>(Bytes[1]))) Skip = 2;
        }
        Text += Shown;
        Bytes.remove_prefix(Skip);
    }
}

} // namespace

bool ShiftJisAvailable() { return Converter().Available(); }

void AppendShiftJisAsUtf8(std::string& Text, std::string_view Bytes, TControlCharacters Controls)
{
    if (Controls == TControlCharacters::Keep) {
        AppendRun(Text, Bytes);
        return;
    }
    // 0x80 is also a trail byte, so characters are walked from the start.
    std::size_t Begin = 0;
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        const auto Byte = static_cast<unsigned char>(Bytes[i]);
        if (IsShiftJisLeadByte(Byte) && i + 1 < Bytes.size() && IsTrailByte(static_cast<unsigned char>(Bytes[i + 1]))) {
            ++i;
            continue;
        }
        if (!IsControl(Byte)) continue;
        AppendRun(Text, Bytes.substr(Begin, i - Begin));
        Text += Replacement;
        Begin = i + 1;
    }
    AppendRun(Text, Bytes.substr(Begin));
}

std::string DecodeShiftJis(std::string_view Bytes, TControlCharacters Controls)
{
    std::string Text;
    AppendShiftJisAsUtf8(Text, Bytes, Controls);
    return Text;
}
