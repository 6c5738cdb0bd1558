// The gallery of the column and fastener joint drawings: every shape and every joint type,
// variant and fastener kind played onto images in build/gallery/columns/, for people to look
// at. The checks only make sure each image was written and is not blank.
#include <functional>
#include <string>

#include <QDir>

#include <gtest/gtest.h>

#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/ColumnDrawing.h"
#include "render/drawing/kinds/FastenerJointDrawing.h"

namespace {

// Joins the gallery root, a string literal from the build, with "/columns". mkpath creates missing
// parents and accepts a directory that already exists, so each Sheet call can ask again. A
// directory that could not be made shows up as a failed save in Sheet.
QString GalleryDir()
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/columns");
    QDir().mkpath(dir);
    return dir;
}

// Takes the top left pixel as the background and counts the pixels that differ from it, so an
// image of a single colour gives 0. A drawing that covers that corner would turn the count round.
int InkPixels(const QImage& Img)
{
    int n = 0;
    const QRgb bg = Img.pixel(0, 0);
    for (int y = 0; y < Img.height(); ++y)
        for (int x = 0; x < Img.width(); ++x) n += Img.pixel(x, y) != bg;
    return n;
}

// Draws one image and saves it as Name.png. Name has to be unique within the gallery, because a
// second sheet of the same name replaces the first.
void Sheet(const std::string& Name, int W, int H, TColor Background,
           const std::function<void(Canvas&, TSize)>& Draw)
{
    Picture pic;
    // 600 scales to 600 · 2540 / 96 = 15875. From here on the fill, Draw and the image all take
    // their size from pic, not from W and H, so they agree with each other.
    pic.SetSize(MulDiv(W, 2540, 96), MulDiv(H, 2540, 96));
    {
        // The canvas lives in this block alone, so recording has ended before the picture is
        // turned into an image.
        PictureCanvas c(pic);
        c.Brush().SetColor(Background);
        c.FillRect({0, 0, pic.Width(), pic.Height()});
        Draw(c, {pic.Width(), pic.Height()});
    }
    const QImage img = PictureToImage(pic, pic.Width(), pic.Height(), Background, true);
    const QString file =
        GalleryDir() + QStringLiteral("/") + QString::fromStdString(Name) + QStringLiteral(".png");
    // A failed assertion returns from Sheet but not from the test that called it, so the loops
    // there go on to the next image.
    ASSERT_TRUE(img.save(file)) << file.toStdString();
    EXPECT_GT(InkPixels(img), 500) << Name;
}

TEST(ColumnsGallery, ColumnOfEveryShape)
{
    // Indexed by the shape code, which starts at 1; the empty first entry keeps the two in step,
    // so shape 1 gives column_1_rectangular.png.
    const char* names[] = {"",   "rectangular", "doubled",   "battens",  "t",       "i1",
                           "i2", "round",       "halfround", "chamfer1", "chamfer2"};
    for (int shape = 1; shape <= 10; ++shape) {
        TParametryObliczen p{};
        p.SectionShape = std::uint8_t(shape);
        p.Width = 10;
        p.Height = 20;
        p.UpperWidth = 24;
        p.UpperHeight = 6;
        p.LowerWidth = 20;
        p.LowerHeight = 6;
        // Shape 6 gets upper and lower parts narrower than the Width of 10; the other shapes keep
        // parts wider than it.
        if (shape == 6) {
            p.UpperWidth = 6;
            p.UpperHeight = 5;
            p.LowerWidth = 6;
            p.LowerHeight = 5;
        }
        p.PackingThickness = 5;
        p.PackingSpacing = 100;
        p.FlatCut = shape >= 9 ? 4.0f : 0.0f;
        p.Span = 3.5;
        p.Nc = 120;
        // The two remainders mix the moments: shape 1 has both, 2 has Mz alone, 3 has My alone and
        // 6 has neither.
        p.My = shape % 2 ? 4.5 : 0;
        p.Mz = shape % 3 ? -2.25 : 0;
        TWynikiObliczen r;
        // No calculation runs here, so the offset that shapes 4 to 6 are drawn with is put into
        // the result by hand.
        r.OffsetA2 = shape >= 4 && shape <= 6 ? 0.02 : 0;
        Sheet(std::string("column_") + std::to_string(shape) + "_" + names[shape], 600, 420,
              clBtnFace,
              [&](Canvas& C, TSize S) { PaintSlup(C, S, p, r, true, true, DefaultDrawColors()); });
    }
}

TEST(ColumnsGallery, JointOfEveryTypeVariantAndKind)
{
    struct Case {
        const char* Name;
        int Type, Variant, Kind;
        // Both in millimetres. The rows of kind 1 leave l at 0, as a bolt is drawn without a given
        // length.
        double d, l;
        bool NoLimit;
        TColor Background;
    };
    const Case cases[] = {
        {"joint_0_single_bolt", 0, 0, 1, 16, 0, false, clBtnFace},
        {"joint_0_double_bolt_white", 0, 1, 1, 12, 0, false, clWhite},
        {"joint_0_single_screw", 0, 0, 2, 8, 140, false, clBtnFace},
        {"joint_0_double_nail", 0, 1, 4, 4, 100, false, clBtnFace},
        {"joint_1_outer_bolt", 1, 0, 1, 16, 0, false, clBtnFace},
        {"joint_1_inner_nail_white", 1, 1, 6, 4, 90, false, clWhite},
        {"joint_1_two_plates_bolt", 1, 2, 1, 16, 0, false, clBtnFace},
        {"joint_1_outer_predrilled_nail", 1, 0, 3, 5, 100, false, clBtnFace},
        {"joint_2_bolt", 2, 0, 1, 16, 0, false, clBtnFace},
        {"joint_2_screw", 2, 0, 2, 8, 120, false, clBtnFace},
        {"joint_2_nail_unlimited", 2, 0, 5, 4, 90, true, clWhite},
        {"joint_3_bolt", 3, 0, 1, 16, 0, false, clBtnFace},
        {"joint_3_screw", 3, 0, 2, 8, 120, false, clWhite},
        {"joint_3_nail_unlimited", 3, 0, 4, 4, 90, true, clBtnFace},
    };
    for (const Case& cs : cases) {
        TParametryObliczen p{};
        p.UnlimitedThickness = cs.NoLimit ? 1 : 0;
        TDaneLacznika c{};
        c.JointType = cs.Type;
        // The variant goes into both fields, so one column of the table serves timber and steel
        // joints alike.
        c.TimberTimberType = std::uint8_t(cs.Variant);
        c.SteelTimberType = std::uint8_t(cs.Variant);
        c.FastenerKind = std::uint8_t(cs.Kind);
        c.Diameter = cs.d;
        c.Length = cs.l;
        // The member thicknesses are in centimetres, while diameter, length and plate thickness
        // are in millimetres: 6 here is 60 mm, and the plate's 8 is labelled 0.8.
        c.Thickness1 = 6;
        c.Thickness2 = 5;
        c.PlateThickness = 8;
        // The joint drawing wipes its broken edges in the background colour, so the sheet and
        // PaintLaczniki must get the same one; otherwise the wiped lines would show.
        Sheet(cs.Name, 600, 360, cs.Background, [&](Canvas& C, TSize S) {
            PaintLaczniki(C, S, p, c, DefaultDrawColors(), cs.Background);
        });
    }
}

} // namespace
