#include "Library.h"

#include "Files.h"
#include "RecordBlocks.h"

void TLibrary::TBlockRelease::operator()(TLibRecord* Block) const { GiveBackRecordBlock(Block); }

TLibRecord& TLibrary::LibData(std::int32_t Index)
{
    const auto Block = static_cast<std::size_t>(Index / RecordBlockSize);
    while (Blocks.size() <= Block) Blocks.emplace_back(TakeRecordBlock(LargeInput));
    return Blocks[Block].get()[Index % RecordBlockSize];
}

bool TLibrary::Append(std::string_view Text, const TLineParser& Parse)
{
    TLibRecord& Slot = LibData(NextIndex);
    if (!Parse(Slot, Text)) return false;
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
        const TFileRead Read = Reader.Read(CurFileName, Rule, Encoding, LineBytesToParse, [&](std::string_view CurLine) {
            ++LineNumber;
            if (!Full()) {
                Append(CurLine, Parse);
                return true;
            }
            // The table is full: only learn whether this line would be an entry.
            TLibRecord Scratch;
            if (Parse(Scratch, CurLine)) Stop = TCapacityStop{CurFileName, LineNumber};
            return !Stop;
        });
        Sources.push_back({CurFileName, Read});
        if (Stop) break;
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

TFileEncoding SavingEncoding(const std::vector<TSourceFile>& Sources)
{
    if (Sources.empty()) return {};
    for (const TSourceFile& Source : Sources)
        if (Source.Read.Encoding.Encoding != Sources.front().Read.Encoding.Encoding) return {};
    return Sources.front().Read.Encoding;
}
