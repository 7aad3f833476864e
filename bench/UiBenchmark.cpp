// The window's work on a full library (10,000 entries), offscreen: sorting
// and listing through the Sort button, and narrowing the list as a search
// is typed.
#include "Dialogs.h"
#include "Library.h"
#include "Main.h"
#include "controls/TBitBtn.h"
#include "controls/TListBox.h"
#include "controls/TRadioGroup.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace quenteb;

namespace {

class TFixedAnswers : public TDialogs {
public:
    std::vector<std::string> Files;
    std::vector<std::string> OpenFiles(QWidget*) override { return Files; }
    TSaveChoice SaveFile(QWidget*, const QString&) override { return {}; }
    std::string ChooseFolder(QWidget*) override { return {}; }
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

// The window with the full library read.
class TFullWindow {
public:
    TFullWindow() : Form(Dialogs)
    {
        Dialogs.Files = {FullListing()};
        Form.show();
        Form.findChild<TBitBtn*>("BitBtn1")->click();
    }

    TFixedAnswers Dialogs;
    TForm1 Form;
};

// Flipping the direction each time, so every run really reorders.
void BM_SortAndList(benchmark::State& State)
{
    TFullWindow Window;
    TForm1& Form = Window.Form;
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

// One keystroke each: a search typed a character at a time, from matching
// every entry down to one, then typed again from the start.
void BM_NarrowPerKeystroke(benchmark::State& State)
{
    TFullWindow Window;
    auto* Find = Window.Form.findChild<QLineEdit*>("Edit1");
    const QString Query = QStringLiteral("title 4321");
    qsizetype Typed = 0;
    std::vector<double> Keystrokes;
    for (auto _ : State) {
        Typed = Typed % Query.size() + 1;
        const auto Start = std::chrono::steady_clock::now();
        Find->setText(Query.left(Typed));
        Keystrokes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
    }
    std::sort(Keystrokes.begin(), Keystrokes.end());
    State.counters["median_ms"] = Keystrokes[Keystrokes.size() / 2];
    State.counters["slowest_ms"] = Keystrokes.back();
}
BENCHMARK(BM_NarrowPerKeystroke)->Unit(benchmark::kMillisecond)->Iterations(200);

// One keystroke each after a paste of that many words, each of which every
// entry holds: a word typed at the start, then taken away. (The field keeps
// QLineEdit's 32,767 characters of a paste.)
void BM_KeystrokeAfterPaste(benchmark::State& State)
{
    TFullWindow Window;
    auto* Find = Window.Form.findChild<QLineEdit*>("Edit1");
    const QStringList Words = {QStringLiteral("title"), QStringLiteral("file"), QStringLiteral("lzh"), QStringLiteral("id")};
    QStringList Pasted;
    for (qsizetype i = 0; i < State.range(0); ++i) Pasted += Words[i % Words.size()];
    const QString Paste = Pasted.join(u' ');
    Find->setText(Paste);
    std::vector<double> Keystrokes;
    for (auto _ : State) {
        const QString Text = Keystrokes.size() % 2 == 0 ? QStringLiteral("e ") + Paste : Paste;
        const auto Start = std::chrono::steady_clock::now();
        Find->setText(Text);
        Keystrokes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
    }
    std::sort(Keystrokes.begin(), Keystrokes.end());
    State.counters["median_ms"] = Keystrokes[Keystrokes.size() / 2];
    State.counters["slowest_ms"] = Keystrokes.back();
}
BENCHMARK(BM_KeystrokeAfterPaste)->Arg(16000)->Arg(65000)->ArgName("words")->Unit(benchmark::kMillisecond)->Iterations(9);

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
