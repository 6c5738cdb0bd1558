#include "analysis/hip/KrokiewKoszowa.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "model/text/NumberFormat.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/common/CheckFunctions.h"
#include "analysis/common/RectSection.h"
#include "analysis/common/TraceNumbers.h"
#include "analysis/hip/HipAngles.h"
#include "analysis/hip/HipModel.h"
#include "analysis/hip/HipSection.h"
#include "analysis/hip/HipState.h"
#include "analysis/rafter/RafterBending.h"

namespace {

constexpr double kToRad = std::numbers::pi / 180.0;

using namespace tracefmt;
std::string F0000(double X) { return FormatFloat("0.0000", X); }

bool SlopeInRange(double Slope) { return std::isfinite(Slope) && Slope > 0 && Slope < 90; }

// Bevel height of a hip rafter of one member, m.
double BevelHeight(const TParametryObliczen& P)
{
    const double Theta = KatPomocniczyNaroza(P.RoofSlope) * kToRad;
    return std::tan(Theta) * (P.Width / 100.0) / 2.0;
}

// Why the element cannot be calculated, or "".
std::string InputProblem(const TParametryObliczen& P, const TDaneDodatkowe& X,
                         const TDaneWyboczenia& W, const TDaneDodatkowe2& X2,
                         const Timber03150Service& Timber)
{
    if (P.ServiceClass < 0 || P.ServiceClass > 2) return "Nieprawidłowa klasa użytkowania.";
    if (!PositiveFinite(P.Width) || !PositiveFinite(P.Height))
        return "Wymiary przekroju krokwi muszą być większe od zera.";
    if (!std::isfinite(P.NotchDepth) || P.NotchDepth < 0 || P.NotchDepth >= P.Height)
        return "Głębokość wcięcia krokwi musi być nieujemna i mniejsza od wysokości przekroju.";
    // f_m,k, E_0,mean, G_mean of the deflections' shear part, ρ_k of the self-weight.
    const std::string Why = TimberClassProblem(Timber.getTimber03150(P.TimberClass.Get()),
                                               TimberFmk | TimberE0mean | TimberGmean |
                                                   (P.HipRafterSelfWeight ? TimberRhok : 0u));
    if (!Why.empty()) return Why;

    const bool Different = P.DifferentSlopes != 0;
    if (!SlopeInRange(P.RoofSlope))
        return "Kąt nachylenia połaci A musi być większy od 0° i mniejszy od 90°.";
    if (Different && !SlopeInRange(X2.SlopeB))
        return "Kąt nachylenia połaci B musi być większy od 0° i mniejszy od 90°.";
    if (Different && X2.DimensionsSide != 0 && X2.DimensionsSide != 1)
        return "Nieprawidłowy wybór połaci, dla której podano wymiary krokwi (" +
               std::to_string(X2.DimensionsSide) + ").";
    if (!AllFinite({P.CantileverLength, P.MiddleLength, P.UpperLength}) || P.CantileverLength < 0 ||
        P.UpperLength < 0)
        return "Długości odcinków krokwi nie mogą być ujemne.";
    if (!(P.MiddleLength > 0)) return "Długość odcinka środkowego krokwi musi być większa od zera.";
    if (P.InsulationRange > 4)
        return "Nieprawidłowy zakres ocieplenia krokwi (" + std::to_string(P.InsulationRange) +
               ").";

    if (!AllFinite({P.RoofDeadLoad, P.InsulationLoad, P.SnowLoad, P.WindPressure, X.WindSuction,
                    P.DeadLoadGammaF, P.InsulationGammaF, P.SnowGammaF, W.WindGammaF}) ||
        (Different && !AllFinite({X2.SnowLoadB, X2.WindPressureB, X2.WindSuctionB})))
        return "Nieprawidłowa wartość obciążenia lub współczynnika obciążenia.";
    // The series divide the design loads by their factors back to characteristic values.
    if (!(P.DeadLoadGammaF > 0) || !(P.InsulationGammaF > 0) || !(P.SnowGammaF > 0) ||
        !(W.WindGammaF > 0))
        return "Współczynniki obciążenia muszą być większe od zera.";

    if (!P.DoubleSection && !P.ValleyRafter && BevelHeight(P) >= (P.Height - P.NotchDepth) / 100.0)
        return "Ścięcie górnej krawędzi krokwi narożnej nie mieści się w wysokości przekroju.";

    const std::string Name = P.TimberClass.Get();
    for (int Duration : {0, 2, 3})
        if (!PositiveFinite(Timber.Get_fmd(P.StrengthIncrease != 0, Name, P.Height / 100.0,
                                           Duration, P.ServiceClass)))
            return "Wytrzymałość obliczeniowa drewna na zginanie równa zeru.";
    return std::string();
}

void TraceSection(CalcTrace& Lines, const TWynikiObliczen& R)
{
    Lines.Add([&] { return "  Jy = " + F0000(1e8 * R.InertiaY) + " cm4"; });
    Lines.Add([&] { return "  Wy = " + F0000(1e6 * R.ModulusY) + " cm3"; });
    Lines.Add([&] { return "  Wy,podp = " + F0000(1e6 * R.ModulusYNotched) + " cm3"; });
}

// Section values of the three cases: a double member turned by the bevel angle, a valley
// rafter of one rectangle, a hip rafter of one member bevelled to the two roof planes.
void Section(CalcTrace& Lines, const TParametryObliczen& P, double b, double h, double t,
             TWynikiObliczen& R)
{
    Lines.Add("Charakterystyka przekroju:");
    const double Theta = KatPomocniczyNaroza(P.RoofSlope) * kToRad;
    if (P.DoubleSection) {
        const double s = std::sin(Theta), c = std::cos(Theta);
        R.InertiaY = 2.0 * BezwladnoscObrocona(b, h, Theta);
        R.ModulusY = R.InertiaY / (0.5 * (b * s + h * c));
        R.Area = 2.0 * b * h;
        R.ModulusYNotched =
            2.0 * BezwladnoscObrocona(b, h - t, Theta) / (0.5 * (b * s + (h - t) * c));
    } else if (P.ValleyRafter) {
        const TRectSection S = RectSection(b, h);
        R.InertiaY = S.Iy;
        R.ModulusY = S.Wy;
        R.ModulusYNotched = b * (h - t) * (h - t) / 6.0;
        R.Area = S.A;
    } else {
        const double Bevel = std::tan(Theta) * b / 2.0;
        Lines.Add([&] { return "Wysokość ścięcia c = " + F00(100.0 * Bevel) + " cm"; });
        double A = 0, J = 0, W = 0;
        PrzekrojKrokwiKoszowej(A, J, W, b, h - t, Bevel);
        R.ModulusYNotched = W;
        PrzekrojKrokwiKoszowej(R.Area, R.InertiaY, R.ModulusY, b, h, Bevel);
    }
    TraceSection(Lines, R);
    R.BuiltUp = 0;
}

struct TLabels {
    const char* Heading;
    const char* W1;
    const char* W2;
    const char* D1;
    const char* D2;
    const char* G1;
    const char* G2;
};

constexpr TLabels kDeadLabels{"Obciążenie stałe (bez ciężaru własnego):",
                              "  - odcinek wspornika qo,w,L = ",
                              " kN/m; qo,w,P = ",
                              "  - odcinek środkowy qo,d,L = ",
                              " kN/m; qo,d,P = ",
                              "  - odcinek górny qo,g,L = ",
                              " kN/m; qo,g,P = "};
constexpr TLabels kSnowLabels{"Obciążenie śniegiem:", "  - odcinek wspornika so,wL = ",
                              " kN/m; so,w,P = ",     "  - odcinek środkowy so,dL = ",
                              " kN/m; so,dP = ",      "  - odcinek górny so,gL = ",
                              " kN/m;  so,gP = "};
constexpr TLabels kWindPLabels{"Obciążenie parciem wiatru:",
                               "  - odcinek wspornika po,wL = ",
                               " kN/m;  po,wP = ",
                               "  - odcinek środkowy po,dL = ",
                               " kN/m;  po,dP = ",
                               "  - odcinek górny po,gL = ",
                               " kN/m;  po,gP = "};
constexpr TLabels kWindSLabels{"Obciążenie ssaniem wiatru:",
                               "  - odcinek wspornika po,wL = ",
                               " kN/m;  po,wP = ",
                               "  - odcinek środkowy po,dL = ",
                               " kN/m;   po,dP = ",
                               "  - odcinek górny po,gL = ",
                               " kN/m;  po,gP = "};
constexpr TLabels kInsulLabels{"Obciążenie ociepleniem:", "  - odcinek wspornika go,wL = ",
                               " kN/m;  go,wP = ",        "  - odcinek środkowy go,dL = ",
                               " kN/m;  go,dP = ",        "  - odcinek górny go,gL = ",
                               " kN/m;  go,gP = "};

void TraceLoad(CalcTrace& Lines, const TLabels& T, const THipEnds& Q, const THipSegments& L)
{
    const auto Line = [&](const char* A, const char* B, int End) {
        Lines.Add([&] {
            return std::string(A) + F00(Q[End] / 1000.0) + B + F00(Q[End + 1] / 1000.0) + " kN/m";
        });
    };
    Lines.Add(T.Heading);
    if (L.w > 0) Line(T.W1, T.W2, EndW0);
    Line(T.D1, T.D2, EndD0);
    if (L.g > 0) Line(T.G1, T.G2, EndG0);
}

THipEnds Scaled(const THipEnds& Q, double k)
{
    THipEnds R{};
    for (std::size_t j = 0; j < R.size(); ++j) R[j] = k * Q[j];
    return R;
}

THipReactions Combined(const THipReactions& A, double ka, const THipReactions& B, double kb)
{
    THipReactions R{};
    for (std::size_t k = 0; k < R.size(); ++k) R[k] = ka * A[k] + kb * B[k];
    return R;
}

// Design area loads of both roof sides, N/m².
struct THipAreaLoads {
    double gd = 0, od = 0;   // dead load, insulation
    double sA = 0, sB = 0;   // snow on sides A and B
    double pA = 0, pB = 0;   // wind pressure
    double ssA = 0, ssB = 0; // wind suction
};

// The design area loads of both roof sides, N/m², and the load factors and switches of
// the combinations into St.
THipAreaLoads HipAreaLoads(const TParametryObliczen& Par, const TDaneDodatkowe& Extra,
                           const TDaneWyboczenia& Buckling, const TDaneDodatkowe2& Extra2,
                           THipState& St)
{
    THipAreaLoads A;
    St.GammaG = Par.DeadLoadGammaF;
    St.GammaI = Par.InsulationGammaF;
    St.GammaS = Par.SnowGammaF;
    St.GammaW = Buckling.WindGammaF;
    const bool Different = Par.DifferentSlopes != 0;
    const double SnowB = Different ? double(Extra2.SnowLoadB) : double(Par.SnowLoad);
    const double WindPB = Different ? double(Extra2.WindPressureB) : double(Par.WindPressure);
    const double WindSB = Different ? double(Extra2.WindSuctionB) : double(Extra.WindSuction);
    A.gd = St.GammaG * Par.RoofDeadLoad * 1000.0;
    A.od = St.GammaI * Par.InsulationLoad * 1000.0;
    A.sA = St.GammaS * Par.SnowLoad * 1000.0;
    A.sB = St.GammaS * SnowB * 1000.0;
    A.pA = St.GammaW * Par.WindPressure * 1000.0;
    A.pB = St.GammaW * WindPB * 1000.0;
    A.ssA = St.GammaW * Extra.WindSuction * 1000.0;
    A.ssB = St.GammaW * WindSB * 1000.0;
    St.AnyWindPressure = Par.WindPressure > 0 || WindPB > 0;
    St.AnySnow = Par.SnowLoad != 0 || SnowB != 0;
    St.AnyWindSuction = Extra.WindSuction < 0 || WindSB < 0;
    return A;
}

// The loaded widths of both roof sides at the segments' ends, for the loads (WA, WB) and
// for the insulation (IA, IB).
struct THipWidths {
    THipEnds WA{}, WB{}, IA{}, IB{};
};

THipWidths LoadedWidths(const TParametryObliczen& Par, const THipGeometry& G)
{
    const bool Valley = Par.ValleyRafter != 0;
    const bool Upper = G.L.g > 0;
    const std::uint8_t Option = Par.HipRafterOption;
    THipWidths W;
    W.WA = SzerokosciObciazenia(Valley, Option, 0, G.X, Upper);
    W.WB = SzerokosciObciazenia(Valley, Option, 1, G.Y, Upper);
    W.IA = SzerokosciObciazenia(Valley, Option, 0, GlebokosciOcieplenia(Par.InsulationRange, G.X),
                                Upper);
    W.IB = SzerokosciObciazenia(Valley, Option, 1, GlebokosciOcieplenia(Par.InsulationRange, G.Y),
                                Upper);
    return W;
}

// The loads on the hip line from the loaded widths of both sides: their ordinates, the
// reactions and the moment and deflection series of each load (S1, S2 permanent max and
// min, S3 snow, S4, S5 wind pressure and suction, S6 insulation). GPlan: the vertical
// self-weight per m of plan; EJ in N·m².
void HipLoadSeries(CalcTrace& Lines, const TParametryObliczen& Par, const TDaneDodatkowe& Extra,
                   const THipAreaLoads& A, double GPlan, double EJ, THipState& St,
                   TRafterSeries& S1, TRafterSeries& S2, TRafterSeries& S3, TRafterSeries& S4,
                   TRafterSeries& S5, TRafterSeries& S6)
{
    const THipGeometry& G = St.Geo;
    const THipSegments& L = G.L;
    const double CosB = std::cos(G.Beta), SinB = std::sin(G.Beta);
    const double Cos2B = CosB * CosB;
    const THipSegments Plan{L.w * CosB, L.d * CosB, L.g * CosB};
    const THipSegments Vertical{L.w * SinB, L.d * SinB, L.g * SinB};
    const bool Folded = Par.FoldedRafter != 0;
    const std::uint8_t TopFree = Extra.TopEndFree;
    const double gd = A.gd, od = A.od, sA = A.sA, sB = A.sB, pA = A.pA, pB = A.pB;
    const double ssA = A.ssA, ssB = A.ssB;

    const THipWidths Widths = LoadedWidths(Par, G);
    const THipEnds &WA = Widths.WA, &WB = Widths.WB, &IA = Widths.IA, &IB = Widths.IB;
    const double cA = std::cos(G.AlphaA), cB = std::cos(G.AlphaB);
    const auto Ord = [&](double fA, double fB) { return RzedneObciazenia(fA, WA, fB, WB, G.Phi); };
    const THipEnds Zero{};

    // Dead load and self-weight. The self-weight takes 1.1 in the ultimate limit state
    // and enters the deflections characteristic, so it is solved apart from the dead load.
    {
        const THipEnds q = Ord(gd / cA, gd / cB);
        THipReactions Rd{}, RG{};
        ReakcjeKrokwiKoszowej(Folded, TopFree, Plan, 0, q, Rd);
        if (GPlan != 0) ReakcjeKrokwiKoszowej(Folded, TopFree, Plan, GPlan, Zero, RG);
        St.Rg = Combined(Rd, 1.0, RG, 1.1);
        St.Rgmin = Combined(Rd, 0.9 / St.GammaG, RG, 0.9);
        St.Dead = Scaled(q, Cos2B);
        TraceLoad(Lines, kDeadLabels, St.Dead, L);
        TRafterSeries Sd{}, Sg{};
        SeriaKrokwiKoszowej(Folded, TopFree, L, 0, St.Dead, St.GammaG, EJ, Sd);
        if (St.GPerp != 0) SeriaKrokwiKoszowej(Folded, TopFree, L, St.GPerp, Zero, 1.0, EJ, Sg);
        for (std::size_t i = 0; i < S1.size(); ++i) {
            S1[i].M = Sd[i].M + 1.1 * Sg[i].M;
            S1[i].U = Sd[i].U + Sg[i].U;
            S2[i].M = 0.9 / St.GammaG * Sd[i].M + 0.9 * Sg[i].M;
            S2[i].U = 0;
        }
    }
    // Snow.
    {
        const THipEnds q = Ord(sA, sB);
        ReakcjeKrokwiKoszowej(Folded, TopFree, Plan, 0, q, St.Rs);
        St.Snow = Scaled(q, Cos2B);
        TraceLoad(Lines, kSnowLabels, St.Snow, L);
        SeriaKrokwiKoszowej(Folded, TopFree, L, 0, St.Snow, St.GammaS, EJ, S3);
    }
    // Wind pressure and suction: vertical and horizontal reactions; the vertical ordinates bend.
    // The wind on a m² of roof has the horizontal part p·tan α per m² of plan, across its
    // side's eaves; along the rafter's plan line that is p·tan α_A·sin φ and p·tan α_B·cos φ,
    // both tan β. So the horizontal reactions are those of the vertical ordinates over the
    // rise, as for the common rafter.
    const auto Wind = [&](double fA, double fB, THipReactions& V, THipReactions& H,
                          THipEnds& Bending, const TLabels& T, TRafterSeries& S) {
        const THipEnds q = Ord(fA, fB);
        ReakcjeKrokwiKoszowej(Folded, TopFree, Plan, 0, q, V);
        ReakcjeKrokwiKoszowej(Folded, TopFree, Vertical, 0, q, H);
        Bending = q;
        TraceLoad(Lines, T, Bending, L);
        SeriaKrokwiKoszowej(Folded, TopFree, L, 0, Bending, St.GammaW, EJ, S);
    };
    Wind(pA, pB, St.Vwp, St.Hwp, St.WindP, kWindPLabels, S4);
    Wind(ssA, ssB, St.Vws, St.Hws, St.WindS, kWindSLabels, S5);
    // Insulation, over its own widths.
    {
        const THipEnds q = RzedneObciazenia(od / cA, IA, od / cB, IB, G.Phi);
        ReakcjeKrokwiKoszowej(Folded, TopFree, Plan, 0, q, St.Ri);
        St.Insul = Scaled(q, Cos2B);
        TraceLoad(Lines, kInsulLabels, St.Insul, L);
        SeriaKrokwiKoszowej(Folded, TopFree, L, 0, St.Insul, St.GammaI, EJ, S6);
    }
}

} // namespace

double SprawdzNosnoscKrokwiKoszowej(CalcTrace* Lines, bool WithSnow, bool WithWind,
                                    const TParametryObliczen& Par, TWynikiObliczen& Res,
                                    const TRafterSeries& Permanent, const TRafterSeries& Snow,
                                    const TRafterSeries& Wind, const TRafterSeries& Insulation,
                                    const Timber03150Service& Timber)
{
    return SprawdzNosnoscKrokwi(Lines, WithSnow, WithWind, Par, Res, Permanent, Snow, Wind,
                                Insulation, Timber, TRafterTraceStyle::HipRafter);
}

void KrokiewKoszowaObliczenia(CalcTrace& Lines, const TParametryObliczen& Par,
                              const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                              const TDaneDodatkowe2& Extra2, TWynikiObliczen& Res,
                              TRafterSeries& S1, TRafterSeries& S2, TRafterSeries& S3,
                              TRafterSeries& S4, TRafterSeries& S5, TRafterSeries& S6,
                              const Timber03150Service& Timber)
{
    THipState St;
    St.Par = Par;
    const std::string Name = Par.TimberClass.Get();
    Res.TimberClass = Timber.getTimber03150(Name);
    const TKlasaDrewna& K = Res.TimberClass;
    Res.SolidTimber = K.typ == TimberKindSoftwood || K.typ == TimberKindHardwood;
    Lines.Add("drewno klasy " + K.Klasa);
    Lines.Add("");
    Lines.Add("SGN:");

    // Section, in m from here on (the bending check reads Height in m).
    St.b = Par.Width / 100.0;
    St.h = Par.Height / 100.0;
    const double t = Par.NotchDepth / 100.0;
    St.Par.Width = St.b;
    St.Par.Height = St.h;
    Section(Lines, Par, St.b, St.h, t, Res);

    // Geometry.
    St.Geo = GeometriaKrokwiKoszowej(Par, Extra2);
    const THipGeometry& G = St.Geo;
    const THipSegments& L = G.L;
    Lines.Add([&] { return "lw = " + F00(L.w) + "; ld = " + F00(L.d) + "; lg = " + F00(L.g); });
    const double CosB = std::cos(G.Beta);
    const bool Folded = Par.FoldedRafter != 0;
    const std::uint8_t TopFree = Extra.TopEndFree;
    // TopEndFree makes the upper segment a cantilever, except where a folded rafter's
    // model keeps the ridge support (an upper segment above the model's resolution).
    St.UpperFree = TopFree && !(Folded && L.g > RafterMinSegment);

    // Self-weight, characteristic: perpendicular per m of the rafter and vertical per m of plan.
    double GPlan = 0;
    if (Par.HipRafterSelfWeight) {
        const double Weight = K.qk * Res.Area * 10.0;
        St.GPerp = CosB * Weight;
        GPlan = Weight / CosB;
        Lines.Add([&] {
            return "  uwzględniono ciężar własny krokwi (prostopadła wartość charakterystyczna) = "
                   " " +
                   F000(St.GPerp / 1000.0) + " kN/m";
        });
    }

    const THipAreaLoads A = HipAreaLoads(Par, Extra, Buckling, Extra2, St);
    const double EJ = K.E0mean * Res.InertiaY;
    HipLoadSeries(Lines, Par, Extra, A, GPlan, EJ, St, S1, S2, S3, S4, S5, S6);

    HipChecks(Lines, Extra, St, Res, S1, S2, S3, S4, S5, S6, Timber);
}

std::uint8_t ObliczKrokiewKoszowa(CalcTrace& Lines, const TParametryObliczen& Par,
                                  const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                                  const TDaneDodatkowe2& Extra2, TWynikiObliczen& Res,
                                  const Timber03150Service& Timber)
{
    Lines.Clear();
    Lines.Add(Par.ValleyRafter ? "Obliczenia statyczno-wytrzymałościowe krokwi koszowej"
                               : "Obliczenia statyczno-wytrzymałościowe krokwi narożnej");
    const std::string Why = InputProblem(Par, Extra, Buckling, Extra2, Timber);
    if (!Why.empty()) return CalcError(Lines, Why);

    if (Par.Width * Par.Height * 100.0 < 4000.0) {
        const TKlasaDrewna K = Timber.getTimber03150(Par.TimberClass.Get());
        if (K.typ == TimberKindSoftwood || K.typ == TimberKindHardwood)
            return CalcStatusLine(Lines, StatusSmallSection);
    }

    // Work on a copy: the result is written back only when every step has succeeded.
    TWynikiObliczen R = Res;
    TRafterSeries S1{}, S2{}, S3{}, S4{}, S5{}, S6{};
    try {
        KrokiewKoszowaObliczenia(Lines, Par, Extra, Buckling, Extra2, R, S1, S2, S3, S4, S5, S6,
                                 Timber);
    } catch (const std::exception& Error) {
        return CalcError(Lines, Error.what());
    }
    if (!AllFieldsFinite(R)) return CalcError(Lines, "Wynik obliczeń nie jest liczbą skończoną.");
    Res = R;
    return StatusOk;
}
