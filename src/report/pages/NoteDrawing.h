#pragma once
// The drawing of one element in the note: the metafile form of its kind at the size of
// its drawing-size pair (reinforced beam always 6 x 5 cm, glued girder none).

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/StaticsTypes.h"
#include "drawing/CommonColors.h"
#include "drawing/Picture.h"
#include "model/record/ElementRec.h"

// The drawing options of the main window's drawing context menu.
struct TNoteDrawingFlags {
    bool ShowProps = true;      // CharPrzekroju1
    bool ShowReactions = true;  // Reakcjepodporowe1
    // SBMo1, SBMk1, SBMkd1, SBST1, SBUG1 (one choice), SBRP1.
    bool Beam[6] = {true, false, false, false, false, true};
};

// W x H in cm of the kind's drawing; false for a kind without a drawing.
bool NoteDrawingSize(int Kind, const TDrawingLayout& Layout, double& WCm, double& HCm);

// The metafile of the kind's drawing, ten times W x H cm; an empty picture of size 0 for
// a kind without one.
Picture NoteElementPicture(const TElementRec& Element, const TWynikiObliczen& Results,
                           const TEnvelope& Envelope, const TDrawingLayout& Layout,
                           const TNoteDrawingFlags& Flags, const TCommonColors& Colors);
