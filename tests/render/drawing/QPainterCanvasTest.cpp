// The QPainter target puts pixels where the canvas semantics say: box edges, one-pixel
// pens at any scale, opaque text backgrounds, the fill of a rectangle without a pen.
#include "render/drawing/QPainterCanvas.h"

#include <gtest/gtest.h>

namespace {

QImage Blank(int W, int H)
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

TEST(QPainterTarget, RectangleOutlineInsideItsRightAndBottomEdge)
{
    QImage img = Blank(20, 20);
    {
        QPainter p(&img);
        QPainterCanvas c(p);
        c.Brush().SetColor(clRed);
        c.Rectangle(2, 3, 10, 12); // outline on x = 2 and 9, y = 3 and 11
    }
    EXPECT_EQ(img.pixel(2, 5), kBlack);
    EXPECT_EQ(img.pixel(9, 5), kBlack);
    EXPECT_EQ(img.pixel(10, 5), kWhite);
    EXPECT_EQ(img.pixel(5, 3), kBlack);
    EXPECT_EQ(img.pixel(5, 11), kBlack);
    EXPECT_EQ(img.pixel(5, 12), kWhite);
    EXPECT_EQ(img.pixel(5, 6), qRgb(255, 0, 0));
}

TEST(QPainterTarget, FillRectCoversExactlyItsBox)
{
    QImage img = Blank(20, 20);
    {
        QPainter p(&img);
        QPainterCanvas c(p);
        c.Brush().SetColor(clBtnFace);
        c.FillRect({0, 0, 5, 5});
    }
    EXPECT_EQ(img.pixel(4, 4), qRgb(240, 240, 240));
    EXPECT_EQ(img.pixel(5, 4), kWhite);
    EXPECT_EQ(img.pixel(4, 5), kWhite);
}

TEST(QPainterTarget, OnePixelPenStaysOnePixelWhenScaled)
{
    Picture pic;
    pic.SetSize(254, 254); // 10 x 10 units
    {
        PictureCanvas c(pic);
        c.MoveTo(0, 5);
        c.LineTo(10, 5);
        c.Pen().Width = 2;
        c.MoveTo(5, 0);
        c.LineTo(5, 10);
    }
    // Ten times larger: the width-1 line is one pixel, the width-2 line about twenty.
    const QImage img = PictureToImage(pic, 100, 100);
    int thin = 0, wide = 0;
    for (int y = 0; y < 100; ++y) thin += img.pixel(20, y) != kWhite;
    for (int x = 0; x < 100; ++x) wide += img.pixel(x, 80) != kWhite;
    EXPECT_EQ(thin, 1);
    EXPECT_NEAR(wide, 20, 2);
}

TEST(QPainterTarget, TextBackgroundOpaqueUnderASolidBrush)
{
    QImage img = Blank(100, 30);
    {
        QPainter p(&img);
        QPainterCanvas c(p);
        c.Brush().SetColor(clYellow);
        c.TextOut(10, 5, "ab");
        c.Brush().SetStyle(TBrushStyle::bsClear);
        c.TextOut(60, 5, "ab");
    }
    // The top-left corner of the first text's cell is yellow, of the second white.
    EXPECT_EQ(img.pixel(10, 5), qRgb(255, 255, 0));
    EXPECT_EQ(img.pixel(60, 5), kWhite);
}

} // namespace
