// The report of a section-design element (built-up I section, bending with compression
// and stability): its results and data lines, the results RTF, and the results pane's
// reader, apart and as the pane makes them after each recalculation.

#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include "analysis/section/Przekroj.h"

#include "report/DaneLines.h"
#include "report/ReportRtf.h"
#include "report/WynikiLines.h"
#include "render/reader/RtfDocument.h"

#include "BuiltUpSection.h"

namespace {

struct Element {
    std::unique_ptr<TElementRec> e = std::make_unique<TElementRec>();
    TWynikiObliczen r;

    Element()
    {
        std::memset(e.get(), 0, sizeof(TElementRec));
        TParametryObliczen& p = e->Params;
        SetBuiltUpSection(p);
        const Timber03150Service timber;
        CalcTrace trace;
        r.Status = ObliczPrzekroj(&trace, p, e->Extra, r, timber);
    }
};

const Element& Worked()
{
    static const Element element;
    return element;
}

void BM_ReportLines(benchmark::State& state)
{
    const Element& x = Worked();
    auto b = std::make_unique<TReportBlock>();
    for (auto _ : state) {
        BuildWynikiLines(1, 2, 3, *x.e, x.r, *b);
        BuildDaneLines(1, 2, 3, *x.e, x.r.TimberClass, x.r.TimberClass2, *b);
        benchmark::DoNotOptimize(b->Count);
    }
}
BENCHMARK(BM_ReportLines);

void BM_WynikiRtf(benchmark::State& state)
{
    const Element& x = Worked();
    for (auto _ : state) benchmark::DoNotOptimize(WynikiRtf(true, *x.e, x.r, "Arial", 20));
}
BENCHMARK(BM_WynikiRtf);

void BM_ReadReportRtf(benchmark::State& state)
{
    const Element& x = Worked();
    const std::string rtf = WynikiRtf(true, *x.e, x.r, "Arial", 20);
    QTextDocument doc;
    for (auto _ : state) {
        ReadReportRtf(rtf, doc);
        benchmark::DoNotOptimize(doc.blockCount());
    }
}
BENCHMARK(BM_ReadReportRtf);

// What the main window does with the report after a recalculation: the pane's document
// and the exceeded test of the status icon.
void BM_ResultsPane(benchmark::State& state)
{
    const Element& x = Worked();
    QTextDocument doc;
    for (auto _ : state) {
        ReadReportRtf(WynikiRtf(true, *x.e, x.r, "Arial", 20), doc);
        benchmark::DoNotOptimize(ReportHasExceeded(*x.e, x.r));
    }
}
BENCHMARK(BM_ResultsPane);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
