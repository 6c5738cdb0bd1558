#include "render/drawing/kinds/BeamSchemePicture.h"

#include <cstdlib>
#include <string>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/kinds/BeamDrawing.h"

namespace {

// A beam of unit spans, 14 cm deep on 8 cm blocks: the proportions of a common floor beam.
constexpr double kSpan = 1.0, kDepth = 14, kBlock = 8;
constexpr int kMostSpansIndex = 4;
// Below this the digits stop being legible at screen resolution.
constexpr int kSmallestFont = 7;

// The font height (as TFont::Height) of the list's pictures on C at Size: the canvas's own
// or smaller, until the five spans' values fit between their ticks.
int FontHeight(const Canvas& C, TSize Size)
{
    const std::string label = FormatFloat("0.00", kSpan);
    for (int h = std::abs(C.Font().Height);; --h) {
        MetricsCanvas m(C.PixelsPerInch());
        m.Font() = C.Font();
        m.Font().Height = -h;
        double scale = 0;
        int x0 = 0, depth = 0;
        if (!PaintBelkaSchemat(m, Size, kMostSpansIndex, kSpan, kDepth, kBlock, scale, x0, depth,
                               DefaultDrawColors()))
            return -h;
        // The value stands centred between the span's end ticks, which reach U(4) either
        // side of the support's axis; a pixel more each side keeps it off them.
        const double room = scale * 100 * kSpan - 2 * (U(m, 4) + 1);
        if (m.TextWidth(label) <= room || h <= kSmallestFont) return -h;
    }
}

} // namespace

void PaintBeamSchemePicture(Canvas& C, TSize Size, int SchemeIndex, const TCommonColors& Colors)
{
    const TFont saved = C.Font();
    C.Font().Height = FontHeight(C, Size);
    double scale = 0;
    int x0 = 0, depth = 0;
    PaintBelkaSchemat(C, Size, SchemeIndex, kSpan, kDepth, kBlock, scale, x0, depth, Colors);
    C.Font() = saved;
}
