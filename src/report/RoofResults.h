#pragma once
// The results lines of roof battens, rafters, hip or valley rafters and purlins.

#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"

#include "report/LineWriter.h"

// The lines of Par.Kind (1 to 4) after the empty line 1 of a results block.
void RoofResultLines(LineWriter& W, const TParametryObliczen& Par, const TDaneWyboczenia& Wy,
                     const TDaneDodatkowe& Dd, const TWynikiObliczen& Res);
