// The purlin and the hip or valley rafter through the element drawings table:
// the pane's drawing and the metafile forms at their clipboard sizes.
#include <memory>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "render/drawing/Recorder.h"
#include "render/drawing/kinds/ElementDrawings.h"

namespace {

// One record carries both the purlin and the rafter values, so Params.Kind alone decides which
// drawing the table picks: 4 gives the purlin, 3 the hip or valley rafter. The test paints each
// kind into a pane and into a clipboard picture, then counts the texts that identify it.
std::unique_ptr<TElementRec> Element(int Kind)
{
    auto e = std::make_unique<TElementRec>();
    // Has to come before the assignments, which it would otherwise wipe; fields not set below stay
    // zero.
    std::memset(e.get(), 0, sizeof(TElementRec));
    e->Params.Kind = Kind;
    e->Params.PurlinType = 2;
    e->Params.PurlinSpan = 4.5;
    e->Params.StrutDistance = 0.9;
    e->Buckling.PurlinCantilever = 1;
    e->Buckling.PurlinCantileverLength = 1.1;
    e->Params.RoofSlope = 40;
    e->Params.CantileverLength = 0.6;
    e->Params.MiddleLength = 3;
    e->Params.UpperLength = 2;
    e->Params.Width = 10;
    e->Params.Height = 20;
    return e;
}

// Counts operations whose whole text equals S, so a longer label containing S does not count.
int Texts(const Picture& P, const std::string& S)
{
    int n = 0;
    for (const TPictureOp& op : P.Ops()) n += op.Kind == TOpKind::Text && op.Text == S;
    return n;
}

TEST(PurlinsTable, PaneAndMetafileForms)
{
    const auto envelope = std::make_unique<TEnvelope>();
    const TDrawingOptions options;
    {
        const auto e = Element(4);
        Recorder rec;
        PaintDrawingPane(rec.C, {600, 400}, true, *e, TWynikiObliczen{}, *envelope, options);
        EXPECT_EQ(Texts(rec.Pic, FormatFloat("0.00", 4.5)), 1);
        // The cantilever length appears because the record has type 2 together with the cantilever
        // flag.
        EXPECT_EQ(Texts(rec.Pic, FormatFloat("0.00", 1.1)), 1);
        const Picture clip = ElementClipboardPicture(*e, TWynikiObliczen{}, *envelope, options);
        EXPECT_EQ(clip.MMWidth(), 100000);
        EXPECT_EQ(clip.MMHeight(), 60000);
        EXPECT_EQ(Texts(clip, FormatFloat("0.00", 4.5)), 1);
    }
    {
        const auto e = Element(3);
        Recorder rec;
        PaintDrawingPane(rec.C, {840, 420}, true, *e, TWynikiObliczen{}, *envelope, options);
        EXPECT_EQ(Texts(rec.Pic, "rzut"), 1);
        const Picture clip = ElementClipboardPicture(*e, TWynikiObliczen{}, *envelope, options);
        // Twice as wide as high, the same proportion as the 840 x 420 pane above.
        EXPECT_EQ(clip.MMWidth(), 140000);
        EXPECT_EQ(clip.MMHeight(), 70000);
        EXPECT_EQ(Texts(clip, "rzut"), 1);
    }
}

} // namespace
