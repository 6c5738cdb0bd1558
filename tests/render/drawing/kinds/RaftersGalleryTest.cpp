// The gallery of the rafter, batten and hip-rafter section drawings with results of the
// engine's own calculations, played onto images in build/gallery/rafters/ for people to
// look at. The checks only make sure each image was written and is not blank.
#include <functional>
#include <memory>

#include <QDir>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/beam/Fixtures.h"
#include "analysis/rafter/RafterFixture.h"

#include "project/CalcElement.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/RamaDrawing.h"
#include "render/drawing/kinds/KrokiewDrawing.h"
#include "render/drawing/kinds/LataDrawing.h"
#include "render/drawing/kinds/PrzekrojKoszowejDrawing.h"

#include "render/GallerySupport.h"

namespace {

// Test cases become element records, Calculated runs them through CalcElement, and the painters
// draw the records with the results. Rafter joins these steps for the rafter drawings, while the
// batten test does the same inline. The load scheme, the level batten and the hip sections need no
// results and skip the calculation. Pane and Save both write under this area name, so image names
// must differ across all the tests here.
const char* const kArea = "rafters";

void Save(const QImage& Img, const char* Name) { SaveGalleryImage(kArea, Name, Img, 500); }

void Pane(const char* Name, int W, int H, const std::function<void(Canvas&, TSize)>& Draw)
{
    GalleryPane(kArea, Name, W, H, Draw);
}

// Builds its own trace, statics engine and steel service for each call and returns a copy of the
// results; the envelope is dropped on return.
TWynikiObliczen Calculated(const TElementRec& E)
{
    CalcTrace trace;
    auto R = std::make_unique<TWynikiObliczen>();
    auto Env = std::make_unique<TEnvelope>();
    auto statics = std::make_unique<StaticsEngine>();
    Steel03200Service steel;
    CalcElement(trace, E, *R, *Env, TCalcServices{*statics, BuiltInTimber(), steel});
    return *R;
}

void Rafter(const char* Name, const TRafterCase& Case, bool Reactions)
{
    const TElementRec E = RafterElement(Case);
    const TWynikiObliczen R = Calculated(E);
    // A failed calculation is reported under the image name but does not stop the drawing, so the
    // picture can still be looked at.
    EXPECT_EQ(R.Status, 0) << Name;
    Pane(Name, 620, 420, [&](Canvas& C, TSize S) {
        // PaintKrokiew needs somewhere to put the drawn extent; nothing here reads it.
        TRafterExtent drawn;
        PaintKrokiew(C, S, E.Params, E.Extra, R, DefaultDrawColors(), {.ShowReactions = Reactions},
                     drawn);
    });
}

} // namespace

TEST(RaftersGallery, RafterDrawings)
{
    TRafterCase full;
    full.Lw = 0.8;
    full.Ld = 3.6;
    full.Lg = 2.0;
    Rafter("krokiew-wspornik-gorny", full, false);
    Rafter("krokiew-reakcje", full, true);
    TRafterCase plain;
    // Both end lengths are zero, leaving the middle length of 4.5 as the only one set.
    plain.Lw = 0;
    plain.Ld = 4.5;
    plain.Lg = 0;
    plain.Slope = 40;
    Rafter("krokiew-bez-wspornika", plain, true);
    // Copied from full, so the lengths 0.8, 3.6 and 2.0 carry over and only the top end, the plan
    // setting and the slope differ.
    TRafterCase free = full;
    free.TopFree = true;
    free.InPlan = true;
    free.Slope = 45;
    Rafter("krokiew-rzut-gorny-wolny", free, true);

    const TElementRec E = RafterElement(full);
    const TWynikiObliczen R = Calculated(E);
    Picture pic;
    PaintKrokiewWMF(pic, E.Params, E.Extra, 10, 7, R, DefaultDrawColors(), true);
    // The pixel size keeps the 10 x 7 proportion of the metafile: 10 · 75.6 = 756 and 7 · 75.6 =
    // 529.2, cut to 529.
    Save(PictureToImage(pic, 756, 529, clWhite, true), "krokiew-metaplik");
}

TEST(RaftersGallery, RafterSchemeWithLoadRange)
{
    TRafterCase c;
    c.Lw = 0;
    const TElementRec E = RafterElement(c);
    Pane("krokiew-schemat-zasieg", 560, 300, [&](Canvas& C, TSize S) {
        TPoint p1, p2, u1, u2;
        // Has to run before the load is drawn: it supplies p1 and p2, the ends of the bar that
        // RysujObcNaPrecie then loads. Swapping the two calls would place the load from unset
        // points.
        PaintKrokiewSchemat(C, S, E.Params, E.Extra, 0, DefaultDrawColors(), p1, p2, u1, u2);
        TRect r;
        RysujObcNaPrecie(C, p1, p2, {1.0, 0.25, 0.8, 0.35, 0.35, 0.35}, 1.5, DefaultDrawColors(),
                         {.Projection = 3, .Gap = 3, .Decimals = 3}, r);
    });
}

TEST(RaftersGallery, BattenDrawings)
{
    for (const bool two : {false, true}) {
        TBattenCase c;
        c.TwoSpans = two;
        const TElementRec E = BattenElement(c);
        const TWynikiObliczen R = Calculated(E);
        EXPECT_EQ(R.Status, 0);
        // Contour colour first, fill second; the hip sections take their pair in the same order.
        const std::array<TColor, 2> pair{DefaultDrawColors()[csDKontur],
                                         DefaultDrawColors()[csDWypelnienie]};
        Pane(two ? "lata-dwuprzeslowa-charakterystyka" : "lata-jednoprzeslowa", 480, 300,
             [&](Canvas& C, TSize S) {
                 PaintLata(C, S, R, E.Params.Height, E.Params.Width, E.Params.RoofSlope, two, pair);
             });
    }
    // Slope 0 with a default result block, so this picture shows the level section without any
    // calculation behind it.
    Pane("lata-0-stopni", 300, 200, [&](Canvas& C, TSize S) {
        PaintLata(C, S, TWynikiObliczen{}, 5, 4, 0, false,
                  {clBlack, DefaultDrawColors()[csDWypelnienie]});
    });
}

TEST(RaftersGallery, HipRafterSections)
{
    const std::array<TColor, 2> pair{DefaultDrawColors()[csDKontur],
                                     DefaultDrawColors()[csDWypelnienie]};
    struct Case {
        const char* Name;
        // The four rows cover each combination of the two flags. The dimensions passed below stay
        // the same, so differences between the images come from the flags alone.
        bool Valley, Double;
    } cases[] = {{"koszowa-przekroj-narozna", false, false},
                 {"koszowa-przekroj-koszowa", true, false},
                 {"koszowa-przekroj-narozna-podwojny", false, true},
                 {"koszowa-przekroj-koszowa-podwojny", true, true}};
    for (const Case& c : cases)
        Pane(c.Name, 260, 220, [&](Canvas& C, TSize S) {
            PaintPrzekrojKoszowej(C, S, c.Valley, 20, 10, 30, c.Double, pair);
        });
}
