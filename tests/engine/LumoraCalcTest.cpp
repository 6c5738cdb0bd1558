// lumora-calc end to end: a project of every element kind, written by the project writer,
// run through the tool; its JSON must parse strictly, hold every result field by name with
// the value the calculation gives in process, and the figures the kinds' own tests derive
// by hand.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "model/record/ElementTexts.h"

#include "analysis/beam/Fixtures.h"
#include "analysis/common/ResultFields.h"
#include "analysis/fastener/LacznikFixture.h"
#include "analysis/hip/HipFixtures.h"
#include "analysis/rafter/RafterFixture.h"
#include "analysis/section/SectionFixture.h"

#include "project/CalcElement.h"
#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"

#include "JsonValue.h"
#include "engine/FixtureElements.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;

class Scratch {
public:
    Scratch()
    {
        std::random_device rd;
        dir_ = fs::temp_directory_path() /
               ("lumora-calc-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string File(const std::string& Name) const { return (dir_ / Name).string(); }

private:
    fs::path dir_;
};

struct ToolRun {
    int Exit = -1;
    std::string Out, Err;
};

// The path in double quotes for the shell.
std::string Quoted(const std::string& Path)
{
    std::string q = "\"";
    q += Path;
    q += '"';
    return q;
}

ToolRun RunTool(const Scratch& S, const std::string& Args)
{
    const std::string out = S.File("out.json"), err = S.File("err.txt");
    const std::string cmd =
        Quoted(LUMORA_CALC_EXE) + " " + Args + " > " + Quoted(out) + " 2> " + Quoted(err);
    const int status = std::system(cmd.c_str());
    ToolRun r;
    r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.Out = ReadBytes(out);
    r.Err = ReadBytes(err);
    return r;
}

using fixture::Named;

// One element of each kind, each a case its own tests calculate by hand.
TTarnList EveryKind()
{
    TTarnList list;

    TElementRec section{};
    section.Params = BaseParams(5, 10, 4);
    section.Params.My = 1;
    section.Extra = BaseExtra();
    list.push_back(Named(section, 0, "Przekrój 5x10"));

    list.push_back(Named(BattenElement(TBattenCase{}), 1, "Łata 4x5"));

    TRafterCase rafter;
    rafter.Lw = 0;
    rafter.gk = rafter.sk = rafter.pk = rafter.ps = 0;
    rafter.SelfWeight = true;
    list.push_back(Named(RafterElement(rafter), 2, "Krokiew"));

    TElementRec hip{};
    THipCase valley;
    valley.Valley = true;
    FillHip(hip, valley);
    list.push_back(Named(hip, 3, "Krokiew koszowa"));

    TPurlinCase purlin;
    purlin.Sk = 3.0;
    list.push_back(Named(PurlinElement(purlin), 4, "Płatew"));

    list.push_back(Named(BeamElement(TBeamCase{}), 5, "Belka"));

    MemorySettingsStore store;
    TElementRec girder;
    SetElementDefaults(store, girder);
    list.push_back(Named(girder, 6, "Dźwigar"));

    list.push_back(Named(fixture::ReinforcedElement(), 7, "Belka wzmocniona"));

    TElementRec fastener{};
    fastener.Params = JointParams();
    fastener.Connection = NailJoint();
    list.push_back(Named(fastener, 8, "Gwóźdź 4,0x100"));

    list.push_back(Named(fixture::ColumnElement(), 9, "Słup 10x10"));
    return list;
}

// The JSON value of a ForEachDouble path: "Area", "TimberClass.fmk", "Reaction[1]",
// "RafterEnvelopeMax[3].M".
const JsonValue& At(const JsonValue& Results, const std::string& Path)
{
    const std::size_t dot = Path.find('.'), bracket = Path.find('[');
    if (bracket != std::string::npos && (dot == std::string::npos || bracket < dot)) {
        const std::size_t close = Path.find(']');
        const JsonValue& item = Results[Path.substr(0, bracket)]
                                       [std::stoul(Path.substr(bracket + 1, close - bracket - 1))];
        return close + 1 < Path.size() ? item[Path.substr(close + 2)] : item;
    }
    if (dot != std::string::npos) return Results[Path.substr(0, dot)][Path.substr(dot + 1)];
    return Results[Path];
}

class LumoraCalc : public ::testing::Test {
protected:
    Scratch scratch;
};

TEST_F(LumoraCalc, EveryKindEndToEnd)
{
    const TTarnList list = EveryKind();
    const std::string file = scratch.File("wszystkie.tmbd");
    ASSERT_TRUE(SaveProjectFile({"Dach", "budynku"}, file, list, int(list.size()), 5));

    const ToolRun run = RunTool(scratch, Quoted(file));
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const JsonValue doc = JsonReader::Parse(run.Out);
    EXPECT_EQ(doc["version"].Number, 22);
    EXPECT_EQ(doc["activeIndex"].Number, 5);
    ASSERT_EQ(doc["comments"].Array.size(), 2u);
    EXPECT_EQ(doc["comments"][1].String, "budynku");
    const JsonValue& els = doc["elements"];
    ASSERT_EQ(els.Array.size(), list.size());

    // Every element but the girder is calculated, to status 0, and every field of the
    // result carries the value of the same calculation run here, to the last bit.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const JsonValue& e = els[i];
        SCOPED_TRACE(e["name"].String);
        EXPECT_EQ(e["name"].String, list[i].Name.Get());
        EXPECT_EQ(e["kind"].Number, list[i].Params.Kind);
        EXPECT_EQ(e["kindText"].String, std::string(KindName(list[i].Params.Kind)));
        if (list[i].Params.Kind == KindGirder) {
            EXPECT_FALSE(e["calculated"].Bool);
            EXPECT_FALSE(e.Has("results"));
            continue;
        }
        ASSERT_TRUE(e["calculated"].Bool);
        ASSERT_EQ(e["status"].Number, 0) << e["trace"].Array.back().String;
        EXPECT_EQ(e["statusText"].String, "");

        CalcTrace trace;
        auto mine = std::make_unique<TWynikiObliczen>();
        auto env = std::make_unique<TEnvelope>();
        auto statics = std::make_unique<StaticsEngine>();
        const Timber03150Service timber;
        Steel03200Service steel;
        steel.Initialize();
        ASSERT_TRUE(
            CalcElement(trace, list[i], *mine, *env, TCalcServices{*statics, timber, steel}));
        ASSERT_EQ(e["trace"].Array.size(), trace.Count());
        for (std::size_t k = 0; k < trace.Count(); ++k) EXPECT_EQ(e["trace"][k].String, trace[k]);
        const JsonValue& r = e["results"];
        EXPECT_EQ(r.Object.size(), resultfields::kResultFields.size());
        resultfields::ForEachDouble(*mine, [&](const std::string& Path, double V) {
            EXPECT_EQ(At(r, Path).Number, V) << Path;
        });
        EXPECT_EQ(r["TimberClass"]["Klasa"].String, mine->TimberClass.Klasa);
        EXPECT_EQ(r["GoverningUlsCombination"].Number, mine->GoverningUlsCombination);
    }

    // The figures of the hand calculations in the kinds' own tests.
    auto R = [&](int Kind) -> const JsonValue& { return els[std::size_t(Kind)]["results"]; };
    const double fmd = 24e6 * 0.8 / 1.3, fmdShort = 24e6 * 0.9 / 1.3;
    // Section 5 x 10 cm, M_y = 1 kNm: σ = 6·1000/(0.05·0.1²) = 12 MPa, k_m 0.7.
    EXPECT_NEAR(R(0)["SigmaMyd"].Number, 12e6, 1e-6);
    EXPECT_NEAR(R(0)["RatioBending1"].Number, 0.7 * 12e6 / fmd, 1e-9);
    EXPECT_NEAR(R(0)["RatioBending2"].Number, 12e6 / fmd, 1e-9);
    // Battens: combination E governs, M_y 0.137169 kNm, u 2.750987 mm against 0.9/200 m.
    EXPECT_EQ(R(1)["GoverningUlsCombination"].Number, 5);
    EXPECT_NEAR(R(1)["BattenMy"].Number, 0.137169, 1e-6);
    EXPECT_NEAR(R(1)["RatioBending1"].Number, 0.610007, 1e-6);
    EXPECT_NEAR(R(1)["BattenDeflection"].Number * 1000, 2.750987, 1e-6);
    EXPECT_NEAR(R(1)["BattenDeflectionLimit"].Number, 0.0045, 1e-15);
    // Rafter under its self-weight only, G = 0.08·0.16·350·10 = 44.8 N/m on L = 4 m at 30°:
    // M = 1.1·cos 30°·G·L²/8; final deflection 1.6·5·cos 30°·G·L⁴/(384 EI).
    const double cos30 = std::cos(std::numbers::pi / 6), EI = 11e9 * 0.08 * std::pow(0.16, 3) / 12;
    EXPECT_NEAR(R(2)["SpanMoment"].Number, 1.1 * cos30 * 44.8 * 16 / 8, 1e-6);
    EXPECT_NEAR(R(2)["DeflGov"].Number, 1.6 * 1000 * 5 * cos30 * 44.8 * 256 / (384 * EI), 1e-9);
    // Valley rafter 12 x 28 cm between 45° sides, 3 m in plan: L = 3√3 m, limit L/200;
    // combination B governs with the ratio 0.3576.
    EXPECT_NEAR(R(3)["InertiaY"].Number, 0.12 * std::pow(0.28, 3) / 12, 1e-15);
    EXPECT_EQ(R(3)["GoverningUlsCombination"].Number, 2);
    EXPECT_NEAR(R(3)["SpanRatio"].Number, 0.3576, 5e-4);
    EXPECT_NEAR(R(3)["DeflGovLimit"].Number, 3 * std::sqrt(3.0) / 200 * 1000, 1e-9);
    // Purlin on posts 4.5 m apart: q_z = 2.4 + 4.5 + 0.9·0.52 = 7.368 kN/m, q_y = 0.39 kN/m;
    // M = q·l²/8; reactions max 7.42·2.25 kN, min 1.15·2.25 kN.
    EXPECT_NEAR(R(4)["MySpan"].Number, 7.368 * 4.5 * 4.5 / 8 * 1000, 1e-6);
    EXPECT_NEAR(R(4)["MzSpan"].Number, 0.39 * 4.5 * 4.5 / 8 * 1000, 1e-6);
    EXPECT_NEAR(R(4)["FmYd"].Number, fmdShort, 1e-3);
    EXPECT_NEAR(R(4)["ReactionVMax"][0].Number, 7.42 * 2.25, 1e-9);
    EXPECT_NEAR(R(4)["ReactionVMin"][1].Number, 1.15 * 2.25, 1e-9);
    // Beam 10 x 20 cm, L = 4 m, 6.4 kN/m design: M = 12.8 kNm, V = 12.8 kN, σ = 19.2 MPa,
    // u_fin 31.591 mm against 20 mm.
    EXPECT_NEAR(R(5)["SpanMoment"].Number, 12.8, 1e-9);
    EXPECT_NEAR(R(5)["BeamVmax"].Number, 12.8, 1e-9);
    EXPECT_NEAR(R(5)["SigmaMyd"].Number, 19.2e6, 1e-2);
    EXPECT_NEAR(R(5)["DeflGov"].Number, 31.590909, 1e-5);
    EXPECT_NEAR(R(5)["DeflGovLimit"].Number, 20.0, 1e-12);
    // Reinforced beam, one C 80: k_d,v = 586 666.7/803 966.7, M_R,x = 0.75·26.5e-6·215e6.
    EXPECT_NEAR(R(7)["TimberShareV"].Number, 0.729715, 1e-6);
    EXPECT_NEAR(R(7)["ChannelMRx"].Number, 4.273125, 1e-9);
    EXPECT_NEAR(R(7)["DeflGov"].Number, std::hypot(14.5114, 4.4698), 1e-3);
    // Nail 4.0 x 100 in single shear: mode e governs, R_d = 0.81321 kN, l_ef 55 mm.
    EXPECT_NEAR(R(8)["FastenerRd"].Number, 0.81321, 1e-5);
    EXPECT_NEAR(R(8)["FastenerAnchorage"].Number, 0.055, 1e-12);
    // Column C24 10 x 10 cm, 3 m, μ_y 1.0, μ_z 0.7: λ_z = 2.1/0.0288675, k_c,z 0.542749.
    EXPECT_NEAR(R(9)["LambdaZ"].Number, 72.74613, 1e-4);
    EXPECT_NEAR(R(9)["KcZ"].Number, 0.542749, 1e-6);
    EXPECT_NEAR(R(9)["KcY"].Number, 0.288984, 1e-6);
}

TEST_F(LumoraCalc, ReportLinesAndRtfOfEveryKind)
{
    const TTarnList list = EveryKind();
    const std::string file = scratch.File("raport.tmbd");
    ASSERT_TRUE(SaveProjectFile({}, file, list, int(list.size()), 0));
    const ToolRun plain = RunTool(scratch, Quoted(file));
    ASSERT_EQ(plain.Exit, 0) << plain.Err;
    EXPECT_FALSE(JsonReader::Parse(plain.Out)["elements"][0].Has("report"));

    const ToolRun run = RunTool(scratch, "--report " + Quoted(file));
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const JsonValue doc = JsonReader::Parse(run.Out);
    const JsonValue& els = doc["elements"];
    ASSERT_EQ(els.Array.size(), list.size());
    auto line = [](const JsonValue& L) {
        return std::to_string(int(L["level"].Number)) + " " + L["colour"].String + " " +
               L["text"].String;
    };
    auto lines = [&](const JsonValue& A) {
        std::vector<std::string> out;
        for (const auto& l : A.Array) out.push_back(line(l));
        return out;
    };

    // Section 5 x 10 cm, M_y = 1 kNm: σ = 12 MPa against f_m,d = 24·0.8/1.3 = 14.77 MPa,
    // ratio 12/14.769 = 0.8125.
    const JsonValue& section = els[0]["report"];
    EXPECT_EQ(
        lines(section["results"]),
        (std::vector<std::string>{
            "1 neutral %UZginanie:%N", "2 neutral M%Dy%N = 1,00 kNm",
            "2 neutral %Ss%N%Dm,y,d%N = 12,00 MPa,     f%Dm,y,d%N = 14,77 MPa",
            "1 neutral Warunek nośności:", "2 navy %Ss%N%Dm,y,d%N/f%Dm,y,d%N = 0,813  <  1"}));
    EXPECT_FALSE(section["exceeded"].Bool);
    ASSERT_GE(section["data"].Array.size(), 3u);
    EXPECT_EQ(line(section["data"][0]), "1 neutral %UWymiary przekroju:%N@@przekrój prostokątny");
    EXPECT_EQ(line(section["data"][1]), "2 neutral Szerokość @@b = 5,0 cm");
    const std::string& rtf = section["resultsRtf"].String;
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_NE(rtf.find("\\par \\tab \\cf1 {\\f2\\f1 \\u963s}"), std::string::npos);
    EXPECT_EQ(rtf.substr(rtf.size() - 8), "\\par }\r\n");

    // Column 10 x 10 cm without moments: compression parallel, λ_y = 3/0.0288675 = 103.92,
    // λ_z = 72.75 against 150.
    const auto column = lines(els[9]["report"]["results"]);
    ASSERT_GE(column.size(), 5u);
    EXPECT_EQ(column[0], "1 neutral %UŚciskanie równoległe:%N");
    EXPECT_EQ(column[3], "2 navy %Sl%N%Dy%N = 103,92  <   %Sl%N%Dc%N = 150     (69,28%)");
    EXPECT_EQ(column[4], "2 navy %Sl%N%Dz%N = 72,75  <   %Sl%N%Dc%N = 150     (48,50%)");

    // The girder has no calculation: its pane says so; its data are the timber lines.
    const JsonValue& girder = els[6]["report"];
    EXPECT_EQ(lines(girder["results"]),
              (std::vector<std::string>{
                  "1 neutral Nie wykonano obliczeń!",
                  "1 neutral W celu uzyskania obliczeń włącz ikonę \"%BPrzeliczanie%N\""}));
    EXPECT_EQ(girder["data"].Array.size(), 4u);
}

TEST_F(LumoraCalc, TextsEscapedErrorsAndBadArguments)
{
    MemorySettingsStore store;
    TElementRec e;
    SetElementDefaults(store, e);
    e.Params.TimberClass.Set("C99"); // no such class: status 3
    e.Name.Set("\"Belka\" \\ 1\tŻ");
    const std::string file = scratch.File("błąd.tmbd");
    ASSERT_TRUE(SaveProjectFile({"linia \"1\"", "\x01"}, file, {e}, 1, 0));

    const ToolRun run = RunTool(scratch, Quoted(file));
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const JsonValue doc = JsonReader::Parse(run.Out);
    EXPECT_EQ(doc["file"].String, file);
    EXPECT_EQ(doc["comments"][0].String, "linia \"1\"");
    EXPECT_EQ(doc["comments"][1].String, "\x01");
    const JsonValue& el = doc["elements"][0];
    EXPECT_EQ(el["name"].String, "\"Belka\" \\ 1\tŻ");
    EXPECT_EQ(el["status"].Number, 3);
    EXPECT_EQ(el["statusText"].String, "Błąd w obliczeniach");
    const auto& trace = el["trace"].Array;
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2].String, "Błąd w obliczeniach");

    // The report of the failed calculation: the status and its reason, both red.
    const ToolRun report = RunTool(scratch, "--report " + Quoted(file));
    ASSERT_EQ(report.Exit, 0) << report.Err;
    const JsonValue reportDoc = JsonReader::Parse(report.Out);
    const JsonValue& results = reportDoc["elements"][0]["report"]["results"];
    ASSERT_EQ(results.Array.size(), 2u);
    EXPECT_EQ(results[0]["text"].String, "Błąd w obliczeniach");
    EXPECT_EQ(results[1]["text"].String, trace.back().String);
    EXPECT_EQ(results[1]["colour"].String, "red");
    EXPECT_TRUE(reportDoc["elements"][0]["report"]["exceeded"].Bool);

    const ToolRun missing = RunTool(scratch, Quoted(scratch.File("nie-ma.tmbd")));
    EXPECT_EQ(missing.Exit, 1);
    EXPECT_EQ(missing.Out, "");
    EXPECT_NE(missing.Err.find("Brak pliku."), std::string::npos) << missing.Err;

    EXPECT_EQ(RunTool(scratch, "").Exit, 2);
    EXPECT_EQ(RunTool(scratch, "--nieznana " + Quoted(file)).Exit, 2);
}

} // namespace
