#include "render/pages/PageHeader.h"

#include <algorithm>
#include <vector>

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

    int y = Y;
    C.TextOut(Margins.Left, y, Texts.Texts[3]);
    std::string page = Texts.Texts[0] + " " + std::to_string(Texts.PageNumber);
    if (Options.ShowTotalPageNumber)
        page += "   " + Texts.Texts[1] + " " + std::to_string(Texts.PageCount);
    C.TextOut(Margins.Right - C.TextWidth(page), y, page);
    y += lh;
    C.Font().Style = 0;
    C.TextOut(Margins.Left, y, Texts.Texts[2]);
    C.TextOut(Margins.Right - C.TextWidth(Texts.Texts[4]), y, Texts.Texts[4]);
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
