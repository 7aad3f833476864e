#include "Messages.h"

#include "Listing.h"
#include "Search.h"
#include "Utf8.h"

std::string DisplayPath(std::string_view Path)
{
    std::string Text;
    while (!Path.empty()) {
        // A byte that begins no character reads as U+FFFD; controls (C0,
        // DEL and C1, U+0080-U+009F) are shown as it too.
        const auto [Character, Length] = FirstUtf8Character(Path);
        const bool Control = Character < 0x20 || (Character >= 0x7F && Character <= 0x9F);
        AppendUtf8(Text, Control ? U'\uFFFD' : Character);
        Path.remove_prefix(Length);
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

std::string SearchCutNote() { return std::to_string(SearchQueryLimit) + "字まで検索"; }
