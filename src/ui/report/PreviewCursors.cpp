/*
 * Draws the preview's cursors on a transparent pixmap each time one is asked for, so no image file
 * is loaded. PreviewCursor chooses the shape by name and sets the hot spot on the lens centre or
 * on the crossing of the two lines. The three lens shapes share Magnifier and then add their own
 * sign inside the glass.
 */
#include "ui/report/PreviewCursors.h"

#include <utility>

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSize = 32;

// A magnifying glass whose lens centre is the hot spot.
void Magnifier(QPainter& P)
{
    // The wide white strokes go first and the narrower black ones over them, which leaves a white
    // rim that keeps the glass visible on a dark background.
    P.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(17, 17, 28, 28);
    P.drawEllipse(QPoint(11, 11), 8, 8);
    P.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(17, 17, 28, 28);
    P.setPen(QPen(Qt::black, 2));
    P.setBrush(Qt::white);
    P.drawEllipse(QPoint(11, 11), 8, 8);
}

QPixmap Blank()
{
    QPixmap pm(kSize, kSize);
    // A new pixmap holds undefined pixels until it is filled.
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QCursor PreviewCursor(const QString& Name)
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen thin(Qt::black, 2);
    if (Name == QLatin1String("CURSOR_PREVIEW_ZOOM1") ||
        Name == QLatin1String("CURSOR_PREVIEW_ZOOM2")) {
        Magnifier(p);
        p.setPen(thin);
        p.drawLine(7, 11, 15, 11);
        if (Name.endsWith(QLatin1Char('1'))) p.drawLine(11, 7, 11, 15);
        // Painting has to end before the cursor takes the pixmap.
        p.end();
        return QCursor(pm, 11, 11);
    }
    if (Name == QLatin1String("CURSOR_PREVIEW_ZOOM_WINDOW1")) {
        Magnifier(p);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(7, 8, 8, 6);
        p.end();
        return QCursor(pm, 11, 11);
    }
    if (Name == QLatin1String("CURSOR_PREVIEW_ZOOM_WINDOW2")) {
        // A cross with a small band at its lower right: the band follows from here.
        p.setRenderHint(QPainter::Antialiasing, false);
        // White 3 wide, then black 1 wide: one white pixel remains on either side of each line.
        for (const auto& [pen, w] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}}) {
            p.setPen(QPen(pen, w));
            p.drawLine(8, 0, 8, 16);
            p.drawLine(0, 8, 16, 8);
        }
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(12, 12, 16, 12);
        p.end();
        return QCursor(pm, 8, 8);
    }
    p.end();
    return QCursor(Qt::ArrowCursor);
}
