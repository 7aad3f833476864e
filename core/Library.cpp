#include "Library.h"

#include "LineReader.h"

TLibrary::TLibrary() : LibData(LibCapacity + 1) {}

std::optional<TCapacityStop> TLibrary::Load(const std::vector<std::string>& Paths, const TLineParser& Parse)
{
    for (const std::string& CurFileName : Paths) {
        const std::string Text = ReadWholeFile(CurFileName);
        std::optional<TCapacityStop> Stop;
        std::size_t LineNumber = 0;
        SplitLines(Text, [&](std::string_view CurLine) {
            ++LineNumber;
            if (NextIndex > LibCapacity) {
                // The table is full: only learn whether this line would be an entry.
                TLibRecord Scratch;
                if (Parse(Scratch, CurLine)) Stop = TCapacityStop{CurFileName, LineNumber};
                return !Stop;
            }
            TLibRecord& Slot = LibData[static_cast<std::size_t>(NextIndex)];
            if (Parse(Slot, CurLine)) {
                LibList.push_back(&Slot);
                ++NextIndex;
            }
            return true;
        });
        if (Stop) return Stop;
    }
    return std::nullopt;
}

TLoadResult LoadLibrary(const std::vector<std::string>& Paths, const TLineParser& Parse)
{
    TLoadResult Result{std::make_unique<TLibrary>(), std::nullopt};
    Result.Stop = Result.Library->Load(Paths, Parse);
    return Result;
}
