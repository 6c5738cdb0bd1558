#pragma once
// A block of report lines: what the report builders fill and every renderer (results pane,
// printed pages, RTF export, drawings) reads. A plain value; lines are numbered from 1.

#include <array>
#include <cstdint>
#include <string>

#include "model/text/Colors.h"

constexpr int kReportBlockLines = 150;
constexpr std::size_t kReportTextMaxChars = 255;

struct TReportLine {
    std::int32_t X1 = 0;      // level or position of the line
    std::int32_t X2 = 0;      // where a renderer may place the part after "@@"
    std::int32_t X3 = 0;      // set only by ClearReportBlock
    std::string Text;         // %-markup, UTF-8, at most 255 characters (SetText)
    TColor Color = clBtnText; // clBtnText neutral, clRed exceeded or error, clNavy satisfied
    std::uint8_t Spacing = 0; // 0 ordinary, 1 heading of the section values, 2 narrow gap

    // Stores Text cut to its first 255 characters.
    void SetText(const std::string& NewText);
};

struct TReportBlock {
    std::uint8_t CharCount = 0; // lines written by the section-values builder
    std::int32_t Count = 0;     // number of the last line written by the data or results builder
    std::array<TReportLine, kReportBlockLines> Lines{};

    // Line N, 1 to 150; throws std::out_of_range outside.
    TReportLine& Line(int N);
    const TReportLine& Line(int N) const;
};

// Every line gets X1, X2, X3, an empty text, clBtnText and spacing 0; both counts become 0.
void ClearReportBlock(std::int32_t X1, std::int32_t X2, std::int32_t X3, TReportBlock& Block);
