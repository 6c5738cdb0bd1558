/*
 * Writes the input-data lines of a report, in Polish: one routine for a beam's geometry and loads,
 * the other for a single fastener with its joint, members and environment. Headings and lines go
 * through a LineWriter, in the order of the calls. BeamDaneLines adds to a writer it is given,
 * whereas BuildFastenerDaneLines resets the block, makes its own writer and stores the final
 * count. The texts carry inline marks such as %U, %N and @@, which are handed to the writer as
 * they are.
 */
#include "report/BeamData.h"

#include <array>
#include <string>
#include <string_view>

#include "model/record/ElementTexts.h"

#include "materials/timber/DesignFactors.h"

#include "report/ReportTexts.h"

namespace {

// Indexed by the stored BoltClass, 0 for "3.6" up to 6 for "6.8", so the order must not change.
constexpr std::array<std::string_view, 7> kBoltClasses = {"3.6", "4.6", "4.8", "5.6",
                                                          "5.8", "6.6", "6.8"};

// Describes the fastener by its kind: 1 is a bolt, 2 a screw, 3 and 4 smooth nails, 5 and 6 ringed
// or threaded nails. Of the nails, 3 and 5 have a predrilled hole and 4 and 6 do not. Any other
// kind gives an empty string.
std::string FastenerLine(const TDaneLacznika& Lc)
{
    const std::string nail = F1(Lc.Diameter) + "x" + F0(Lc.Length) + " mm";
    switch (Lc.FastenerKind) {
    case 1: {
        std::string line = "śruba  M" + F0(Lc.Diameter) + " kl.";
        const int cls = Lc.BoltClass;
        // With a class outside the table the line ends after "kl.", and the array is not read.
        if (cls >= 0 && cls < int(kBoltClasses.size())) line += kBoltClasses[std::size_t(cls)];
        return line;
    }
    case 2:
        return "wkręt stalowy  " + F0(Lc.Diameter) + "x" + F0(Lc.Length);
    case 3:
        return "gwóźdź gładki (z nawierconym otworem)  " + nail;
    case 4:
        return "gwóźdź gładki (bez nawierconego otworu)  " + nail;
    case 5:
        return "gwóźdź pierściowy lub śrubowy (z nawierconym otworem)  " + nail;
    case 6:
        return "gwóźdź pierściowy lub śrubowy (bez nawierconego otworu)  " + nail;
    default:
        return {};
    }
}

// Joint types 0 and 1 are lateral load and 2 and 3 axial load; 0 and 2 join timber to timber, 1
// and 3 steel to timber. Types 0 and 1 add two lines and the others one. An unknown type or plate
// arrangement adds an empty line, so the number of lines does not depend on the value being known.
void LoadSchemeLines(LineWriter& W, const TDaneLacznika& Lc)
{
    switch (Lc.JointType) {
    case 0:
        W.Add("Łącznik obciążony poprzecznie w złączu drewno-drewno");
        // The input stores 1 for a joint in double shear.
        W.Add(Lc.TimberTimberType == 1 ? "Złącze dwucięte" : "Złącze jednocięte");
        break;
    case 1:
        W.Add("Łącznik obciążony poprzecznie w złączu stal-drewno");
        switch (Lc.SteelTimberType) {
        case 0:
            W.Add("Złącze z jedną zewnętrzną płytką stalową");
            break;
        case 1:
            W.Add("Złącze z wewnętrzną płytką stalową");
            break;
        case 2:
            W.Add("Złącze z dwiema zewnętrznymi płytkami stalowymi");
            break;
        default:
            W.Add("");
            break;
        }
        break;
    case 2:
        W.Add("Łącznik obciążony osiowo w złączu drewno-drewno");
        break;
    case 3:
        W.Add("Łącznik obciążony osiowo w złączu stal-drewno");
        break;
    default:
        W.Add("");
        break;
    }
}

// Both descriptions come back through the same string, so the first is added before the second
// call reuses it.
void MemberMaterial(LineWriter& W, int Type, const std::string& Class, const TKlasaDrewna& K)
{
    std::string text;
    OpisMaterialu(Type, Class, false, text);
    W.Add(text);
    OpisWlasciwosci(K, text);
    W.Add(text);
}

// The members of a joint with a described fastener; angles only for a bolt under lateral
// load, where the capacity depends on them.
void MemberLines(LineWriter& W, const TParametryObliczen& P, const TKlasaDrewna& Klasa1,
                 const TDaneLacznika& Lc, const TKlasaDrewna& Klasa2)
{
    const int joint = Lc.JointType;
    const bool axial = joint == 2 || joint == 3;
    const bool boltAngles = Lc.FastenerKind == 1 && (joint == 0 || joint == 1);
    W.Head("%UElement 1:%N");
    MemberMaterial(W, P.TimberType, P.TimberClass.Get(), Klasa1);
    // The thickness is left out in one case, an axially loaded joint whose member is marked as
    // having unlimited thickness.
    if (!axial || !P.UnlimitedThickness)
        W.Add("Grubość elementu drewnianego @@t%D1%N = " + F1(Lc.Thickness1) + " cm");
    if (boltAngles)
        W.Add("Kąt nachylenia siły w stosunku do włókien elementu @@%Sa%N%D1%N = " + F1(Lc.Angle1) +
              "%Io%N");
    // Both timber-to-timber joints list a second member, but its material is given under lateral
    // load only; for an axial joint its thickness is enough. Steel-to-timber joints describe the
    // plate instead, in millimetres where timber is in centimetres.
    if (joint == 0 || joint == 2) {
        W.Head("%UElement 2:%N");
        if (joint == 0) MemberMaterial(W, Lc.Member2TimberType, Lc.Member2Class.Get(), Klasa2);
        W.Add("Grubość elementu drewnianego @@t%D2%N = " + F1(Lc.Thickness2) + " cm");
        if (boltAngles)
            W.Add("Kąt nachylenia siły w stosunku do włókien elementu @@%Sa%N%D2%N = " +
                  F1(Lc.Angle2) + "%Io%N");
    } else {
        W.Head("%UPłytka stalowa:%N");
        W.Add("Grubość płytki stalowej  @@t = " + F1(Lc.PlateThickness) + " mm");
    }
}

} // namespace

// Adds two headings and seven lines, plus one line each for a renovated building and for
// self-weight, so the total depends on the input. Resetting the block and storing the count are
// left to the caller.
void BeamDaneLines(LineWriter& W, const TParametryObliczen& P)
{
    W.Head("%UGeometria:%N");
    std::string spans;
    SpanCountText(P.BeamScheme, spans);
    W.Add("Belka " + spans);
    W.Add("Rozpiętość przęsła @@l%Deff%N = " + F2(P.EffectiveSpan) + " m");
    W.Add("Szerokość podpór @@b = " + F1(P.SupportWidth) + " cm");
    if (P.Renovation) W.Add("element w remontowanym obiekcie starym");
    W.Head("%UObciążenia belki:%N");
    W.Add("Obciążenie stałe g%Dk%N = " + F2(P.BeamDeadLoad) +
          " kN/m;  %Sg%N%Df%N = " + F2(P.BeamDeadGammaF));
    if (P.BeamSelfWeight) W.Add(" - uwzględniono ciężar własny belki");
    W.Add("Obciążenie zmienne  q%Dk%N = " + F2(P.BeamVariableLoad) +
          " kN/m;  %Sg%N%Df%N = " + F2(P.BeamVariableGammaF));
    std::string duration, level;
    KlasaObciazeniaName(P.BeamVariableDuration, duration);
    W.Add(" - klasa trwania obciążenia zmiennego: @@" + duration);
    LoadPositionText(P.LoadLevel, level);
    W.Add(" - poziom przyłożenia obciążenia: @@" + level);
}

void BuildFastenerDaneLines(int Level1, int Level2, int Level3, const TParametryObliczen& Par,
                            const TKlasaDrewna& Klasa1, const TDaneDodatkowe& /*Dd*/,
                            const TDaneLacznika& Lc, const TKlasaDrewna& Klasa2,
                            TReportBlock& Block)
{
    // Has to come before the writer is made and the first line is added, since it resets the lines
    // of the block.
    ResetReportLines(Level2, Level3, Block); // also when called on its own
    LineWriter w(Block, Level1, 0);
    w.Head("%UCharakterystyka łącznika:%N");
    w.Add(FastenerLine(Lc)); // empty for an undescribed fastener; the line still counts
    w.Head("%USchemat obciążenia łącznika:%N");
    LoadSchemeLines(w, Lc);
    // The same kinds that FastenerLine can describe. For any other kind the members are left out
    // and the environment follows directly.
    if (Lc.FastenerKind >= 1 && Lc.FastenerKind <= 6) MemberLines(w, Par, Klasa1, Lc, Klasa2);
    w.Head("%UWarunki środowiskowe:%N");
    // The service class is stored from zero, so 0 is printed as "klasa 1". The cast comes first,
    // so the addition is done in long long.
    w.Add("Klasa użytkowania konstrukcji: @@klasa " +
          std::to_string(static_cast<long long>(Par.ServiceClass) + 1));
    std::string duration;
    KlasaObciazeniaName(Par.LoadDurationClass, duration);
    w.Add("Klasa trwania obciążenia: @@" + duration);
    // Read from the writer after the last line; anything added below this would be missing from
    // the count.
    Block.Count = w.Count();
}
