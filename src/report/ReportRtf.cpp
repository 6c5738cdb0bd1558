/*
 * Writes report lines as RTF and answers whether a report contains a red line. Results are first
 * built into a temporary TReportBlock, then each line is split at "@@", converted from markup and
 * appended to the output string. The document path writes the header first, the lines next and the
 * closing brace last. The exceeded test builds the same lines but only looks at their colours.
 */
#include "report/ReportRtf.h"

#include <memory>

#include "model/text/Split.h"

#include "report/Rtf.h"
#include "report/WynikiLines.h"

void WriteReportLinesRtf(const TReportBlock& Block, int First, int Last, int /*Level1*/, int Level2,
                         int Level3, bool ColourCodes, bool Marks, std::string& Stream)
{
    // The range is clamped to the block, since Line throws outside 1 to 150. If First ends up
    // above Last, nothing is written.
    if (First < 1) First = 1;
    if (Last > kReportBlockLines) Last = kReportBlockLines;
    for (int i = First; i <= Last; ++i) {
        const TReportLine& line = Block.Line(i);
        std::string part1, part2;
        SplitAtDoubleAt2(line.Text, part1, part2);
        std::string prefix;
        // X1 is compared with the caller's level values: Level2 indents by one tab, Level3 by two,
        // and other values by none.
        if (line.X1 == Level2) prefix = "\\tab ";
        if (line.X1 == Level3) prefix = "\\tab \\tab ";
        if (ColourCodes)
            prefix += line.Color == clRed ? "\\cf2 " : line.Color == clNavy ? "\\cf1 " : "\\cf0 ";
        // The paragraph break goes before each line except the first, so the last line is left
        // open for the caller to end.
        std::string out = i == First ? "" : "\\par ";
        out += prefix;
        out += MarkupToRtf(part1);
        if (!part2.empty()) out += "\\tab " + MarkupToRtf(part2);
        if (Marks && line.Color == clRed) out += "\\tab \\tab " + MarkupToRtf("%B(!!!)%N");
        StreamWriteLn(Stream, out);
    }
}

void NotCalculatedLines(TReportBlock& Block)
{
    ClearReportBlock(1, 2, 3, Block);
    Block.Line(1).SetText("Nie wykonano obliczeń!");
    Block.Line(2).SetText("W celu uzyskania obliczeń włącz ikonę \"%BPrzeliczanie%N\"");
    Block.Count = 2;
}

void WriteWynikiRtf(bool Calculated, const TParametryObliczen& Par, const TDaneWyboczenia& Wy,
                    const TDaneDodatkowe& Dd, const TDaneLacznika& Lc, const TWynikiObliczen& Res,
                    const std::string& FontName, int FontSize, bool ColourCodes, bool Marks,
                    std::string& Stream, std::string_view Reason)
{
    WriteRtfHeaderToStream(FontName, FontSize, Stream);
    const auto block = std::make_unique<TReportBlock>();
    if (Calculated) {
        BuildWynikiLines(1, 2, 3, Par, Wy, Dd, Lc, Res, *block, Reason);
        WriteReportLinesRtf(*block, 2, block->Count, 1, 2, 3, ColourCodes, Marks, Stream);
    } else {
        NotCalculatedLines(*block);
        WriteReportLinesRtf(*block, 1, 2, 1, 2, 3, ColourCodes, Marks, Stream);
    }
    // Ends the last paragraph and closes the RTF document group, so nothing may be appended after
    // it.
    StreamWriteLn(Stream, "\\par }");
}

std::string WynikiRtf(bool Calculated, const TElementRec& Element, const TWynikiObliczen& Res,
                      const std::string& FontName, int FontSize, std::string_view Reason)
{
    std::string rtf;
    WriteWynikiRtf(Calculated, Element.Params, Element.Buckling, Element.Extra, Element.Connection,
                   Res, FontName, FontSize, true, false, rtf, Reason);
    return rtf;
}

bool ReportHasExceeded(const TParametryObliczen& Par, const TDaneWyboczenia& Wy,
                       const TDaneDodatkowe& Dd, const TDaneLacznika& Lc,
                       const TWynikiObliczen& Res)
{
    const auto block = std::make_unique<TReportBlock>();
    BuildWynikiLines(1, 2, 3, Par, Wy, Dd, Lc, Res, *block);
    for (int i = 2; i <= block->Count; ++i)
        if (block->Line(i).Color == clRed) return true;
    return false;
}

bool ReportHasExceeded(const TElementRec& Element, const TWynikiObliczen& Res)
{
    return ReportHasExceeded(Element.Params, Element.Buckling, Element.Extra, Element.Connection,
                             Res);
}
