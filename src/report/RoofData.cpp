/*
 * Writes the input part of a roof member's report: geometry first, then the loads with their
 * partial factors. RoofDaneLines picks one builder by Par.Kind; battens, rafters and hip rafters
 * share a RoofLoads object that composes the load texts, while purlins, loaded per metre, have
 * helpers of their own. Lines reach W in call order, so the order of the calls is the order of the
 * report. The codes beginning with % and the "@@" are markup, handed to W as they stand.
 */
#include "report/RoofData.h"

#include <string>

#include "model/record/DllString.h"
#include "model/record/ElementTexts.h"

#include "materials/loads/SnowLoad.h"
#include "materials/loads/WindLoad.h"
#include "materials/timber/DesignFactors.h"

#include "report/ReportTexts.h"

namespace {

// G and C differ only in the separator before the partial factor, semicolon or comma. Both end in
// " = ", so the formatted factor has to follow directly.
const std::string G = ";  %Sg%N%Df%N = ";
const std::string C = ",  %Sg%N%Df%N = ";
const std::string kRoof = " kN/m%I2%N połaci dachowej";
const std::string kRoofPlan = " kN/m%I2%N rzutu połaci dachowej";

// A roof load: one line when typed, else the line naming its origin and the value line.
// A load without an origin to name (a covering or insulation without its name, which only
// an old or foreign file gives) keeps the one line rather than showing empty parentheses.
void RoofLoad(LineWriter& W, bool Typed, const std::string& TypedLine, const std::string& Name,
              const std::string& Origin, const std::string& ValueLine)
{
    if (Typed || Origin.empty()) {
        W.Add(TypedLine);
        return;
    }
    // The value moves to a second line that starts with "@@", so nothing stands before its tab.
    // The caller has already built both forms; only the choice is made here.
    W.Add(" - obciążenie " + Name + " (" + Origin + "):");
    W.Add("@@" + ValueLine);
}

// Composes the surface loads of battens, rafters and hip rafters. It keeps references only, so the
// writer and the record parts must outlive it. Loads that can differ between roof sides come in as
// arguments, while partial factors, altitude and the data of the standards are read from the
// record, whichever side is being written.
class RoofLoads {
public:
    RoofLoads(LineWriter& W, const TParametryObliczen& P, const TDaneWyboczenia& Wy,
              const TDaneDodatkowe& D)
        : w_(W), p_(P), wy_(Wy), d_(D)
    {
    }

    // Battens take their own covering value; the hip rafter writes both lines with ",".
    void Covering(double Gk, bool HipRafter)
    {
        const std::string value = "g%Dk%N = " + F3(Gk) + kRoof;
        const std::string tail = F2(p_.DeadLoadGammaF);
        const std::string name = p_.CoveringName.Get();
        // The prefix is added only to a name that is not the user's own and not empty. With an
        // empty name it would make the origin non-empty, and RoofLoad would then write the
        // two-line form for a covering that has no name. The separators also depend on the form: a
        // rafter gets ";" in the single line but "," in the value line.
        RoofLoad(w_, p_.DeadLoadByHand != 0,
                 " - obciążenie stałe " + value + (HipRafter ? C : G) + tail, "stałe",
                 p_.CoveringIsUser || name.empty() ? name : "wg PN-82/B-02001: " + name,
                 value + (p_.Kind == KindBattens ? G : C) + tail);
    }

    void Snow(double Sk, bool Typed, const TDllString& Desc)
    {
        const std::string value = "S%Dk%N = " + F3(Sk) + kRoofPlan + C + F2(p_.SnowGammaF);
        std::string origin = DllStrToStr(Desc);
        // A stored description wins. Only when it is empty is the origin composed from the snow
        // data of the standard chosen by SnowStandard, together with the altitude.
        if (origin.empty()) {
            if (p_.SnowStandard)
                OpisSniegAz1(p_.SnowAz1, origin, p_.Altitude);
            else
                OpisSniegPN80(p_.SnowPN80, origin, p_.Altitude);
        }
        RoofLoad(w_, Typed, " - obciążenie śniegiem  " + value, "śniegiem", origin, value);
    }

    void WindLoad(const std::string& Name, double Pk, bool Typed, const TDllString& Desc)
    {
        const std::string value = "p%Dk%N = " + F3(Pk) + kRoof + C + F2(wy_.WindGammaF);
        std::string origin = DllStrToStr(Desc);
        // Works as in Snow, but the data lie in two records: the standard's choice, the Az1 data
        // and the partial factor are in wy_, the PN77 data in p_.
        if (origin.empty()) {
            if (wy_.WindStandard)
                OpisWiatrAz1(wy_.WindAz1, origin, p_.Altitude);
            else
                OpisWiatrPN77(p_.WindPN77, origin, p_.Altitude);
        }
        RoofLoad(w_, Typed, " - obciążenie " + Name + " " + value, Name, origin, value);
    }

    // Pressure and suction of a roof side; the non-zero ones, or one line when both are 0.
    void Wind(double Pressure, bool PressureTyped, const TDllString& PressureDesc, double Suction,
              bool SuctionTyped, const TDllString& SuctionDesc)
    {
        // This has to be handled first, because the two tests below would write nothing for a roof
        // side without wind. The comparison is exact, so a load of 0.0001 is still listed, with
        // its origin, although it prints as 0,000.
        if (Pressure == 0 && Suction == 0) {
            w_.Add(" - obciążenie wiatrem p%Dk%N = " + F3(Pressure) + kRoof + C +
                   F2(wy_.WindGammaF));
            return;
        }
        if (Pressure != 0) WindLoad("parciem wiatru", Pressure, PressureTyped, PressureDesc);
        if (Suction != 0) WindLoad("ssaniem wiatru", Suction, SuctionTyped, SuctionDesc);
    }

    // Writes the snow and wind of the side kept in the main record: the only side of a rafter,
    // side A of a hip rafter. Pressure comes from p_ and suction from d_, each with its own typed
    // flag and description.
    void SideA()
    {
        Snow(p_.SnowLoad, p_.SnowByHand != 0, d_.LoadTexts[LoadText::SnowDesc]);
        Wind(p_.WindPressure, p_.WindByHand != 0, d_.LoadTexts[LoadText::WindPressureDesc],
             d_.WindSuction, d_.WindSuctionByHand != 0, d_.LoadTexts[LoadText::WindSuctionDesc]);
    }

    // The rafter names its insulated part and factor only when it carries insulation.
    void Insulation(bool Always)
    {
        // Stays empty for a rafter without insulation, whose line then ends after the value 0,000.
        // KrokiewSegmentText leaves it empty for a range outside 0..3 too, and then only the
        // factor follows. Range 3 with a factor of 1.2 gives "na całej krokwi", the separator and
        // 1,20.
        std::string range;
        if (Always || p_.InsulationLoad > 0) {
            KrokiewSegmentText(p_.InsulationRange, range);
            range += G + F2(p_.InsulationGammaF);
        }
        const std::string value = "g%Dkk%N = " + F3(p_.InsulationLoad) + kRoof + " " + range;
        RoofLoad(w_, p_.InsulationByHand != 0, " - obciążenie ociepleniem " + value, "ociepleniem",
                 p_.InsulationName.Get(), value);
    }

private:
    LineWriter& w_;
    const TParametryObliczen& p_;
    const TDaneWyboczenia& wy_;
    const TDaneDodatkowe& d_;
};

void Renovation(LineWriter& W, const TParametryObliczen& P)
{
    if (P.Renovation) W.Add("element w remontowanym obiekcie starym");
}

void SlopeLine(LineWriter& W, const TParametryObliczen& P)
{
    W.Add("Kąt nachylenia połaci dachowej @@%Sa%N = " + F1(P.RoofSlope) + "%Io%N");
}

// The three segment lengths; Side names the roof side they are measured on, or is empty.
void SegmentLines(LineWriter& W, const TParametryObliczen& P, const std::string& Side)
{
    // Lengths given in plan change both the wording and the symbol. For side A in plan the first
    // label is "Długość rzutu poziomego wspornika połaci A" with the index w,x; for a single slope
    // measured along the roof it is "Długość wspornika " with the index w.
    const bool plan = P.DimensionsInPlan != 0;
    const std::string pre = plan ? "rzutu poziomego " : "";
    const std::string x = plan ? ",x" : "";
    W.Add("Długość " + pre + "wspornika " + Side + "@@l%Dw" + x + "%N = " + F2(P.CantileverLength) +
          " m");
    W.Add("Długość " + pre + "odcinka środkowego " + Side + "@@l%Dd" + x +
          "%N = " + F2(P.MiddleLength) + " m");
    W.Add("Długość " + pre + "odcinka górnego " + Side + "@@l%Dg" + x +
          "%N = " + F2(P.UpperLength) + " m");
}

void Battens(LineWriter& W, RoofLoads& L, const TParametryObliczen& P, const TDaneDodatkowe& D)
{
    W.Head("%UGeometria:%N");
    SlopeLine(W, P);
    W.Add("Rozstaw łat @@a%D1%N = " + F2(P.BattenSpacing) + " m");
    W.Add("Rozstaw podparć @@a = " + F2(P.Spacing) + " m");
    // Any scheme other than 1 is reported as a single span.
    W.Add(std::string("Schemat: ") +
          (P.BattenScheme == 1 ? "belka dwuprzęsłowa" : "belka jednoprzęsłowa"));
    Renovation(W, P);
    W.Head("%UObciążenia:%N");
    L.Covering(P.BattenDeadLoad, false);
    L.Snow(P.SnowLoad, P.SnowByHand != 0, D.LoadTexts[LoadText::SnowDesc]);
    // Battens list both wind loads, zero or not.
    L.WindLoad("parciem wiatru", P.WindPressure, P.WindByHand != 0,
               D.LoadTexts[LoadText::WindPressureDesc]);
    L.WindLoad("ssaniem wiatru", D.WindSuction, D.WindSuctionByHand != 0,
               D.LoadTexts[LoadText::WindSuctionDesc]);
    // A point force, so its unit is kN and not kN/m², and the line is written directly without a
    // RoofLoad origin.
    W.Add(" - obciążenie skupione F%Dk%N = " + F2(P.AssemblyForce) +
          " kN;  %Sg%N%Df%N = " + F2(P.AssemblyForceGammaF));
}

void Rafter(LineWriter& W, RoofLoads& L, const TParametryObliczen& P)
{
    W.Head("%UGeometria:%N");
    SlopeLine(W, P);
    W.Add("Rozstaw krokwi @@a = " + F2(P.Spacing) + " m");
    // The cantilever line has two blanks before its value.
    const bool plan = P.DimensionsInPlan != 0;
    W.Add("Długość " + std::string(plan ? "rzutu poziomego " : "") + "wspornika  @@l%Dw" +
          (plan ? ",x" : "") + "%N = " + F2(P.CantileverLength) + " m");
    // The same prefix and index as in SegmentLines, which is not called here because of the
    // cantilever line's spacing. A change of these labels has to be made in both places.
    const std::string pre = plan ? "rzutu poziomego " : "";
    const std::string x = plan ? ",x" : "";
    W.Add("Długość " + pre + "odcinka środkowego @@l%Dd" + x + "%N = " + F2(P.MiddleLength) + " m");
    W.Add("Długość " + pre + "odcinka górnego @@l%Dg" + x + "%N = " + F2(P.UpperLength) + " m");
    Renovation(W, P);
    W.Head("%UObciążenia dachu:%N");
    L.Covering(P.RoofDeadLoad, false);
    if (P.RafterSelfWeight) W.Add(" - uwzględniono ciężar własny krokwi");
    // A rafter has one roof side, so the side A loads are all of its snow and wind. The insulation
    // follows them and is listed even when it is zero.
    L.SideA();
    L.Insulation(false);
}

void HipRafter(LineWriter& W, RoofLoads& L, const TParametryObliczen& P, const TDaneDodatkowe2& D2)
{
    // With different slopes the report gives two angles, names the side of the lengths and lists
    // snow and wind twice; otherwise the main record serves for both sides.
    const bool two = P.DifferentSlopes != 0;
    W.Head("%UGeometria:%N");
    if (two) {
        W.Add("Kąt nachylenia połaci dachowej A  @@%Sa%N%DA%N = " + F1(P.RoofSlope) + "%Io%N");
        W.Add("Kąt nachylenia połaci dachowej B @@%Sa%N%DB%N  = " + F1(D2.SlopeB) + "%Io%N");
    } else {
        W.Add("Kąt nachylenia połaci dachowych @@%Sa%N = " + F1(P.RoofSlope) + "%Io%N");
    }
    // The lengths are given on side A (0) or side B (1), as the input offers them.
    SegmentLines(W, P, two ? (D2.DimensionsSide == 0 ? "połaci A" : "połaci B") : "");
    Renovation(W, P);
    W.Head("%UObciążenia dachu:%N");
    L.Covering(P.RoofDeadLoad, true);
    if (P.HipRafterSelfWeight) W.Add(" - uwzględniono ciężar własny krokwi");
    // The record holds one insulation load, so with two slopes it is written before the side
    // headings, among the loads common to both. With one slope there are no such headings and it
    // comes last, as for a rafter.
    if (two) {
        L.Insulation(true);
        W.Head("%NObciążenia połaci A:");
    }
    L.SideA();
    if (two) {
        // Side B brings its own values, typed flags and descriptions. The partial factors remain
        // those of side A, since Snow and WindLoad take them from the shared records.
        W.Head("%NObciążenia połaci B:");
        L.Snow(D2.SnowLoadB, D2.SnowBByHand != 0, D2.SideBTexts[SideBText::SnowDesc]);
        L.Wind(D2.WindPressureB, D2.WindPressureBByHand != 0, D2.SideBTexts[SideBText::Wind1Desc],
               D2.WindSuctionB, D2.WindSuctionBByHand != 0, D2.SideBTexts[SideBText::Wind2Desc]);
    } else {
        L.Insulation(true);
    }
}

// A purlin load: "[description]" and the value line, or one line without a description,
// its symbol after Gap.
void PurlinLoad(LineWriter& W, const std::string& Head, const std::string& Symbol,
                const std::string& Value, const TDllString& Desc, const char* Gap = " ")
{
    // Gap matters only in the one-line form. The snow load passes two blanks there; the others
    // keep one.
    const std::string text = DllStrToStr(Desc);
    if (text.empty()) {
        W.Add(Head + Gap + Symbol + " = " + Value);
        return;
    }
    W.Add(Head + " [" + text + "]");
    W.Add("@@" + Symbol + " = " + Value);
}

// One wind listing of a purlin, the vertical component first.
void PurlinWind(LineWriter& W, const std::string& Variant, double Vertical, double Horizontal,
                const TDllString& VerticalDesc, const TDllString& HorizontalDesc,
                const std::string& Gamma)
{
    const std::string head = " - obciążenie wiatrem" + Variant;
    // One line holds both components only if neither has a description. If just one has, each
    // component goes through PurlinLoad and the other still gets its single line. Gamma begins
    // with the unit, so the joined line writes " kN/m" itself only after the first value.
    if (DllStrToStr(VerticalDesc).empty() && DllStrToStr(HorizontalDesc).empty()) {
        W.Add(head + " W%Dk,z%N = " + F3(Vertical) + " kN/m;  W%Dk,y%N = " + F3(Horizontal) +
              Gamma);
        return;
    }
    PurlinLoad(W, head + " (pionowe)", "W%Dk,z%N", F3(Vertical) + Gamma, VerticalDesc);
    PurlinLoad(W, head + " (poziome)", "W%Dk,y%N", F3(Horizontal) + Gamma, HorizontalDesc);
}

void Purlin(LineWriter& W, const TParametryObliczen& P, const TDaneWyboczenia& Wy,
            const TDaneDodatkowe& D, const TDaneDodatkowe2& D2)
{
    // The cantilever flag is ignored for types 1, 3 and 6, so a value left over from another type
    // does not show. The result lines repeat this condition; the two have to stay the same, or the
    // results would describe a member that differs from the data.
    const int type = P.PurlinType;
    // The types whose end the input lets extend as a cantilever, as the calculation reads
    // them; the cantilever's reach is part of the data of each.
    const bool cantilever = (type == 2 || type == 4 || type == 5) && Wy.PurlinCantilever != 0;
    W.Head("%UGeometria:%N");
    std::string support;
    PurlinSupportText(type, support);
    W.Add((cantilever ? "Płatew ze wspornikiem " : "Płatew ") + support);
    // PurlinSpan changes its meaning with the type: the column spacing for types 1 to 5, the reach
    // of the cantilever otherwise. The reach added to a span is a separate field, written on the
    // next line.
    W.Add((type >= 1 && type <= 5 ? "Rozstaw słupów @@l = " : "Wysięg wspornika @@l = ") +
          F2(P.PurlinSpan) + " m");
    if (cantilever) W.Add("Wysięg wspornika @@l%Dw%N = " + F2(Wy.PurlinCantileverLength) + " m");
    // StrutDistance is shared as well: the distance of the strut's support for types 1 and 2, the
    // length of the saddle for types 3 and 4. The other types have no such line.
    if (type == 1 || type == 2)
        W.Add("Odległość podparcia płatwi mieczem @@a%Dm%N = " + F2(P.StrutDistance) + " m");
    else if (type == 3 || type == 4)
        W.Add("Długość wysięgu siodełek @@a%Dm%N = " + F2(P.StrutDistance) + " m");
    Renovation(W, P);

    W.Head("%UObciążenia płatwi:%N");
    const std::string perM = " kN/m;  %Sg%N%Df%N = ";
    PurlinLoad(W, " - obciążenie stałe", "G%Dk%N",
               F3(P.PurlinDeadLoad) + perM + F2(P.PurlinDeadGammaF),
               D.LoadTexts[LoadText::PurlinDeadDesc]);
    if (P.PurlinSelfWeight) W.Add(" - uwzględniono dodatkowo ciężar własny płatwi");
    PurlinLoad(W, " - obciążenie śniegiem", "S%Dk%N",
               F3(P.PurlinSnowLoad) + perM + F2(P.SnowGammaF),
               D.LoadTexts[LoadText::PurlinSnowDesc], "  ");

    // Carries unit and factor together, as PurlinWind expects. The y values below are passed as
    // the vertical component, which is printed with the index z, and the z values as the
    // horizontal one, printed with the index y.
    const std::string gamma = perM + F2(Wy.WindGammaF);
    const double y1 = P.PurlinWindY, z1 = P.PurlinWindZ;
    const double y2 = D.PurlinWindYMin, z2 = D.PurlinWindZMin;
    const auto& t = D.LoadTexts;
    auto variant1 = [&](const std::string& v) {
        PurlinWind(W, v, y1, z1, t[LoadText::PurlinWindYDesc], t[LoadText::PurlinWindZDesc], gamma);
    };
    auto variant2 = [&](const std::string& v) {
        PurlinWind(W, v, y2, z2, t[LoadText::PurlinWindYMinDesc], t[LoadText::PurlinWindZMinDesc],
                   gamma);
    };
    // Each variant with a load is listed, named when both are; one zero line when neither
    // has one. A variant with a single component is listed too: its load is in the check.
    const bool first = y1 != 0 || z1 != 0, second = y2 != 0 || z2 != 0;
    // With y1 = 0.5 and the other three values 0, only the first variant is listed, without a
    // name. With only y2 = -0.3 it is the second, also unnamed. If all four are 0, the last branch
    // writes the zeros of the first.
    if (first && second) {
        variant1(" - wariant I");
        variant2(" - wariant II");
    } else if (second) {
        variant2("");
    } else {
        variant1("");
    }

    // The extra loads are written only when switched on, whatever values the record still holds.
    // The duration class belongs to the variable part alone.
    if (P.PurlinExtraLoad) {
        W.Add(" - dodatkowe obciążenie płatwi:");
        W.Add("    - obciążenie stałe G%Dk,z%N = " + F3(P.PurlinExtraDead) + perM +
              F2(P.PurlinExtraDeadGammaF));
        W.Add("    - obciążenie zmienne G%Dk,z%N = " + F3(P.PurlinExtraVariable) + perM +
              F2(P.PurlinExtraVariableGammaF));
        std::string duration;
        KlasaObciazeniaName(D2.PurlinVariableDuration, duration);
        W.Add("    - klasa trwania obciążenia zmiennego: @@" + duration);
    }
}

} // namespace

void RoofDaneLines(LineWriter& W, const TParametryObliczen& Par, const TDaneWyboczenia& Wy,
                   const TDaneDodatkowe& Dd, const TDaneDodatkowe2& D2)
{
    // Built for every kind, though purlins do not use it; it only stores references. A kind
    // without a case adds no lines.
    RoofLoads loads(W, Par, Wy, Dd);
    switch (Par.Kind) {
    case KindBattens:
        Battens(W, loads, Par, Dd);
        break;
    case KindRafter:
        Rafter(W, loads, Par);
        break;
    case KindHipRafter:
        HipRafter(W, loads, Par, D2);
        break;
    case KindPurlin:
        Purlin(W, Par, Wy, Dd, D2);
        break;
    default:
        break;
    }
}
