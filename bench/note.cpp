// The calculation note of a project of 100 elements (the fixture's elements of every kind
// in turn): every element computed again and composed into pages at 600 dpi, and the same
// note as the word processor's RTF. Aim: the pages under 2 s.

#include <memory>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "render/pages/NoteOutput.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/TextMetrics.h"

#include "engine/FixtureElements.h"

namespace {

struct Project {
    TTarnList elements;
    Timber03150Service timber;
    Steel03200Service steel;
    std::unique_ptr<StaticsEngine> statics = std::make_unique<StaticsEngine>();
    MemorySettingsStore store;
    TNoteInput in;

    Project()
    {
        steel.Initialize();
        const TTarnList kinds = fixture::Elements();
        for (int i = 0; i < 100; ++i)
            elements.push_back(kinds[static_cast<std::size_t>(i) % kinds.size()]);
        DefaultPrintParams(store, in.PrintParams);
        in.ElementCount = 100;
        in.CalcElementCopy = [this](int I, TNoteElementOutput& Out) {
            ComputeNoteElement(elements[static_cast<std::size_t>(I)], {*statics, timber, steel},
                               Out);
        };
    }
};

void BM_NotePages100(benchmark::State& State)
{
    Project p;
    const TPrinterMetrics m = A4Metrics(600);
    for (auto _ : State) {
        TPrintPages pages = WydrukWMF(p.in, m, p.store);
        benchmark::DoNotOptimize(pages.data());
    }
}
BENCHMARK(BM_NotePages100)->Unit(benchmark::kMillisecond);

void NoteRtf(benchmark::State& State, const TNoteInput& In)
{
    std::size_t bytes = 0;
    for (auto _ : State) {
        std::string rtf = WriteNoteRtf(In, TCommonWordParams{}, DefaultDrawColors());
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    State.counters["MB"] = double(bytes) / 1e6;
}

// With no drawing option set: the section properties and the beam's diagrams left out.
void BM_NoteRtf100(benchmark::State& State)
{
    Project p;
    NoteRtf(State, p.in);
}
BENCHMARK(BM_NoteRtf100)->Unit(benchmark::kMillisecond);

// With the options a new main window starts with: the section properties and the
// beam's moment diagram drawn. Aim: under 20 ms.
void BM_NoteRtf100WindowOptions(benchmark::State& State)
{
    Project p;
    p.in.DrawingFlags.ShowProps = true;
    p.in.DrawingFlags.SBMo = true;
    NoteRtf(State, p.in);
}
BENCHMARK(BM_NoteRtf100WindowOptions)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
