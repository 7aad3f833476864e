#include "Library.h"

#include "platform/Files.h"
#include "platform/MemoryBlocks.h"
#include "ShiftJisText.h"

#include <algorithm>

namespace quenteb {

namespace {

// Records are allocated in blocks of this many, not cleared (the parser
// fills every record it uses).
constexpr std::int32_t RecordBlockSize = 512;
constexpr std::size_t RecordBlockBytes = RecordBlockSize * sizeof(TLibRecord);

} // namespace

void TLibrary::TBlockRelease::operator()(TLibRecord* Block) const { GiveBackMemoryBlock(Block, RecordBlockBytes); }

TLibRecord& TLibrary::LibData(std::int32_t Index)
{
    const auto Block = static_cast<std::size_t>(Index / RecordBlockSize);
    while (Blocks.size() <= Block)
        Blocks.emplace_back(static_cast<TLibRecord*>(TakeMemoryBlock(RecordBlockBytes, LargeInput)));
    return Blocks[Block].get()[Index % RecordBlockSize];
}

// A line read from UTF-8 or EUC-JP whose Shift-JIS does not convert back
// to the bytes read keeps those bytes, so that a save in its encoding
// writes them whatever the tables make of them; the others, nearly all,
// cost no memory.
void TLibrary::KeepAsRead(TLibRecord& Slot, const TReadLine& Line)
{
    if (Line.Encoding == TEncoding::ShiftJis) return;
    const std::string_view Stored = Slot.Line.View();
    std::string_view AsRead = Line.AsRead;
    if (Stored.size() < Line.ShiftJis.size()) {
        // The line was cut when stored: as much of it as the stored part holds.
        TToShiftJis Converter(Line.Encoding);
        Converter.Convert(AsRead, Stored.size());
        AsRead = AsRead.substr(0, Converter.Consumed());
    }
    thread_local std::string Back;
    Back.clear();
    // Shift-JIS in UTF-8 is what the window shows, without counting.
    if (Line.Encoding == TEncoding::Utf8) AppendShiftJisAsUtf8(Back, Stored);
    else AppendConverted(Back, Stored, TEncoding::ShiftJis, Line.Encoding);
    if (Back == AsRead) return;
    constexpr std::size_t BlockSize = 64 * 1024;  // many times the longest line
    if (AsReadBlocks.empty() || BlockSize - AsReadUsed < AsRead.size()) {
        AsReadBlocks.emplace_back(new char[BlockSize]);
        AsReadUsed = 0;
    }
    char* Kept = AsReadBlocks.back().get() + AsReadUsed;
    std::copy(AsRead.begin(), AsRead.end(), Kept);
    AsReadUsed += AsRead.size();
    Slot.AsRead = Kept;
    Slot.AsReadLength = static_cast<std::uint16_t>(AsRead.size());
}

bool TLibrary::Append(const TReadLine& Line, const TLineParser& Parse)
{
    TLibRecord& Slot = LibData(NextIndex);
    if (!Parse(Slot, Line.ShiftJis)) return false;
    Slot.Encoding = Line.Encoding;
    KeepAsRead(Slot, Line);
    // Reserved whole at once, the list is never copied as it grows; only
    // the pages that are filled are ever touched.
    if (LibList.empty()) LibList.reserve(LibCapacity);
    LibList.push_back(&Slot);
    ++NextIndex;
    return true;
}

std::optional<TCapacityStop> TLibrary::Load(const std::vector<std::string>& Paths, const TLineParser& Parse,
                                            TOpenRule Rule, std::optional<TEncoding> Encoding)
{
    // A quarter of a megabyte of listings holds a few thousand entries.
    std::uint64_t InputBytes = 0;
    for (const std::string& Path : Paths) InputBytes += RegularFileSize(Path);
    LargeInput = InputBytes >= 256 * 1024;

    TLineFileReader Reader;
    std::optional<TCapacityStop> Stop;
    for (const std::string& CurFileName : Paths) {
        std::size_t LineNumber = 0;
        TCutLines Cut;
        const TFileRead Read = Reader.Read(CurFileName, Rule, Encoding, LineBytesToParse, [&](const TReadLine& CurLine) {
            ++LineNumber;
            if (!Full()) {
                // The parser is given a byte more than is stored, so a longer line is one that was cut.
                if (Append(CurLine, Parse) &&
                    (CurLine.Longer || LibList.back()->Line.View().size() < CurLine.ShiftJis.size())) {
                    if (Cut.Count == 0) Cut.FirstLine = LineNumber;
                    ++Cut.Count;
                }
                return true;
            }
            // The table is full: only count the entries left out.
            TLibRecord Scratch;
            if (Parse(Scratch, CurLine.ShiftJis)) {
                if (!Stop) Stop = TCapacityStop{CurFileName, LineNumber};
                ++Stop->EntriesNotRead;
            }
            return true;
        });
        Sources.push_back({CurFileName, Read, Cut});
    }
    return Stop;
}

TLoadResult LoadLibrary(const std::vector<std::string>& Paths, const TLineParser& Parse, TOpenRule Rule,
                        std::optional<TEncoding> Encoding)
{
    TLoadResult Result{std::make_unique<TLibrary>(), std::nullopt};
    Result.Stop = Result.Library->Load(Paths, Parse, Rule, Encoding);
    return Result;
}

bool WasRead(const std::vector<TSourceFile>& Sources, const std::string& Path)
{
    return std::any_of(Sources.begin(), Sources.end(), [&](const TSourceFile& Source) { return SameFile(Source.Path, Path); });
}

TFileEncoding SavingEncoding(const std::vector<TSourceFile>& Sources)
{
    // An ASCII file reads alike in every encoding, so it takes the others'.
    std::vector<const TSourceFile*> Telling;
    for (const TSourceFile& Source : Sources)
        if (!Source.Read.Ascii) Telling.push_back(&Source);
    if (Telling.empty()) return {};
    for (const TSourceFile* Source : Telling)
        if (Source->Read.Encoding.Encoding != Telling.front()->Read.Encoding.Encoding) return {};
    return Telling.front()->Read.Encoding;
}

} // namespace quenteb
