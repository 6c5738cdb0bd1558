#pragma once
// What the results pane shows for the active element and whether any check is exceeded.
// The one switch-over point to the report's own results view: the pane calls only these.

#include <QString>

#include "analysis/common/WynikiObliczen.h"
#include "model/record/ElementRec.h"

// The pane's document as HTML: the two not-calculated lines when Calculated is false;
// otherwise the status text (red) of a failed calculation, or the section values.
QString ResultsPaneHtml(bool Calculated, const TElementRec& Element, const TWynikiObliczen& Result);

// True when some verified condition is exceeded (a failed calculation counts as exceeded).
bool ResultsExceeded(const TElementRec& Element, const TWynikiObliczen& Result);
