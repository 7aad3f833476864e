#include "Messages.h"

#include "Listing.h"

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 character at the start of Text, or 0.
std::size_t Utf8Length(std::string_view Text)
{
    const auto Byte = [&](std::size_t i) { return static_cast<unsigned char>(Text[i]); };
    const unsigned char Lead = Byte(0);
    std::size_t Length = 0;
    unsigned char Lower = 0x80, Upper = 0xBF;  // bounds of the second byte
    if (Lead < 0x80) return 1;
    if (Lead >= 0xC2 && Lead <= 0xDF) Length = 2;
    else if (Lead >= 0xE0 && Lead <= 0xEF) Length = 3, Lower = Lead == 0xE0 ? 0xA0 : 0x80, Upper = Lead == 0xED ? 0x9F : 0xBF;
    else if (Lead >= 0xF0 && Lead <= 0xF4) Length = 4, Lower = Lead == 0xF0 ? 0x90 : 0x80, Upper = Lead == 0xF4 ? 0x8F : 0xBF;
    if (Length == 0 || Length > Text.size() || Byte(1) < Lower || Byte(1) > Upper) return 0;
    for (std::size_t i = 2; i < Length; ++i)
        if (Byte(i) < 0x80 || Byte(i) > 0xBF) return 0;
    return Length;
}

} // namespace

std::string DisplayPath(std::string_view Path)
{
    std::string Text;
    while (!Path.empty()) {
        const std::size_t Length = Utf8Length(Path);
        const auto Lead = static_cast<unsigned char>(Path[0]);
        // C1 controls are U+0080-U+009F, "\xC2\x80"-"\xC2\x9F" in UTF-8.
        const bool Control = Lead < 0x20 || Lead == 0x7F ||
                             (Length == 2 && Lead == 0xC2 && static_cast<unsigned char>(Path[1]) < 0xA0);
        if (Length == 0 || Control) Text += ReplacementCharacter;
        else Text += Path.substr(0, Length);
        Path.remove_prefix(Length == 0 ? 1 : Length);
    }
    return Text;
}

std::string CapacityMessage(const TCapacityStop& Stop)
{
    return "ﾃﾞｰﾀ数が上限の " + FormatNumber(LibCapacity, ",") + " 件に達したため、" + DisplayPath(Stop.FileName) + " の " +
           std::to_string(Stop.LineNumber) + " 行目で読込みを中止しました。";
}

std::string ReplacementMessage(const TSourceFile& Source)
{
    return DisplayPath(Source.Path) + " の " + FormatNumber(static_cast<std::int64_t>(Source.Read.Replaced), ",") +
           " 文字は Shift-JIS にないか壊れているため「〓」に置き換えました。";
}

std::string OutputReplacementMessage(std::size_t Count, std::string_view Path, TEncoding Encoding)
{
    const std::string_view Name = Encoding == TEncoding::EucJp ? "EUC-JP" : Encoding == TEncoding::Utf8 ? "UTF-8" : "Shift-JIS";
    return DisplayPath(Path) + " に書いた " + FormatNumber(static_cast<std::int64_t>(Count), ",") + " 文字は " +
           std::string(Name) + " にないため「〓」に置き換えました。";
}
