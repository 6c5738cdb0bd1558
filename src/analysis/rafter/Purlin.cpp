/*
 * Calculates a timber purlin: spans and section, design loads, support reactions, the bending
 * check of up to seven load combinations, then final deflections against span limits. ObliczPlatew
 * is the entry point; it checks the input, runs TPurlinCalc on a copy of the result and writes the
 * copy back only on success. The steps in TPurlinCalc pass data through its fields and through
 * Res, so they must keep the order set in Run. PurlinSpans turns the purlin type into the bending
 * spans and the load lengths of the two supports that the other steps use. Strength works with
 * factored loads, deflection with characteristic ones.
 */
#include "analysis/rafter/Purlin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "model/text/NumberFormat.h"

#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/common/GoverningCombination.h"
#include "analysis/common/RectSection.h"
#include "analysis/common/TraceNumbers.h"
#include "analysis/rafter/PurlinBending.h"
#include "analysis/rafter/PurlinDeflection.h"
#include "analysis/rafter/RafterInput.h"

namespace {

using namespace tracefmt;
// Takes a deflection or limit in m and returns its text in mm.
std::string Mm(double U) { return F000(1000 * U); }

// Deflection load cases as the program numbers them.
enum { Permanent, Snow, Wind1, Wind2, ExtraVariable, ExtraPermanent, CaseCount };

// Final deflections of one case, m.
struct TCaseDefl {
    // The zeros matter: a load case that is not run keeps them, and DeflectionCheck reads a zero
    // deflection as "load not present".
    double UzSpan = 0, UySpan = 0, UzCant = 0, UyCant = 0;
};

// Texts of one direction: the split line, the plain line, the final line.
struct TLineTexts {
    // Split shows bending plus shear and their sum, Plain only the total when shear is left out,
    // Final the value after creep.
    const char* Split;
    const char* Plain;
    const char* Final;
};

struct TCaseTexts {
    TLineTexts SpanZ, SpanY, CantZ, CantY;
};

const TLineTexts kSpanZ = {"  - doraźne uz = uM + uV = ", "- doraźne uz = ", "  - końcowe uz = "};
const TLineTexts kWindSpanZ = {"- doraźne uz = uM + uV = ", "- doraźne uz = ", "- końcowe uz = "};
const TLineTexts kWindSpanY = {"- doraźne uy = uM + uV = ", "- doraźne uy = ", "- końcowe uy = "};
const TLineTexts kWindCantY = {"- doraźne wspornika uy = uM + uV = ", "- doraźne wspornika uy = ",
                               "- końcowe wspornika uy = "};
const TLineTexts kCantZ = {"  - doraźne wspornika uz = uM + uV = ", "- doraźne wspornika uz = ",
                           "  - końcowe wspornika uz = "};

// Indexed by the load case number, so the rows must stay in the order of the enum: permanent,
// snow, wind I, wind II, extra variable, extra permanent. The SpanY and CantY texts are printed
// for the wind cases only.
const std::array<TCaseTexts, CaseCount> kTexts = {{
    {kSpanZ, kWindSpanY, kCantZ, kWindCantY},
    {{"  - doraźne uz = uM + uV = ", "- doraźne uz = ", "- końcowe uz = "},
     kWindSpanY,
     {"  - doraźne wspornika uz = uM + uV = ", "- doraźne wspornika uz = ",
      "- końcowe wspornika  uz = "},
     kWindCantY},
    {kWindSpanZ,
     kWindSpanY,
     {"- doraźne wspornika uz = uM + uV = ", "- doraźne wspornika uz = ",
      "- końcowe wspronika uz = "},
     kWindCantY},
    {kWindSpanZ,
     kWindSpanY,
     {"- doraźne wspornika uz = uM + uV = ", "- doraźne wspornika uz = ",
      "- końcowe wspornika uz = "},
     kWindCantY},
    {kSpanZ, kWindSpanY, kCantZ, kWindCantY},
    {kSpanZ,
     kWindSpanY,
     {"  - doraźne wspronika uz = uM + uV = ", "- doraźne wspronika uz = ",
      "  - końcowe wspronika uz = "},
     kWindCantY},
}};

// Holds references, not copies, so the input, the result and the timber class must outlive the
// object. Each method reads what the earlier ones left in the fields below.
struct TPurlinCalc {
    CalcTrace& Lines;
    const TParametryObliczen& Par;
    const TDaneDodatkowe& Extra;
    const TDaneWyboczenia& Buckling;
    const TDaneDodatkowe2& Extra2;
    TWynikiObliczen& Res;
    const TKlasaDrewna& K;
    const Timber03150Service& Timber;

    TPurlinCalc(CalcTrace& Lines_, const TParametryObliczen& Par_, const TDaneDodatkowe& Extra_,
                const TDaneWyboczenia& Buckling_, const TDaneDodatkowe2& Extra2_,
                TWynikiObliczen& Res_, const TKlasaDrewna& K_, const Timber03150Service& Timber_)
        : Lines(Lines_), Par(Par_), Extra(Extra_), Buckling(Buckling_), Extra2(Extra2_), Res(Res_),
          K(K_), Timber(Timber_)
    {
    }

    TParametryObliczen P{}; // b, h in m
    TPurlinSpans Sp;
    int Type = 0;
    double b = 0, h = 0, G = 0;
    // Design line loads in kN/m. The z parts act vertically with the permanent load and keep their
    // sign; the wind y parts are horizontal and stored as magnitudes.
    double qG = 0, qGmin = 0, qS = 0, qW1z = 0, qW1y = 0, qW2z = 0, qW2y = 0, qQ = 0;
    std::array<TCaseDefl, CaseCount> D{};

    void Run();
    void Geometry();
    void Loads();
    void Reactions();
    void UltimateLimitState();
    TCaseDefl Case(const char* Heading, int Which, double qz, double qy, bool IsWind,
                   int DurationSpan, int DurationCant);
    void Deflections();
    void DeflectionCheck(bool Cantilever);
};

// Sets the type, the spans and the section before anything else needs them. Type 6 is a pure
// cantilever and gets only the cantilever lines in the trace; the other types get the span lines,
// plus the cantilever lines when they have one.
void TPurlinCalc::Geometry()
{
    Type = Par.PurlinType;
    Sp = PurlinSpans(Par, Buckling);
    if (Type != 6) {
        Lines.Add([&] { return "  rozpiętość płatwi lo,y = " + F00(Sp.Loy) + " m"; });
        Lines.Add([&] { return "  rozpiętość płatwi lo,z = " + F00(Sp.Loz) + " m"; });
    }
    if (Type == 6 || Sp.Cantilever) {
        Lines.Add([&] { return "  wysięg wspornika płatwi lwo,y = " + F00(Sp.Lw) + " m"; });
        Lines.Add([&] { return "  wysięg wspornika płatwi lwo,z = " + F00(Sp.Lw) + " m"; });
    }
    // Par gives the section in cm, while the bending check takes it in m, so it gets this
    // converted copy and Par stays unchanged.
    P = Par;
    P.Width = Par.Width / 100.0;
    P.Height = Par.Height / 100.0;
    b = P.Width;
    h = P.Height;
    WriteRectSection(Res, b, h);
    Res.BuiltUp = 0;
}

// Forms the factored loads. The characteristic self-weight G stays in its field because
// Deflections needs it again without a factor.
void TPurlinCalc::Loads()
{
    if (Par.PurlinSelfWeight) {
        // Density times area times 10 m/s², divided by 1000 to get kN/m: 350 kg/m³ with 0.10 x
        // 0.20 m gives 0.07 kN/m. Without the self-weight option G stays 0 and drops out of the
        // sums below.
        G = K.qk * h * b * 10.0 / 1000.0;
        Lines.Add([&] {
            return "  uwzględniono ciężar własny płatwi (wartość charakterystyczna) =  " + F000(G) +
                   " kN/m";
        });
    }
    // The extra loads count only while their switch is on; values left in the input with the
    // switch off must not reach the sums.
    const bool X = Par.PurlinExtraLoad != 0;
    const double Gk = Par.PurlinDeadLoad, Gkz = X ? double(Par.PurlinExtraDead) : 0.0;
    const double gW = Buckling.WindGammaF;
    // Self-weight has the fixed factor 1.1, the entered loads their own factors. With a dead load
    // of 1.0 kN/m, factor 1.2 and G = 0.07, qG = 1.2 + 0.077 = 1.277 and qGmin = 0.9 x 1.07 =
    // 0.963 kN/m.
    qG = Par.PurlinDeadGammaF * Gk + 1.1 * G + (X ? Par.PurlinExtraDeadGammaF * Gkz : 0.0);
    qGmin = 0.9 * (Gk + G) + 0.9 * Gkz;
    qS = Par.SnowGammaF * Par.PurlinSnowLoad;
    // The input's wind Y value feeds the vertical z load and its Z value the horizontal y load.
    // The vertical part keeps its sign, because suction relieves the purlin; for the horizontal
    // part only the size counts.
    qW1z = gW * Par.PurlinWindY;
    qW1y = std::abs(gW * Par.PurlinWindZ);
    qW2z = gW * Extra.PurlinWindYMin;
    qW2y = std::abs(gW * Extra.PurlinWindZMin);
    qQ = X ? Par.PurlinExtraVariableGammaF * Par.PurlinExtraVariable : 0.0;
}

// Multiplies each line load by the length the support carries. The maximum adds only loads that
// increase it, the minimum only those that reduce it, and the two wind variants exclude each
// other, so one at most enters. With qG = 1.277, qGmin = 0.963, snow 1.0, wind I -0.5 and L = 2 m,
// the maximum is 2.554 + 2.0 = 4.554 kN and the minimum 1.926 - 1.0 = 0.926 kN.
void TPurlinCalc::Reactions()
{
    const std::array<double, 2> Lk = {Sp.L1, Sp.L2};
    for (std::size_t k = 0; k < 2; ++k) {
        const double L = Lk[k];
        Res.ReactionVMax[k] = std::max(qG, qGmin) * L + std::max(0.0, qS * L) +
                              std::max({0.0, qW1z * L, qW2z * L}) + std::max(0.0, qQ * L);
        Res.ReactionVMin[k] = std::min(qG, qGmin) * L + std::min(0.0, qS * L) +
                              std::min({0.0, qW1z * L, qW2z * L}) + std::min(0.0, qQ * L);
        // Both loads are magnitudes, so these are the larger and the smaller of the two variants;
        // the minimum is 0 when one variant has no horizontal load.
        Res.ReactionHMax[k] = std::max(qW1y * L, qW2y * L);
        Res.ReactionHMin[k] = std::min(qW1y * L, qW2y * L);
    }
    // A purlin has two supports here. The third slot is cleared because Res starts as a copy of
    // the previous result and could still hold an old value.
    Res.ReactionVMax[2] = Res.ReactionVMin[2] = Res.ReactionHMax[2] = Res.ReactionHMin[2] = 0;
}

// Runs each combination on its own copy of Res, so that no check overwrites another's moments and
// stresses, then keeps the copy of the governing one.
void TPurlinCalc::UltimateLimitState()
{
    Res.MySpan = Res.MzSpan = Res.MySupport = Res.MzSupport = 0;
    struct TComb {
        bool Computed;
        const char* Heading;
        double G, S, Wz, Wy, Q;
    };
    // The larger of the two components, so a wind variant counts as present even if it acts in one
    // direction only.
    const double Wk1 = std::max(std::abs(Par.PurlinWindY), std::abs(Par.PurlinWindZ));
    const double Wk2 = std::max(std::abs(Extra.PurlinWindYMin), std::abs(Extra.PurlinWindZMin));
    // The position fixes the letter in the trace and the stored number, so entries must not be
    // reordered on their own. F and G pair the minimum permanent load with wind and leave out snow
    // and the extra variable load, the case where uplift is least held down.
    const std::array<TComb, 7> C = {{
        {Wk1 > 0, " Kombinacja A (obc.stałe max.+obc.zmienne+śnieg+wiatr-wariant I):", qG, qS, qW1z,
         qW1y, qQ},
        {Wk2 > 0, " Kombinacja B (obc.stałe max.+obc.zmienne+śnieg+wiatr-wariant II):", qG, qS,
         qW2z, qW2y, qQ},
        {std::abs(Par.PurlinSnowLoad) > 0, " Kombinacja C (obc.stałe max.+obc.zmienne+śnieg):", qG,
         qS, 0, 0, qQ},
        {qQ > 0, " Kombinacja D (obc.stałe max.+obc.zmienne):", qG, 0, 0, 0, qQ},
        {true, " Kombinacja E (obc.stałe max.):", qG, 0, 0, 0, 0},
        {std::max(std::abs(qW1z), qW1y) > 0,
         " Kombinacja F (obc.stałe min.+wiatr-wariant I):", qGmin, 0, qW1z, qW1y, 0},
        {std::max(std::abs(qW2z), qW2y) > 0,
         " Kombinacja G (obc.stałe min.+wiatr-wariant II):", qGmin, 0, qW2z, qW2y, 0},
    }};
    std::array<TWynikiObliczen, 7> Copy;
    std::array<double, 7> Ratio{};
    std::array<bool, 7> Computed{};
    for (std::size_t i = 0; i < C.size(); ++i) {
        Computed[i] = C[i].Computed;
        // A skipped combination leaves a default-constructed copy and a ratio of 0; its false flag
        // in Computed marks it as no candidate.
        if (!C[i].Computed) continue;
        Lines.Add(C[i].Heading);
        Copy[i] = Res;
        Ratio[i] = SprawdzZginanieUkosne(&Lines, P, Buckling, C[i].G, C[i].S, C[i].Wz, C[i].Wy,
                                         C[i].Q, Sp.Loy, Sp.Loz, Sp.Lw, Sp.Lw, Copy[i], Timber);
        Lines.Add([&] { return "   wykorzystanie przekroju " + F0(100 * Ratio[i]) + "%"; });
    }
    // G takes a tie with F.
    static constexpr std::array<int, 7> kPriority = {0, 1, 2, 3, 4, 6, 5};
    // Index 4 is combination E, which is computed in every run, so its copy is filled.
    const auto Gov = static_cast<std::size_t>(GoverningCombination(Ratio, Computed, kPriority, 4));
    Lines.Add([&] { return std::string(" NOŚNOŚĆ: Decyduje kombinacja ") + "ABCDEFG"[Gov] + " "; });
    Res = Copy[Gov];
    // Stored from 1: A is 1, G is 7.
    Res.GoverningUlsCombination = static_cast<std::int32_t>(Gov) + 1;
}

// Returns the final deflections of one load case in m from characteristic loads in kN/m. It takes
// the bending deflection first, then adds shear for stocky members, then creep. The span and the
// cantilever have their own duration classes, since each picks its own kdef.
TCaseDefl TPurlinCalc::Case(const char* Heading, int Which, double qz, double qy, bool IsWind,
                            int DurationSpan, int DurationCant)
{
    Lines.Add(Heading);
    const TCaseTexts& T = kTexts[static_cast<std::size_t>(Which)];
    const int Sc = Par.ServiceClass;
    const double E = K.E0mean, Iy = Res.InertiaY, Iz = Res.InertiaZ, lw = Sp.Lw;
    // From kN/m to N/m; the shear term of the cantilever below relies on this conversion too.
    qz *= 1000;
    qy *= 1000;
    TCaseDefl d;
    if (Type == 6) {
        // End deflection of a cantilever fixed at its support under uniform load, qL⁴/(8EI). The
        // same value goes to the span and cantilever fields.
        d.UzSpan = d.UzCant = qz * std::pow(lw, 4) / (8 * E * Iy);
        d.UySpan = d.UyCant = qy * std::pow(lw, 4) / (8 * E * Iz);
    } else {
        UgieciePlatwi(d.UzSpan, d.UzCant, qz, Sp.Loy, lw, E, Iy);
        // Only wind loads the purlin sideways, so in the other cases the y deflections stay 0.
        if (IsWind) UgieciePlatwi(d.UySpan, d.UyCant, qy, Sp.Loz, lw, E, Iz);
    }
    const auto Line = [&](const TLineTexts& X, bool Shear, double uM, double u) {
        if (Shear)
            Lines.Add(
                [&] { return X.Split + Mm(uM) + " + " + Mm(u - uM) + " = " + Mm(u) + " mm"; });
        else
            Lines.Add([&] { return X.Plain + Mm(u) + " mm"; });
    };
    // Span: the shear part scales the bending deflection.
    const auto Span = [&](const TLineTexts& X, double& u, double L, double depth, double kdef,
                          bool WithKdef) {
        // Shear counts only below a span-to-depth ratio of 20, and the test for 0 protects the
        // divisions by L. With a depth of 0.20 m, a 4 m span gives exactly 20 and no shear; a 3 m
        // span gives 15 and the factor 1 + 19.2/225 = 1.085.
        const bool Shear = L != 0 && L / depth < 20;
        const double uM = u;
        if (Shear) u *= 1 + 19.2 * (depth / L) * (depth / L);
        Line(X, Shear, uM, u);
        // Creep multiplies the whole deflection, shear included, and only after the instantaneous
        // value has been printed: 10.85 mm with kdef = 0.6 becomes 17.36 mm.
        u *= 1 + kdef;
        Lines.Add([&] {
            return X.Final + Mm(u) + (WithKdef ? " mm;  kdef = " + F0(kdef) : std::string(" mm"));
        });
    };
    // Cantilever: the shear deflection of its end is added.
    const auto Cant = [&](const TLineTexts& X, double& u, double q, double depth, double kdef,
                          bool WithKdef) {
        const bool Shear = lw != 0 && lw / depth < 20;
        const double uM = u;
        if (Shear) u += 1.2 * q * lw * lw / (K.Gmean * h * b);
        Line(X, Shear, uM, u);
        u *= 1 + kdef;
        Lines.Add([&] {
            return X.Final + Mm(u) + (WithKdef ? " mm;  kdef = " + F0(kdef) : std::string(" mm"));
        });
    };
    const double kS = GetKdef(DurationSpan, Sc), kC = GetKdef(DurationCant, Sc);
    if (Type != 6) {
        // The depth follows the direction of bending: h for vertical loads, b for horizontal ones.
        // The y line omits kdef because the z line above it has already printed the same value.
        Span(T.SpanZ, d.UzSpan, Sp.Loy, h, kS, true);
        if (IsWind) Span(T.SpanY, d.UySpan, Sp.Loz, b, kS, false);
    }
    if (Type == 6 || Sp.Cantilever) {
        Cant(T.CantZ, d.UzCant, qz, h, kC, true);
        if (IsWind) Cant(T.CantY, d.UyCant, qy, b, kC, false);
    }
    // Type 6 skipped the span branch, so its span fields still lack shear and creep. They get the
    // finished cantilever values, because DeflectionCheck(false) reads the span fields.
    if (Type == 6) {
        d.UzSpan = d.UzCant;
        d.UySpan = d.UyCant;
    }
    return d;
}

// Runs the load cases with characteristic loads. The duration class is 0 for permanent loads, 2
// for medium-term snow, 3 for other snow and for wind, and taken from the input for the extra
// variable load.
void TPurlinCalc::Deflections()
{
    Lines.Add("");
    Lines.Add("SGU:");
    const double G0 = Par.PurlinDeadLoad + G;
    const int SnowClass = Par.SnowMediumTerm ? 2 : 3;
    D[Permanent] = Case(Par.PurlinSelfWeight ? " Ugięcie od obciążenia stałego i ciężaru własnego"
                                             : " Ugięcie od obciążenia stałego",
                        Permanent, G0, 0, false, 0, 0);
    D[Snow] = Case(" Ugięcie od obciążenia śniegiem:", Snow, Par.PurlinSnowLoad, 0, false,
                   SnowClass, SnowClass);
    D[Wind1] = Case(" Ugięcie od obciążenia wiatrem - wariant I:", Wind1, Par.PurlinWindY,
                    std::abs(Par.PurlinWindZ), true, 3, 3);
    // Without a second wind variant the case is not run, its entry in D stays zero and combination
    // D drops out of the check.
    if (std::max(std::abs(Extra.PurlinWindYMin), std::abs(Extra.PurlinWindZMin)) > 0)
        D[Wind2] = Case(" Ugięcie od obciążenia wiatrem - wariant II:", Wind2, Extra.PurlinWindYMin,
                        std::abs(Extra.PurlinWindZMin), true, 3, 3);
    if (Par.PurlinExtraLoad) {
        D[ExtraPermanent] = Case(" Ugięcie od dodatkowego obciążenia stałego płatwi ",
                                 ExtraPermanent, Par.PurlinExtraDead, 0, false, 0, 0);
        // One load has one duration class, in the span and on the cantilever alike.
        const int Dur = Extra2.PurlinVariableDuration;
        D[ExtraVariable] = Case(" Ugięcie od dodatkowego obciążenia zmiennego płatwi ",
                                ExtraVariable, Par.PurlinExtraVariable, 0, false, Dur, Dur);
    }
}

// Combines the final deflections, finds the governing combination and stores it, once for the span
// and once for the cantilever. It needs D complete, as it only adds up finished values.
void TPurlinCalc::DeflectionCheck(bool Cantilever)
{
    const bool Short = Type == 6;
    double LimZ, LimY;
    Lines.Add("");
    if (Cantilever) {
        Lines.Add(" Ugięcie graniczne wspornika dla poszczególnych kierunków:");
        // A 1.2 m cantilever may deflect 12 mm, the same in both directions.
        LimZ = LimY = Sp.Lw / 100;
        Lines.Add([&] { return "- u_net,y = lwz/100 = " + Mm(LimZ) + " mm"; });
        Lines.Add([&] { return "- u_net,z = lwy/100 = " + Mm(LimY) + " mm"; });
    } else {
        Lines.Add(" Ugięcie graniczne dla poszczególnych kierunków:");
        // For type 6 both spans equal the cantilever length, so the cantilever limit of 1/100
        // applies. The other types use 1/200: a 4 m span gives 20 mm.
        LimZ = Sp.Loy / (Short ? 100 : 200);
        LimY = Sp.Loz / (Short ? 100 : 200);
        Lines.Add([&] {
            return std::string("- u_net,y = lz/") + (Short ? "100" : "200") + " = " + Mm(LimZ) +
                   " mm";
        });
        Lines.Add([&] {
            return std::string("- u_net,z = ly/") + (Short ? "100" : "200") + " = " + Mm(LimY) +
                   " mm";
        });
    }
    const auto Uz = [&](int c) { return Cantilever ? D[c].UzCant : D[c].UzSpan; };
    const auto Uy = [&](int c) { return Cantilever ? D[c].UyCant : D[c].UySpan; };
    // The extra permanent load belongs to every combination, so it is part of the base; it is 0
    // when the extra loads are off.
    const double BaseZ = Uz(Permanent) + Uz(ExtraPermanent);
    struct TDeflComb {
        char Letter;
        const char* Label;
        int Case; // the variable case added, -1 for none
    };
    // Each combination adds at most one variable load to the permanent ones, so snow, wind and the
    // extra load are not superposed.
    static constexpr std::array<TDeflComb, 5> kCombs = {{
        {'A', "obc.stałe", -1},
        {'B', "obc.stałe+śnieg", Snow},
        {'C', "obc.stałe+wiatr-wariant I", Wind1},
        {'D', "obc.stałe+wiatr-wariant II", Wind2},
        {'E', "obc.stałe+obc.zmienne", ExtraVariable},
    }};
    struct TDeflResult {
        double Uz = 0, Uy = 0, UFin = 0, UNet = 0;
        std::string Text;
    };
    std::array<TDeflResult, kCombs.size()> Out;
    std::array<double, kCombs.size()> Ratio{};
    std::array<bool, kCombs.size()> Computed{};
    for (std::size_t i = 0; i < kCombs.size(); ++i) {
        const TDeflComb& c = kCombs[i];
        TDeflResult& o = Out[i];
        o.Uz = BaseZ;
        if (c.Case >= 0) {
            // A variable load without deflection would only repeat combination A, so it is
            // skipped. A itself has no variable case and is computed each time.
            if (Uz(c.Case) == 0 && Uy(c.Case) == 0) continue;
            // The sum keeps signs, so wind suction reduces the vertical deflection. The y value is
            // assigned, not added, because permanent loads have none.
            o.Uz += Uz(c.Case);
            o.Uy = Uy(c.Case);
        }
        o.Text = std::string(1, c.Letter) + " (" + c.Label + ")";
        Lines.Add(" Kombinacja: " + o.Text);
        // Returns the utilisation and fills in the resultant deflection and its limit, both of
        // which are kept for the result.
        Ratio[i] =
            UgiecieWypadkowe(Lines, Par.Renovation != 0, o.UFin, o.Uz, o.Uy, LimZ, LimY, o.UNet);
        Computed[i] = true;
    }
    // Of equal ratios the later combination governs.
    static constexpr std::array<int, kCombs.size()> kPriority = {4, 3, 2, 1, 0};
    const int Gov = GoverningCombination(Ratio, Computed, kPriority, -1);
    const TDeflResult None;
    // An index below 0 selects the zero-filled None. Inside this method G is the governing
    // deflection result and hides the self-weight field of the same name.
    const TDeflResult& G = Gov < 0 ? None : Out[static_cast<std::size_t>(Gov)];
    const double GovUz = G.Uz, GovUy = G.Uy, GovFin = G.UFin, GovNet = G.UNet;
    const std::string& GovText = G.Text;
    if (Cantilever) {
        Res.PurlinCantUz = GovUz;
        Res.PurlinCantUy = GovUy;
        Res.PurlinCantUfin = GovFin;
        Res.PurlinCantUnet = GovNet;
        Res.PurlinCantDeflCombination = GovText;
        Lines.Add(" UGIĘCIE WSPORNIKA: Decyduje kombinacja " + GovText);
    } else {
        Res.PurlinUz = GovUz;
        Res.PurlinUy = GovUy;
        Res.PurlinUfin = GovFin;
        Res.PurlinUnet = GovNet;
        Res.PurlinDeflCombination = GovText;
        Lines.Add(" UGIĘCIE: Decyduje kombinacja " + GovText);
    }
}

// Geometry must come first, as Loads needs b and h and Case needs the moments of inertia in Res.
// The deflection checks come last because they read D.
void TPurlinCalc::Run()
{
    Geometry();
    Loads();
    Reactions();
    UltimateLimitState();
    Deflections();
    DeflectionCheck(false);
    if (Sp.Cantilever) DeflectionCheck(true);
}

} // namespace

// Loy is the span for vertical bending, which the struts shorten; Loz is the full span for
// horizontal bending. L1 and L2 are the lengths whose load each support takes. In types 1 to 5
// they add up to l before any cantilever is added, so no load is lost. With l = 4 and a = 1, type
// 2 gives Loy = 3, L2 = 1.5 and L1 = 2.5; type 4 gives 3.5, 1.75 and 2.25.
TPurlinSpans PurlinSpans(const TParametryObliczen& Par, const TDaneWyboczenia& Buckling)
{
    const double l = Par.PurlinSpan, a = Par.StrutDistance;
    TPurlinSpans S;
    S.Loz = l;
    switch (static_cast<int>(Par.PurlinType)) {
    case 1:
        S.Loy = l - 2 * a;
        S.L1 = S.L2 = l / 2;
        break;
    case 2:
        S.Loy = l - a;
        S.L2 = (l - a) / 2;
        S.L1 = l - S.L2;
        break;
    case 3:
        S.Loy = l - a;
        S.L1 = S.L2 = l / 2;
        break;
    case 4:
        S.Loy = l - 0.5 * a;
        S.L2 = (l - 0.5 * a) / 2;
        S.L1 = l - S.L2;
        break;
    case 5:
        S.Loy = l;
        S.L1 = S.L2 = l / 2;
        break;
    case 6:
        // A cantilever hands all it carries to its one support; the post spacing is no
        // input of this type.
        S.Loy = S.Loz = S.Lw = Buckling.PurlinCantileverLength;
        S.L1 = S.Lw;
        S.L2 = 0;
        break;
    default:
        break;
    }
    S.Cantilever = PurlinWithCantilever(Par, Buckling);
    if (S.Cantilever) {
        S.Lw = Buckling.PurlinCantileverLength;
        // The second support also carries the load of the overhang: type 5 with l = 4 m and a 1 m
        // cantilever has L1 = 2 and L2 = 3.
        S.L2 += S.Lw;
    }
    return S;
}

// Clears the trace, writes its heading and returns a status. When the input is rejected or a step
// fails, Res keeps what it held and the trace gets the reason.
std::uint8_t ObliczPlatew(CalcTrace& Lines, const TParametryObliczen& Par,
                          const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                          const TDaneDodatkowe2& Extra2, TWynikiObliczen& Res,
                          const Timber03150Service& Timber)
{
    Lines.Clear();
    const TKlasaDrewna K = Timber.getTimber03150(Par.TimberClass.Get());
    Lines.Add("Obliczenia statyczno-wytrzymałościowe płatwi");
    Lines.Add("  drewno klasy " + K.Klasa);
    Lines.Add("");
    Lines.Add("SGN:");
    const std::string Why = PurlinInputProblem(Par, Extra, Buckling, Extra2, K, Timber);
    if (!Why.empty()) return CalcError(Lines, Why);

    const std::uint8_t Solid = K.typ < 2 ? 1 : 0;
    // Width times height in cm², times 100, is the area in mm²: 5 x 7 cm gives 3500 and stops
    // here, 5 x 8 cm gives exactly 4000 and goes on. Only solid timber is held to this minimum,
    // and only the class and the solid flag are written to Res.
    if (Par.Width * Par.Height * 100.0 < 4000.0 && Solid) {
        Res.TimberClass = K;
        Res.SolidTimber = Solid;
        return CalcStatusLine(Lines, StatusSmallSection);
    }

    // Work on a copy: the result is written back only when every step has succeeded.
    TWynikiObliczen R = Res;
    R.TimberClass = K;
    R.SolidTimber = Solid;
    TPurlinCalc Calc(Lines, Par, Extra, Buckling, Extra2, R, K, Timber);
    try {
        Calc.Run();
    } catch (const std::exception& e) {
        return CalcError(Lines, e.what());
    }
    // Floating-point division by zero or overflow raises no exception, so infinities and NaNs have
    // to be caught here before R replaces Res.
    if (!AllFieldsFinite(R)) return CalcError(Lines, "Wynik obliczeń nie jest liczbą skończoną.");
    R.Status = StatusOk;
    Res = R;
    return StatusOk;
}
