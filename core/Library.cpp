#include "Library.h"

namespace {

// 512 records are about 58 KB: few allocations, little unused memory.
constexpr std::int32_t BlockSize = 512;

} // namespace

TLibRecord& TLibrary::LibData(std::int32_t Index)
{
    const auto Block = static_cast<std::size_t>(Index / BlockSize);
    // Records are filled by the parser, so the block is not cleared first.
    while (Blocks.size() <= Block) Blocks.push_back(std::make_unique_for_overwrite<TLibRecord[]>(BlockSize));
    return Blocks[Block][static_cast<std::size_t>(Index % BlockSize)];
}

bool TLibrary::Append(std::string_view Text, const TLineParser& Parse)
{
    TLibRecord& Slot = LibData(NextIndex);
    if (!Parse(Slot, Text)) return false;
    LibList.push_back(&Slot);
    ++NextIndex;
    return true;
}

std::optional<TCapacityStop> TLibrary::Load(const std::vector<std::string>& Paths, const TLineParser& Parse,
                                            TOpenRule Rule)
{
    TLineFileReader Reader;
    std::optional<TCapacityStop> Stop;
    for (const std::string& CurFileName : Paths) {
        std::size_t LineNumber = 0;
        Reader.Read(CurFileName, Rule, LineBytesToParse, [&](std::string_view CurLine) {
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
        if (Stop) break;
    }
    return Stop;
}

TLoadResult LoadLibrary(const std::vector<std::string>& Paths, const TLineParser& Parse, TOpenRule Rule)
{
    TLoadResult Result{std::make_unique<TLibrary>(), std::nullopt};
    Result.Stop = Result.Library->Load(Paths, Parse, Rule);
    return Result;
}
