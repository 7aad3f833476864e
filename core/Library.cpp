#include "Library.h"

#include <mutex>
#include <new>
#include <sys/mman.h>

namespace {

// 512 records are about 58 KB: few allocations, little unused memory.
constexpr std::int32_t BlockSize = 512;
constexpr std::size_t BlockBytes = BlockSize * sizeof(TLibRecord);

// Blocks of libraries that are gone, kept for the next load: a window that
// reads again, or a benchmark, then touches no fresh memory at all.
std::vector<TLibRecord*>& SpareBlocks()
{
    static std::vector<TLibRecord*> Spare;
    return Spare;
}
std::mutex SpareBlocksLock;

// Fresh memory costs a page fault a page, about 10 µs on a virtual machine:
// the main cost of a short run. Asking for a block's pages in one call
// costs half of that. Records are filled by the parser, so nothing is
// cleared here.
TLibRecord* NewBlock()
{
    {
        const std::lock_guard Guard(SpareBlocksLock);
        if (!SpareBlocks().empty()) {
            TLibRecord* Block = SpareBlocks().back();
            SpareBlocks().pop_back();
            return Block;
        }
    }
    void* Memory = ::mmap(nullptr, BlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (Memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<TLibRecord*>(Memory);
}

} // namespace

void TLibrary::TBlockRelease::operator()(TLibRecord* Block) const
{
    const std::lock_guard Guard(SpareBlocksLock);
    try {
        SpareBlocks().push_back(Block);
    } catch (const std::bad_alloc&) {
        ::munmap(Block, BlockBytes);
    }
}

TLibRecord& TLibrary::LibData(std::int32_t Index)
{
    const auto Block = static_cast<std::size_t>(Index / BlockSize);
    while (Blocks.size() <= Block) Blocks.emplace_back(NewBlock());
    return Blocks[Block].get()[Index % BlockSize];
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
