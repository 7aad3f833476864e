#include "BlockWriter.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

constexpr std::size_t Pieces = TBlockWriter::MaxPieces;
constexpr std::size_t Buffer = TBlockWriter::BufferSize;

enum class TKind { Copy, Refer };

struct TStep {
    TKind Kind;
    std::size_t Size;
};

struct TWriterCase {
    const char* Name;
    std::vector<TStep> Script;
};

void PrintTo(const TWriterCase& Case, std::ostream* Out) { *Out << Case.Name; }

// N times the pieces given, in turn.
std::vector<TStep> Repeat(std::size_t N, std::vector<TStep> Cycle)
{
    std::vector<TStep> Script;
    for (std::size_t i = 0; i < N; ++i) Script.insert(Script.end(), Cycle.begin(), Cycle.end());
    return Script;
}

// Copies and references of every size from nothing to past the buffer.
std::vector<TStep> Shuffled(std::size_t N, unsigned Seed)
{
    std::mt19937 Random(Seed);
    std::vector<TStep> Script;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t Size = Random() % 8 == 0 ? Random() % (Buffer + 100) : Random() % 120;
        Script.push_back({Random() % 2 ? TKind::Copy : TKind::Refer, Size});
    }
    return Script;
}

// Bytes no other piece of the run has at the same place, so a piece written
// twice, lost or overwritten shows.
std::string Numbered(std::size_t Serial, std::size_t Size)
{
    std::string Bytes(Size, '\0');
    for (std::size_t i = 0; i < Size; ++i) Bytes[i] = static_cast<char>('!' + (Serial * 31 + i) % 90);
    return Bytes;
}

// Plays a script into a file and returns what the file holds and what it
// should. Copied bytes are overwritten right after the call, as a caller's
// reused line buffer is; referred bytes stay until the end.
std::pair<std::string, std::string> Play(const std::vector<TStep>& Script)
{
    const TTempDir Dir;
    const std::string Path = Dir.Path("out");
    TFileHandle File = CreateForWriting(Path);
    std::string Expected;
    std::deque<std::string> Referred;
    std::string Scratch;
    {
        TBlockWriter Writer(File, Path);
        for (std::size_t i = 0; i < Script.size(); ++i) {
            const std::string Bytes = Numbered(i, Script[i].Size);
            Expected += Bytes;
            if (Script[i].Kind == TKind::Refer) {
                Writer.Refer(Referred.emplace_back(Bytes));
            } else {
                Scratch = Bytes;
                Writer.Copy(Scratch);
                Scratch.assign(Scratch.size(), '#');
            }
        }
        Writer.Flush();
    }
    File.Close(Path);
    return {TTempDir::ReadFile(Path), Expected};
}

class BlockWriter : public testing::TestWithParam<TWriterCase> {};

TEST_P(BlockWriter, WritesEveryPieceOnceInOrderAcrossItsLimits)
{
    const auto [Written, Expected] = Play(GetParam().Script);
    ASSERT_EQ(Written.size(), Expected.size());
    EXPECT_TRUE(Written == Expected) << "first difference at byte "
                                     << std::mismatch(Written.begin(), Written.end(), Expected.begin()).first - Written.begin();
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BlockWriter,
    testing::Values(
        // A converted line and its line end, as a UTF-8 or EUC-JP save writes them.
        TWriterCase{"LinesCopiedEndsReferred", Repeat(3 * Pieces, {{TKind::Copy, 97}, {TKind::Refer, 2}})},
        TWriterCase{"LinesReferredEndsCopied", Repeat(3 * Pieces, {{TKind::Refer, 97}, {TKind::Copy, 2}})},
        TWriterCase{"OnlyCopies", Repeat(Buffer / 50, {{TKind::Copy, 101}})},
        TWriterCase{"OnlyReferences", Repeat(2 * Pieces + 1, {{TKind::Refer, 3}})},
        TWriterCase{"CopyFillsTheBufferExactly", Repeat(5, {{TKind::Copy, Buffer}, {TKind::Refer, 1}})},
        TWriterCase{"CopyLargerThanTheBuffer",
                    Repeat(3, {{TKind::Copy, 10}, {TKind::Copy, Buffer + 1}, {TKind::Refer, 5}, {TKind::Copy, 7}})},
        TWriterCase{"CopyOneShortOfFull", {{TKind::Copy, Buffer - 1}, {TKind::Copy, 1}, {TKind::Copy, 1}, {TKind::Refer, 4}}},
        TWriterCase{"PiecesFullThenCopy", [] {
                        auto Script = Repeat(Pieces - 1, {{TKind::Refer, 1}});
                        Script.insert(Script.end(), {{TKind::Copy, 4}, {TKind::Copy, 4}, {TKind::Copy, 8}, {TKind::Refer, 2}});
                        return Script;
                    }()},
        TWriterCase{"EmptyPieces", Repeat(2 * Pieces, {{TKind::Copy, 0}, {TKind::Refer, 0}, {TKind::Copy, 1}})},
        TWriterCase{"Shuffled1", Shuffled(6000, 1)},
        TWriterCase{"Shuffled2", Shuffled(6000, 2)},
        TWriterCase{"Shuffled3", Shuffled(6000, 3)}),
    [](const testing::TestParamInfo<TWriterCase>& Info) { return std::string(Info.param.Name); });

} // namespace
