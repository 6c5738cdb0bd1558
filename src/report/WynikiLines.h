#pragma once
// The results ("WYNIKI") lines of an element: the status line of a failed calculation,
// else the checks of the element's kind with their numbers, signs, utilisations and
// colours (red exceeded, navy satisfied). Line 1 stays empty; the lines run from 2 to
// Block.Count.

#include <string>
#include <string_view>

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"

#include "report/ReportBlock.h"

// Level1 headings, Level2 ordinary lines, Level3 into X2. Reason: for status 3, the
// reason written into the trace (CalcErrorReason); shown as a red line below the status.
// Only the status is read of a result whose status is neither 0 nor 21.
void BuildWynikiLines(int Level1, int Level2, int Level3, const TParametryObliczen& Par,
                      const TDaneWyboczenia& Wy, const TDaneDodatkowe& Dd, const TDaneLacznika& Lc,
                      const TWynikiObliczen& Res, TReportBlock& Block,
                      std::string_view Reason = {});

// The same for a whole element.
void BuildWynikiLines(int Level1, int Level2, int Level3, const TElementRec& Element,
                      const TWynikiObliczen& Res, TReportBlock& Block,
                      std::string_view Reason = {});

// The reason of a status-3 calculation: the trace line after the last "Błąd w
// obliczeniach"; empty when there is none.
std::string CalcErrorReason(const CalcTrace& Trace);
