#include "Messages.h"

#include "Listing.h"
#include "Search.h"
#include "Utf8.h"

namespace {

std::string Count(std::size_t Value) { return FormatNumber(static_cast<std::int64_t>(Value), ","); }

} // namespace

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

std::string NameOf(const TSourceFile& Source) { return Source.Path == "-" ? std::string(StandardInputName) : Source.Path; }

std::string NamesOf(const std::vector<TSourceFile>& Sources)
{
    std::string Names;
    for (const TSourceFile& Source : Sources) Names += (Names.empty() ? "" : ", ") + DisplayPath(NameOf(Source));
    return Names;
}

std::string NoEntriesMessage(const std::vector<TSourceFile>& Sources)
{
    return NamesOf(Sources) + ": " + std::string(EmptyLibraryMessage);
}

std::string CapacityMessage(const TCapacityStop& Stop)
{
    return "ﾃﾞｰﾀ数が上限の " + FormatNumber(LibCapacity, ",") + " 件に達したため、" + DisplayPath(Stop.FileName) + " の " +
           std::to_string(Stop.LineNumber) + " 行目から先の " + Count(Stop.EntriesNotRead) + " 件は読み込みませんでした。";
}

std::string InputWouldLoseEntriesMessage(std::string_view Path, const TCapacityStop& Stop)
{
    return DisplayPath(Path) + " は読み込んだﾌｧｲﾙです。上限を超えて読み込まなかった " + Count(Stop.EntriesNotRead) +
           " 件が失われるため、書込みを中止しました。";
}

std::string EntriesLeftOutMessage(std::string_view Path, const TCapacityStop& Stop)
{
    return DisplayPath(Path) + " には上限を超えて読み込まなかった " + Count(Stop.EntriesNotRead) + " 件は含まれていません。";
}

std::string ReplacementMessage(std::string_view Path, std::size_t Replaced)
{
    return DisplayPath(Path) + " の " + Count(Replaced) +
           " 文字は Shift-JIS にないか壊れているため「〓」と表示します (読み込んだ文字コードで保存すると元のまま書き込みます)。";
}

std::string CutLinesMessage(std::string_view Path, const TCutLines& Cut)
{
    const std::string Limit = std::to_string(LineCapacity) + " ﾊﾞｲﾄ";
    return DisplayPath(Path) + " の " + Count(Cut.Count) + " 件は行が " + Limit + "を超えるため、先頭の " +
           Limit + "までを読み込みました (最初は " + std::to_string(Cut.FirstLine) +
           " 行目)。書き込むのもその部分だけです。";
}

std::string OutputReplacementMessage(std::size_t Replaced, std::string_view Path, TEncoding Encoding)
{
    const std::string Written = DisplayPath(Path) + " に書いた " + Count(Replaced) + " 文字は ";
    if (Encoding == TEncoding::Utf8)
        return Written + "Unicode にないか壊れているため、U+FFFD か私用領域の文字に置き換えました。";
    return Written + (Encoding == TEncoding::EucJp ? "EUC-JP" : "Shift-JIS") + " にないか壊れているため「〓」に置き換えました。";
}

std::string SearchCutNote() { return std::to_string(SearchQueryLimit) + "字まで検索"; }
