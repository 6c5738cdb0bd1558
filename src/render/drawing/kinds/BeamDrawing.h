#pragma once
// The beam (element kind 5) in side view over its equal spans: the beam body, the bearing
// blocks lettered A, B, C, ..., the span dimensions and above them the statics envelope's
// diagrams chosen in the drawing menu, with their legend. Lengths are font units.

#include "model/record/CalcParams.h"

#include "analysis/statics/StaticsTypes.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/DiagramFlags.h"
#include "render/drawing/Picture.h"

// The beam and its blocks centred in the box; Scale (pixels per cm), X0 (the first
// support's axis) and Depth (beam and block height) for the diagrams. Returns false, and
// draws nothing and sets nothing, when the scheme is not 0..4, a length is not positive
// and finite or the box leaves no room.
bool PaintBelkaSchemat(Canvas& C, TSize Size, int SchemeIndex, double Leff, double H, double T,
                       double& Scale, int& X0, int& Depth, const TCommonColors& TimberColors);

// The whole drawing. E is drawn as it is: a caller whose calculation did not succeed
// passes a cleared envelope.
void PaintBelka(Canvas& C, TSize Size, const TParametryObliczen& P, const TEnvelope& E,
                const TDiagramFlags& Show, const TCommonColors& Colors);

// The metafile form: Metafile becomes a picture of W x H cm (ten times larger) holding the
// drawing.
void PaintBelkaWMF(Picture& Metafile, const TParametryObliczen& P, const TEnvelope& E, double W,
                   double H, const TDiagramFlags& Show, const TCommonColors& Colors);
