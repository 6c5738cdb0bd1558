// The element drawings table: sizes of the metafile forms, the pane's paint, and every
// section shape and the notched ends drawn into a metafile form and played back with
// sound coordinates, degenerate inputs included.
#include "render/drawing/kinds/ElementDrawings.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "render/drawing/Recorder.h"
#include "render/drawing/kinds/ExplanatoryPictures.h"
#include "render/drawing/kinds/SectionDesignDrawing.h"

namespace {

// Builds an element of the given kind with a plain rectangular section and usable values for the
// other shapes. Tests then change just the fields they are about. Lengths, slope and girder sizes
// stay zero, so a test of a kind that needs them has to set them.
std::unique_ptr<TElementRec> Element(int Kind)
{
    auto e = std::make_unique<TElementRec>();
    // Everything not set below reads as zero. This holds only while TElementRec is trivially
    // copyable; a member that owns memory would be overwritten.
    std::memset(e.get(), 0, sizeof(TElementRec));
    TParametryObliczen& p = e->Params;
    p.Kind = Kind;
    p.SectionShape = 1;
    p.Height = 20;
    p.Width = 10;
    p.UpperWidth = 16;
    p.UpperHeight = 5;
    p.LowerWidth = 12;
    p.LowerHeight = 4;
    p.PackingThickness = 3;
    p.FlatCut = 3.0f;
    // Less than the Height of 20, so a notched end has 5 to cut away.
    p.EffectiveHeight = 15;
    p.ChamferStart = 4;
    p.ChamferLength = 5;
    return e;
}

// Every coordinate of every operation a real one (a non-finite number would have become
// the not-a-coordinate mark, and its primitive would be missing).
void ExpectSoundCoordinates(const Picture& Pic, const std::string& What)
{
    for (const TPictureOp& op : Pic.Ops())
        for (const TPoint& pt : op.Points) {
            // The first bad point ends this function, not the calling test, so one broken picture
            // gives one message and the caller's loop carries on.
            ASSERT_TRUE(ValidCoord(pt.X) && ValidCoord(pt.Y))
                << What << " (" << pt.X << ", " << pt.Y << ")";
        }
}

// Checks the coordinates twice, as recorded and again after scaling into a 300 x 190 box, since
// the scaling could spoil a sound picture. Playback must also yield at least one operation, so a
// picture that is meant to be empty cannot go through here.
void ExpectPlaysBackSoundly(const Picture& Pic, const std::string& What)
{
    ExpectSoundCoordinates(Pic, What);
    Recorder r;
    Pic.PlayOnto(r.C, {0, 0, 300, 190});
    ExpectSoundCoordinates(r.Pic, What + " played");
    EXPECT_FALSE(r.Ops().empty()) << What;
}

TEST(ElementDrawings, SizesOfTheKinds)
{
    TDrawingSizeCm s;
    ASSERT_TRUE(ClipboardDrawingSize(0, s));
    EXPECT_EQ(s.W, 8);
    EXPECT_EQ(s.H, 5);
    ASSERT_TRUE(ClipboardDrawingSize(3, s));
    EXPECT_EQ(s.W, 14);
    // Kind 6 has no size of its own, and neither do codes outside the table; the function reports
    // this by returning false.
    EXPECT_FALSE(ClipboardDrawingSize(6, s));
    EXPECT_FALSE(ClipboardDrawingSize(10, s));
    EXPECT_FALSE(ClipboardDrawingSize(-1, s));

    TDrawingLayout layout{};
    for (int i = 0; i < 9; ++i) {
        // Layout pairs are numbered from 1 but stored from 0, so Pairs[0] holds pair 1.
        layout.Pairs[i].Width = DefaultLayoutPair(i + 1).W;
        layout.Pairs[i].Height = DefaultLayoutPair(i + 1).H;
    }
    ASSERT_TRUE(PrintDrawingSize(0, layout, s));
    // The printed form of kind 0 is 6 x 5 cm, where its clipboard form above is 8 x 5.
    EXPECT_EQ(s.W, 6);
    EXPECT_EQ(s.H, 5);
    ASSERT_TRUE(PrintDrawingSize(9, layout, s)); // the column takes pair 7
    EXPECT_EQ(s.W, 6);
    ASSERT_TRUE(PrintDrawingSize(8, layout, s)); // the fastener joint takes pair 8
    EXPECT_EQ(s.W, 10);
    EXPECT_EQ(s.H, 6);
    // Kind 0 takes pair 1, so a changed width there has to come through in its printed size.
    layout.Pairs[0].Width = 12;
    ASSERT_TRUE(PrintDrawingSize(0, layout, s));
    EXPECT_EQ(s.W, 12);
    // The reinforced beam is 6 x 5 whatever the layout says; a broken pair its default.
    layout.Pairs[5].Width = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(PrintDrawingSize(7, layout, s));
    EXPECT_EQ(s.W, 6);
    EXPECT_EQ(s.H, 5);
    // The NaN width put into Pairs[5] gives way to the default pair, 10 x 4 cm.
    ASSERT_TRUE(PrintDrawingSize(5, layout, s));
    EXPECT_EQ(s.W, 10);
    EXPECT_EQ(s.H, 4);
    EXPECT_FALSE(PrintDrawingSize(6, layout, s));
}

TEST(ElementDrawings, MetafileFormsHaveTheirSizes)
{
    const TWynikiObliczen res{};
    const TEnvelope env{};
    const TDrawingOptions opt;
    // The element is a temporary that is gone after this statement, so the returned picture has to
    // stand on its own. The sizes checked below are in thousandths of a millimetre: 8 cm reads
    // 80000.
    const Picture clip = ElementClipboardPicture(*Element(0), res, env, opt);
    EXPECT_EQ(clip.MMWidth(), 80000);
    EXPECT_EQ(clip.MMHeight(), 50000);
    EXPECT_FALSE(clip.Empty());
    // A kind whose drawing is not built yet: an empty picture of its size.
    const Picture purlin = ElementClipboardPicture(*Element(4), res, env, opt);
    EXPECT_EQ(purlin.MMWidth(), 100000);
    EXPECT_EQ(purlin.MMHeight(), 60000);
    // The girder: an empty metafile everywhere.
    TDrawingLayout layout{};
    EXPECT_TRUE(ElementClipboardPicture(*Element(6), res, env, opt).Empty());
    EXPECT_EQ(ElementPrintPicture(*Element(6), res, env, layout, opt).MMWidth(), 0);
    // The layout is all zeros here, yet the picture still measures 6 x 5 cm, because this kind
    // does not take its size from the layout.
    const Picture reinforced = ElementPrintPicture(*Element(7), res, env, layout, opt);
    EXPECT_EQ(reinforced.MMWidth(), 60000);
    EXPECT_EQ(reinforced.MMHeight(), 50000);
}

TEST(ElementDrawings, PaneShowsOnlyItsBackgroundWhileCalculationIsOff)
{
    const TWynikiObliczen res{};
    const TEnvelope env{};
    Recorder off, on;
    // With the flag false a complete element must still leave a single rectangle in the button
    // face colour. The second call differs in the flag alone, so the additional operations come
    // from the drawing itself.
    PaintDrawingPane(off.C, {300, 200}, false, *Element(0), res, env, TDrawingOptions{});
    ASSERT_EQ(off.Ops().size(), 1u);
    EXPECT_EQ(off.Ops()[0].Kind, TOpKind::Rectangle);
    EXPECT_EQ(off.Ops()[0].Brush.Color(), clBtnFace);
    PaintDrawingPane(on.C, {300, 200}, true, *Element(0), res, env, TDrawingOptions{});
    EXPECT_GT(on.Ops().size(), 5u);
}

TEST(ElementDrawings, TheOtherBuiltKindsGoThroughTheTable)
{
    const TWynikiObliczen res{};
    const auto env = std::make_unique<TEnvelope>();
    for (int kind : {1, 2, 5, 6, 7}) {
        auto e = Element(kind);
        // Element leaves these at zero. The same values are given to all the kinds in the loop,
        // whether or not a kind uses each of them.
        e->Params.RoofSlope = 30;
        e->Params.MiddleLength = 4;
        e->Params.EffectiveSpan = 4;
        e->Params.GirderLength = 12;
        e->Params.GirderHeight = 60;
        Recorder pane;
        PaintDrawingPane(pane.C, {400, 250}, true, *e, res, *env, TDrawingOptions{});
        EXPECT_GT(pane.Ops().size(), 3u) << kind;
        ExpectSoundCoordinates(pane.Pic, "kind " + std::to_string(kind));
    }
    TDrawingLayout layout{};
    // Kind 6 is left out, since its printed picture is empty by design and would fail the check
    // below.
    for (int kind : {1, 2, 5, 7}) {
        auto e = Element(kind);
        e->Params.EffectiveSpan = 4;
        e->Params.RoofSlope = 30;
        e->Params.MiddleLength = 4;
        const Picture pic = ElementPrintPicture(*e, res, *env, layout, TDrawingOptions{});
        EXPECT_FALSE(pic.Empty()) << kind;
        ExpectPlaysBackSoundly(pic, "kind " + std::to_string(kind));
    }
}

TEST(ElementDrawings, EveryShapeIntoAMetafileForm)
{
    const TWynikiObliczen res{};
    for (int shape = 1; shape <= 10; ++shape)
        for (bool props : {false, true}) {
            auto e = Element(0);
            e->Params.SectionShape = std::uint8_t(shape);
            Picture pic;
            PaintPrzekrojWMF(pic, e->Params, res, 6, 5, true, props, DefaultDrawColors());
            EXPECT_EQ(pic.MMWidth(), 60000);
            ExpectPlaysBackSoundly(pic, "shape " + std::to_string(shape));
        }
    for (int shape : {1, 2, 3, 7, 8, 9, 10})
        for (int tension : {0, 1}) {
            auto e = Element(0);
            e->Params.SectionShape = std::uint8_t(shape);
            // A notched end takes both settings, CheckKind 7 and NotchedSupport 1; the degenerate
            // sections below switch the two together as well.
            e->Params.CheckKind = 7;
            e->Params.NotchedSupport = 1;
            // The notch is tried on either edge, as the cut outline differs between them.
            e->Params.NotchOnTensionEdge = std::uint8_t(tension);
            if (shape == 8) e->Params.EffectiveHeight = 8;
            Picture pic;
            PaintPrzekrojWMF(pic, e->Params, res, 8, 5, true, false, DefaultDrawColors());
            ExpectPlaysBackSoundly(pic, "notched shape " + std::to_string(shape));
        }
}

TEST(ElementDrawings, DegenerateSectionsDrawWithoutFailing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Zero, negative, tiny and huge sizes, then values that are not finite. 1e300 is a valid
    // double but far beyond any integer coordinate, so it tests the conversion rather than the
    // check for NaN.
    const double values[] = {0, -5, 1e-9, 1e9, 1e300, nan, inf, -inf};
    // 0 and 11 lie just outside the known shapes 1 to 10. With 8 values and both notch states this
    // makes 12 · 8 · 2 = 192 pictures.
    for (int shape = 0; shape <= 11; ++shape)
        for (double v : values)
            for (int notched : {0, 1}) {
                auto e = Element(0);
                TParametryObliczen& p = e->Params;
                p.SectionShape = std::uint8_t(shape);
                // One bad value goes into several fields at once, while Width and the lower part
                // keep their ordinary sizes, so sound and unsound numbers meet in the same
                // formulas.
                p.Height = v;
                p.UpperWidth = v;
                p.FlatCut = float(v);
                p.EffectiveHeight = v;
                p.ChamferLength = v;
                p.CheckKind = notched ? 7 : 0;
                p.NotchedSupport = std::uint8_t(notched);
                TWynikiObliczen res{};
                res.OffsetA2 = v;
                Picture pic;
                PaintPrzekrojWMF(pic, p, res, 8, 5, true, true, DefaultDrawColors());
                // Only the coordinates are checked, not that something was drawn: a degenerate
                // section may leave the picture empty, and ExpectSoundCoordinates accepts that.
                ExpectSoundCoordinates(pic, "shape " + std::to_string(shape) + " value " +
                                                std::to_string(v));
            }
}

TEST(ExplanatoryPictures, EveryNameDrawsAndGreys)
{
    std::vector<std::string> names = {"BELKA_PODP1", "BELKA_PODP2", "SC_90", "SC_ALFA"};
    const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Starts at 1, as there is no type 0; the load positions below do start at 0. Together with
    // the first four this makes 4 + 20 + 6 = 30 names.
    for (int i = 1; i <= 10; ++i) {
        names.push_back(std::string("PRZEKROJ_TYPE") + digits[i]);
        names.push_back(std::string("D") + digits[i]);
    }
    for (int i = 0; i <= 2; ++i) {
        names.push_back(std::string("POLOZENIE_OBC_") + digits[i]);
        names.push_back(std::string("POLOZENIE_OBC_C") + digits[i]);
    }
    const TColor fill = 0x4EAFDE;
    for (const std::string& n : names) {
        const QImage img = ExplanatoryPicture(n, fill, false);
        // A null image has no pixels to visit, so it must stop the test here with the name in the
        // message.
        ASSERT_FALSE(img.isNull()) << n;
        const QImage grey = ExplanatoryPicture(n, fill, true);
        // The fill colour appears in the coloured picture and not in the greyed one.
        bool filled = false, greyFilled = false;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // The match is exact, so pixels blended at an edge do not count, and one pure
                // pixel is enough. The bounds come from img but index grey too, which relies on
                // both pictures having the same size.
                filled |= FromQColor(img.pixelColor(x, y)) == fill;
                greyFilled |= FromQColor(grey.pixelColor(x, y)) == fill;
            }
        EXPECT_TRUE(filled) << n;
        EXPECT_FALSE(greyFilled) << n;
    }
    // Names one step outside the numbered ranges must give a null image rather than a neighbouring
    // picture.
    EXPECT_TRUE(ExplanatoryPicture("PRZEKROJ_TYPE11", fill).isNull());
    EXPECT_TRUE(ExplanatoryPicture("D0", fill).isNull());
}

} // namespace
