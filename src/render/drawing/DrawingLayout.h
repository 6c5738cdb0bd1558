#pragma once
// What every element drawing shares: the fit of a model into its box with room for the rows
// of dimension lines, the mapping of model points, the dimension number format, and the
// symbols several drawings draw (reaction arrows, the diagram legend, the block of section
// properties, the axes glyph, angle labels). Lengths are font units (U, DrawPrimitives.h).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/record/CalcParams.h"

#include "analysis/common/WynikiObliczen.h"

#include "report/ReportBlock.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/DiagramFlags.h"

// The fit a drawing keeps while it draws: canvas point of the model point (v down, h right)
// = (Round(Scale · h) + X0, Round(Scale · v) + Y0).
struct TDrawingFit {
    double Scale = 0;
    int X0 = 0;
    int Y0 = 0;

    // A scale that is not finite and positive: the drawing draws nothing.
    bool Valid() const;
    TPoint P(double V, double H) const;
};

// The rows of dimension lines a drawing keeps room for, and its title.
struct TFitRows {
    bool BelowRow1 = false, BelowRow2 = false, BelowRow3 = false;
    bool Title = false;
    bool RightRow1 = false, RightRow2 = false, RightRow3 = false;
};

// Margins in font units: right 20 + 15 per right row, bottom 20 + 15 per row below, top 15
// (45 with a title), left 15; the model ObjW x ObjH is centred in what is left of Size.
void FitDrawing(const Canvas& C, TSize Size, double ObjW, double ObjH, const TFitRows& Rows,
                double& Scale, int& X0, int& Y0);
// The same with a left margin of 30 when WideLeft is set.
void FitDrawing2(const Canvas& C, TSize Size, double ObjW, double ObjH, const TFitRows& Rows,
                 bool WideLeft, double& Scale, int& X0, int& Y0);

// Cross-section sizes in cm: "0.0", or "0" when that ends in 0 (12.5 -> 12,5; 12.0 -> 12).
std::string FormatWymiar(double Value);

// Upright hollow reaction arrow with its tip at (X, Y), the shaft scaled by the larger of V1
// and |V2| against RefMax (1 when RefMax is 0), turned value labels beside it; V1 >= 0
// stands below the tip, V1 < 0 hangs pointing down. Nothing for V1 = V2 = 0 or values
// that are not finite. Pen and font colour are put back, the pen width stays U(1).
void PaintReakcja(Canvas& C, int X, int Y, double V1, double V2, double RefMax,
                  unsigned char Decimals, TColor Color);
// The same arrow lying down: V1 > 0 points left to (X, Y), otherwise right.
void PaintReakcjaPozioma(Canvas& C, int X, int Y, double V1, double V2, double RefMax,
                         unsigned char Decimals, TColor Color);
// The upright arrow leaned over by 45 degrees, shaft U(30) · Factor; colours stay set. Its
// values stand left of the shaft's end, moved up or down to the nearest place clear of
// Avoid when given.
struct TDrawnShapes;
struct TSlantedReaction {
    double Factor = 1;
    unsigned char Decimals = 2;
    TColor Color = clBlack;
    const TDrawnShapes* Avoid = nullptr;
};
void PaintReakcjaUkosna(Canvas& C, int X, int Y, double V1, double V2,
                        const TSlantedReaction& Arrow);

// One legend row for the last diagram shown of M, M_k, M_kd, V, u_fin, and a row for the
// reactions; pen and font colours are put back, the pen style becomes solid.
void PaintLegenda(Canvas& C, int X, int Y, const TDiagramFlags& Show, const TCommonColors& Colors);

// The section-properties lines at the top left (line 1 the heading, the others indented by
// two blanks, a part after "@@" on a row of its own), each in its colour, rows spaced by
// their spacing kind. Width: the widest part of lines 2.. plus U(3). The font colour stays
// that of the last line.
void PaintCharPrzekroju(Canvas& C, const std::vector<TReportLine>& Lines, int& Width);
// The same for the first CharCount lines of a block, as the section-values builder of the
// report fills it.
void PaintCharPrzekroju(Canvas& C, const TReportBlock& Block, int& Width);
// The section-properties lines of the report (BuildSectionCharLines) for the section values
// of Results and the section shape of ElementParams.
void PaintCharPrzekroju(Canvas& C, const TParametryObliczen& ElementParams,
                        const TWynikiObliczen& Results, int& Width);

// Two arrows from (U(4), U(4)): right with CaptionH, down with CaptionV.
void PaintOsie(Canvas& C, TSize Size, const std::string& CaptionH, const std::string& CaptionV);

// The angle "0.0°" on a leader with an open arrowhead and Caption above or beside it:
// horizontal pointing left, upright pointing down, upright pointing up.
void PaintKatNachylenia(Canvas& C, TPoint Point, const std::string& Caption, double Angle);
void PaintKatNachyleniaDol(Canvas& C, TPoint Point, const std::string& Caption, double Angle);
void PaintKatNachyleniaGora(Canvas& C, TPoint Point, const std::string& Caption, double Angle);

// The box around what Draw draws on a canvas of Like's resolution and state (texts by
// their turned extent), drawn on nothing; false when Draw draws nothing. Drawings lay out
// their values with it before they draw them.
bool MeasureDrawn(const Canvas& Like, const std::function<void(Canvas&)>& Draw, TRect& Box);
// Whether two boxes share more than an edge.
bool BoxesOverlap(const TRect& A, const TRect& B);

// What a drawing has drawn, for laying out what it draws next: texts by their turned
// boxes, lines and outlines by their segments. Shapes are only ever appended.
struct TDrawnShapes {
    std::vector<std::array<TPoint, 4>> Texts;
    std::vector<std::array<TPoint, 2>> Lines;

    void Add(const TDrawnShapes& Other);
    void AddRect(const TRect& R);
    // Whether a box or a segment shares more than an edge or an end with any of them.
    bool Meet(const TRect& R) const;
    bool Meet(TPoint A, TPoint B) const;

    // The boxes round Texts and Lines, one for each, made for the shapes appended since
    // Meet last looked (a layout asks about the same shapes thousands of times).
    mutable std::vector<TRect> TextBoxes, LineBoxes;
};
// The shapes Draw draws on a canvas of Like's resolution and state, drawn on nothing.
TDrawnShapes RecordDrawn(const Canvas& Like, const std::function<void(Canvas&)>& Draw);
