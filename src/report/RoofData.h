#pragma once
// The data lines of roof battens, rafters, hip or valley rafters and purlins: geometry and
// every load with its value, partial factor and where it came from.

#include "model/record/ElementRec.h"

#include "report/LineWriter.h"

// The lines of Par.Kind (1 to 4), after the section and timber lines.
void RoofDaneLines(LineWriter& W, const TParametryObliczen& Par, const TDaneWyboczenia& Wy,
                   const TDaneDodatkowe& Dd, const TDaneDodatkowe2& D2);
