#include "render/pages/PageHeader.h"

#include <algorithm>
#include <vector>

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

// A logo file larger than this is no logo.
constexpr qint64 kMaxLogoBytes = 20 * 1024 * 1024;
constexpr int kMaxLogoPixels = 8000;

// The logo of the settings, read once while the file stays as it is; a file that is not
// there, not a regular file, too large or not a picture gives a null image.
QImage LogoImage(const std::string& Path)
{
    static QString cachedPath;
    static QDateTime cachedTime;
    static qint64 cachedSize = -1;
    static QImage cached;
    const QString path = QString::fromStdString(Path);
    const QFileInfo info(path);
    if (Path.empty() || Path == "(brak)" || !info.isFile() || info.size() > kMaxLogoBytes)
        return {};
    if (path == cachedPath && info.lastModified() == cachedTime && info.size() == cachedSize)
        return cached;
    QImageReader reader(path);
    const QSize size = reader.size();
    QImage image;
    if (size.isValid() && size.width() <= kMaxLogoPixels && size.height() <= kMaxLogoPixels)
        image = reader.read();
    cachedPath = path;
    cachedTime = info.lastModified();
    cachedSize = info.size();
    cached = image;
    return image;
}

} // namespace

int PrintPageHeader(Canvas& C, int DpiX, int DpiY, const TRect& Margins, int Y,
                    const THeaderOptions& Options, const std::string& FontName,
                    const THeaderTexts& Texts, bool)
{
    const TFont font = C.Font();
    const TPen pen = C.Pen();
    const TBrush brush = C.Brush();
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Font().Name = FontName;
    C.Font().Height = -std::max(1, RoundI(DpiY * 0.115)); // about 8.3 pt
    C.Font().Color = clBlack;
    C.Font().Charset = 238;
    C.Font().Style = fsBold;
    const int lh = C.TextHeight("0") + RoundI(DpiY * 0.02);

    // The logo: scaled into the box of the first two lines, at most a quarter of the text
    // width wide, at the left (header type 1: at the right); the two lines move aside.
    int left = Margins.Left, right = Margins.Right;
    const QImage logo = Options.DrawLogo ? LogoImage(Options.LogoPath) : QImage();
    if (!logo.isNull() && logo.width() > 0 && logo.height() > 0) {
        const int boxH = 2 * lh - lh / 4;
        const int boxW = std::max(1, (Margins.Right - Margins.Left) / 4);
        const double s = std::min(double(boxH) / logo.height(), double(boxW) / logo.width());
        const int w = std::max(1, RoundI(logo.width() * s));
        const int h = std::max(1, RoundI(logo.height() * s));
        const int gap = lh / 2;
        if (Options.HeaderType == 1) {
            C.StretchDraw({Margins.Right - w, Y, Margins.Right, Y + h}, logo);
            right -= w + gap;
        } else {
            C.StretchDraw({Margins.Left, Y, Margins.Left + w, Y + h}, logo);
            left += w + gap;
        }
    }

    int y = Y;
    C.TextOut(left, y, Texts.Texts[3]);
    std::string page = Texts.Texts[0] + " " + std::to_string(Texts.PageNumber);
    if (Options.ShowTotalPageNumber)
        page += "   " + Texts.Texts[1] + " " + std::to_string(Texts.PageCount);
    C.TextOut(right - C.TextWidth(page), y, page);
    y += lh;
    C.Font().Style = 0;
    C.TextOut(left, y, Texts.Texts[2]);
    C.TextOut(right - C.TextWidth(Texts.Texts[4]), y, Texts.Texts[4]);
    y += lh;

    std::vector<std::string> rows;
    const auto pair = [&](int Value, int Label) {
        rows.push_back(Texts.Texts[Label] + ": " + Texts.Texts[Value]);
    };
    if (Options.ShowObjectInfo) pair(5, 6);
    if (!Texts.Texts[7].empty()) pair(7, 8);
    if (!Texts.Texts[9].empty()) pair(9, 10);
    if (!Texts.Texts[11].empty()) rows.push_back(Texts.Texts[11]);
    if (Options.ShowNumberInfo) pair(12, 13);
    for (const std::string& r : rows) {
        C.TextOut(Margins.Left, y, r);
        y += lh;
    }

    C.Pen().Style = TPenStyle::psSolid;
    C.Pen().Color = clBlack;
    C.Pen().Width = std::max(1, DpiX / 150);
    y += lh / 4;
    C.MoveTo(Margins.Left, y);
    C.LineTo(Margins.Right, y);
    if (Options.DrawFrame)
        C.Rectangle(Margins.Left - lh / 4, Y - lh / 4, Margins.Right + lh / 4, y + 1);
    y += lh / 2;

    C.Font() = font;
    C.Pen() = pen;
    C.Brush() = brush;
    return y;
}
