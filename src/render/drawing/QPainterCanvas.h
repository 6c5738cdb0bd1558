#pragma once
// A canvas on a QPainter: a widget in its paintEvent, a QImage, a QPdfWriter, a printer,
// a QSvgGenerator. Drawing units are the painter's coordinates as the caller set them up
// (device pixels unless the caller transformed the painter). The painter is not owned and
// must stay active while the canvas draws; the canvas leaves its pen, brush and font set
// as it last used them.
//
// Without antialiasing (the default) lines and texts fall on whole pixels as on the
// screen; RenderHint Antialiasing on the painter smooths them for print and pictures.

#include <QPainter>

#include "render/drawing/Canvas.h"
#include "render/drawing/Picture.h"

class QPainterCanvas : public Canvas {
public:
    // PixelsPerInch: the resolution font sizes in points refer to; 0 takes the painter
    // device's logical resolution (96 for an image or a widget, the writer's for a PDF).
    explicit QPainterCanvas(QPainter& Painter, int PixelsPerInch = 0);

protected:
    void Emit(const TPictureOp& Op) override;
    void EmitPicture(const TRect& Dest, const Picture& Pic) override;

private:
    QPainter& painter_;
};

// A picture as an image of Width x Height pixels on the Background colour, the frame
// scaled to fill it.
QImage PictureToImage(const Picture& Pic, int Width, int Height, TColor Background = clWhite,
                      bool Antialiased = false);
