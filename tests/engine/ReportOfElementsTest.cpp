// The note's data and results lines of elements run through their calculation: every
// element of the result fixture (every kind and its options) prints finite numbers and
// no empty value, and the beam worked by hand prints its hand values.

#include <memory>
#include <regex>

#include <gtest/gtest.h>

#include "model/record/CalcTrace.h"
#include "model/record/ElementTexts.h"
#include "model/text/NumberFormat.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "report/DaneLines.h"
#include "report/WynikiLines.h"

#include "project/CalcElement.h"

#include "engine/FixtureElements.h"

namespace {

struct Report {
    std::unique_ptr<TWynikiObliczen> result = std::make_unique<TWynikiObliczen>();
    std::unique_ptr<TReportBlock> dane = std::make_unique<TReportBlock>();
    std::unique_ptr<TReportBlock> wyniki = std::make_unique<TReportBlock>();
    bool calculated = false;

    explicit Report(const TElementRec& E)
    {
        static const auto statics = std::make_unique<StaticsEngine>();
        static const Timber03150Service timber;
        static const Steel03200Service steel = [] {
            Steel03200Service s;
            s.Initialize();
            return s;
        }();
        const auto envelope = std::make_unique<TEnvelope>();
        CalcTrace trace;
        calculated = CalcElement(trace, E, *result, *envelope, {*statics, timber, steel});
        BuildDaneLines(1, 2, 3, E, result->TimberClass, result->TimberClass2, *dane);
        BuildWynikiLines(1, 2, 3, E, *result, *wyniki, CalcErrorReason(trace));
    }
};

struct SeparatorGuard {
    char saved = GetDecimalSeparator();
    explicit SeparatorGuard(char c) { SetDecimalSeparator(c); }
    ~SeparatorGuard() { SetDecimalSeparator(saved); }
};

// What a line must not show: a non-finite number, a value missing after "=" or "@@", or
// the support letter missing.
std::string Fault(const std::string& Line)
{
    static const std::regex nonFinite("(^|[^a-zA-Z])(nan|inf|NAN|INF|NaN|Inf)([^a-zA-Z]|$)");
    static const std::regex emptyValue("= *($|;|,|mm|m |m$|kN|MPa|cm| kN| mm| m$| cm| MPa)");
    if (std::regex_search(Line, nonFinite)) return "non-finite number";
    if (std::regex_search(Line, emptyValue)) return "empty value";
    if (Line.size() >= 2 && Line.compare(Line.size() - 2, 2, "@@") == 0)
        return "empty value after @@";
    if (Line.find("%D%N") != std::string::npos) return "empty subscript";
    if (Line.find("()") != std::string::npos || Line.find(": )") != std::string::npos ||
        Line.find("[]") != std::string::npos)
        return "empty origin";
    return {};
}

TEST(ReportOfElements, EveryFixtureElementPrintsFiniteNumbersAndNoEmptyValue)
{
    SeparatorGuard sep(',');
    const TTarnList elements = fixture::Elements();
    ASSERT_FALSE(elements.empty());
    int reportedKinds[kKindCount] = {};
    for (TElementRec e : elements) {
        // The fixture's reinforced beams keep shape 0, which no input gives and which has
        // no name for the section heading; the input gives rectangles.
        if (e.Params.SectionShape == 0) e.Params.SectionShape = 1;
        const Report r(e);
        const std::string name = e.Name.Get();
        ASSERT_TRUE(r.calculated) << name;
        ASSERT_GE(r.wyniki->Count, 2) << name << ": no results line";
        EXPECT_GE(r.dane->Count, 4) << name;
        for (const TReportBlock* b : {r.dane.get(), r.wyniki.get()})
            for (int i = 1; i <= b->Count; ++i) {
                const std::string& line = b->Line(i).Text;
                EXPECT_EQ(Fault(line), "") << name << ", line " << i << ": " << line;
            }
        if (r.result->Status == 0) ++reportedKinds[e.Params.Kind];
    }
    // Each kind with a calculation has a calculated element with its full report.
    for (int kind : {0, 1, 2, 3, 4, 5, 7, 8, 9})
        EXPECT_GT(reportedKinds[kind], 0) << "kind " << kind;
}

TEST(ReportOfElements, FaultFinderCatchesWhatItLooksFor)
{
    EXPECT_EQ(Fault("u%Dfin%N = nan mm"), "non-finite number");
    EXPECT_EQ(Fault("M%Dmax%N = -inf kNm"), "non-finite number");
    EXPECT_EQ(Fault("Rozstaw łat @@a%D1%N =  m"), "empty value");
    EXPECT_EQ(Fault("Klasa trwania obciążenia: @@"), "empty value after @@");
    EXPECT_EQ(Fault("R%Dmax%N = R%D%N = 2,00 kN"), "empty subscript");
    EXPECT_EQ(Fault(" - obciążenie stałe (wg PN-82/B-02001: ):"), "empty origin");
    EXPECT_EQ(Fault("u%Dnet,fin%N = l / 200 = 20,00 mm     (157,95%)"), "");
    EXPECT_EQ(Fault(" - poziom przyłożenia obciążenia: @@w osi środkowej"), "");
}

// The single-span beam of the beam calculation's own test, C24 10×20 cm, l = 4 m,
// g_k = 2 (γ 1,1), q_k = 3 kN/m (γ 1,4), supports 10 cm wide. By hand:
// q_d = 6,4 kN/m, M = 6,4·4²/8 = 12,8 kNm, V = R_A = 12,8 kN; W = 0,1·0,2²/6 m³ gives
// σ = 19,2 MPa against f_m,d = 24·0,8/1,3 = 14,77 MPa (130 %); τ = 1,5·12,8/0,02 m² =
// 0,96 MPa and σ_c,90 = 12,8/(0,1·0,1) = 1,28 MPa against 2,5·0,8/1,3 = 1,54 MPa
// (62,4 % and 83,2 %). The deflection 31,59 mm is the calculation's verified value, l/200
// = 20 mm.
TEST(ReportOfElements, HandWorkedBeamFromItsCalculation)
{
    SeparatorGuard sep(',');
    const Report r(BeamElement(TBeamCase{}));
    ASSERT_EQ(r.result->Status, 0);
    std::vector<std::pair<std::string, TColor>> lines;
    for (int i = 2; i <= r.wyniki->Count; ++i)
        lines.emplace_back(r.wyniki->Line(i).Text, r.wyniki->Line(i).Color);
    const TColor N = clBtnText, B = clNavy, R = clRed;
    EXPECT_EQ(
        lines,
        (std::vector<std::pair<std::string, TColor>>{
            {"%UZginanie:%N", N},
            {"Warunek nośności:", N},
            {"M%Dmax%N = 12,80 kNm", N},
            {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N = 1,300  >  1", R},
            {"Warunek stateczności:", N},
            {"k%Dcrit%N = 1,000", N},
            {"%Ss%N%Dm,y,d%N = 19,20 MPa   >  k%Dcrit%N·f%Dm,y,d%N = 14,77 MPa     (130,00%)", R},
            {"%UŚcinanie:%N", N},
            {"V%Dmax%N = 12,80 kN", N},
            {"%St%N%Dd%N = 0,96 MPa   <   f%Dv,d%N = 1,54 MPa     (62,40%)", B},
            {"%UDocisk na podporze:%N", N},
            {"R%Dmax%N = R%DA%N = 12,80 kN,       k%Dc,90%N = 1,00", N},
            {"%Ss%N%Dc,90,d%N = 1,28 MPa   <   k%Dc,90%N·f%Dc,90,d%N = 1,54 MPa     (83,20%)", B},
            {"%UUgięcie:%N", N},
            {"u%Dfin%N = 31,59 mm  >   u%Dnet,fin%N = l / 200 = 20,00 mm     (157,95%)", R},
        }));
    std::vector<std::string> data;
    for (int i = 8; i <= r.dane->Count; ++i) data.push_back(r.dane->Line(i).Text);
    std::string duration;
    KlasaObciazeniaName(2, duration);
    EXPECT_EQ(data, (std::vector<std::string>{
                        "%UGeometria:%N",
                        "Belka jednoprzęsłowa",
                        "Rozpiętość przęsła @@l%Deff%N = 4,00 m",
                        "Szerokość podpór @@b = 10,0 cm",
                        "%UObciążenia belki:%N",
                        "Obciążenie stałe g%Dk%N = 2,00 kN/m;  %Sg%N%Df%N = 1,10",
                        "Obciążenie zmienne  q%Dk%N = 3,00 kN/m;  %Sg%N%Df%N = 1,40",
                        " - klasa trwania obciążenia zmiennego: @@" + duration,
                        " - poziom przyłożenia obciążenia: @@w osi środkowej",
                    }));
}

} // namespace

namespace {

// The single-span batten of the batten calculation's own test (4×5 cm C24, the point load
// governs): its verified moments 0,137 and 0,079 kNm, ratios 0,576 and 0,610, deflection
// 2,751 mm against a/200 = 4,5 mm (61,13 %).
TEST(ReportOfElements, BattenFromItsCalculation)
{
    SeparatorGuard sep(',');
    const Report r(BattenElement(TBattenCase{}));
    ASSERT_EQ(r.result->Status, 0);
    std::vector<std::pair<std::string, TColor>> lines;
    for (int i = 2; i <= r.wyniki->Count; ++i)
        lines.emplace_back(r.wyniki->Line(i).Text, r.wyniki->Line(i).Color);
    const TColor N = clBtnText, B = clNavy;
    EXPECT_EQ(lines,
              (std::vector<std::pair<std::string, TColor>>{
                  {"%UZginanie%N", N},
                  {"decyduje kombinacja: E (obc.stałe max.+obc.montażowe)", N},
                  {"Momenty obliczeniowe:", N},
                  {"M%Dy%N = 0,14 kNm;     M%Dz%N = 0,08 kNm", N},
                  {"Warunek nośności:", N},
                  {"k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,576  <  1", B},
                  {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N + k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,610  <  1", B},
                  {"%UUgięcie:%N", N},
                  {"decyduje kombinacja: E  (obc.stałe+obc.montażowe)", N},
                  {"u%Dfin%N = 2,75 mm  <   u%Dnet,fin%N = a / 200 = 4,50 mm     (61,13%)", B},
              }));
}

} // namespace
