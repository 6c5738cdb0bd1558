#pragma once
// The drawing of one element in the note: the metafile form of its kind at the size of
// its drawing-size pair (reinforced beam always 6 x 5 cm, glued girder none).

#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/StaticsTypes.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/Picture.h"
#include "render/drawing/kinds/ElementDrawings.h"

// The drawing options of the main window's drawing context menu (their colours are
// replaced by the note's).
using TNoteDrawingFlags = TDrawingOptions;

// The metafile of the kind's drawing, ten times W x H cm; an empty picture of size 0 for
// a kind without one. Drawn in Colors.
Picture NoteElementPicture(const TElementRec& Element, const TWynikiObliczen& Results,
                           const TEnvelope& Envelope, const TDrawingLayout& Layout,
                           const TNoteDrawingFlags& Flags, const TCommonColors& Colors);
