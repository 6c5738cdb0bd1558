#pragma once
// The printer's metrics and the margin rectangle of the note's pages in printer pixels,
// measured from the printable origin (the origin of the printer's painter).

#include "render/drawing/DrawMath.h"

class QPageLayout;

struct TPrinterMetrics {
    int DpiX = 0;
    int DpiY = 0;
    int OffX = 0;  // unprintable border, left
    int OffY = 0;  // and top, pixels
    int PhysX = 0; // the physical sheet, pixels
    int PhysY = 0;
    int PageW = 0; // the printable page, pixels
    int PageH = 0;

    // The page size the composer is given: the sheet less twice the offset, in cm.
    double WidthCm() const;
    double HeightCm() const;
    // The sheet and the borders in millimetres.
    double PhysWidthMm() const;
    double PhysHeightMm() const;
    double OffXMm() const;
    double OffYMm() const;
};

// Printer pixels at Dpi in millimetres (0 without a resolution).
double PixelsToMm(int Px, int Dpi);

// The metrics of a page layout at Dpi: the full rect is the sheet, the paint rect the
// printable page (a PDF's layout without margins prints the whole sheet).
TPrinterMetrics PrinterMetricsFromLayout(const QPageLayout& Layout, int Dpi);
// A borderless A4 sheet at Dpi (PDF output).
TPrinterMetrics A4Metrics(int Dpi);

// Each margin (mm, left, right, top, bottom) becomes the largest of 5 mm, that side's
// unprintable border and the request, then pixels from the sheet's edges less the offset.
TRect SetMargin(const TPrinterMetrics& M, double Left, double Right, double Top, double Bottom);
