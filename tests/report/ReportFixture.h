#pragma once
// Shared pieces of the report tests: the decimal separator held for a test, a zeroed
// element of a kind and a block on the heap (a block is large).

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/record/ElementRec.h"
#include "model/record/ElementTexts.h"
#include "model/text/NumberFormat.h"

#include "analysis/common/WynikiObliczen.h"

#include "report/ReportBlock.h"

class SeparatorGuard {
public:
    explicit SeparatorGuard(char sep) : saved_(GetDecimalSeparator()) { SetDecimalSeparator(sep); }
    ~SeparatorGuard() { SetDecimalSeparator(saved_); }

private:
    char saved_;
};

inline std::unique_ptr<TElementRec> ZeroElement(int kind, int check = 0)
{
    auto e = std::make_unique<TElementRec>();
    std::memset(e.get(), 0, sizeof(TElementRec));
    e->Params.Kind = kind;
    e->Params.CheckKind = check;
    e->Params.SlendernessLimit = 150;
    e->Params.SectionShape = 1;
    e->Params.LoadDurationClass = 2;
    e->Params.TimberClass.Set("C24");
    return e;
}

// Lines First..Count of a block as (text, colour, is heading).
struct ShownLine {
    std::string text;
    TColor color;
    bool heading;
    bool operator==(const ShownLine&) const = default;
    friend void PrintTo(const ShownLine& l, std::ostream* os)
    {
        *os << "{\"" << l.text << "\", " << std::hex << l.color << std::dec
            << (l.heading ? ", heading}" : "}");
    }
};

inline std::vector<ShownLine> Shown(const TReportBlock& b, int first, int level1 = 1)
{
    std::vector<ShownLine> out;
    for (int i = first; i <= b.Count; ++i)
        out.push_back({b.Line(i).Text, b.Line(i).Color, b.Line(i).X1 == level1});
    return out;
}

inline std::vector<std::string> Texts(const TReportBlock& b, int first)
{
    std::vector<std::string> out;
    for (int i = first; i <= b.Count; ++i) out.push_back(b.Line(i).Text);
    return out;
}
