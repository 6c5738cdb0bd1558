// The beam drawings for people to look at: build/gallery/beams/. The checks only make
// sure each image was written and is not blank.
#include <cstring>
#include <functional>
#include <memory>

#include <QDir>

#include <gtest/gtest.h>

#include "analysis/statics/ContinuousBeam.h"
#include "analysis/statics/LoadScheme.h"

#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/BeamDiagrams.h"
#include "render/drawing/kinds/BeamDrawing.h"
#include "render/drawing/kinds/GirderDrawing.h"
#include "render/drawing/kinds/ReinforcedBeamDrawing.h"

#include "render/GallerySupport.h"

namespace {

// Shared by both helpers below, so replayed metafiles and directly painted panes end up in the
// same gallery area.
const char* const kArea = "beams";

// Takes a finished image. The metafile cases need this because they are rasterised by
// PictureToImage instead of being painted on a pane's canvas.
void Save(const char* Name, const QImage& Img) { SaveGalleryImage(kArea, Name, Img, 500); }

// The lambdas passed in capture locals and loop variables by reference, so Draw must run before
// this returns and must not be kept for later.
void Pane(const char* Name, int W, int H, const std::function<void(Canvas&, TSize)>& Draw)
{
    GalleryPane(kArea, Name, W, H, Draw);
}

// Scheme is the number of spans minus one, so 2 means three spans. Leff is in metres, while the
// section sizes are in centimetres.
TParametryObliczen Beam(int Scheme, double Leff)
{
    TParametryObliczen p;
    // Has to come before the assignments: it zeroes the fields this helper does not set, so the
    // drawings cannot depend on stack contents.
    std::memset(&p, 0, sizeof p);
    p.Kind = 5;
    p.BeamScheme = Scheme;
    p.EffectiveSpan = Leff;
    p.Height = 22;
    p.Width = 10;
    p.SupportWidth = 12;
    return p;
}

// Keeps the engine together with the envelope it filled, because the statics panes read the
// engine's slots after the solve.
struct Solved {
    StaticsEngine Engine;
    TSchemeResult First;
    std::unique_ptr<TEnvelope> E = std::make_unique<TEnvelope>();
    // EJ of a 10 x 22 cm C24 beam: 11 GPa · 8873 cm⁴; creep factors 0.6 and 0.25.
    Solved(int N, double L)
    {
        // A failed solve marks the test as failed but does not stop it, so the drawings that
        // follow are still attempted.
        EXPECT_TRUE(Engine.ObliczStatyke(N, First, L, 3.2, 1.1, 4.5, 1.4, 97600, 0.6, 0.25, *E));
    }
};

TEST(BeamGallery, BeamOfOneThreeAndFiveSpans)
{
    for (int n : {1, 3, 5}) {
        Solved s(n, 3.6);
        const std::string base = "beam-" + std::to_string(n) + "-spans";
        // The flags are positional and go to PaintBelka in this order; each suffix names the ones
        // that are set, e.g. "-U-R" sets U and R.
        const struct {
            const char* Suffix;
            bool Mo, Mk, Mkd, V, U, R;
        } views[] = {{"-Mo-R", true, false, false, false, false, true},
                     {"-Mk", false, true, false, false, false, false},
                     {"-V", false, false, false, true, false, false},
                     {"-U-R", false, false, false, false, true, true}};
        for (const auto& v : views)
            Pane((base + v.Suffix).c_str(), 700, 320, [&](Canvas& c, TSize size) {
                // The scheme and the 3.6 m span must match what Solved was given, or the beam
                // drawn would not belong to its envelope.
                PaintBelka(c, size, Beam(n - 1, 3.6), *s.E, {v.Mo, v.Mk, v.Mkd, v.V, v.U, v.R},
                           DefaultDrawColors());
            });
    }
    // The metafile form at the printed size, played at the screen's size.
    Solved s(3, 3.6);
    Picture pic;
    PaintBelkaWMF(pic, Beam(2, 3.6), *s.E, 10, 4, {true, false, false, false, false, true},
                  DefaultDrawColors());
    // 756 x 302 keeps the 10 : 4 shape of the metafile (756 · 4 / 10 = 302.4), so replaying it
    // does not distort it.
    Save("beam-3-spans-metafile", PictureToImage(pic, 756, 302, clWhite, true));
}

TEST(BeamGallery, StaticsWindowDiagrams)
{
    Solved s(2, 4);
    // A reference into the engine held by s, so it is usable only while s lives.
    const TSchemeResult& slot1 = s.Engine.Slot(1);
    const char* names[] = {"statics-envelope-Mo-R", "statics-envelope-T", "statics-envelope-U"};
    for (int d = 0; d < 3; ++d)
        Pane(names[d], 640, 330, [&](Canvas& c, TSize size) {
            c.Brush().SetStyle(TBrushStyle::bsClear);
            TDiagramRefs refs;
            // d picks one diagram per pane: 0 draws Mo with the reactions, 1 draws V (saved under
            // "-T"), 2 draws U.
            RysujObwiednie(c, size, {d == 0, false, false, d == 1, d == 2, d == 0},
                           slot1.DesignLoads, *s.E, slot1.Spans, {}, refs, DefaultDrawColors());
        });
    for (int k = 1; k <= 4; ++k)
        Pane(("statics-scheme-" + std::to_string(k)).c_str(), 640, 330, [&](Canvas& c, TSize size) {
            c.Brush().SetStyle(TBrushStyle::bsClear);
            TDiagramRefs refs;
            RysujSchemat(c, size, {true, false, false, false, false, true}, s.Engine.Slot(k), 0, {},
                         refs, DefaultDrawColors());
        });
    Pane("statics-scheme-2-T", 640, 330, [&](Canvas& c, TSize size) {
        c.Brush().SetStyle(TBrushStyle::bsClear);
        TDiagramRefs refs;
        RysujSchemat(c, size, {false, false, false, true, false, false}, s.Engine.Slot(2), 0, {},
                     refs, DefaultDrawColors());
    });
}

TEST(BeamGallery, GirderTypes)
{
    for (int type = 0; type <= 3; ++type) {
        // Lengths and heights are in centimetres: with 1200 overall and 1160 effective, the pads
        // are centred (1200 - 1160) / 2 = 20 cm in from the ends.
        Pane(("girder-type-" + std::to_string(type)).c_str(), 600, 260,
             [&](Canvas& c, TSize size) { PaintDzwigar(c, size, type, 1200, 1160, 60, 60, 0, 0); });
        // A taller apex, as a caller other than the pane may pass it.
        Pane(
            ("girder-type-" + std::to_string(type) + "-apex").c_str(), 600, 260,
            [&](Canvas& c, TSize size) { PaintDzwigar(c, size, type, 1200, 1160, 60, 140, 0, 0); });
    }
}

// Channel sizes are in millimetres, unlike the timber's centimetres: a B of 45 is dimensioned as
// 4,5 in the section drawing.
TCeownikRec Channel(const char* Name, double H, double B, double Tw, double Tf, double R, double R1)
{
    TCeownikRec c;
    std::memset(&c, 0, sizeof c);
    c.Name.Set(Name);
    c.H = H;
    c.B = B;
    c.Tw = Tw;
    c.Tf = Tf;
    c.R = R;
    c.R1 = R1;
    return c;
}

TEST(BeamGallery, ReinforcedSections)
{
    const TCeownikRec c80 = Channel("C 80", 80, 45, 6, 8, 8, 4);
    const TCeownikRec c200 = Channel("C 200", 200, 75, 8.5, 11.5, 11.5, 6);
    Pane("reinforced-C80-two-sided", 400, 300, [&](Canvas& c, TSize size) {
        PaintBelkaWzmocnienie(c, size, c80, 20, 10, false, true, 0, DefaultDrawColors());
    });
    Pane("reinforced-C80-one-sided", 400, 300, [&](Canvas& c, TSize size) {
        PaintBelkaWzmocnienie(c, size, c80, 20, 10, true, true, 0, DefaultDrawColors());
    });
    // The 6 cm timber is lower than the 8 cm channel, so the channel projects 1 cm above and below
    // it.
    Pane("reinforced-C80-low-timber", 400, 300, [&](Canvas& c, TSize size) {
        PaintBelkaWzmocnienie(c, size, c80, 6, 10, true, true, 0, DefaultDrawColors());
    });
    Pane("reinforced-C200-two-sided", 400, 300, [&](Canvas& c, TSize size) {
        PaintBelkaWzmocnienie(c, size, c200, 24, 12, false, true, 0, DefaultDrawColors());
    });
    Pane("channel-C80-outline", 300, 400, [&](Canvas& c, TSize) {
        // The last argument is pixels per millimetre: the 80 mm height takes 80 · 4.5 = 360
        // pixels, from y = 20 to 380.
        RysujCeownik(c, {100, 20}, true, {80, 45, 6, 8, 8, 4},
                     ChannelColorBlock(DefaultDrawColors()), 4.5);
    });
    TParametryObliczen p = Beam(0, 3);
    // Replaces the helper's 22 cm so that the metafile shows the same 10 x 20 cm timber as the C
    // 80 panes.
    p.Height = 20;
    auto x = std::make_unique<TDaneDodatkowe>();
    // Must precede the Channel assignment, which it would otherwise wipe.
    std::memset(x.get(), 0, sizeof *x);
    x->Channel = c80;
    x->OneSided = 0;
    Picture pic;
    PaintBelkaWzmocnienieWMF(pic, p, *x, 6, 5, DefaultDrawColors());
    Save("reinforced-metafile", PictureToImage(pic, 454, 378, clWhite, true));
}

} // namespace
