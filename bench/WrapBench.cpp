// Word-wrapping a grid cell's text: a long word without a blank, broken into lines of a
// cell's width (the row height of the material windows' grids), and a long sentence. The
// time per character stays flat as the text grows.
#include <string>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "render/drawing/Canvas.h"
#include "render/drawing/FormattedText.h"

namespace {

constexpr int kCellWidth = 330; // about the first column of the load-table windows

void Measure(benchmark::State& State, const std::string& Text)
{
    MetricsCanvas c;
    c.Font().Name = "Arial";
    c.Font().SetSize(8);
    for (auto _ : State) benchmark::DoNotOptimize(WrappedTextHeight2(c, 0, kCellWidth, Text));
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_WrapLongWord(benchmark::State& State)
{
    Measure(State, std::string(static_cast<std::size_t>(State.range(0)), 'w'));
}
BENCHMARK(BM_WrapLongWord)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_WrapLongSentence(benchmark::State& State)
{
    std::string text;
    while (text.size() < static_cast<std::size_t>(State.range(0))) text += "Dachówka ceramiczna ";
    text.resize(static_cast<std::size_t>(State.range(0)));
    Measure(State, text);
}
BENCHMARK(BM_WrapLongSentence)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
