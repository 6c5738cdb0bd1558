#pragma once
// The results lines of beams, beams reinforced with steel channels (strength check) and
// fastener joints that were calculated.

#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"

#include "report/LineWriter.h"

void BeamResultLines(LineWriter& W, const TParametryObliczen& Par, const TWynikiObliczen& Res);
// The strength check of a reinforced beam: timber part, then steel part.
void ReinforcedStrengthLines(LineWriter& W, const TParametryObliczen& Par,
                             const TWynikiObliczen& Res);
// A joint with status 0: the capacity of its fastener; nothing for an undescribed one.
void FastenerResultLines(LineWriter& W, const TDaneLacznika& Lc, const TWynikiObliczen& Res);
