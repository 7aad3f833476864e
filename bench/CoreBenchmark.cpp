// Load, sort and list a full library of 10,000 entries (about 1 MB).
#include "Library.h"
#include "Listing.h"
#include "Search.h"
#include "Sorting.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

using namespace quenteb;

namespace {

std::string GeneratedListing()
{
    static const std::string Path = [] {
        const std::string File = (std::filesystem::temp_directory_path() / "quenteb-bench-listing.txt").string();
        std::mt19937 Random(42);
        std::ofstream Out(File, std::ios::binary);
        Out << "  No  ID       Date        Byte  Ref T FileName     SoftName\r\n";
        for (int i = 1; i <= LibCapacity; ++i) {
            char Line[160];
            std::snprintf(Line, sizeof Line, "%4d  %c%c%c%05u 91/%02u/%02u %7u %4u B %c%07u.LZH \x8D\x82\x91\xAC\xBF\xB0\xC4 %08u sample title\r\n",
                          i % 10000, 'A' + static_cast<int>(Random() % 26), 'A' + static_cast<int>(Random() % 26),
                          'A' + static_cast<int>(Random() % 26), static_cast<unsigned>(Random() % 100000), static_cast<unsigned>(Random() % 12 + 1),
                          static_cast<unsigned>(Random() % 28 + 1), static_cast<unsigned>(Random() % 10000000),
                          static_cast<unsigned>(Random() % 10000), 'A' + static_cast<int>(Random() % 26),
                          static_cast<unsigned>(Random() % 10000000), static_cast<unsigned>(i));
            Out << Line;
        }
        return File;
    }();
    return Path;
}

void BM_LoadAndParse(benchmark::State& State)
{
    const std::string Path = GeneratedListing();
    for (auto _ : State) {
        TLoadResult Loaded = LoadLibrary({Path});
        benchmark::DoNotOptimize(Loaded.Library->NextIndex);
    }
}
BENCHMARK(BM_LoadAndParse)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& State)
{
    const TLoadResult Loaded = LoadLibrary({GeneratedListing()});
    const auto Key = static_cast<TSortKey>(State.range(0));
    for (auto _ : State) {
        TLibList List = Loaded.Library->LibList;  // every run sorts the reading order
        Sort(List, Key, TSortOrder::Descending);
        benchmark::DoNotOptimize(List.data());
    }
}
BENCHMARK(BM_Sort)->DenseRange(0, 6)->ArgName("key")->Unit(benchmark::kMillisecond);

// The figures of a whole library, as every listing sums them.
void BM_Totals(benchmark::State& State)
{
    const TLoadResult Loaded = LoadLibrary({GeneratedListing()});
    for (auto _ : State) {
        const TTotals Totals = TotalsOf(Loaded.Library->LibList);
        benchmark::DoNotOptimize(Totals.TotalByte);
    }
}
BENCHMARK(BM_Totals)->Unit(benchmark::kMillisecond);

// Folding every entry when a library is read.
void BM_BuildSearchIndex(benchmark::State& State)
{
    const TLoadResult Loaded = LoadLibrary({GeneratedListing()});
    for (auto _ : State) {
        const TSearchIndex Index(Loaded.Library->LibList);
        benchmark::DoNotOptimize(&Index);
    }
}
BENCHMARK(BM_BuildSearchIndex)->Unit(benchmark::kMillisecond);

// Narrowing the whole library after a keystroke: a word every entry holds,
// two words a few hold, and a word none holds.
void BM_Find(benchmark::State& State)
{
    static const char* const Queries[] = {"title", "\xEF\xBD\xBF\xEF\xBD\xB0\xEF\xBE\x84 0000123", "nowhere"};  // ｿｰﾄ
    const TLoadResult Loaded = LoadLibrary({GeneratedListing()});
    const TSearchIndex Index(Loaded.Library->LibList);
    const char* const Query = Queries[State.range(0)];
    for (auto _ : State) {
        const TLibList Found = Index.Find(Loaded.Library->LibList, Query);
        benchmark::DoNotOptimize(Found.data());
    }
}
BENCHMARK(BM_Find)->DenseRange(0, 2)->ArgName("query")->Unit(benchmark::kMillisecond);

// A paste of that many words, each of which every entry holds: the most a
// query of its length can make the search compare.
std::string PastedWords(std::int64_t Count)
{
    static const char* const Words[] = {"s", "a", "m", "p", "l", "e", "t", "i"};
    std::string Text;
    for (std::int64_t i = 0; i < Count; ++i) {
        if (i > 0) Text += ' ';
        Text += Words[i % std::size(Words)];
    }
    return Text;
}

void BM_FindPasted(benchmark::State& State)
{
    const TLoadResult Loaded = LoadLibrary({GeneratedListing()});
    const TSearchIndex Index(Loaded.Library->LibList);
    const std::string Query = PastedWords(State.range(0));
    for (auto _ : State) {
        const TLibList Found = Index.Find(Loaded.Library->LibList, Query);
        benchmark::DoNotOptimize(Found.data());
    }
}
BENCHMARK(BM_FindPasted)->Arg(16000)->Arg(65000)->ArgName("words")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
