/*
 * Builds the texts that tell the user about files read, searches cut short and saves. Most are a
 * Japanese pattern whose numbered places Tr fills from a list of strings. Paths go in through
 * DisplayPath and counts of entries or characters through FormatNumber, while line numbers and
 * byte limits stay plain digits.
 */
#include "Messages.h"

#include "Listing.h"
#include "Search.h"
#include "Utf8.h"

namespace quenteb {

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
        // The test is on the character's value, not on its bytes: U+3042 holds the bytes 0x81 and
        // 0x82 in UTF-8 and stays, while U+0085 is replaced.
        const bool Control = Character < 0x20 || (Character >= 0x7F && Character <= 0x9F);
        AppendUtf8(Text, Control ? U'\uFFFD' : Character);
        Path.remove_prefix(Length);
    }
    return Text;
}

// Only the exact path "-" is renamed; "./-" keeps its own name.
std::string NameOf(const TSourceFile& Source) { return Source.Path == "-" ? std::string(StandardInputName) : Source.Path; }

std::string NamesOf(const std::vector<TSourceFile>& Sources)
{
    std::string Names;
    // The separator goes in once Names holds text, so two files give "a, b" with nothing in front.
    for (const TSourceFile& Source : Sources) Names += (Names.empty() ? "" : ", ") + DisplayPath(NameOf(Source));
    return Names;
}

std::string NoEntriesMessage(const std::vector<TSourceFile>& Sources)
{
    // The names are joined outside Tr, so the text to translate is the same whatever the files are
    // called.
    return NamesOf(Sources) + ": " + Tr(EmptyLibraryMessage);
}

std::string CapacityMessage(const TCapacityStop& Stop)
{
    return Tr("ﾃﾞｰﾀ数が上限の {0} 件に達したため、{1} の {2} 行目から先の {3} 件は読み込みませんでした。",
              {FormatNumber(LibCapacity, ","), DisplayPath(Stop.FileName), std::to_string(Stop.LineNumber),
               Count(Stop.EntriesNotRead)});
}

std::string InputWouldLoseEntriesMessage(std::string_view Path, const TCapacityStop& Stop)
{
    return Tr("{0} は読み込んだﾌｧｲﾙです。上限を超えて読み込まなかった {1} 件が失われるため、書込みを中止しました。",
              {DisplayPath(Path), Count(Stop.EntriesNotRead)});
}

std::string EntriesLeftOutMessage(std::string_view Path, const TCapacityStop& Stop)
{
    return Tr("{0} には上限を超えて読み込まなかった {1} 件は含まれていません。",
              {DisplayPath(Path), Count(Stop.EntriesNotRead)});
}

std::string ReplacementMessage(std::string_view Path, std::size_t Replaced)
{
    return Tr("{0} の {1} 文字は Shift-JIS にないか壊れているため「〓」と表示します"
              " (読み込んだ文字コードで保存すると元のまま書き込みます)。",
              {DisplayPath(Path), Count(Replaced)});
}

std::string CutLinesMessage(std::string_view Path, const TCutLines& Cut)
{
    // The pattern uses {2} twice, as the limit and as the size of the part kept, so LineCapacity
    // is passed once.
    return Tr("{0} の {1} 件は行が {2} ﾊﾞｲﾄを超えるため、先頭の {2} ﾊﾞｲﾄまでを読み込みました (最初は {3} 行目)。"
              "書き込むのもその部分だけです。",
              {DisplayPath(Path), Count(Cut.Count), std::to_string(LineCapacity), std::to_string(Cut.FirstLine)});
}

std::string OutputReplacementMessage(std::size_t Replaced, std::string_view Path, TEncoding Encoding)
{
    // UTF-8 has its own text because its replacement characters are different ones.
    if (Encoding == TEncoding::Utf8)
        return Tr("{0} に書いた {1} 文字は Unicode にないか壊れているため、U+FFFD か私用領域の文字に置き換えました。",
                  {DisplayPath(Path), Count(Replaced)});
    // Anything but EUC-JP is named Shift-JIS here, so a further encoding would need a case of its
    // own.
    return Tr("{0} に書いた {1} 文字は {2} にないか壊れているため「〓」に置き換えました。",
              {DisplayPath(Path), Count(Replaced), Encoding == TEncoding::EucJp ? "EUC-JP" : "Shift-JIS"});
}

std::string SearchCutNote() { return Tr("{0}字まで検索", {std::to_string(SearchQueryLimit)}); }

} // namespace quenteb
