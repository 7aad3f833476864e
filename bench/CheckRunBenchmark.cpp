// How a window sees a long collection check: how often its progress text
// changes when read twenty times a second, and how long Cancel takes to
// stop the walk. The tree: 100,000 empty files in 1,000 folders, made once
// under the system's temporary folder.
#include "CheckRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace quenteb;

namespace {

const std::filesystem::path& Tree()
{
    static const std::filesystem::path Root = [] {
        const std::filesystem::path Made = std::filesystem::temp_directory_path() / "quenteb-check-bench";
        if (!std::filesystem::exists(Made / "done")) {
            for (int Folder = 0; Folder < 1000; ++Folder) {
                const std::filesystem::path Path = Made / ("d" + std::to_string(Folder / 100)) / ("f" + std::to_string(Folder));
                std::filesystem::create_directories(Path);
                for (int File = 0; File < 100; ++File) std::ofstream(Path / ("F" + std::to_string(File) + ".LZH"));
            }
            std::ofstream(Made / "done");
        }
        return Made;
    }();
    return Root;
}

using TClock = std::chrono::steady_clock;

// Reads the progress every 50 ms, as the windows do, until the walk ends.
void BM_ProgressWhileWalking(benchmark::State& State)
{
    const std::string Root = Tree().string();
    for (auto _ : State) {
        TCheckRun Run({}, {Root}, ",");
        int Reads = 0, Changes = 0;
        std::string Shown;
        const auto Start = TClock::now();
        while (!Run.Done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++Reads;
            if (std::string Now = Run.Text(); Now != Shown) {
                Shown = std::move(Now);
                ++Changes;
            }
        }
        const double Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
        State.counters["changes_per_s"] = Changes / Seconds;
        State.counters["reads"] = Reads;
        benchmark::DoNotOptimize(Run.Result());
    }
}
BENCHMARK(BM_ProgressWhileWalking)->Unit(benchmark::kMillisecond)->Iterations(5);

// Cancel pressed 100 ms into the walk: the time until it has stopped.
void BM_CancelStops(benchmark::State& State)
{
    const std::string Root = Tree().string();
    std::vector<double> Stops;
    for (auto _ : State) {
        TCheckRun Run({}, {Root}, ",");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto Pressed = TClock::now();
        Run.Cancel();
        while (!Run.Done()) std::this_thread::yield();
        Stops.push_back(std::chrono::duration<double, std::milli>(TClock::now() - Pressed).count());
        benchmark::DoNotOptimize(Run.Result());
    }
    std::sort(Stops.begin(), Stops.end());
    State.counters["median_ms"] = Stops[Stops.size() / 2];
    State.counters["slowest_ms"] = Stops.back();
}
BENCHMARK(BM_CancelStops)->Unit(benchmark::kMillisecond)->Iterations(21);

} // namespace

BENCHMARK_MAIN();
