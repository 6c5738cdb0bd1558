/*
 * Implements the line block that builders fill and renderers read. Text is shortened by characters
 * rather than bytes, and line numbers from 1 are checked and mapped to array indexes from 0.
 */
#include "report/ReportBlock.h"

#include <stdexcept>
#include <string_view>

#include "model/record/Cp1250.h"

void TReportLine::SetText(const std::string& NewText)
{
    std::size_t pos = 0, chars = 0;
    char32_t cp = 0;
    const std::string_view text(NewText);
    while (chars < kReportTextMaxChars && NextUtf8(text, pos, cp)) ++chars;
    Text = NewText.substr(0, pos);
}

TReportLine& TReportBlock::Line(int N)
{
    if (N < 1 || N > kReportBlockLines)
        throw std::out_of_range("report line " + std::to_string(N) + " outside 1..150");
    return Lines[static_cast<std::size_t>(N - 1)];
}

const TReportLine& TReportBlock::Line(int N) const
{
    // Casting const away is harmless because the other overload only checks N and returns a
    // reference.
    return const_cast<TReportBlock*>(this)->Line(N);
}

void ClearReportBlock(std::int32_t X1, std::int32_t X2, std::int32_t X3, TReportBlock& Block)
{
    for (auto& line : Block.Lines) {
        line.X1 = X1;
        line.X2 = X2;
        line.X3 = X3;
        line.Text.clear();
        line.Color = clBtnText;
        line.Spacing = 0;
    }
    Block.CharCount = 0;
    Block.Count = 0;
}
