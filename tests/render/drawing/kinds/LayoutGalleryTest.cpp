// The drawings that crowd most easily, as the drawing pane shows them at the widths of the
// main window (460 px for a narrow pane, 1024 and 1600 px) and as the note prints them, in build/gallery/layout/
// for people to look at.
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "render/drawing/QPainterCanvas.h"

#include "render/GallerySupport.h"
#include "render/drawing/kinds/LayoutCases.h"

namespace {

std::string FileName(const std::string& Name)
{
    QString s = QString::fromStdString(Name).toLower();
    s.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    return s.toStdString();
}

TEST(LayoutGallery, PanesAndNotePictures)
{
    const TDrawingOptions options = layout::WindowOptions();
    for (const layout::Case& c : layout::Cases()) {
        const std::string base = FileName(c.Name);
        for (const auto& [w, h] :
             {std::pair{460, 400}, std::pair{1024, 640}, std::pair{1600, 900}}) {
            const std::string name = base + "-" + std::to_string(w);
            GalleryPane("layout", name.c_str(), w, h, [&](Canvas& C, TSize S) {
                PaintElement(C, S, c.Element, *c.Result, *c.Envelope, options);
            });
        }
        TDrawingLayout l{};
        const Picture note = ElementPrintPicture(c.Element, *c.Result, *c.Envelope, l, options);
        if (note.Width() <= 0) continue;
        const int w = 900, h = std::max(1, w * note.Height() / note.Width());
        SaveGalleryImage("layout", (base + "-note").c_str(),
                         PictureToImage(note, w, h, clWhite, true), 500);
    }
}

} // namespace
