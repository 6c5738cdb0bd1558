/*
 * Checks the block that the report lines are written to: clearing it, numbering its lines from 1
 * to 150, and cutting a line's text to 255 characters.
 */
#include "report/ReportBlock.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(ClearReportBlock, ResetsEveryLineAndBothCounts)
{
    TReportBlock block;
    block.CharCount = 7;
    block.Count = 12;
    for (int n = 1; n <= kReportBlockLines; ++n) {
        auto& line = block.Line(n);
        line = TReportLine{n, n + 1, n + 2, "x", clRed, 2};
    }
    ClearReportBlock(1, 2, 3, block);
    EXPECT_EQ(block.CharCount, 0);
    EXPECT_EQ(block.Count, 0);
    for (int n = 1; n <= kReportBlockLines; ++n) {
        const auto& line = block.Line(n);
        EXPECT_EQ(line.X1, 1);
        EXPECT_EQ(line.X2, 2);
        EXPECT_EQ(line.X3, 3);
        EXPECT_TRUE(line.Text.empty());
        EXPECT_EQ(line.Color, clBtnText);
        EXPECT_EQ(line.Spacing, 0);
    }
}

TEST(ReportBlock, LinesNumberedOneTo150)
{
    TReportBlock block;
    block.Line(1).Text = "first";
    block.Line(150).Text = "last";
    EXPECT_EQ(block.Lines.front().Text, "first");
    EXPECT_EQ(block.Lines.back().Text, "last");
    EXPECT_THROW(block.Line(0), std::out_of_range);
    EXPECT_THROW(block.Line(151), std::out_of_range);
}

TEST(ReportLine, TextCutTo255Characters)
{
    TReportLine line;
    line.SetText(std::string(300, 'a'));
    EXPECT_EQ(line.Text, std::string(255, 'a'));
    std::string polish;
    for (int i = 0; i < 300; ++i) polish += "ł"; // two bytes each: the cut counts characters
    line.SetText(polish);
    // 255 letters of two bytes each make 510 bytes.
    EXPECT_EQ(line.Text.size(), 510u);
    // A shorter text replaces the long one completely.
    line.SetText("krótki");
    EXPECT_EQ(line.Text, "krótki");
}

} // namespace
