/*
 * Converts between printer pixels and millimetres and turns requested margins into a drawing
 * rectangle. The metrics take the sheet and the printable area from one page layout at the same
 * resolution. SetMargin compares the margins in millimetres, goes back to pixels, and subtracts
 * the offsets last because its result is relative to the printable area.
 */
#include "render/pages/PageMargins.h"

#include <algorithm>

#include <QPageLayout>
#include <QRect>

double PixelsToMm(int Px, int Dpi) { return Dpi > 0 ? Px * 25.4 / Dpi : 0.0; }

double TPrinterMetrics::WidthCm() const { return (PhysWidthMm() - 2 * OffXMm()) / 10.0; }
double TPrinterMetrics::HeightCm() const { return (PhysHeightMm() - 2 * OffYMm()) / 10.0; }
double TPrinterMetrics::PhysWidthMm() const { return PixelsToMm(PhysX, DpiX); }
double TPrinterMetrics::PhysHeightMm() const { return PixelsToMm(PhysY, DpiY); }
double TPrinterMetrics::OffXMm() const { return PixelsToMm(OffX, DpiX); }
double TPrinterMetrics::OffYMm() const { return PixelsToMm(OffY, DpiY); }

TPrinterMetrics PrinterMetricsFromLayout(const QPageLayout& Layout, int Dpi)
{
    TPrinterMetrics m;
    m.DpiX = m.DpiY = Dpi;
    const QRect full = Layout.fullRectPixels(Dpi);
    const QRect paint = Layout.paintRectPixels(Dpi);
    m.PhysX = full.width();
    m.PhysY = full.height();
    m.OffX = paint.left() - full.left();
    m.OffY = paint.top() - full.top();
    m.PageW = paint.width();
    m.PageH = paint.height();
    return m;
}

TPrinterMetrics A4Metrics(int Dpi)
{
    return PrinterMetricsFromLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)), Dpi);
}

TRect SetMargin(const TPrinterMetrics& M, double Left, double Right, double Top, double Bottom)
{
    const double bl = PixelsToMm(M.OffX, M.DpiX);
    const double bt = PixelsToMm(M.OffY, M.DpiY);
    // The far borders are not stored, so they are what the sheet has left: 4960 - 4760 - 100
    // leaves 100 pixels, which is 4.23 mm at 600 dpi, and the 5 mm minimum wins.
    const double br = PixelsToMm(M.PhysX - M.PageW - M.OffX, M.DpiX);
    const double bb = PixelsToMm(M.PhysY - M.PageH - M.OffY, M.DpiY);
    const double l = std::max({5.0, bl, Left});
    const double t = std::max({5.0, bt, Top});
    const double r = std::max({5.0, br, Right});
    const double b = std::max({5.0, bb, Bottom});
    TRect rc;
    // With 25.4 mm margins at 600 dpi, a 4960 pixel sheet and an offset of 100, Left is 600 - 100
    // = 500 and Right is 4960 - 600 - 100 = 4260.
    rc.Left = RoundI(l / 25.4 * M.DpiX) - M.OffX;
    rc.Right = M.PhysX - RoundI(r / 25.4 * M.DpiX) - M.OffX;
    rc.Top = RoundI(t / 25.4 * M.DpiY) - M.OffY;
    rc.Bottom = M.PhysY - RoundI(b / 25.4 * M.DpiY) - M.OffY;
    return rc;
}
