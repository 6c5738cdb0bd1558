#pragma once
// The beam reinforced with steel channels (element kind 7) in cross-section: the timber
// b x h, a channel true to shape on its right face and, for the two-sided reinforcement,
// one on its left face, the centre axes and the dimensions.

#include <array>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/SubRecords.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/Picture.h"

// The colours "Kontur", "Wypelnienie", "Osie", "Wymiary2" and the background.
using TColorBlock = std::array<TColor, 5>;
TColorBlock ChannelColorBlock(const TCommonColors& Colors);

// The channel outline: Origin the top corner at the back of the web; Facing true puts the
// flanges right of the web. Sizes in mm (T the flange thickness at its middle), ScalePerMm
// pixels per mm. Filled in the block's second colour, outlined in its first; the brush is
// left clear.
struct TChannelShape {
    double Hc = 0, Bf = 0, Tw = 0, T = 0, R = 0, R1 = 0;
};
void RysujCeownik(Canvas& C, TPoint Origin, bool Facing, const TChannelShape& Shape,
                  const TColorBlock& Block, double ScalePerMm);

// The section fitted into the box: h, b in cm; XOffset pixels added to every x. Nothing
// for a zero, negative or non-finite h or b.
void PaintBelkaWzmocnienie(Canvas& C, TSize Size, const TCeownikRec& Channel, double h, double b,
                           bool OneSided, bool ShowDims, int XOffset, const TCommonColors& Colors);

// The metafile form of W x H cm from the element's blocks (h, b; the channel and the
// one-sided flag), dimensions shown.
void PaintBelkaWzmocnienieWMF(Picture& Metafile, const TParametryObliczen& P,
                              const TDaneDodatkowe& X, double W, double H,
                              const TCommonColors& Colors);
