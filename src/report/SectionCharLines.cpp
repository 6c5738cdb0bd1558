/*
 * Fills a report block with the title and the section values, converted from metres to
 * centimetres, and stores the number of lines written in CharCount.
 */
#include "report/SectionCharLines.h"

#include "model/text/NumberFormat.h"

namespace {
std::string A1(double X) { return FormatFloatAuto("0.0", X); }
} // namespace

void BuildSectionCharLines(const TWynikiObliczen& Values, int Shape, TReportBlock& Block)
{
    // All lines are reset, so none keeps text from an earlier, longer filling.
    for (auto& line : Block.Lines) {
        line.X1 = 0;
        line.X2 = 120;
        line.Text.clear();
        line.Color = clBtnText;
        line.Spacing = 0;
    }
    int n = 0;
    auto add = [&](const std::string& text) { Block.Line(++n).SetText(text); };
    add("%U%BCharakterystyki przekroju%N");
    Block.Line(1).Spacing = 1;
    // 0.02 m² times 10,000 gives 200 cm².
    add("A = " + A1(Values.Area * 10'000) + " cm%G2%N ");
    if (!Values.BuiltUp)
        add("W%Dy%N = " + A1(Values.ModulusY * 1'000'000) + " cm%G3%N " +
            "@@W%Dz%N = " + A1(Values.ModulusZ * 1'000'000) + " cm%G3%N ");
    // Shape 6 gets the mark on both axes, 4 and 5 on y, 3 on z.
    const std::string e1 = Shape >= 4 && Shape <= 6 ? ",ef" : "";
    const std::string e2 = Shape == 3 || Shape == 6 ? ",ef" : "";
    add("J%Dy" + e1 + "%N = " + A1(Values.InertiaY * 100'000'000) + " cm%G4%N " + "@@J%Dz" + e2 +
        "%N = " + A1(Values.InertiaZ * 100'000'000) + " cm%G4%N ");
    add("m = " + A1(Values.MassPerMetre) + " kg/m");
    Block.CharCount = static_cast<std::uint8_t>(n);
}
