#pragma once
// Support of the drawing galleries: images written to build/gallery/<area>/ for people to
// look at, each checked only for being written and not blank.
#include <functional>

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "render/drawing/CommonColors.h"
#include "render/drawing/QPainterCanvas.h"

inline QString GalleryDir(const char* Area)
{
    const QString dir =
        QStringLiteral(LUMORA_GALLERY_DIR) + QStringLiteral("/") + QLatin1String(Area);
    QDir().mkpath(dir);
    return dir;
}

// The pixels that differ from the top-left one, the background.
inline int InkPixels(const QImage& Img)
{
    int n = 0;
    const QRgb bg = Img.pixel(0, 0);
    for (int y = 0; y < Img.height(); ++y)
        for (int x = 0; x < Img.width(); ++x) n += Img.pixel(x, y) != bg;
    return n;
}

// Writes Img as <area>/<name>.png and checks that it holds more than MinInk inked pixels.
inline void SaveGalleryImage(const char* Area, const char* Name, const QImage& Img, int MinInk)
{
    const QString file =
        GalleryDir(Area) + QStringLiteral("/") + QString::fromUtf8(Name) + QStringLiteral(".png");
    ASSERT_TRUE(Img.save(file)) << file.toStdString();
    EXPECT_GT(InkPixels(Img), MinInk) << Name;
}

// Drawn as the screen pane draws: the box in the button face, a black pen, then the
// drawing; at least 500 pixels inked.
inline void GalleryPane(const char* Area, const char* Name, int W, int H,
                        const std::function<void(Canvas&, TSize)>& Draw)
{
    Picture pic;
    pic.SetSize(MulDiv(W, 2540, 96), MulDiv(H, 2540, 96));
    {
        PictureCanvas c(pic);
        c.Brush().SetColor(clBtnFace);
        c.Pen().Color = clBtnFace;
        c.Rectangle(0, 0, pic.Width(), pic.Height());
        c.Pen().Color = clBlack;
        Draw(c, {pic.Width(), pic.Height()});
    }
    SaveGalleryImage(Area, Name, PictureToImage(pic, pic.Width(), pic.Height()), 500);
}
