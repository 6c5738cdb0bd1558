// The drawing gallery: sheets of every primitive and shared symbol, recorded into pictures
// and played onto images in build/gallery/drawing/, for people to look at. The checks
// only make sure each image was written and is not blank.
#include <functional>

#include <QDir>

#include <gtest/gtest.h>

#include "render/drawing/CommonColors.h"
#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/QPainterCanvas.h"

#include "render/GallerySupport.h"

namespace {

const char* const kArea = "drawing";

// Records Draw on a screen-sized picture and plays it onto an image of the same size.
void Sheet(const char* Name, int W, int H, const std::function<void(Canvas&)>& Draw)
{
    // The size is converted from pixels at 96 per inch to hundredths of a millimetre, 2540 per
    // inch: a width of 1000 becomes 26458.
    Picture pic;
    pic.SetSize(MulDiv(W, 2540, 96), MulDiv(H, 2540, 96));
    {
        // The recording canvas lives in its own block, so it is destroyed before the picture is
        // played below.
        PictureCanvas c(pic);
        // The background is filled first, then the brush is made clear, so each sheet starts with
        // outlines and text that let the background through. A sheet that fills a shape has to
        // clear the brush again afterwards.
        c.Brush().SetColor(clBtnFace);
        c.FillRect({0, 0, pic.Width(), pic.Height()});
        c.Brush().SetStyle(TBrushStyle::bsClear);
        Draw(c);
    }
    SaveGalleryImage(kArea, Name, PictureToImage(pic, pic.Width(), pic.Height()), 1000);
}

// Only the font colour is changed and it is put back, so a caption can stand between drawings
// without affecting them. The face, size and style are those the caller has set.
void Caption(Canvas& C, int X, int Y, const std::string& Text)
{
    const TColor c0 = C.Font().Color;
    C.Font().Color = clGray;
    C.TextOut(X, Y, Text);
    C.Font().Color = c0;
}

void Primitives(Canvas& C)
{
    TRect R;
    Caption(C, 10, 5, "RysujWymiarPoziomy: centred, L, R, l, r");
    // The 200-pixel span has room for its text in the centre. The four spans of 10 pixels are
    // narrower than "0,12 m", so they show where each letter puts a text that doesn't fit.
    RysujWymiarPoziomy(C, {30, 60}, {230, 60}, "4,50", 'x', R);
    RysujWymiarPoziomy(C, {330, 60}, {340, 60}, "0,12 m", 'L', R);
    RysujWymiarPoziomy(C, {440, 60}, {450, 60}, "0,12 m", 'R', R);
    RysujWymiarPoziomy(C, {580, 60}, {590, 60}, "0,12 m", 'l', R);
    RysujWymiarPoziomy(C, {660, 60}, {670, 60}, "0,12 m", 'r', R);
    Caption(C, 10, 85, "RysujWymiarPionowy: centred, D, U");
    RysujWymiarPionowy(C, {60, 110}, {60, 230}, "2,40", 'x', R);
    RysujWymiarPionowy(C, {140, 150}, {140, 158}, "0,05", 'D', R);
    RysujWymiarPionowy(C, {220, 190}, {220, 198}, "0,05", 'U', R);
    Caption(C, 300, 85, "RysujWymiarUkosny: offset 20 and -20, along a slope");
    // The grey line joins the two points that both dimensions measure, so the offsets 20 and -20
    // can be seen against it. Its length is √(200² + 100²) = 223.6 pixels, hence the text "2,24 m"
    // at 100 pixels to the metre.
    C.Pen().Color = clGray;
    C.MoveTo(320, 230);
    C.LineTo(520, 130);
    C.Pen().Color = clBlack;
    RysujWymiarUkosny(C, {320, 230}, {520, 130}, 20, "2,24 m", 'x', R);
    RysujWymiarUkosny(C, {320, 230}, {520, 130}, -20, "2,24 m", 'x', R);
    RysujWymiarUkosny(C, {560, 200}, {570, 195}, 15, "wąski", 'R', R);
    Caption(C, 650, 85, "RysujOsie / RysujOsPionowa");
    C.Brush().SetColor(0x4EAFDE);
    C.Rectangle(690, 120, 770, 230);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    RysujOsie(C, {730, 175}, {670, 110, 790, 240}, "y", "z", R);
    RysujOsPionowa(C, 850, 110, 240, "oś", R);
    Caption(C, 10, 260,
            "DrawDashedLine, DrawDashDotLine (pen 1 and 3), DrawDashedCircle, DrawArcRadius");
    DrawDashedLine(C, {20, 290}, {300, 290});
    DrawDashDotLine(C, {20, 310}, {300, 310});
    // The same two lines are repeated with a wide pen to compare the dash lengths. The width goes
    // back to 1 before the short line, as the shapes after it use the same pen.
    C.Pen().Width = 3;
    DrawDashedLine(C, {20, 330}, {300, 330});
    DrawDashDotLine(C, {20, 350}, {300, 350});
    C.Pen().Width = 1;
    DrawDashDotLine(C, {20, 370}, {30, 370}); // shorter than a period
    DrawDashedLine(C, {320, 290}, {420, 380});
    DrawDashedCircle(C, {480, 330}, 40);
    DrawDashedCircle(C, {560, 330}, 10);
    // The first two arcs have a chord of 100, under the diameter of 120, and differ in the order
    // of their ends. The third has a negative radius and a chord of √(100² + 80²) = 128, under
    // 160.
    DrawArcRadius(C, {620, 330}, {720, 330}, 60);
    DrawArcRadius(C, {720, 350}, {620, 350}, 60);
    DrawArcRadius(C, {750, 300}, {850, 380}, -80);
    DrawArcRadius(C, {870, 300}, {900, 300}, 10); // chord longer than the diameter: nothing
    Caption(C, 10, 400,
            "DrawRotatedText at 0, 30, 90, 135 degrees; alignments A, C, O, R at the red points");
    // Angle and alignment are taken in pairs by the same index, so the sheet shows four
    // combinations, not all sixteen. A new entry is needed in both arrays, and the loop's limit
    // must follow.
    const double angles[] = {0, 30, 90, 135};
    const char aligns[] = {'A', 'C', 'O', 'R'};
    for (int i = 0; i < 4; ++i) {
        const TPoint p{80 + 150 * i, 500};
        C.Pen().Color = clRed;
        // The box reaches from -2 to +3 so that, with its right and bottom edges left out, the dot
        // is 5 pixels wide and has the point in its middle.
        C.Ellipse(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3);
        C.Pen().Color = clBlack;
        DrawRotatedText(C, p, "Tekst ąę", angles[i], aligns[i], R);
        // The silver box is the R the call gave back, drawn to compare the reported bounds with
        // the turned text.
        C.Pen().Color = clSilver;
        C.Rectangle(R);
        C.Pen().Color = clBlack;
    }
    Caption(C, 650, 400, "RysujOsieObrocone 20°, RysujOpisLinii, RysujOpisKata");
    C.Brush().SetColor(0x4EAFDE);
    RysujKolo(C, {720, 500}, 30, R);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    RysujOsieObrocone(C, {720, 500}, {670, 450, 770, 550}, 20, "y", "z");
    RysujOpisLinii(C, {800, 560}, {980, 460}, "x");
    // This line rises 582 - 640 = -58 over 100 pixels, about 30 degrees, to agree with the angle
    // given to RysujOpisKata at the same corner.
    C.MoveTo(800, 640);
    C.LineTo(900, 582);
    RysujOpisKata(C, {800, 640}, 200, 30);
    Caption(C, 10, 560, "DrawPixel x 5, text in the Symbol face:");
    for (int i = 0; i < 5; ++i) DrawPixel(C, 20 + 4 * i, 590);
    // The face is changed on the canvas itself, so it must be set back by name after the text.
    C.Font().Name = "Symbol";
    C.TextOut(60, 580, "abgdrsDSl");
    C.Font().Name = "MS Sans Serif";
}

void Markup(Canvas& C)
{
    TRect R;
    Caption(C, 10, 5, "DrawFormattedText on 8 pt and 14 pt; the red box is R");
    // Besides plain subscripts and superscripts, the texts cover the edge cases: a subscript never
    // closed, a "%" before a comma, "%n", and "%%B", where the first sign is drawn and the second
    // begins a code.
    const char* texts[] = {"R%Dm%N [MPa]",          "J%Dy%N = 6666,7 cm%G4%N",
                           "%Sr%N = 420 kg/m%G3%N", "%Bpogrubiony%N i %Upodkreślony%N",
                           "bez zamknięcia J%Dy",   "procent 25%, kod %n i 5%%B"};
    int y = 30;
    for (int size : {8, 14}) {
        C.Font().SetSize(size);
        for (const char* t : texts) {
            DrawFormattedText(C, 20, y, t, R);
            C.Pen().Color = clRed;
            // The box is drawn one pixel outside R on each side so that its line doesn't cover the
            // edge of the letters. The 8 pixels added to the row step below keep neighbouring
            // boxes apart.
            C.Rectangle(R.Left - 1, R.Top - 1, R.Right + 1, R.Bottom + 1);
            C.Pen().Color = clBlack;
            y += C.TextHeight("A") + 8;
        }
    }
    C.Font().SetSize(8);
    Caption(C, 500, 5, "DrawFormattedTextCentered on the line x = 700");
    // The silver line marks the centre given to both calls, so a text off centre shows at once.
    C.Pen().Color = clSilver;
    C.MoveTo(700, 25);
    C.LineTo(700, 110);
    C.Pen().Color = clBlack;
    DrawFormattedTextCentered(C, 700, 30, "M%Dy,Ed%N = 12,5 kNm", R);
    DrawFormattedTextCentered(C, 700, 55, "%S%Bs%N%Dm,y,d%N = 8,4 MPa", R);
    Caption(C, 500, 130, "DrawFormattedTextRotated from the red points");
    // The first three texts are used, each starting at its red point and reading upwards, so the
    // points lie at the bottom of the free area.
    for (int i = 0; i < 3; ++i) {
        const TPoint p{520 + 60 * i, 330};
        C.Pen().Color = clRed;
        C.Ellipse(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3);
        C.Pen().Color = clBlack;
        DrawFormattedTextRotated(C, p.X, p.Y, texts[i], R);
    }
    Caption(C, 10, 360,
            "DrawFormattedTextWrapped between the grey lines: 300, 120, 40 and 1 pixel wide");
    // The underscores keep the bold phrase together where the column is wide enough, and narrow
    // columns break inside it, which also shows the bold going on from line to line.
    const std::string para = "Powierzchnia przekroju z drewna litego mniejsza niż 4 000 mm%G2%N, "
                             "%Bnośność_na_ścinanie przekroczona%N o 12%.";
    int x = 20;
    // Each column is drawn between its own guides and the next starts 40 pixels after it, at x =
    // 20, 360, 520 and 600.
    for (int w : {300, 120, 40, 1}) {
        C.Pen().Color = clSilver;
        C.MoveTo(x, 380);
        C.LineTo(x, 690);
        C.MoveTo(x + w, 380);
        C.LineTo(x + w, 690);
        C.Pen().Color = clBlack;
        // The wrapping moves yy down as it breaks lines, so every column needs a fresh start
        // value.
        int yy = 385;
        // One pixel gives one character per line, so the long paragraph would run far below the
        // sheet. Three letters are enough to show it.
        DrawFormattedTextWrapped(C, x, x + w, yy, w == 1 ? std::string("ąbc") : para);
        x += w + 40;
    }
}

void Symbols(Canvas& C)
{
    const TCommonColors colors = DefaultDrawColors();
    Caption(C, 10, 5, "PaintReakcja: up 12,34/9,87, equal, down -5/-3, scaled, V2 < 0");
    C.Pen().Color = clBlack;
    // The line at y = 60 stands for the edge the reactions act on: every PaintReakcja below is
    // given a point on it.
    C.MoveTo(20, 60);
    C.LineTo(460, 60);
    PaintReakcja(C, 50, 60, 12.34, 9.87, 0, 2, colors[csReakcje]);
    PaintReakcja(C, 130, 60, 7.5, 7.5, 0, 2, colors[csReakcje]);
    PaintReakcja(C, 210, 60, -5, -3, 0, 2, colors[csReakcje]);
    // Here the reference is 12.34, so s = 3 / 12.34 = 0.24 and the shaft is Round(9.7) + 4 = 14
    // long, against 44 for the arrows with reference 0.
    PaintReakcja(C, 290, 60, 3, 1, 12.34, 1, colors[csReakcje]);
    PaintReakcja(C, 370, 60, 4, -2, 0, 1, colors[csReakcje]);
    Caption(C, 500, 5, "PaintReakcjaPozioma: left 8,2/6,1, right 0/3, right -4/-4");
    // This upright line does the same for the horizontal reactions, whose points all have x = 520.
    // The pair 0 and 3 takes the V1 <= 0 branch and so points right.
    C.MoveTo(520, 40);
    C.LineTo(520, 200);
    PaintReakcjaPozioma(C, 520, 60, 8.2, 6.1, 0, 1, colors[csReakcjeH]);
    PaintReakcjaPozioma(C, 520, 120, 0, 3, 0, 1, colors[csReakcjeH]);
    PaintReakcjaPozioma(C, 520, 180, -4, -4, 0, 1, colors[csReakcjeH]);
    Caption(C, 10, 230, "PaintReakcjaUkosna: 6,5/4,1 and -3/-2");
    PaintReakcjaUkosna(C, 150, 260, 6.5, 4.1, {1, 1, colors[csReakcjeH]});
    PaintReakcjaUkosna(C, 300, 380, -3, -2, {1, 1, colors[csReakcjeH]});
    // PaintReakcjaUkosna leaves its colour in the pen, so pen and font are set to black before the
    // legends.
    C.Pen().Color = clBlack;
    C.Font().Color = clBlack;
    Caption(C, 500, 230, "PaintLegenda: M; Mk + R; V; u + R");
    // The flags stand in the order of the diagrams, with R last. When M and V are both on, as in
    // the third call, the later one gives the caption; R adds a row of its own.
    PaintLegenda(C, 520, 250, {true, false, false, false, false, false}, colors);
    PaintLegenda(C, 520, 280, {false, true, false, false, false, true}, colors);
    PaintLegenda(C, 700, 250, {true, false, false, true, false, false}, colors);
    PaintLegenda(C, 700, 280, {false, false, false, false, true, true}, colors);
    Caption(C, 10, 420, "PaintKatNachylenia, -Dol, -Gora at the red points");
    const TPoint pts[] = {{120, 500}, {300, 520}, {400, 520}};
    // All the red points are drawn before the labels, so the pen is switched to black just once
    // and the labels lie over the points.
    for (const TPoint& p : pts) {
        C.Pen().Color = clRed;
        C.Ellipse(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3);
    }
    C.Pen().Color = clBlack;
    PaintKatNachylenia(C, pts[0], "%Sa%N", 35);
    PaintKatNachyleniaDol(C, pts[1], "%Sa%N", 35);
    PaintKatNachyleniaGora(C, pts[2], "%Sb%N", 22.5);
}

void Layout(Canvas& C)
{
    // A section-properties block at the top left, the fit of a 20 x 10 model into the rest,
    // the axes glyph of the purlin drawing in the corner of a second box.
    std::vector<TReportLine> lines(5);
    lines[0].SetText("%BCharakterystyka przekroju:%N");
    lines[0].Spacing = 1;
    lines[1].SetText("A = 200,0 cm%G2%N");
    // The "@@" splits the line into a part drawn first and a part one row lower, so this entry
    // takes two rows of the block.
    lines[2].SetText("J%Dy%N = 6666,7 cm%G4%N@@J%Dz%N = 1666,7 cm%G4%N");
    lines[3].SetText("W%Dy%N = 666,7 cm%G3%N");
    lines[3].Color = clNavy;
    lines[4].SetText("masa = 9,8 kg/m");
    lines[4].Color = clRed;
    int width = 0;
    // The width comes back from the call and decides where the fitted drawing may begin, so the
    // block has to be painted first. Its lines bring their own colours, hence the black font after
    // it.
    PaintCharPrzekroju(C, lines, width);
    C.Font().Color = clBlack;
    const int left = width + U(C, 3);
    double scale;
    int x0, y0;
    const TSize box{600 - left, 400};
    FitDrawing(C, box, 20, 10,
               {.BelowRow1 = true, .BelowRow2 = true, .Title = true, .RightRow1 = true}, scale, x0,
               y0);
    // FitDrawing knows only the size of the box, so its x0 counts from the box's left edge and
    // needs left added. The box starts at the top of the sheet, so y0 is used as it is.
    const TDrawingFit fit{scale, x0 + left, y0};
    C.Pen().Color = clSilver;
    C.Rectangle(left, 0, left + box.Cx, box.Cy);
    C.Pen().Color = clBlack;
    C.TextOut(left + U(C, 15), U(C, 15), "FitDrawing: title, two rows below, one at the right");
    C.Brush().SetColor(0x4EAFDE);
    // P takes the distance down first and the distance across second, so the far corner of a model
    // 20 wide and 10 high is P(10, 20). Swapping the two would turn the rectangle.
    const TPoint a = fit.P(0, 0), b = fit.P(10, 20);
    C.Rectangle(a.X, a.Y, b.X, b.Y);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    TRect R;
    // The dimensions lie 20 units outside the rectangle, in the room that BelowRow1 and RightRow1
    // made the fit keep free. The 10.04 is written as "10", since a zero decimal is dropped.
    RysujWymiarPoziomy(C, {a.X, b.Y + U(C, 20)}, {b.X, b.Y + U(C, 20)}, FormatWymiar(20), 'x', R);
    RysujWymiarPionowy(C, {b.X + U(C, 20), a.Y}, {b.X + U(C, 20), b.Y}, FormatWymiar(10.04), 'x',
                       R);
    // The axes glyph draws in the corner of its own box: a picture of that box played into
    // the sheet at half size.
    Picture glyph;
    // The picture is 700 x 600 and is played into a box of 350 x 300, so everything is halved. The
    // font is set to 16 to come out the size of the 8 point text around it.
    glyph.SetSize(MulDiv(700, 2540, 96), MulDiv(600, 2540, 96));
    {
        PictureCanvas g(glyph);
        g.Font().SetSize(16);
        PaintOsie(g, {glyph.Width(), glyph.Height()}, "x", "z");
        g.Brush().SetColor(0x4EAFDE);
        g.Rectangle(250, 150, 450, 450);
        g.TextOut(120, 500, "PaintOsie, played at half size");
    }
    C.Pen().Color = clSilver;
    C.Rectangle(640, 0, 990, 300);
    C.Pen().Color = clBlack;
    glyph.PlayOnto(C, {640, 0, 990, 300});
}

TEST(DrawingGallery, Sheets)
{
    // The drawing functions use fixed coordinates, so these sizes must hold the farthest of them:
    // the layout box, for example, is 400 high on a sheet of 420.
    Sheet("primitives", 1000, 700, Primitives);
    Sheet("markup", 1000, 700, Markup);
    Sheet("symbols", 1000, 700, Symbols);
    Sheet("layout", 1000, 420, Layout);
}

TEST(DrawingGallery, MetafileFormScaledDown)
{
    // A 10 x 6 cm metafile form (a 100 x 60 cm picture with the 65 pt font) shown at 378 x
    // 227 pixels, and the same drawing on the screen canvas, for comparing the two.
    Picture pic = MakeMetafileFormPicture(10, 6);
    // One function draws both versions. It takes its size from W and H and its gaps from U, which
    // follows the canvas font, so nothing in it depends on which canvas it gets.
    auto draw = [](Canvas& C, int W, int H) {
        TRect R;
        double scale;
        int x0, y0;
        FitDrawing(C, {W, H}, 400, 30, {.BelowRow1 = true, .RightRow1 = true}, scale, x0, y0);
        const TDrawingFit fit{scale, x0, y0};
        const TPoint a = fit.P(0, 0), b = fit.P(30, 400);
        C.Brush().SetColor(0x4EAFDE);
        C.Rectangle(a.X, a.Y, b.X, b.Y);
        C.Brush().SetStyle(TBrushStyle::bsClear);
        RysujWymiarPoziomy(C, {a.X, b.Y + U(C, 20)}, {b.X, b.Y + U(C, 20)}, "l = 4,00 m", 'x', R);
        RysujWymiarPionowy(C, {b.X + U(C, 20), a.Y}, {b.X + U(C, 20), b.Y}, "30", 'L', R);
        // The tips are at the two lower corners of the beam, and the arrows hang below it in the
        // same area as the dimension.
        PaintReakcja(C, a.X, b.Y, 12.5, 8.1, 0, 2, clBlue);
        PaintReakcja(C, b.X, b.Y, 12.5, 8.1, 0, 2, clBlue);
        DrawDashDotLine(C, {a.X - U(C, 10), (a.Y + b.Y) / 2}, {b.X + U(C, 10), (a.Y + b.Y) / 2});
    };
    {
        PictureCanvas c(pic);
        // The brush is cleared after the form's state has been set, so the state can't bring back
        // another brush before drawing.
        SetMetafileFormState(c);
        c.Brush().SetStyle(TBrushStyle::bsClear);
        draw(c, pic.Width(), pic.Height());
    }
    // At 96 pixels per inch 10 cm is 377.95 and 6 cm is 226.8 pixels, so the form is shown at its
    // real size of 378 x 227.
    const QImage form = PictureToImage(pic, 378, 227, clWhite, true);
    // A fatal failure inside a called function ends only that function. The wrapper ends this test
    // too, so the second image isn't made when the first one fails.
    ASSERT_NO_FATAL_FAILURE(SaveGalleryImage(kArea, "metafile-form", form, 500));
    QImage screen(378, 227, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before anything is painted on it.
    screen.fill(Qt::white);
    {
        // The canvas is declared after the painter it uses, so it is destroyed first, and the
        // painter has finished with the image before it is saved.
        QPainter p(&screen);
        QPainterCanvas c(p);
        c.Brush().SetStyle(TBrushStyle::bsClear);
        draw(c, 378, 227);
    }
    SaveGalleryImage(kArea, "screen-form", screen, 500);
}

TEST(DrawingGallery, PensAndBrushes)
{
    Sheet("canvas", 800, 330, [](Canvas& C) {
        const TPenStyle styles[] = {TPenStyle::psSolid,      TPenStyle::psDash,
                                    TPenStyle::psDot,        TPenStyle::psDashDot,
                                    TPenStyle::psDashDotDot, TPenStyle::psClear};
        // Each style is drawn twice in one row, with widths 1 and 3. The width returns to 1 inside
        // the loop so the next row starts with the thin line.
        for (int i = 0; i < 6; ++i) {
            C.Pen().Style = styles[i];
            C.MoveTo(20, 20 + 15 * i);
            C.LineTo(250, 20 + 15 * i);
            C.Pen().Width = 3;
            C.MoveTo(270, 20 + 15 * i);
            C.LineTo(500, 20 + 15 * i);
            C.Pen().Width = 1;
        }
        C.Pen().Style = TPenStyle::psSolid;
        const TBrushStyle brushes[] = {TBrushStyle::bsSolid,      TBrushStyle::bsClear,
                                       TBrushStyle::bsHorizontal, TBrushStyle::bsVertical,
                                       TBrushStyle::bsFDiagonal,  TBrushStyle::bsBDiagonal,
                                       TBrushStyle::bsCross,      TBrushStyle::bsDiagCross};
        for (int i = 0; i < 8; ++i) {
            // The colour is set before the style, so the style from the table has the last word
            // whatever SetColor does to a brush that was clear.
            C.Brush().SetColor(i % 2 ? clNavy : 0x4EAFDE);
            C.Brush().SetStyle(brushes[i]);
            C.Rectangle(20 + 60 * i, 130, 70 + 60 * i, 180);
        }
        // The loop ended on bsDiagCross, so the ellipse is hatched in yellow.
        C.Brush().SetColor(clYellow); // the colour alone keeps the hatch
        C.Ellipse(20, 200, 120, 260);
        C.Brush().SetStyle(TBrushStyle::bsSolid);
        // The last two points give the directions from the centre (190, 250) where the pie is cut:
        // (240, 250) is to the right and (190, 200) straight up.
        C.Pie(140, 200, 240, 300, 240, 250, 190, 200);
        C.Brush().SetStyle(TBrushStyle::bsClear);
        C.Arc(260, 200, 360, 300, 360, 250, 260, 250);
        C.Polygon({{380, 300}, {430, 200}, {480, 300}});
        C.Polyline({{500, 300}, {540, 220}, {580, 280}, {620, 200}});
        // The background of a text follows the brush: after SetColor the first text stands on
        // yellow, and once the brush is clear the second lets the sheet show through.
        C.Brush().SetColor(clYellow);
        C.TextOut(640, 200, "tło nieprzezroczyste");
        C.Brush().SetStyle(TBrushStyle::bsClear);
        C.TextOut(640, 220, "tło przezroczyste");
        // The 24 x 24 image is drawn into a box of 60 x 60, so the call has to enlarge it 2.5
        // times.
        QImage img(24, 24, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        C.StretchDraw({640, 250, 700, 310}, img);
        C.SetPixel(720, 260, clRed);
    });
}

} // namespace
