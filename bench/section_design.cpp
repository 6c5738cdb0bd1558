// One recalculation of a section-design element as the main window makes it: the
// calculation, the report lines and the results RTF, the results pane's document, and
// the drawing recorded for the pane and played onto it; then the drawing alone.

#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "report/ReportRtf.h"
#include "render/reader/RtfDocument.h"

#include "project/CalcElement.h"

#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/ElementDrawings.h"

#include "BuiltUpSection.h"

namespace {

std::unique_ptr<TElementRec> BuiltUpElement()
{
    auto e = std::make_unique<TElementRec>();
    // Overwrites the whole record with zero bytes, including any default member values, so it has
    // to come before the first field is set.
    std::memset(e.get(), 0, sizeof(TElementRec));
    TParametryObliczen& p = e->Params;
    p.Kind = 0;
    SetBuiltUpSection(p);
    return e;
}

void BM_SectionDesignRecalculation(benchmark::State& state)
{
    const auto e = BuiltUpElement();
    StaticsEngine statics;
    const Timber03150Service timber;
    const Steel03200Service steel;
    // Results, envelope, document and image are reused by every iteration, so their construction
    // stays outside the measured time.
    TWynikiObliczen r;
    TEnvelope env;
    QTextDocument doc;
    QImage pane(420, 300, QImage::Format_RGB32);
    TDrawingOptions opt;
    opt.ShowProps = true;
    for (auto _ : state) {
        // A new trace for each pass: it starts empty, and making and destroying it counts in the
        // time.
        CalcTrace trace;
        // Must come first: the report, the exceeded test and the drawing below all read the r
        // filled here.
        CalcElement(trace, *e, r, env, {statics, timber, steel});
        ReadReportRtf(WynikiRtf(true, *e, r, "Arial", 20), doc);
        benchmark::DoNotOptimize(ReportHasExceeded(*e, r));
        // Painter and canvas end with the iteration, canvas first, so the next pass can open a new
        // painter on the same image.
        QPainter painter(&pane);
        QPainterCanvas c(painter);
        PaintDrawingPane(c, {420, 300}, true, *e, r, env, opt);
        benchmark::DoNotOptimize(pane.bits());
    }
}
BENCHMARK(BM_SectionDesignRecalculation)->Unit(benchmark::kMillisecond);

// The drawing recorded into a picture, then played onto the pane.
void BM_SectionDesignDrawing(benchmark::State& state)
{
    const auto e = BuiltUpElement();
    StaticsEngine statics;
    const Timber03150Service timber;
    const Steel03200Service steel;
    TWynikiObliczen r;
    TEnvelope env;
    CalcTrace trace;
    // Calculated once before the loop, so only recording and playing are timed.
    CalcElement(trace, *e, r, env, {statics, timber, steel});
    QImage pane(420, 300, QImage::Format_RGB32);
    TDrawingOptions opt;
    opt.ShowProps = true;
    for (auto _ : state) {
        Picture pic;
        // The pane's 420 by 300 scaled by 2540/96: 11112.5 by 7937.5 before MulDiv makes them
        // whole.
        pic.SetSize(MulDiv(420, 2540, 96), MulDiv(300, 2540, 96));
        {
            // The inner block destroys the recording canvas before the picture is played.
            PictureCanvas rec(pic);
            PaintDrawingPane(rec, {420, 300}, true, *e, r, env, opt);
        }
        QPainter painter(&pane);
        QPainterCanvas c(painter);
        pic.PlayOnto(c, {0, 0, 420, 300});
        benchmark::DoNotOptimize(pane.bits());
    }
}
BENCHMARK(BM_SectionDesignDrawing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is constructed, so the default is set
    // before that; a non-empty value from the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Takes the flags it recognises out of argv; whatever is left makes the next line end the run
    // with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
