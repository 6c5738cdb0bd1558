#pragma once
// The running line number of a data or results builder: each Add writes the next line.
// A block holds 150 lines; lines past the last are dropped rather than written over.

#include <string>

#include "report/ReportBlock.h"

class LineWriter {
public:
    LineWriter(TReportBlock& Block, int Level1, int Start)
        : block_(Block), level1_(Level1), n_(Start)
    {
    }

    // An ordinary line (Level2, set by the reset).
    void Add(const std::string& Text, TColor Color = clBtnText)
    {
        if (n_ >= kReportBlockLines) return;
        ++n_;
        auto& line = block_.Line(n_);
        line.SetText(Text);
        line.Color = Color;
    }
    // A heading (Level1).
    void Head(const std::string& Text, TColor Color = clBtnText)
    {
        if (n_ >= kReportBlockLines) return;
        Add(Text, Color);
        block_.Line(n_).X1 = level1_;
    }
    int Count() const { return n_; }

private:
    TReportBlock& block_;
    int level1_;
    int n_;
};

// The builders' reset: every line Level2 / Level3, empty, neutral, spacing 0; X3 is kept.
inline void ResetReportLines(int Level2, int Level3, TReportBlock& Block)
{
    for (auto& line : Block.Lines) {
        line.X1 = Level2;
        line.X2 = Level3;
        line.Text.clear();
        line.Color = clBtnText;
        line.Spacing = 0;
    }
}
