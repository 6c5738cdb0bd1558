/*
 * Writes the results as RTF and reads that into the caller's text document, asking the trace for
 * an error reason only after a calculation; the exceeded check is left to the report code.
 */
#include "ui/app/ResultsView.h"

#include <QTextDocument>

#include "report/ReportRtf.h"
#include "report/WynikiLines.h"
#include "render/reader/RtfDocument.h"

void ShowResultsDocument(bool Calculated, const TElementRec& Element, const TWynikiObliczen& Result,
                         const CalcTrace& Trace, const std::string& FontName, int FontSize,
                         QTextDocument& Doc)
{
    const std::string reason = Calculated ? CalcErrorReason(Trace) : std::string();
    ReadReportRtf(WynikiRtf(Calculated, Element, Result, FontName, FontSize, reason), Doc);
}

bool ResultsExceeded(const TElementRec& Element, const TWynikiObliczen& Result)
{
    return ReportHasExceeded(Element, Result);
}
