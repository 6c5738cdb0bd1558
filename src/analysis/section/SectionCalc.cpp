#include "analysis/section/SectionCalc.h"

#include <cmath>
#include <initializer_list>

#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/section/SectionText.h"

TSectionCalc::TSectionCalc(CalcTrace* Lines, const TParametryObliczen& Par,
                           const TDaneDodatkowe& Extra, bool Column, const TWynikiObliczen& Start,
                           const Timber03150Service& Timber)
    : Lines_(Lines), Timber_(Timber), P(Par), X(Extra), Column_(Column), R(Start)
{
    Check = P.CheckKind;
    Dur = P.LoadDurationClass;
    Serv = P.ServiceClass;
    Incr = P.StrengthIncrease != 0;
    Nt = P.Nt * 1000;
    Nc = P.Nc * 1000;
    // Moments, shear and torsion are signed results of a frame analysis. The strengths
    // are the same both ways, so their magnitudes are checked; only the parts of a
    // built-up section under M_y keep the sense of the moment (MyNegative).
    My = std::abs(P.My) * 1000;
    Mz = std::abs(P.Mz) * 1000;
    V = std::abs(P.V) * 1000;
    Mtor = std::abs(P.Mtor) * 1000;
    MyNegative = P.My < 0;
}

void TSectionCalc::Line(const std::string& Text)
{
    if (Lines_) Lines_->Add(Text);
}

std::uint8_t TSectionCalc::Fail(const std::string& Reason)
{
    CalcTrace none;
    return CalcError(Lines_ ? *Lines_ : none, Reason);
}

std::uint8_t TSectionCalc::Run()
{
    std::string reason;
    if (!SectionStage(reason)) return Fail(reason);
    R.PartExceeded = 0;
    R.GoverningPartRatio = 0;
    const bool builtUpShape = G.Shape >= kShapeTee && G.Shape <= kShapeI2;
    if (builtUpShape && Check == 7 && P.NotchedSupport) {
        // The section values are the result of this road: they must be numbers too.
        if (!AllFieldsFinite(R)) return Fail("Wynik obliczeń nie jest liczbą skończoną.");
        CalcTrace none;
        return CalcStatusLine(Lines_ ? *Lines_ : none, StatusNotForSection);
    }
    if (!CheckInputs(reason)) return Fail(reason);
    Tension();
    Strengths();
    if (!Buckling(reason) || !Compression(reason)) return Fail(reason);
    BendingStresses();
    BendingRatios();
    if (!Stability(reason)) return Fail(reason);
    Combined();
    if (!Shear(reason)) return Fail(reason);
    TorsionStep();
    if (!Deflection(reason)) return Fail(reason);
    if (!AllFieldsFinite(R)) return Fail("Wynik obliczeń nie jest liczbą skończoną.");
    return StatusOk;
}

bool TSectionCalc::SectionStage(std::string& Reason)
{
    ClassName = P.TimberClass.Get();
    Timber_.getTimber03150(ClassName, R.TimberClass);
    Line("drewno klasy " + ClassName);
    // Every strength, both moduli of elasticity, G_mean and ρ_k; E_90,mean and ρ_mean are
    // read by no check.
    Reason = TimberClassProblem(R.TimberClass, TimberAllValues & ~(TimberE90mean | TimberRhomean));
    if (!Reason.empty()) return false;
    const TKlasaDrewna& T = R.TimberClass;
    R.SolidTimber = (T.typ == TimberKindSoftwood || T.typ == TimberKindHardwood) ? 1 : 0;

    G.Shape = P.SectionShape;
    G.b = P.Width / 100;
    G.h = P.Height / 100;
    G.b1 = P.UpperWidth / 100;
    G.h1 = P.UpperHeight / 100;
    G.b3 = P.LowerWidth / 100;
    G.h3 = P.LowerHeight / 100;
    G.a = P.PackingThickness / 100;
    G.l1 = P.PackingSpacing / 100;
    G.c = static_cast<double>(P.FlatCut) / 100;
    G.s = P.FastenerSpacing / 1000;
    G.l = P.Span;
    Reason = NonFiniteSectionInput();
    if (!Reason.empty()) return false;
    R.BuiltUp = (G.Shape >= kShapeSpaced && G.Shape <= kShapeI2) ? 1 : 0;
    // Round shapes have no width of their own: their sizes are taken with the diameter.
    SizeB = G.Shape >= kShapeRound ? G.h : G.b;

    if (R.BuiltUp) {
        const int kind = P.FastenerKind;
        if (kind > 5) {
            Reason =
                "Nieznany rodzaj łączników przekroju złożonego (" + std::to_string(kind) + ").";
            return false;
        }
        K = Timber_.Get_Ku(ClassName, kind, P.FastenerDiameter);
    }
    if (!ComputeSectionProps(G, T.E005, K * 1000, S, Reason)) return false;

    R.Area = S.A;
    R.InertiaY = S.Iy;
    R.InertiaZ = S.Iz;
    if (S.HasWy) R.ModulusY = S.Wy;
    if (S.HasWz) R.ModulusZ = S.Wz;
    R.SectionDepth = S.Depth;
    if (G.Shape >= kShapeTee && G.Shape <= kShapeI2) R.OffsetA2 = S.a2;
    R.MassPerMetre = S.A * T.qk;
    SectionLines();
    return true;
}

void TSectionCalc::SectionLines()
{
    if (G.Shape < kShapeTee || G.Shape > kShapeI2) return;
    const TGammaParts& q = S.PartsY;
    Line("  Ku = " + F3(K));
    std::string gamma = "  gamma1 = " + F3(q.gamma[0]) +
                        (Column_ && G.Shape == kShapeI2 ? "  gamma2 = " : ";  gamma2 = ") +
                        F1(q.gamma[1]);
    std::string a = "  a1 = " + Mm(q.a[0]) + " mm;  a2 = " + Mm(S.a2) + " mm";
    if (G.Shape != kShapeTee) {
        gamma += ";  gamma3 = " + F3(q.gamma[2]);
        a += ";  a3 = " + Mm(q.a[2]) + " mm";
    }
    Line(gamma);
    Line(a);
    if (G.Shape == kShapeI1)
        Line((Column_ ? "  Ief = " : "  I,ef = ") + Cm4(S.Iyef) + " cm4");
    else
        Line("  Iy,ef = " + Cm4(S.Iyef) + " cm4");
    if (G.Shape == kShapeI2) Line("  Iz,ef = " + Cm4(S.Izef) + " cm4");
}

namespace {

bool NonNegative(std::initializer_list<double> values)
{
    for (double v : values)
        if (!(v >= 0)) return false;
    return true;
}

struct TNamedInput {
    const char* Name;
    double Value;
};

// The reason for the first value that is no finite number, or "".
std::string FirstNonFinite(std::initializer_list<TNamedInput> Inputs, const char* Lead = "Wartość ")
{
    for (const TNamedInput& x : Inputs)
        if (!std::isfinite(x.Value))
            return std::string(Lead) + x.Name + " nie jest liczbą skończoną.";
    return std::string();
}

} // namespace

// The dimensions the section's shape reads: a value that is no number must not slip
// through a comparison into a default. The flat c, the fastener spacing s and the span l
// are checked with the shapes' values, the moments, sigma_c,90,d, the slenderness limit,
// the lateral length, the load level and the net area where their steps read them.
std::string TSectionCalc::NonFiniteSectionInput() const
{
    const char* lead = "Wymiary przekroju: wartość ";
    std::string why = FirstNonFinite({{"h", P.Height}}, lead);
    if (why.empty() && G.Shape < kShapeRound) why = FirstNonFinite({{"b", P.Width}}, lead);
    if (why.empty() && G.Shape >= kShapeSpaced && G.Shape <= kShapeI2)
        why = FirstNonFinite({{"d", P.FastenerDiameter}}, lead);
    if (why.empty() && G.Shape == kShapeSpaced)
        why = FirstNonFinite({{"a", P.PackingThickness}, {"l1", P.PackingSpacing}}, lead);
    if (why.empty() && G.Shape >= kShapeTee && G.Shape <= kShapeI2)
        why = FirstNonFinite({{"b1", P.UpperWidth}, {"h1", P.UpperHeight}}, lead);
    if (why.empty() && (G.Shape == kShapeI1 || G.Shape == kShapeI2))
        why = FirstNonFinite({{"b3", P.LowerWidth}, {"h3", P.LowerHeight}}, lead);
    return why;
}

// Every other number the checks read, where they read it.
std::string TSectionCalc::NonFiniteInput() const
{
    std::string why = FirstNonFinite({
        {"N_t", P.Nt},
        {"N_c", P.Nc},
        {"V", P.V},
        {"M_tor", P.Mtor},
        {"tau_d", P.TauD},
        {"sigma_t,90,d", P.SigmaT90d},
        {"a (docisk)", P.BearingEdgeDistance},
        {"l (docisk)", P.BearingLength},
        {"l1 (docisk)", P.BearingSpacing},
        {"alfa (docisk)", P.BearingAngle},
        {"l_e,y", P.BucklingLengthY},
        {"l_e,z", P.BucklingLengthZ},
        {"l_eff", P.EffectiveSpan},
        {"u_net (ugięcie graniczne)", P.DeflectionLimit},
        {"alfa_k,y", X.AlphaK},
        {"M_y,k", X.Myk},
        {"alfa_k,z", X.AlphaKz},
        {"M_z,k", X.Mzk},
    });
    if (why.empty() && P.NotchedSupport && Check == 7) {
        why = FirstNonFinite({{"h_e", P.EffectiveHeight}});
        if (why.empty() && P.NotchOnTensionEdge)
            why = FirstNonFinite({{"a (skos)", P.ChamferLength}, {"x (skos)", P.ChamferStart}});
    }
    return why;
}

bool TSectionCalc::CheckInputs(std::string& Reason) const
{
    if (Dur < 0 || Dur > 4 || Serv < 0 || Serv > 2) {
        Reason = "Nieznana klasa trwania obciążenia lub klasa użytkowania.";
        return false;
    }
    if (Check < 0 || Check > 11) {
        Reason = "Nieznany rodzaj sprawdzenia przekroju (" + std::to_string(Check) + ").";
        return false;
    }
    Reason = NonFiniteInput();
    if (!Reason.empty()) return false;
    // A negative axial force or typed stress would turn its ratio negative and pass any
    // check; its sense is what the check is for, so it is given as a magnitude.
    bool ok = true;
    switch (Check) {
    case 0:
        ok = NonNegative({P.Nt});
        break;
    case 1:
        ok = NonNegative({P.SigmaT90d});
        break;
    case 2:
        ok = NonNegative({P.Nc});
        break;
    case 3:
        ok = NonNegative({P.SigmaC90d});
        break;
    case 5:
        ok = NonNegative({P.Nt});
        break;
    case 6:
        ok = NonNegative({P.Nc});
        break;
    case 10:
        ok = NonNegative({P.TauD, P.SigmaT90d});
        break;
    default:
        break;
    }
    if (!ok) {
        Reason = "Siły wewnętrzne i naprężenia podaje się wartościami nieujemnymi.";
        return false;
    }
    // The bearing check's lengths: the loaded length must be one, the distances may be 0
    // (a load at the member's end, or next to another loaded area).
    if (Check == 3) {
        if (!(P.BearingLength > 0)) {
            Reason = "Długość docisku l musi być większa od zera.";
            return false;
        }
        if (!(P.BearingEdgeDistance >= 0) || !(P.BearingSpacing >= 0)) {
            Reason = "Odległości docisku a i l1 nie mogą być ujemne.";
            return false;
        }
    }
    if (P.CheckStability && (Check == 4 || Check == 6) && !(P.LateralLength > 0)) {
        Reason = "Długość zwichrzenia ld musi być większa od zera.";
        return false;
    }
    // The bending stresses are worked out for every check; a NaN moment would vanish
    // in their maximum.
    if (!std::isfinite(P.My) || !std::isfinite(P.Mz)) {
        Reason = "Moment zginający nie jest liczbą skończoną.";
        return false;
    }
    // An infinite stress gives no ratio that the result could hold.
    if (Check == 3 && !std::isfinite(P.SigmaC90d)) {
        Reason = "Naprężenie sigma_c,90,d nie jest liczbą skończoną.";
        return false;
    }
    return true;
}
