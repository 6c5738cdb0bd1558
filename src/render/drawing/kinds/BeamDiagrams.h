#pragma once
// The result diagrams of a continuous beam along a horizontal axis: the envelopes of the
// design, characteristic and long-term characteristic moments, the shear forces and the
// final deflections, and the support reactions (RysujObwiednie), or the same for one load
// scheme (RysujSchemat), with the support, hinge, reaction and support-moment symbols.
//
// Geometry: the axis runs from X0 over Width pixels at AxisY = H div 2 + AxisShift; a point
// at x m lies at X0 + Round(Width · x / L). Moments and deflections are drawn positive below
// the axis, shear positive above it, each scaled to its reference value. Values are in the
// units of the statics (kNm, kN, mm). Lists read past their counts or past their capacity
// draw nothing; a non-finite value loses its primitive only.

#include <cstdint>
#include <string>

#include "analysis/statics/StaticsTypes.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/DiagramFlags.h"

// Where the diagrams stand. Scale: pixels per cm (0: the axis runs from U(40) to W − U(40)
// whatever X0 says). MaxAmp (0 for none) lowers the envelope's amplitude below U(40).
// ReactionY: the envelope's reaction arrows' offset below the axis when DrawBeam is off (with
// DrawBeam they stand 14 pixels below). One scheme uses Decimals, Scale, X0 and AxisShift
// only. The defaults are the statics window's.
struct TDiagramFrame {
    unsigned char Decimals = 2;
    double Scale = 0;
    int X0 = 10;
    int AxisShift = 10;
    int ReactionY = 0;
    int MaxAmp = 0;
    bool DrawBeam = true;
};

// The reference values of the moment and shear diagrams.
struct TDiagramRefs {
    double M = 0;
    double V = 0;
};

// The envelope; Refs receives the references used.
void RysujObwiednie(Canvas& C, TSize Size, const TDiagramFlags& Show, const TBeamPointList& Points,
                    const TEnvelope& Envelope, const TSpanList& Spans, const TDiagramFrame& Frame,
                    TDiagramRefs& Refs, const TCommonColors& Colors);

// One load scheme. Refs is widened to the references used, so a caller that keeps it keeps
// one scale over several schemes. ShearSkip: a point that is no support and whose left
// shear equals it gets no jump line.
void RysujSchemat(Canvas& C, TSize Size, const TDiagramFlags& Show, const TSchemeResult& Scheme,
                  double ShearSkip, const TDiagramFrame& Frame, TDiagramRefs& Refs,
                  const TCommonColors& Colors);

// Support symbol at (X, Y): 1 a pinned support (triangle), 3 a clamped start, 4 a clamped
// end; the letter beside it. Pen and font take Color.
void RysujPodpore(Canvas& C, int X, int Y, std::uint8_t Type, const std::string& Letter,
                  TColor Color);
// Hinge dot of radius U(3) filled with Color.
void RysujWezel(Canvas& C, int X, int Y, TColor Color);
// Hollow reaction arrow with its tip at (X, Y), shaft U(40) · Ratio + U(4) long, Rmax
// written left of it and Rmin right of it (turned); a negative Rmax hangs pointing down.
void RysujReakcje2(Canvas& C, int X, int Y, double Rmax, double Rmin, double Ratio,
                   unsigned char Decimals, TColor Color);
// The same arrow with the one value R, left of the shaft.
void RysujReakcje1(Canvas& C, int X, int Y, double R, double Ratio, unsigned char Decimals,
                   TColor Color);
// Curved arrow of a clamped end's moment about (X, Y) with |M| written above it, kept
// inside 1 .. BoxWidth − 1.
void RysujMomentPodporowy(Canvas& C, int X, int Y, int BoxWidth, double M, bool LeftEnd,
                          unsigned char Decimals, TColor Color);
