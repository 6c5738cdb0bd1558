/*
 * Runs the calculation of one fastener on a private copy of the result and commits it unless the
 * calculation fails. The constructor converts the sizes to metres and fetches kmod and both timber
 * classes; Run then derives the design strengths, checks the input and passes control to the step
 * for the joint type. The steps share the object's fields: Anchorage sets Lef for the withdrawal
 * formulas, and Finish turns the smallest mode into the reported capacity. Failures leave through
 * CalcError with a reason for the trace.
 */
#include "analysis/fastener/Lacznik.h"

#include <algorithm>
#include <cmath>

#include "model/text/NumberFormat.h"

#include "materials/timber/DesignFactors.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/fastener/FastenerFormulas.h"
#include "analysis/fastener/FastenerMaterial.h"
#include "analysis/fastener/LacznikCalc.h"

namespace {

// Why the user's classes are missing from the service: the failure of its last load, which
// the service reported when it loaded. Added to the reason of a class not found.
std::string UserClassesProblem(const Timber03150Service& S)
{
    if (!S.UserClassesReadFailed) return std::string();
    return "Plik klas drewna użytkownika " + S.FailedFile +
           " nie został odczytany: " + S.FailedReason;
}

std::string N(int Code) { return "(nr " + std::to_string(Code) + ")."; }

} // namespace

std::uint8_t ObliczLacznik(CalcTrace& Trace, const TParametryObliczen& Params,
                           const TDaneLacznika& Connection, TWynikiObliczen& Wyniki,
                           const Timber03150Service& Timber)
{
    TLacznikCalc calc(Trace, Params, Connection, Wyniki, Timber);
    const std::uint8_t status = calc.Run();
    // A short anchorage also commits, since its lengths and class records are results; only a
    // calculation error discards the copy.
    if (status != StatusCalcError) Wyniki = calc.R;
    return status;
}

// Keeps references to the arguments, apart from the copied starting result, so they must outlive
// the object. Nothing is judged here: bad codes and sizes are carried along until Problem looks at
// them.
TLacznikCalc::TLacznikCalc(CalcTrace& Trace, const TParametryObliczen& Params,
                           const TDaneLacznika& Connection, const TWynikiObliczen& Start,
                           const Timber03150Service& Timber)
    : R(Start), T(Trace), P(Params), C(Connection), Service(Timber),
      ServiceProblem(UserClassesProblem(Timber))
{
    Joint = C.JointType;
    Kind = C.FastenerKind;
    BoltClass = C.BoltClass;
    dMm = C.Diameter;
    d = dMm / 1000;
    lMm = C.Length;
    l = lMm / 1000;
    // Member thicknesses come in cm and the other sizes in mm, hence the different divisors: 5 cm
    // becomes 0.05 m.
    t1 = C.Thickness1 / 100;
    t2 = C.Thickness2 / 100;
    tsMm = C.PlateThickness;
    ts = tsMm / 1000;
    Alpha1 = C.Angle1;
    Alpha2 = C.Angle2;
    Unlimited = P.UnlimitedThickness != 0;
    Kmod = GetKmod(P.LoadDurationClass, P.ServiceClass);
    Service.getTimber03150(P.TimberClass.Get(), K1);
    Service.getTimber03150(C.Member2Class.Get(), K2);
}

// Works on input not yet checked, because Problem tests the results and so has to run afterwards.
// The yield moment takes the divisor 1.1 and no Kmod, unlike the embedding strengths.
void TLacznikCalc::Material()
{
    K90_1 = FastenerK90(K1.typ, dMm);
    K90_2 = FastenerK90(K2.typ, dMm);
    Fh1d = Kmod * EmbeddingStrengthK(Kind, dMm, K1.qk, K90_1, Alpha1) / GammaM;
    Fh2d = Kmod * EmbeddingStrengthK(Kind, dMm, K2.qk, K90_2, Alpha2) / GammaM;
    Myd = YieldMomentK(Kind, BoltClass, dMm) / 1.1;
}

std::string TLacznikCalc::ClassProblem(int Member, const TKlasaDrewna& K) const
{
    // The joint reads ρ_k of its members only.
    std::string why = TimberClassProblem(K, TimberRhok);
    if (why.empty()) return why;
    // A class that was found but has an unusable density is not explained by the failed load, so
    // the file problem is added only for a class not found.
    if (K.typ == TimberKindNotFound && !ServiceProblem.empty()) why += " " + ServiceProblem;
    return "Element " + std::to_string(Member) + ": " + why;
}

// Returns the first reason found. The codes are tested first because the later tests branch on
// them: joints 0 and 1 are lateral (timber, steel plate), 2 and 3 axial (timber, steel plate).
std::string TLacznikCalc::Problem() const
{
    if (Joint < 0 || Joint > 3) return "Nieznany typ złącza " + N(Joint);
    if (Kind < 1 || Kind > 6) return "Nieobsługiwany rodzaj łącznika " + N(Kind);
    const bool bolt = Kind == FastenerBolt;
    const bool lateral = Joint <= 1;
    if (bolt && !BoltClassValid(BoltClass)) return "Nieznana klasa śruby " + N(BoltClass);
    if (Joint == 1 && C.SteelTimberType > 2)
        return "Nieznany typ złącza stal-drewno " + N(C.SteelTimberType);
    // Written as a negated comparison so that NaN is refused as well as zero.
    if (!(Kmod > 0)) return "Nieznana klasa użytkowania lub klasa trwania obciążenia.";
    // The members the joint type reads: both in a timber-to-timber joint, member 1 in a
    // steel-to-timber one and under an axial nail or screw, none under an axial bolt.
    if (!(bolt && !lateral))
        if (std::string why = ClassProblem(1, K1); !why.empty()) return why;
    if (Joint == 0)
        if (std::string why = ClassProblem(2, K2); !why.empty()) return why;

    if (!PositiveFinite(d)) return "Średnica łącznika d musi być większa od 0.";
    if (!bolt && !PositiveFinite(l)) return "Długość łącznika l musi być większa od 0.";
    // Under an axial nail or screw t1 only caps the anchorage, so it is not needed when the
    // thickness is unlimited. The t2 or plate thickness is still needed, as the fastener passes
    // through it.
    const bool needT1 = lateral || (!bolt && !Unlimited);
    const bool needT2 = Joint == 0 || (Joint == 2 && !bolt);
    const bool needTs = Joint == 1 || (Joint == 3 && !bolt);
    if (needT1 && !PositiveFinite(t1)) return "Grubość elementu t1 musi być większa od 0.";
    if (needT2 && !PositiveFinite(t2)) return "Grubość elementu t2 musi być większa od 0.";
    if (needTs && !PositiveFinite(ts)) return "Grubość płytki stalowej t musi być większa od 0.";

    if (lateral) {
        if (bolt && !(std::isfinite(Alpha1) && std::isfinite(Alpha2)))
            return "Kąt między siłą a włóknami musi być liczbą.";
        // Also catches diameters beyond the formula: for a bolt of d = 100 mm the factor 1 − 0.01
        // d is 0, and so is Fh1d.
        if (!PositiveFinite(Fh1d)) return "Wytrzymałość na docisk fh1d musi być większa od 0.";
        if (Joint == 0 && !PositiveFinite(Fh2d))
            return "Wytrzymałość na docisk fh2d musi być większa od 0.";
        if (!PositiveFinite(Myd)) return "Moment uplastycznienia Myd musi być większy od 0.";
    } else if (bolt && !BoltStressAreaKnown(d)) {
        return "Śruba M" + FormatFloat("0.#", dMm) +
               " nie ma pola przekroju czynnego w tablicy (M10, M12, M16, M20, M24, M30).";
    }
    return std::string();
}

std::uint8_t TLacznikCalc::Run()
{
    T.Clear();
    T.Add("Obliczenia nośności łącznika trzpieniowego");
    Material();
    if (const std::string why = Problem(); !why.empty()) return CalcError(T, why);
    R.TimberClass = K1;
    R.TimberClass2 = K2;

    std::uint8_t status = StatusOk;
    switch (Joint) {
    case 0:
        status = LateralTimber();
        break;
    case 1:
        status = LateralSteel();
        break;
    default:
        status = Kind == FastenerBolt ? AxialBolt() : Axial();
        break;
    }
    // Last gate over the result record, applied even after a short anchorage; the error status
    // then keeps the copy from being committed.
    if (!AllFieldsFinite(R)) return CalcError(T, "Wynik obliczeń nie jest liczbą skończoną.");
    return status;
}

std::string TLacznikCalc::Mm(double Metres) const { return FormatFloat("0.0", Metres * 1000); }

void TLacznikCalc::MemberLines(const char* Indent, const TKlasaDrewna& K, double k90, double fhd,
                               const char* FhName)
{
    const std::string in = Indent;
    T.Add(in + "klasa drewna - " + K.Klasa);
    T.Add(in + "gęstość char. - " + FormatFloat("0", K.qk) + " kg/m3");
    if (!FhName) return;
    if (Kind == FastenerBolt) T.Add(in + "k90 = " + FormatFloat("0.00", k90));
    T.Add(in + FhName + " = " + FormatFloat("0.00", fhd / 1e6) + " MPa");
}

std::string TLacznikCalc::FastenerLine(bool SteelJoint) const
{
    if (Kind == FastenerBolt)
        return "łącznik: śruba M" + FormatFloat("0", dMm) + " - " + BoltClassText(BoltClass);
    const std::string size = FormatFloat("0.0", dMm) + "x" + FormatFloat("0", lMm);
    if (Kind == FastenerScrew)
        return (SteelJoint ? "łącznik: wkręt stalowy " : "łącznik: wkręty stalowy ") + size;
    const std::string hole =
        Kind == 3 || Kind == 5 ? " (z nawierconymi otworami)" : " (bez nawiercania otworów)";
    return (IsSmoothNail(Kind) ? "łącznik: gwóźdź gładki "
                               : "łącznik: gwóźdź pierścieniowy lub śrubowy ") +
           size + hole;
}

void TLacznikCalc::MydLine() { T.Add("  Myd = " + FormatFloat("0.0000", Myd / 1000) + " kNm"); }

std::uint8_t TLacznikCalc::Finish(double RN, const char* Label)
{
    if (!std::isfinite(RN))
        return CalcError(T, "Nośność łącznika nie jest liczbą skończoną: dane poza zakresem "
                            "stosowania wzorów.");
    R.FastenerRd = RN / 1000;
    T.Add(std::string(Label) + FormatFloat("0.00", R.FastenerRd) + " kN");
    return StatusOk;
}

bool TLacznikCalc::Anchorage(double Raw, double Cap, bool Axial)
{
    // A smooth nail of 4 mm needs 32 mm laterally and 48 mm axially. Cut back to a 25 mm member it
    // passes laterally, because std::min hands back Cap itself and the exact comparison below
    // holds; axially it fails.
    Lef = Cap >= 0 ? std::min(Raw, Cap) : Raw;
    const double minimum = MinAnchorage(Kind, Axial, dMm) / 1000;
    // Stored before the verdict, so a failed check still reports both lengths.
    R.FastenerAnchorage = Lef;
    R.FastenerAnchorageMin = minimum;
    T.Add("  długość zakotwienia wynosi " + Mm(Lef) + " mm");
    // Laterally, an anchorage cut back to the whole member thickness is accepted.
    const bool tooShort = Lef < minimum && (Axial || Lef != Cap);
    if (tooShort) T.Add("  długość zakotwienia zbyt mała! lef,min = " + Mm(minimum) + " mm");
    return !tooShort;
}
