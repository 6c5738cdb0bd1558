#include "analysis/beam/Beam.h"

#include <cmath>
#include <exception>
#include <memory>
#include <numbers>
#include <string>

#include "model/text/NumberFormat.h"

#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/common/CheckFunctions.h"
#include "analysis/common/RectSection.h"
#include "analysis/common/TraceNumbers.h"
#include "analysis/statics/BeamScheme.h"

namespace {

using namespace tracefmt;

bool IsSolid(const TKlasaDrewna& K) { return K.typ < TimberKindGlulam; }

// Why the beam cannot be calculated (the checks that need no class), or "".
std::string GeometryProblem(const TParametryObliczen& P)
{
    if (P.ServiceClass < 0 || P.ServiceClass > 2) return "Nieprawidłowa klasa użytkowania.";
    if (P.BeamScheme < 0 || P.BeamScheme > 4) return "Liczba przęseł belki spoza zakresu 1 - 5.";
    if (P.BeamVariableDuration < 0 || P.BeamVariableDuration > 4)
        return "Nieprawidłowa klasa trwania obciążenia zmiennego.";
    if (!PositiveFinite(P.EffectiveSpan)) return "Rozpiętość belki musi być większa od zera.";
    if (!PositiveFinite(P.SupportWidth)) return "Szerokość podpory belki musi być większa od zera.";
    if (!AllFinite({P.BeamDeadLoad, P.BeamDeadGammaF, P.BeamVariableLoad, P.BeamVariableGammaF,
                    P.LoadLevel, P.DeflectionLimit}))
        return "Nieprawidłowa wartość obciążenia lub współczynnika obciążenia.";
    // A load acting upward would bend a single span the other way, a moment that neither
    // the span check nor the report looks at.
    if (P.BeamDeadLoad < 0 || P.BeamVariableLoad < 0 || P.BeamDeadGammaF < 0 ||
        P.BeamVariableGammaF < 0)
        return "Obciążenia belki i ich współczynniki nie mogą być ujemne.";
    return std::string();
}

// Moment of the permanent scheme alone just right of X.
double PermanentMomentAt(const TSchemeResult& First, double X)
{
    TXValue Pair;
    SchemeMomentAt(First.DesignLoads, First.DesignSolution, Pair, X);
    return Pair.X;
}

} // namespace

namespace {

// The steps of one beam calculation and what they share; lengths in m.
struct TBeamCalc {
    CalcTrace& Trace;
    TParametryObliczen& P;
    const TKlasaDrewna& K;
    const Timber03150Service& Timber;
    TWynikiObliczen& R;
    std::string Name;
    int Sc = 0, N = 1, Duration = 0;
    bool UseKh = false;
    double b = 0, h = 0, a = 0, L = 0, ld = 0;
    std::string ClassLine; // the duration class the checks take

    bool Statics(StaticsEngine& Engine, TEnvelope& Envelope);
    void Forces(const TEnvelope& E);
    void Bending(const TEnvelope& E);
    void Shear();
    void Bearing();
    void Deflection(const TEnvelope& E);
};

// The loads, the continuous-beam engine's run and the load-duration class of the checks;
// false when the statics fail (the reason is the engine's FailureText).
bool TBeamCalc::Statics(StaticsEngine& Engine, TEnvelope& Envelope)
{
    double gwk = 0; // N/m
    if (P.BeamSelfWeight) {
        gwk = K.qk * R.Area * 10.0;
        Trace.Add("  uwzględniono ciężar własny belki g_wk =  " + F000(gwk / 1000.0) + " kN/m");
    }
    const double gk = P.BeamDeadLoad;
    const double g = gwk / 1000.0 + gk;
    const double GammaG = g != 0 ? (gk * P.BeamDeadGammaF + gwk / 1000.0 * 1.1) / g : 1.0;
    const double KdefG = GetKdef(0, Sc);
    const double KdefQ = GetKdef(P.BeamVariableDuration, Sc);
    const double EJ = K.E0mean * R.InertiaY / 10.0; // GPa·cm⁴

    auto First = std::make_unique<TSchemeResult>();
    const bool Solved = Engine.ObliczStatyke(N, *First, L, g, GammaG, P.BeamVariableLoad,
                                             P.BeamVariableGammaF, EJ, KdefG, KdefQ, Envelope);
    if (!Solved) return false;
    const TEnvelope& E = Envelope;

    Trace.Add("wyniki obliczeń statycznych:");
    Trace.Add("Moment maksymalny Mmax = " + F00(E.MdMax.Value) + " kNm");
    // Load-duration class: permanent when the permanent load alone gives more than the
    // rest of the governing moment; a continuous beam decides at its support moment.
    auto DurationAt = [&](const TXValue& Extreme) {
        const double Mg = std::abs(PermanentMomentAt(*First, Extreme.X));
        return Mg > std::abs(Extreme.Value) - Mg ? 0 : static_cast<int>(P.BeamVariableDuration);
    };
    Duration = DurationAt(E.MdMax);
    if (N > 1) {
        Trace.Add("Moment podporowy Mmin = " + F00(E.MdMin.Value) + " kNm");
        Duration = DurationAt(E.MdMin);
    }
    P.LoadDurationClass = Duration;
    ClassLine = "  przyjęto klasę trwania obciążenia - " + DurationName(Duration);
    return true;
}

// The largest shear force and the largest support reaction.
void TBeamCalc::Forces(const TEnvelope& E)
{
    R.BeamVmax = std::max(std::abs(E.VMax.Value), std::abs(E.VMin.Value));
    Trace.Add("Maksymalna siła ścinające Vmax =" + F00(R.BeamVmax) + " kN");
    const TBeamSolution& Rs = E.MaxReactions;
    Trace.Add("Liczba reakcji n =" + std::to_string(Rs.SupportCount));
    R.BeamRmax = 0;
    R.BeamRmaxSupport = 1;
    // Supports that carry the same reaction (the mirror supports of a symmetric beam)
    // differ only by rounding; the first of them is named.
    for (int i = 1; i <= Rs.SupportCount; ++i)
        if (Rs.Reactions[i].Force > R.BeamRmax + 1e-9 * std::abs(R.BeamRmax)) {
            R.BeamRmax = Rs.Reactions[i].Force;
            R.BeamRmaxSupport = i;
        }
    Trace.Add("Maksymalna reakcja podporowa Rmax =" + F00(R.BeamRmax) + " kN");
}

// Bending in the span and over the supports, and the lateral stability.
void TBeamCalc::Bending(const TEnvelope& E)
{
    const double fmd = Timber.Get_fmd(UseKh, Name, h, Duration, Sc);
    R.FmYd = fmd;
    R.SpanMoment = E.MdMax.Value;
    R.SigmaMyd = SigmaZginania(R.SpanMoment * 1000.0, b, h);
    R.SpanRatio = R.SigmaMyd / fmd;
    R.SupportMoment = E.MdMin.Value;
    const double SigmaSupport = SigmaZginania(std::abs(R.SupportMoment) * 1000.0, b, h);
    R.SupportRatio = SigmaSupport / fmd;
    Trace.Add("Zginanie:");
    Trace.Add(" - przęsło");
    Trace.Add(ClassLine + " -> f_m,y,d = " + F000(fmd / 1e6) + " MPa");
    Trace.Add("   sigma_m,y,d = " + F000(R.SigmaMyd / 1e6) + " MPa");
    if (N > 1) {
        Trace.Add(" - podpora");
        Trace.Add(ClassLine + " -> f_m,y,d = " + F000(fmd / 1e6) + " MPa");
        Trace.Add("   sigma_m,y,d = " + F000(SigmaSupport / 1e6) + " MPa");
    }

    Trace.Add("Stateczność:");
    Trace.Add("  przyjęto ld = " + F00(ld) + " m");
    R.LambdaRelMY = std::sqrt(ld * h * fmd * std::sqrt(K.E0mean / K.Gmean) /
                              (std::numbers::pi * b * b * K.E005));
    Trace.Add("  lambda y =" + F00(R.LambdaRelMY));
    R.KcritY = KcritFromLambda(R.LambdaRelMY);
    Trace.Add("  kcrit,y = " + F00(R.KcritY));
}

void TBeamCalc::Shear()
{
    Trace.Add("Ścinanie:");
    R.Fvd = Timber.Get_fvd(Name, Duration, Sc);
    Trace.Add(ClassLine + " -> f_v,d = " + F000(R.Fvd / 1e6) + " MPa");
    R.Kv = 1;
    R.ShearStress = 1.5 * R.BeamVmax * 1000.0 / (h * b);
    Trace.Add("  tau_y = " + F000(R.ShearStress / 1e6) + " MPa");
}

void TBeamCalc::Bearing()
{
    Trace.Add("Docisk na podporze:");
    R.Fc90d = Timber.Get_fc90d(Name, Duration, Sc);
    Trace.Add(" " + ClassLine + " -> f_c90,d = " + F000(R.Fc90d / 1e6) + " MPa");
    R.BeamSigmaC90 = R.BeamRmax / (b * a) / 1000.0;
    R.Kc90 = GetKc90(N == 1 ? 0.0 : 100.0, a * 1000.0, (L - a) * 1000.0);
    Trace.Add("   k_c,90 = " + F000(R.Kc90));
    Trace.Add("   sigma_c,90,d = " + F000(R.BeamSigmaC90) + " MPa");
}

// The final deflection, with its shear part on a short beam, and its limit.
void TBeamCalc::Deflection(const TEnvelope& E)
{
    Trace.Add("");
    Trace.Add("SGU:");
    Trace.Add("Ugięcie:");
    R.DeflGov = std::max(std::abs(E.UFinMax.Value), std::abs(E.UFinMin.Value));
    if (L / h < 20) {
        R.DeflGov *= 1.0 + 19.2 * (h / L) * (h / L);
        Trace.Add("   u_fin = u_M + u_V = " + F000(R.DeflGov) + " mm");
    } else {
        Trace.Add("   u_fin = " + F000(R.DeflGov) + " mm");
    }
    R.DeflGovLimit = GraniczneUgiecie(P.Renovation != 0, P.DeflectionLimit, L) * 1000.0;
    Trace.Add("   u_net,fin = " + F000(R.DeflGovLimit) + " mm");
}

std::uint8_t Calculate(CalcTrace& Trace, const TParametryObliczen& Params, TWynikiObliczen& Wyniki,
                       TEnvelope& Envelope, StaticsEngine& Engine,
                       const Timber03150Service& Timber)
{
    TParametryObliczen P = Params;
    Trace.Clear();
    Trace.Add("Obliczenia statyczno-wytrzymałościowe belki");

    if (!PositiveFinite(P.Width) || !PositiveFinite(P.Height))
        return CalcError(Trace, "Wymiary przekroju belki muszą być większe od zera.");
    const std::string Name = P.TimberClass.Get();
    const TKlasaDrewna K = Timber.getTimber03150(Name);
    if (P.Width * P.Height * 100.0 < 4000.0 && IsSolid(K))
        return CalcStatusLine(Trace, StatusSmallSection);

    std::string Why = GeometryProblem(P);
    if (Why.empty())
        Why =
            TimberClassProblem(K, TimberFmk | TimberFvk | TimberFc90k | TimberE0mean | TimberE005 |
                                      TimberGmean | (P.BeamSelfWeight ? TimberRhok : 0u));
    if (!Why.empty()) return CalcError(Trace, Why);
    const int Sc = P.ServiceClass;
    const bool UseKh = P.StrengthIncrease != 0;
    const double b = P.Width / 100.0, h = P.Height / 100.0, a = P.SupportWidth / 100.0;
    const double L = P.EffectiveSpan;
    for (int Duration : {0, static_cast<int>(P.BeamVariableDuration)})
        if (!PositiveFinite(Timber.Get_fmd(UseKh, Name, h, Duration, Sc)) ||
            !PositiveFinite(Timber.Get_fvd(Name, Duration, Sc)) ||
            !PositiveFinite(Timber.Get_fc90d(Name, Duration, Sc)))
            return CalcError(Trace, "Wytrzymałość obliczeniowa drewna równa zeru.");
    double ld = L;
    if (P.LoadLevel > 0.499) ld = L + 2.0 * h;
    if (P.LoadLevel < -0.499) ld = L - 0.5 * h;
    if (!PositiveFinite(ld))
        return CalcError(Trace, "Długość zwichrzeniowa belki musi być większa od zera.");

    TWynikiObliczen R = Wyniki;
    R.TimberClass = K;
    R.SolidTimber = IsSolid(K);
    Trace.Add("drewno klasy " + Name);
    Trace.Add("");
    Trace.Add("SGN:");

    Trace.Add("Charakterystyka przekroju:");
    WriteRectSection(R, b, h);
    R.BuiltUp = 0;

    TBeamCalc C{.Trace = Trace,
                .P = P,
                .K = K,
                .Timber = Timber,
                .R = R,
                .Name = Name,
                .Sc = Sc,
                .N = P.BeamScheme + 1,
                .UseKh = UseKh,
                .b = b,
                .h = h,
                .a = a,
                .L = L,
                .ld = ld,
                .ClassLine = std::string()};
    if (!C.Statics(Engine, Envelope)) return CalcError(Trace, Engine.FailureText());
    C.Forces(Envelope);
    C.Bending(Envelope);
    C.Shear();
    C.Bearing();
    C.Deflection(Envelope);

    if (!AllFieldsFinite(R)) return CalcError(Trace, "Wynik obliczeń nie jest liczbą skończoną.");
    R.Status = StatusOk;
    Wyniki = R;
    return StatusOk;
}

} // namespace

std::uint8_t ObliczBelke(CalcTrace& Trace, const TParametryObliczen& Params,
                         TWynikiObliczen& Wyniki, TEnvelope& Envelope, StaticsEngine& Engine,
                         const Timber03150Service& Timber)
{
    // The statics report their failures by exceptions; the calculation by its status.
    std::uint8_t Status;
    try {
        Status = Calculate(Trace, Params, Wyniki, Envelope, Engine, Timber);
    } catch (const std::exception& Error) {
        Status = CalcError(Trace, Error.what());
    }
    // A beam that is not calculated has no envelope: an earlier beam's must not be
    // drawn for it (the statics clear it the same way when they fail).
    if (Status == StatusCalcError || Status == StatusSmallSection) Envelope = TEnvelope{};
    return Status;
}

std::uint8_t ObliczBelke(CalcTrace& Trace, const TParametryObliczen& Params,
                         TWynikiObliczen& Wyniki, TEnvelope& Envelope,
                         const Timber03150Service& Timber)
{
    auto Engine = std::make_unique<StaticsEngine>();
    return ObliczBelke(Trace, Params, Wyniki, Envelope, *Engine, Timber);
}
