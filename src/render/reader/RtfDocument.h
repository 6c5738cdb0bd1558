#pragma once
// The reader of the RTF that the report writers produce (report/ReportRtf.h), into a
// QTextDocument for the results pane: paragraphs (\par), tabs, line breaks, bold,
// underline, sub- and superscripts, the font and colour tables with \f, \fs and \cf,
// Windows-1250 bytes (\'xx and raw), \uN with its fallback skipped, and Symbol-font text
// shown as the Greek letters and signs it stands for.
//
// Any other RTF reads as far as this subset understands it: unknown control words are
// ignored, "{\*...}" groups skipped, damaged input never crashes or loops; the reader is
// linear in the input's size and stops at the end of the outermost group.
//
// Use in the results pane:
//     std::string rtf = WynikiRtf(calculated, element, result, fontName, fontSize);
//     ReadReportRtf(rtf, *resultsEdit->document());

#include <memory>
#include <string>

#include <QString>

class QTextDocument;
class QObject;

// Replaces Doc's content with the document of Rtf.
void ReadReportRtf(const std::string& Rtf, QTextDocument& Doc);

// A new document of Rtf.
std::unique_ptr<QTextDocument> ReportRtfDocument(const std::string& Rtf, QObject* Parent = nullptr);
