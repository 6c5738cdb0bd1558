// The gallery of the section design: the pane drawing of every shape, both notched ends,
// the metafile form played back small, and the explanatory pictures, as PNGs in
// build/gallery/section/ for people to look at.
#include <cstring>
#include <functional>

#include <QDir>

#include <gtest/gtest.h>

#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/ElementDrawings.h"
#include "render/drawing/kinds/ExplanatoryPictures.h"
#include "render/drawing/kinds/SectionDesignDrawing.h"
#include "render/drawing/kinds/SectionDrawing.h"

#include "render/GallerySupport.h"

namespace {

void Save(const QImage& Img, const QString& Name)
{
    SaveGalleryImage("section", Name.toUtf8().constData(), Img, 200);
}

// The pane at 420 x 300 as the main window paints it.
void Pane(const QString& Name, const TParametryObliczen& P, const TWynikiObliczen& R,
          bool ShowProps)
{
    QImage img(420, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The painter has its own block so that it is finished with the image before Save reads
        // it.
        QPainter painter(&img);
        QPainterCanvas c(painter);
        // Pen and brush both take the face colour, so the background rectangle shows no border.
        c.Brush().SetColor(clBtnFace);
        c.Pen().Color = clBtnFace;
        c.Rectangle(0, 0, 420, 300);
        // The drawing starts from a black pen and a clear brush, not from the face colour just
        // used for the background.
        c.Pen().Color = clBlack;
        c.Brush().SetStyle(TBrushStyle::bsClear);
        PaintPrzekroj(c, {420, 300}, P, R, true, ShowProps, DefaultDrawColors());
    }
    Save(img, Name);
}

// Gives one set of sizes per shape, whether or not that shape uses them all. Shape 5, for example,
// gets 6 x 20 with 16 x 5 above and 12 x 4 below, while shape 6 gets 5 x 5 and 5 x 4 instead.
TParametryObliczen Params(int Shape)
{
    TParametryObliczen p;
    // Fields not set below stay zero, among them Kind, CheckKind and NotchedSupport, so these
    // parameters draw no notched end until a test switches it on.
    std::memset(&p, 0, sizeof p);
    p.SectionShape = std::uint8_t(Shape);
    p.Height = Shape >= 7 ? 24 : 20;
    p.Width = Shape >= 4 && Shape <= 6 ? 6 : 10;
    p.PackingThickness = 4;
    p.UpperWidth = Shape == 6 ? 5 : 16;
    p.UpperHeight = 5;
    p.LowerWidth = Shape == 6 ? 5 : 12;
    p.LowerHeight = 4;
    p.FlatCut = 4.0f;
    // The half round of diameter 24 is only 12 high, so 15 would reach beyond the section; 9 stays
    // inside it.
    p.EffectiveHeight = Shape == 8 ? 9 : 15;
    p.ChamferStart = 5;
    p.ChamferLength = 6;
    return p;
}

TEST(SectionGallery, PaneOfEveryShape)
{
    // Status stays 0 here. With a failed status such as 3 the properties block would not move the
    // section aside.
    TWynikiObliczen res{};
    res.Area = 0.02;
    res.InertiaY = 6.6667e-5;
    res.InertiaZ = 1.6667e-5;
    res.ModulusY = 6.6667e-4;
    res.ModulusZ = 3.3333e-4;
    res.MassPerMetre = 7.0;
    res.OffsetA2 = 0.012;
    for (int shape = 1; shape <= 10; ++shape) {
        res.BuiltUp = shape >= 3 && shape <= 6;
        // The number is padded to two digits, pane_shape03 before pane_shape10, so that the files
        // sort in shape order.
        Pane(QStringLiteral("pane_shape%1").arg(shape, 2, 10, QLatin1Char('0')), Params(shape), res,
             false);
    }
    res.BuiltUp = 0;
    Pane(QStringLiteral("pane_shape01_properties"), Params(1), res, true);
}

TEST(SectionGallery, NotchedEnds)
{
    // Shapes 4 to 6 are left out because DrawsNotchedEnd refuses them. Four shapes with two edges
    // each give eight pictures.
    for (int shape : {1, 3, 8, 10})
        for (int tension : {1, 0}) {
            TParametryObliczen p = Params(shape);
            // The notched end needs both this check kind and NotchedSupport; without either one
            // the plain section would be drawn.
            p.CheckKind = 7;
            p.NotchedSupport = 1;
            p.NotchOnTensionEdge = std::uint8_t(tension);
            Pane(QStringLiteral("notch_%1_shape%2")
                     .arg(tension ? "tension" : "compression")
                     .arg(shape),
                 p, TWynikiObliczen{}, false);
        }
}

TEST(SectionGallery, MetafileFormPlayedSmall)
{
    Picture pic;
    PaintPrzekrojWMF(pic, Params(5), TWynikiObliczen{}, 8, 5, true, false, DefaultDrawColors());
    // The pixel size is 8 x 5 cm at 96 dpi: 8/2.54·96 = 302.4 and 5/2.54·96 = 189.0.
    Save(PictureToImage(pic, 302, 189, clWhite, true), QStringLiteral("metafile_shape05_8x5cm"));
}

TEST(SectionGallery, ExplanatoryPictures)
{
    const TColor fill = DefaultDrawColors()[csDWypelnienie];
    const char* names[] = {"PRZEKROJ_TYPE1", "PRZEKROJ_TYPE2",  "PRZEKROJ_TYPE3", "PRZEKROJ_TYPE4",
                           "PRZEKROJ_TYPE5", "PRZEKROJ_TYPE6",  "PRZEKROJ_TYPE7", "PRZEKROJ_TYPE8",
                           "PRZEKROJ_TYPE9", "PRZEKROJ_TYPE10", "BELKA_PODP1",    "BELKA_PODP2",
                           "SC_90",          "SC_ALFA"};
    // One sheet: every picture coloured, the notch and bearing pictures greyed too, the icons.
    QImage sheet(5 * 210, 5 * 180, QImage::Format_RGB32);
    sheet.fill(ToQColor(clBtnFace));
    QPainter painter(&sheet);
    // The index runs on through both loops, in rows of five cells. The 14 coloured pictures end at
    // column 3 of row 2, so the first greyed one, i = 14, lands at (840, 360).
    int i = 0;
    for (const char* n : names) {
        painter.drawImage((i % 5) * 210, (i / 5) * 180, ExplanatoryPicture(n, fill));
        ++i;
    }
    for (const char* n : {"BELKA_PODP1", "BELKA_PODP2", "SC_90", "SC_ALFA"}) {
        painter.drawImage((i % 5) * 210, (i / 5) * 180, ExplanatoryPicture(n, fill, true));
        ++i;
    }
    const char* small[] = {"D1",
                           "D2",
                           "D3",
                           "D4",
                           "D5",
                           "D6",
                           "D7",
                           "D8",
                           "D9",
                           "D10",
                           "POLOZENIE_OBC_0",
                           "POLOZENIE_OBC_1",
                           "POLOZENIE_OBC_2",
                           "POLOZENIE_OBC_C0",
                           "POLOZENIE_OBC_C1",
                           "POLOZENIE_OBC_C2"};
    int x = 0;
    for (const char* n : small) {
        // The 18 large pictures end in row 3, which leaves row 4 free for the icons. Sixteen steps
        // of 40 px take 640 of the 1050 px width, coloured above and greyed 50 px below.
        painter.drawImage(x, 4 * 180 + 40, ExplanatoryPicture(n, fill));
        painter.drawImage(x, 4 * 180 + 90, ExplanatoryPicture(n, fill, true));
        x += 40;
    }
    // The painter is still in scope here, so it must be ended by hand before the sheet is saved.
    painter.end();
    Save(sheet, QStringLiteral("explanatory_pictures"));
}

} // namespace
