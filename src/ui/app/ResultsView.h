#pragma once
// What the results pane shows for the active element and whether any check is exceeded:
// the report's results document, read into the pane's text document.

#include <string>

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"

class QTextDocument;

// The not-calculated lines when Calculated is false; otherwise the results lines of the
// element (a failed calculation: its status and the trace's reason in red). FontSize in
// half points.
void ShowResultsDocument(bool Calculated, const TElementRec& Element, const TWynikiObliczen& Result,
                         const CalcTrace& Trace, const std::string& FontName, int FontSize,
                         QTextDocument& Doc);

// True when some verified condition is exceeded (a failed calculation counts as exceeded).
bool ResultsExceeded(const TElementRec& Element, const TWynikiObliczen& Result);
