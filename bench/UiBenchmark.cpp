// SortAndList of a full library in the offscreen window, through the Sort
// button, flipping the direction each time so every run really reorders.
#include "Dialogs.h"
#include "Library.h"
#include "Main.h"
#include "controls/TBitBtn.h"
#include "controls/TListBox.h"
#include "controls/TRadioGroup.h"

#include <QApplication>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class TFixedAnswers : public TDialogs {
public:
    std::vector<std::string> Files;
    std::vector<std::string> OpenFiles(QWidget*) override { return Files; }
    std::string SaveFile(QWidget*) override { return {}; }
    void ShowMessage(QWidget*, const QString&, const QString&, TMessageIcon) override {}
};

std::string FullListing()
{
    const std::string Path = (std::filesystem::temp_directory_path() / "quenteb-ui-bench.txt").string();
    std::ofstream Out(Path, std::ios::binary);
    for (int i = 1; i <= LibCapacity; ++i) {
        char Line[128];
        std::snprintf(Line, sizeof Line,
                      "%4d  ID%06d 91/04/12 %7d %4d B FILE%04d.LZH \x8D\x82\x91\xAC\xBF\xB0\xC4 title %d\r\n", i % 10000,
                      i, (i * 7919) % 10000000, (i * 31) % 10000, i % 10000, i);
        Out << Line;
    }
    return Path;
}

void BM_SortAndList(benchmark::State& State)
{
    TFixedAnswers Dialogs;
    Dialogs.Files = {FullListing()};
    TForm1 Form(Dialogs);
    Form.show();
    Form.findChild<TBitBtn*>("BitBtn1")->click();
    auto* Sort = Form.findChild<TBitBtn*>("BitBtn3");
    const auto Directions = Form.findChild<TRadioGroup*>("RadioGroup2")->findChildren<QRadioButton*>();
    int Direction = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Direction = 1 - Direction;
        Directions[Direction]->click();
        State.ResumeTiming();
        Sort->click();
    }
    State.counters["lines"] = Form.findChild<TListBox*>("ListBox1")->count();
}
BENCHMARK(BM_SortAndList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
