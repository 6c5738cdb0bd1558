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

std::string LinesJson(const TReportBlock& B, int First, int Indent)
{
    if (B.Count < First) return "[]";
    const std::string pad(static_cast<std::size_t>(Indent + 2), ' ');
    std::string out = "[\n";
    for (int i = First; i <= B.Count; ++i) {
        const TReportLine& l = B.Line(i);
        out += pad + "{\"level\": " + std::to_string(l.X1) + ", \"colour\": \"" +
               ColourName(l.Color) + "\", \"text\": " + JsonString(l.Text) + "}" +
               (i < B.Count ? ",\n" : "\n");
    }
    return out + std::string(static_cast<std::size_t>(Indent), ' ') + "]";
}

} // namespace

std::string ReportJson(const TElementRec& Element, const TWynikiObliczen& Result,
                       const CalcTrace& Trace, bool Calculated, const TTimber03150Service& Timber,
                       int Indent)
{
    const std::string pad(static_cast<std::size_t>(Indent + 2), ' ');
    const auto block = std::make_unique<TReportBlock>();
    // The result's class records hold for this element only after a calculation that
    // succeeded; otherwise the element's class is looked up by its name.
    TKlasaDrewna klasa1 = Result.TimberClass, klasa2 = Result.TimberClass2;
    if (!Calculated || (Result.Status != StatusOk && Result.Status != StatusAnchorage)) {
        klasa1 = Timber.getTimber03150(Element.Params.TimberClass.Get());
        klasa2 = Timber.getTimber03150(Element.Connection.Member2Class.Get());
    }
    BuildDaneLines(1, 2, 3, Element, klasa1, klasa2, *block);
    std::string out = "{\n" + pad + "\"data\": " + LinesJson(*block, 1, Indent + 2);

    const std::string reason = CalcErrorReason(Trace);
    int first = 2;
    if (Calculated) {
        BuildWynikiLines(1, 2, 3, Element, Result, *block, reason);
    } else {
        NotCalculatedLines(*block);
        first = 1;
    }
    out += ",\n" + pad + "\"results\": " + LinesJson(*block, first, Indent + 2);
    out += ",\n" + pad +
           "\"exceeded\": " + (Calculated && ReportHasExceeded(Element, Result) ? "true" : "false");
    out += ",\n" + pad + "\"resultsRtf\": " +
           JsonString(WynikiRtf(Calculated, Element, Result, "Arial", 20, reason));
    return out + "\n" + std::string(static_cast<std::size_t>(Indent), ' ') + "}";
}
