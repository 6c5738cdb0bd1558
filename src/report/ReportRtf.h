#pragma once
// Report lines as RTF: the paragraphs of a block, the whole results document of the
// main window's results pane, and the exceeded test behind the status icon.
//
// The RTF is ASCII, every line ended by CR LF. Fonts: \f0 MS Sans Serif, \f1 Symbol,
// \f2 the chosen font (charset 238); colours: \cf0 black, \cf1 blue (satisfied, clNavy
// lines), \cf2 red (exceeded and errors). Symbol runs are \uN of the Greek letter with
// the Symbol code as the fallback; user text is escaped. The results pane reads it with
// render/reader/RtfDocument.h.

#include <string>
#include <string_view>

#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"

#include "report/ReportBlock.h"

// Lines First..Last of Block (nothing when Last < First), appended to Stream. A line at
// Level2 starts with one tab, at Level3 with two; the part after "@@" follows a tab.
// ColourCodes: \cf codes by the line's colour. Marks: red lines end with a bold "(!!!)".
// Level1 is accepted and not used.
void WriteReportLinesRtf(const TReportBlock& Block, int First, int Last, int Level1, int Level2,
                         int Level3, bool ColourCodes, bool Marks, std::string& Stream);

// The whole results document: prologue, the results lines 2..Count (or, when not
// Calculated, the two "not calculated" lines), then "\par }". Reason as BuildWynikiLines.
void WriteWynikiRtf(bool Calculated, const TParametryObliczen& Par, const TDaneWyboczenia& Wy,
                    const TDaneDodatkowe& Dd, const TDaneLacznika& Lc, const TWynikiObliczen& Res,
                    const std::string& FontName, int FontSize, bool ColourCodes, bool Marks,
                    std::string& Stream, std::string_view Reason = {});

// The results-pane document of an element with the pane's settings (colour codes on,
// marks off). FontSize in half points, as \fs takes it.
std::string WynikiRtf(bool Calculated, const TElementRec& Element, const TWynikiObliczen& Res,
                      const std::string& FontName, int FontSize, std::string_view Reason = {});

// True when one of the results lines 2..Count is red: a check is exceeded or the
// calculation failed (the status line is red). Picks the status icon.
bool ReportHasExceeded(const TParametryObliczen& Par, const TDaneWyboczenia& Wy,
                       const TDaneDodatkowe& Dd, const TDaneLacznika& Lc,
                       const TWynikiObliczen& Res);
bool ReportHasExceeded(const TElementRec& Element, const TWynikiObliczen& Res);

// The two lines of the pane before any calculation (both at the margin, Count 2).
void NotCalculatedLines(TReportBlock& Block);
