/*
 * Replays one Picture into SVG, PNG and metafile bytes and puts all three into a single QMimeData,
 * so the program pasted into can take the form it understands. Everything is built in memory, at
 * sizes derived from the picture's own frame.
 */
#include "ui/app/DrawingClipboard.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include "render/drawing/Picture.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/WmfWriter.h"

namespace {

// The PNG form: the frame scaled so that its longer side is at most this many pixels.
constexpr int kPngLongSide = 1600;

} // namespace

QByteArray PictureToSvg(const Picture& Pic)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // An empty picture still needs a frame of at least one pixel.
    const QSize frame(std::max(1, Pic.Width()), std::max(1, Pic.Height()));
    svg.setSize(frame);
    svg.setViewBox(QRect(QPoint(0, 0), frame));
    svg.setResolution(Pic.PixelsPerInch());
    svg.setTitle(QStringLiteral("Lumora"));
    {
        // The inner block ends the painter before bytes is returned; the generator completes the
        // document only when painting ends.
        QPainter p(&svg);
        QPainterCanvas c(p, Pic.PixelsPerInch());
        Pic.PlayOnto(c, {0, 0, frame.width(), frame.height()});
    }
    return bytes;
}

QMimeData* DrawingMimeData(const Picture& Pic)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/svg+xml"), PictureToSvg(Pic));
    const int w = std::max(1, Pic.Width()), h = std::max(1, Pic.Height());
    // Shrinks but does not enlarge: 3200 x 800 gives 0.5 and 1600 x 400, while 800 x 600 stays as
    // it is.
    const double s = std::min(1.0, double(kPngLongSide) / std::max(w, h));
    // A very thin picture could round to nothing, as 5000 x 1 does at 0.32, so each side is kept
    // at 1 or more.
    const QImage image = PictureToImage(Pic, std::max(1, int(std::lround(w * s))),
                                        std::max(1, int(std::lround(h * s))), clWhite, true);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    mime->setData(QStringLiteral("image/png"), png);
    const std::string wmf = WritePictureWmf(Pic, true);
    mime->setData(kWmfMimeType, QByteArray(wmf.data(), static_cast<qsizetype>(wmf.size())));
    return mime;
}
