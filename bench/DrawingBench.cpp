// The drawing layer at the size of one element drawing: a sheet of 200 primitives recorded
// into a picture, the picture played onto a 1000 x 700 image, and its Windows Metafile.
#include <cstring>
#include <memory>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "analysis/statics/ContinuousBeam.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/WmfWriter.h"
#include "render/drawing/kinds/BeamDrawing.h"

namespace {

// 200 primitives in rows of ten: lines, dimension lines, markup texts, rectangles,
// ellipses, arcs, polygons, dash-dot lines, turned texts and reaction arrows.
void Sheet(Canvas& C)
{
    TRect R;
    for (int i = 0; i < 20; ++i) {
        const int x = 20 + 48 * (i % 10), y = 30 + 340 * (i / 10);
        C.MoveTo(x, y);
        C.LineTo(x + 40, y + 10);
        RysujWymiarPoziomy(C, {x, y + 30}, {x + 40, y + 30}, "1,20", 'x', R);
        DrawFormattedText(C, x, y + 50, "M%Dy%N = 3,5", R);
        C.Rectangle(x, y + 70, x + 40, y + 100);
        C.Ellipse(x, y + 110, x + 40, y + 140);
        DrawArcRadius(C, {x, y + 160}, {x + 40, y + 160}, 30);
        C.Polygon({{x, y + 200}, {x + 40, y + 200}, {x + 20, y + 170}});
        DrawDashDotLine(C, {x, y + 210}, {x + 40, y + 210});
        DrawFormattedTextRotated(C, x + 10, y + 290, "R%DA%N", R);
        PaintReakcja(C, x + 25, y + 230, 12.5, 8.2, 20, 2, clBlue);
    }
}

Picture Recorded()
{
    Picture pic;
    pic.SetSize(26458, 18521); // 1000 x 700 pixels at 96 dpi
    PictureCanvas c(pic);
    Sheet(c);
    return pic;
}

void BM_RecordSheet(benchmark::State& State)
{
    for (auto _ : State) {
        Picture pic = Recorded();
        benchmark::DoNotOptimize(pic.Ops().data());
    }
}
BENCHMARK(BM_RecordSheet)->Unit(benchmark::kMicrosecond);

void BM_PlaySheetOnImage(benchmark::State& State)
{
    const Picture pic = Recorded();
    QImage image(1000, 700, QImage::Format_RGB32);
    for (auto _ : State) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QPainterCanvas canvas(painter);
        pic.PlayOnto(canvas, {0, 0, 1000, 700});
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    State.counters["ops"] = double(pic.Ops().size());
}
BENCHMARK(BM_PlaySheetOnImage)->Unit(benchmark::kMicrosecond);

void BM_WriteSheetWmf(benchmark::State& State)
{
    const Picture pic = Recorded();
    std::size_t bytes = 0;
    for (auto _ : State) {
        const std::string wmf = WritePictureWmf(pic, true);
        bytes = wmf.size();
        benchmark::DoNotOptimize(wmf.data());
    }
    State.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WriteSheetWmf)->Unit(benchmark::kMicrosecond);

// The beam of five spans with every diagram and its reactions: on the screen pane and as
// the metafile form of the printed note (10 x 4 cm).
struct BeamCase {
    TParametryObliczen P;
    std::unique_ptr<TEnvelope> E = std::make_unique<TEnvelope>();
    BeamCase()
    {
        std::memset(&P, 0, sizeof P);
        P.Kind = 5;
        P.BeamScheme = 4;
        P.EffectiveSpan = 3.6;
        P.Height = 22;
        P.Width = 10;
        P.SupportWidth = 12;
        StaticsEngine engine;
        TSchemeResult first;
        engine.ObliczStatyke(5, first, 3.6, 3.2, 1.1, 4.5, 1.4, 97600, 0.6, 0.25, *E);
    }
};

void BM_PaintBelkaPane(benchmark::State& State)
{
    const BeamCase b;
    for (auto _ : State) {
        Picture pic;
        pic.SetSize(26458, 10583); // 1000 x 400 pixels
        PictureCanvas c(pic);
        PaintBelka(c, {1000, 400}, b.P, *b.E, {true, true, true, true, true, true},
                   DefaultDrawColors());
        benchmark::DoNotOptimize(pic.Ops().data());
    }
}
BENCHMARK(BM_PaintBelkaPane)->Unit(benchmark::kMicrosecond);

void BM_PaintBelkaWMF(benchmark::State& State)
{
    const BeamCase b;
    for (auto _ : State) {
        Picture pic;
        PaintBelkaWMF(pic, b.P, *b.E, 10, 4, {true, false, false, false, false, true},
                      DefaultDrawColors());
        benchmark::DoNotOptimize(pic.Ops().data());
    }
}
BENCHMARK(BM_PaintBelkaWMF)->Unit(benchmark::kMicrosecond);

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
