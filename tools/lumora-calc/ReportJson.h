#pragma once
// The report of one element for lumora-calc --report: its data lines, its results lines
// as the results pane shows them, the exceeded test of the status icon and the results
// RTF of the pane (font "Arial", 10 pt), so the report can be checked from outside.

#include <ostream>

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"

// A JSON object; Calculated: whether the element's kind was calculated. Each line is
// {"level": 1 heading or 2, "colour": "neutral", "red" or "navy", "text": its %-markup}.
// Timber: the classes the element's class names are looked up in. Indent: the blanks
// before the object's own closing brace.
void WriteReportJson(std::ostream& Out, const TElementRec& Element, const TWynikiObliczen& Result,
                     const CalcTrace& Trace, bool Calculated, const Timber03150Service& Timber,
                     int Indent);
