/*
 * Builds the input-data section of an element's report. The block is reset, then one LineWriter
 * passes through the section lines, the timber lines and the lines of the element's kind, so
 * numbering continues across the helpers, including those for roofs and beams. The writer's final
 * number becomes the block's count. A fastener joint leaves this path early and is built wholly by
 * its own function. Most lines hold a label and a value parted by "@@", which a renderer can place
 * in separate columns.
 */
#include "report/DaneLines.h"

#include <string>
#include <string_view>

#include "model/record/Cp1250.h"
#include "model/record/ElementTexts.h"

#include "materials/timber/DesignFactors.h"

#include "report/BeamData.h"
#include "report/LineWriter.h"
#include "report/ReportTexts.h"
#include "report/RoofData.h"

namespace {

// The first N characters of a UTF-8 text.
std::string CutChars(const std::string& S, std::size_t N)
{
    // pos counts bytes and chars counts decoded characters, so the cut falls between characters:
    // two characters of "Łąka" are four bytes. A text shorter than N ends the loop early and comes
    // back whole.
    std::size_t pos = 0, chars = 0;
    char32_t cp = 0;
    const std::string_view text(S);
    while (chars < N && NextUtf8(text, pos, cp)) ++chars;
    return S.substr(0, pos);
}

std::string Duration(const TParametryObliczen& P)
{
    std::string name;
    KlasaObciazeniaName(P.LoadDurationClass, name);
    return "Klasa trwania obciążenia: @@" + name;
}

std::string LoadLevel(const TParametryObliczen& P)
{
    std::string text;
    LoadPositionText(P.LoadLevel, text);
    return "Poziom przyłożenia obciążenia: @@" + text;
}

std::string Fastener(const TParametryObliczen& P)
{
    std::string text;
    FastenerKindText(P.FastenerKind, text);
    return text;
}

// Shared by the built-up shapes 4, 5 and 6. The plain Width and Height fields hold member 2 here,
// not the whole section.
void MemberLines(LineWriter& W, const TParametryObliczen& P)
{
    W.Add("Element górny  @@b%D1%N/ h%D1%N = " + F1(P.UpperWidth) + " / " + F1(P.UpperHeight) +
          " cm");
    W.Add("Element środkowy  @@b%D2%N/ h%D2%N = " + F1(P.Width) + " / " + F1(P.Height) + " cm");
}

void FullSectionLines(LineWriter& W, const TParametryObliczen& P)
{
    std::string shape;
    SectionKindText(P.SectionShape, shape);
    W.Head("%UWymiary przekroju:%N@@" + shape);
    // Only these two kinds print P.Span as a span. A column comes through here too, but prints the
    // same field as its height in ColumnLines, so a span line here would show it twice.
    const bool span = P.Kind == KindSection || P.Kind == KindReinforcedBeam;
    auto spanLine = [&] {
        if (span) W.Add("Rozpiętość przęsła @@l = " + F2(P.Span) + " m");
    };
    auto diameter = [&] { W.Add("Średnica łączników @@d = " + F1(P.FastenerDiameter) + " mm"); };
    auto spacing = [&] {
        W.Add("Odległość między łącznikami @@s%D1%N = " + F0(P.FastenerSpacing) + " mm");
    };
    // The shape decides which dimension fields are meaningful; an unknown shape leaves just the
    // heading written above.
    switch (P.SectionShape) {
    case 1:
    case 2:
        W.Add("Szerokość @@b = " + F1(P.Width) + " cm");
        W.Add("Wysokość @@h = " + F1(P.Height) + " cm");
        break;
    // Members joined with packing pieces: the packing thickness and spacing are given here, and
    // the fastener spacing line of shapes 4 to 6 is left out.
    case 3:
        W.Add("Szerokość @@b = " + F1(P.Width) + " cm");
        W.Add("Wysokość @@h = " + F1(P.Height) + " cm");
        W.Add("Grubość przewiązek @@b = " + F1(P.PackingThickness) + " cm");
        W.Add("Rozstaw przewiązek @@l%D1%N = " + F1(P.PackingSpacing) + " cm");
        W.Head("%UŁączniki:%N @@" + Fastener(P));
        diameter();
        spanLine();
        break;
    case 4:
        MemberLines(W, P);
        W.Head("%UŁączniki:%N " + Fastener(P));
        diameter();
        spacing();
        spanLine();
        break;
    case 5:
    case 6:
        MemberLines(W, P);
        W.Add("Element dolny  @@b%D3%N/ h%D3%N = " + F1(P.LowerWidth) + " / " + F1(P.LowerHeight) +
              " cm");
        W.Head("%UŁączniki:%N @@" + Fastener(P));
        diameter();
        spacing();
        spanLine();
        break;
    case 7:
    // For the round shapes Height holds the diameter and Width is not printed; shapes 9 and 10 add
    // the depth of the flat cut.
    case 8:
        W.Add("Średnica @@d = " + F1(P.Height) + " cm");
        break;
    case 9:
    case 10:
        W.Add("Średnica @@d = " + F1(P.Height) + " cm");
        W.Add("Wysokość ścięcia @@c = " + F1(P.FlatCut) + " cm");
        break;
    default:
        break;
    }
}

void RectangularLines(LineWriter& W, const TParametryObliczen& P, bool Notch, bool Doubled)
{
    std::string shape;
    // The section name is fixed to shape 1, whatever P.SectionShape holds, because the kinds sent
    // here are described by width and height alone.
    SectionKindText(1, shape);
    // Both conditions are needed: Doubled says that the kind may have a double section,
    // P.DoubleSection that this element has one. Only the hip rafter passes Doubled as true.
    if (Doubled && P.DoubleSection) shape += ", podwójny";
    W.Head("%UWymiary przekroju:%N@@" + shape);
    W.Add("Szerokość @@b = " + F1(P.Width) + " cm");
    W.Add("Wysokość @@h = " + F1(P.Height) + " cm");
    if (Notch) W.Add("Zacios na podporach @@t%Dk%N = " + F1(P.NotchDepth) + " cm");
}

void TimberLines(LineWriter& W, const TParametryObliczen& P, const TKlasaDrewna& Klasa)
{
    W.Head("%UDrewno:%N");
    std::string material;
    OpisMaterialu(P.TimberType, P.TimberClass.Get(), true, material);
    W.Add(" " + material);
    std::string props;
    OpisWlasciwosci(Klasa, props);
    W.Add(props);
    // The service class is stored from 0 and shown from 1, so a stored 0 prints as "klasa 1". The
    // widening cast comes before the addition and selects the integer overload of to_string.
    W.Add("Klasa użytkowania konstrukcji: @@klasa " +
          std::to_string(static_cast<long long>(P.ServiceClass) + 1));
}

void Forces(LineWriter& W) { W.Head("%UObciążenia:%N"); }

void Moments(LineWriter& W, const TParametryObliczen& P)
{
    W.Add("Moment zginający @@M%Dy%N = " + F2(P.My) + " kNm");
    W.Add("Moment zginający @@M%Dz%N = " + F2(P.Mz) + " kNm");
}

void BucklingLengths(LineWriter& W, const TParametryObliczen& P)
{
    W.Add("Długość wyboczeniowa @@l%Dey%N = " + F2(P.BucklingLengthY) + " m");
    W.Add("Długość wyboczeniowa @@l%Dez%N = " + F2(P.BucklingLengthZ) + " m");
}

// CheckKind selects the forces and conditions printed for a single section check. Only the inputs
// of the chosen check appear; values left in other fields are not shown, and an unknown kind adds
// no lines.
void SectionDesignLines(LineWriter& W, const TParametryObliczen& P)
{
    switch (P.CheckKind) {
    case 0:
        Forces(W);
        W.Add("Siła rozciągająca @@N%Dt%N = " + F2(P.Nt) + " kN");
        W.Add(Duration(P));
        break;
    case 1:
        Forces(W);
        W.Add("Naprężenie rozciągające @@%Ss%N%Dt,90,d%N = " + F2(P.SigmaT90d) + " MPa");
        W.Add(Duration(P));
        break;
    case 2:
        Forces(W);
        W.Add("Siła ściskająca @@N%Dc%N = " + F2(P.Nc) + " kN");
        W.Add(Duration(P));
        BucklingLengths(W, P);
        // The net area matters only for a weakened section. Cases 0 and 1 add a remark on
        // symmetric or unsymmetric weakening that does not reach the edges; another value prints
        // the area alone.
        if (P.SectionWeakening) {
            W.Head("%UOsłabienie przekroju:%N");
            W.Add("Pole przekroju netto @@A%Dn%N = " + F2(P.NetArea) + " cm%I2%D");
            if (P.WeakeningCase == 0)
                W.Add("- symetryczne osłabienia nie naruszają krawędzi pręta");
            else if (P.WeakeningCase == 1)
                W.Add("- niesymetryczne osłabienia nie naruszają krawędzi pręta");
        }
        break;
    case 3:
        Forces(W);
        // Both branches print the stress from SigmaC90d. Perpendicular bearing adds the edge
        // distance, length and spacing of the loaded areas; at an angle, the angle itself is
        // printed and repeated in the subscript, so 30 gives "c,30,d".
        if (P.BearingPerpendicular) {
            W.Add("Naprężenie ściskające @@%Ss%N%Dc,90,d%N = " + F2(P.SigmaC90d) + " MPa");
            W.Add(Duration(P));
            W.Add("Odległość od krawędzi elementu @@a = " + F0(P.BearingEdgeDistance) + " mm");
            W.Add("Długość obciążonego odcinka @@l = " + F0(P.BearingLength) + " mm");
            W.Add("Rozstaw obciążonych odcinków @@l%D1%N = " + F0(P.BearingSpacing) + " mm");
        } else {
            W.Add("Kąt nachylenia przekroju @@%Sa%N = " + F0(P.BearingAngle) + "%Io%N");
            W.Add("Naprężenie ściskające @@%Ss%N%Dc," + F0(P.BearingAngle) +
                  ",d%N = " + F2(P.SigmaC90d) + " MPa");
            W.Add(Duration(P));
        }
        break;
    case 4:
        Forces(W);
        Moments(W, P);
        W.Add(Duration(P));
        // The lateral length and the level of the load are inputs of the stability check only, so
        // they are omitted when it is off.
        if (P.CheckStability) {
            W.Add("Długość obliczeniowa @@l%Dd%N = " + F2(P.LateralLength) + " m");
            W.Add(LoadLevel(P));
        }
        break;
    case 5:
        Forces(W);
        W.Add("Siła rozciągająca @@N%Dt%N = " + F2(P.Nt) + " kN");
        Moments(W, P);
        W.Add(Duration(P));
        break;
    case 6:
        Forces(W);
        W.Add("Siła ściskająca @@N%Dc%N = " + F2(P.Nc) + " kN");
        Moments(W, P);
        W.Add(Duration(P));
        if (P.CheckStability) {
            W.Add("Zwichrzeniowa długość obliczeniowa @@l%Dd%N = " + F2(P.LateralLength) + " m");
            W.Add(LoadLevel(P));
        }
        // Outside the condition above: the buckling lengths are listed for compression with
        // bending even when the stability check is switched off.
        BucklingLengths(W, P);
        break;
    case 7:
        Forces(W);
        W.Add("Siła ścinająca @@V = " + F2(P.V) + " kN");
        W.Add(Duration(P));
        // Notch data is nested: the effective height is given for any notched support, but the
        // chamfer start and length only when the notch is on the tension edge.
        if (P.NotchedSupport) {
            W.Add("miejsce obliczeń: @@oparcie belki na podporze");
            W.Add("efektywna wysokość przekroju @@h%De%N = " + F1(P.EffectiveHeight) + " cm");
            if (P.NotchOnTensionEdge) {
                W.Add("podcięcie krawędzi rozciąganej");
                W.Add("odległość od punktu podparcia do początku skosu @@x = " +
                      F1(P.ChamferStart) + " cm");
                W.Add("długość skosu @@l = " + F1(P.ChamferLength) + " cm");
            } else {
                W.Add("podcięcie krawędzi ściskanej");
            }
        }
        break;
    case 8:
        Forces(W);
        W.Add("Moment skręcający @@M%Dtor%N = " + F2(P.Mtor) + " kNm");
        W.Add(Duration(P));
        break;
    case 9:
        Forces(W);
        W.Add("Moment skręcający @@M%Dtor%N = " + F2(P.Mtor) + " kNm");
        W.Add("Siła ścinająca @@V = " + F2(P.V) + " kN");
        W.Add(Duration(P));
        break;
    case 10:
        Forces(W);
        W.Add("Naprężenie ścinające @@%St%N%Dd%N = " + F2(P.TauD) + " MPa");
        W.Add("Naprężenie rozciągające @@%Ss%N%Dt,90,d%N = " + F2(P.SigmaT90d) + " MPa");
        W.Add(Duration(P));
        break;
    default:
        break;
    }
}

void ReinforcedLines(LineWriter& W, const TParametryObliczen& P, const TDaneDodatkowe& D)
{
    W.Head("%UWzmocnienie stalowe:%N");
    const bool one = D.OneSided != 0;
    std::string line =
        CutChars((one ? "Ceownik " : "Dwa ceowniki ") + D.Channel.Name.Get(), one ? 68 : 73);
    // " ze stali " has 10 characters, hence 68 + 10 = 78 and 73 + 10 = 83. The steel grade is
    // appended after the cut, so it is not shortened here.
    line = CutChars(line + " ze stali ", one ? 78 : 83) + D.SteelGrade.Get();
    W.Add(line);
    // Check 0 is strength and lists the My and Mz of the parameters. Check 1 is deflection and
    // lists the characteristic moments from the additional data instead; other values add nothing
    // after the channel line.
    if (D.ReinforcedCheck == 0) {
        Forces(W);
        Moments(W, P);
        if (P.CheckStability) {
            W.Add("Długość obliczeniowa @@l%Dd%N = " + F2(P.LateralLength) + " m");
            W.Add(LoadLevel(P));
        }
    } else if (D.ReinforcedCheck == 1) {
        const double mkz = D.Mzk;
        Forces(W);
        W.Add("Moment zginający charakterystyczny @@M%Dk,y%N = " + F2(D.Myk) + " kNm");
        // The z moment and its deflection factor appear together or not at all, both depending on
        // mkz.
        if (mkz != 0) W.Add("Moment zginający charakterystyczny @@M%Dk,z%N = " + F2(mkz) + " kNm");
        W.Head("%UWarunki ugięcia:%N");
        W.Add("Rozpiętość obliczeniowa @@l%Deff%N = " + F2(P.EffectiveSpan) + " m");
        // AlphaK is printed as a multiplier of 5/48, not as the finished factor: a stored 1 stands
        // for 5/48, about 0.104.
        W.Add("Współczynnik ugięcia @@%Sa%N%Dk%N = (5/48) x " + F2(D.AlphaK));
        if (mkz != 0) W.Add("Współczynnik ugięcia @@%Sa%N%Dk,z%N = (5/48) x " + F2(D.AlphaKz));
        if (P.Renovation) W.Add("element w remontowanym obiekcie starym");
    }
}

void ColumnLines(LineWriter& W, const TParametryObliczen& P, const TDaneWyboczenia& Wy)
{
    // The effective length factors come from the buckling data, while the height and forces come
    // from the parameters. The height is P.Span.
    W.Head("%UGeometria:%N");
    W.Add("Wysokość słupa @@l%Dcol%N = " + F2(P.Span) + " m");
    W.Add("Współczynniki długości wyboczeniowej:");
    W.Add(" - względem osi y@@%Sm%N%Dy%N = " + F2(Wy.MuY));
    W.Add(" - względem osi z@@%Sm%N%Dz%N = " + F2(Wy.MuZ));
    Forces(W);
    W.Add("Siła ściskająca @@N%Dc%N = " + F2(P.Nc) + " kN");
    Moments(W, P);
    W.Add(Duration(P));
}

} // namespace

void BuildDaneLines(int Level1, int Level2, int Level3, const TParametryObliczen& Par,
                    const TDaneWyboczenia& Wy, const TKlasaDrewna& Klasa1, const TDaneDodatkowe& Dd,
                    const TDaneLacznika& Lc, const TDaneDodatkowe2& D2, const TKlasaDrewna& Klasa2,
                    TReportBlock& Block)
{
    // The reset leaves Block.Count untouched, so every path that follows has to set it, or a
    // reused block would keep its earlier count.
    ResetReportLines(Level2, Level3, Block);
    LineWriter w(Block, Level1, 0);
    const int kind = Par.Kind;
    if (kind == KindFastener) {
        BuildFastenerDaneLines(Level1, Level2, Level3, Par, Klasa1, Dd, Lc, Klasa2, Block);
        return;
    }
    switch (kind) {
    case KindSection:
    case KindReinforcedBeam:
    case KindColumn:
        FullSectionLines(w, Par);
        break;
    case KindBattens:
    case KindPurlin:
    case KindBeam:
        RectangularLines(w, Par, false, false);
        break;
    case KindRafter:
        RectangularLines(w, Par, true, false);
        break;
    case KindHipRafter:
        RectangularLines(w, Par, true, true);
        break;
    default:
        break; // the girder and unknown kinds: no section lines
    }
    TimberLines(w, Par, Klasa1);
    switch (kind) {
    case KindSection:
        SectionDesignLines(w, Par);
        break;
    case KindReinforcedBeam:
        ReinforcedLines(w, Par, Dd);
        break;
    case KindColumn:
        ColumnLines(w, Par, Wy);
        break;
    case KindBattens:
    case KindRafter:
    case KindHipRafter:
    case KindPurlin:
        // The four roof kinds share one builder, which appends through the same writer and so
        // carries on after the timber lines.
        RoofDaneLines(w, Par, Wy, Dd, D2);
        break;
    case KindBeam:
        BeamDaneLines(w, Par);
        break;
    default:
        break;
    }
    // Taken last, when all helpers have run. Since the writer drops lines beyond the block's
    // capacity, the count cannot exceed 150.
    Block.Count = w.Count();
}

void BuildDaneLines(int Level1, int Level2, int Level3, const TElementRec& Element,
                    const TKlasaDrewna& Klasa1, const TKlasaDrewna& Klasa2, TReportBlock& Block)
{
    BuildDaneLines(Level1, Level2, Level3, Element.Params, Element.Buckling, Klasa1, Element.Extra,
                   Element.Connection, Element.Extra2, Klasa2, Block);
}
