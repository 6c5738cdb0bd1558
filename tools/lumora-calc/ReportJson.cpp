/*
 * Builds an element's report with the program's line builders and writes it as one JSON object. A
 * single line block serves first the data lines and then the results lines. An element that was
 * not calculated still gets all four keys, with the not-calculated lines in place of results and
 * "exceeded" false.
 */
#include "ReportJson.h"

#include <memory>

#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"

#include "report/DaneLines.h"
#include "report/ReportRtf.h"
#include "report/WynikiLines.h"

#include "Json.h"

namespace {

const char* ColourName(TColor C)
{
    if (C == clRed) return "red";
    if (C == clNavy) return "navy";
    return "neutral";
}

// Writes lines First to Count, both included, as block lines are counted from 1. With First 2 and
// Count 1 the array is empty.
void WriteLinesJson(std::ostream& Out, const TReportBlock& B, int First, int Indent)
{
    if (B.Count < First) {
        Out << "[]";
        return;
    }
    const std::string pad(static_cast<std::size_t>(Indent + 2), ' ');
    Out << "[\n";
    for (int i = First; i <= B.Count; ++i) {
        const TReportLine& l = B.Line(i);
        Out << pad << "{\"level\": " << l.X1 << ", \"colour\": \"" << ColourName(l.Color)
            << "\", \"text\": ";
        WriteJsonString(Out, l.Text);
        Out << '}' << (i < B.Count ? ",\n" : "\n");
    }
    Out << std::string(static_cast<std::size_t>(Indent), ' ') << ']';
}

} // namespace

void WriteReportJson(std::ostream& Out, const TElementRec& Element, const TWynikiObliczen& Result,
                     const CalcTrace& Trace, bool Calculated, const Timber03150Service& Timber,
                     int Indent)
{
    const std::string pad(static_cast<std::size_t>(Indent + 2), ' ');
    const auto block = std::make_unique<TReportBlock>();
    // The result's class records hold for this element only after a calculation that
    // succeeded; otherwise the element's class is looked up by its name.
    TKlasaDrewna klasa1 = Result.TimberClass, klasa2 = Result.TimberClass2;
    // StatusAnchorage counts as success here, so the result's own class records are kept for it
    // too.
    if (!Calculated || (Result.Status != StatusOk && Result.Status != StatusAnchorage)) {
        klasa1 = Timber.getTimber03150(Element.Params.TimberClass.Get());
        klasa2 = Timber.getTimber03150(Element.Connection.Member2Class.Get());
    }
    BuildDaneLines(1, 2, 3, Element, klasa1, klasa2, *block);
    Out << "{\n" << pad << "\"data\": ";
    // Written out before the results are built, because the same block is handed to their builder.
    WriteLinesJson(Out, *block, 1, Indent + 2);

    const std::string reason = CalcErrorReason(Trace);
    int first = 2;
    if (Calculated) {
        BuildWynikiLines(1, 2, 3, Element, Result, *block, reason);
    } else {
        NotCalculatedLines(*block);
        first = 1;
    }
    Out << ",\n" << pad << "\"results\": ";
    WriteLinesJson(Out, *block, first, Indent + 2);
    Out << ",\n"
        << pad << "\"exceeded\": "
        << (Calculated && ReportHasExceeded(Element, Result) ? "true" : "false");
    Out << ",\n" << pad << "\"resultsRtf\": ";
    // RTF counts font sizes in half-points, so 20 is 10 pt. Its backslashes come out doubled in
    // the JSON string.
    WriteJsonString(Out, WynikiRtf(Calculated, Element, Result, "Arial", 20, reason));
    Out << '\n' << std::string(static_cast<std::size_t>(Indent), ' ') << '}';
}
