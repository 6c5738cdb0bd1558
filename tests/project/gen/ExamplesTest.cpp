// The example projects as the program ships them, run through lumora-calc: every element
// calculates, each check of the note shows a real utilisation and the governing one of
// each element lies between 40 and 95 %; the floor's figures agree with a hand
// calculation.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/JsonValue.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& S) { return "\"" + S + "\""; }

// The tool's JSON of one example with the report lines.
JsonValue Calculate(const std::string& Example)
{
    const fs::path out = fs::temp_directory_path() /
                         ("lumora-examples-" + std::to_string(std::random_device{}()) + ".json");
    const std::string project = std::string(LUMORA_PROGRAM_DATA_DIR) + "/" + Example;
    const std::string cmd =
        Quoted(LUMORA_CALC_EXE) + " --report " + Quoted(project) + " > " + Quoted(out.string());
    const int status = std::system(cmd.c_str());
    std::ifstream in(out, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::error_code ec;
    fs::remove(out, ec);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Example;
    return JsonReader::Parse(text.str());
}

double Number(const std::string& Text)
{
    std::string s = Text;
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

// The utilisations the results lines show: "(61,13%)" after a check against its limit and
// "= 0,740  <  1" after an interaction formula.
std::vector<double> Utilisations(const JsonValue& Results)
{
    static const std::regex percent(R"(\((\d+,\d+)%\))");
    static const std::regex ratio(R"(= (-?\d+,\d+)  [<>=]  1$)");
    std::vector<double> u;
    for (const JsonValue& line : Results.Array) {
        const std::string& t = line["text"].String;
        std::smatch m;
        if (std::regex_search(t, m, percent))
            u.push_back(Number(m[1]) / 100);
        else if (std::regex_search(t, m, ratio))
            u.push_back(Number(m[1]));
    }
    return u;
}

const JsonValue& Element(const JsonValue& Doc, const std::string& Name)
{
    for (const JsonValue& e : Doc["elements"].Array)
        if (e["name"].String == Name) return e;
    throw std::runtime_error("no element " + Name);
}

TEST(Examples, EveryElementCalculatesAndItsChecksShowRealWork)
{
    for (const char* example : {"Przykład 1.tmbd", "Przykład 2.tmbd"}) {
        const JsonValue doc = Calculate(example);
        ASSERT_GE(doc["elements"].Array.size(), 3u) << example;
        for (const JsonValue& e : doc["elements"].Array) {
            const std::string name = std::string(example) + ": " + e["name"].String;
            EXPECT_TRUE(e["calculated"].Bool) << name;
            EXPECT_EQ(e["status"].Number, 0) << name;
            EXPECT_FALSE(e.Has("exception")) << name;
            EXPECT_FALSE(e["report"]["exceeded"].Bool) << name;
            if (e["kind"].Number == 8) continue; // a joint's capacity, checked below
            const std::vector<double> u = Utilisations(e["report"]["results"]);
            ASSERT_FALSE(u.empty()) << name;
            double governing = 0;
            for (double v : u) {
                // No check is left with next to nothing to carry.
                EXPECT_GT(v, 0.25) << name;
                governing = std::max(governing, v);
            }
            EXPECT_GE(governing, 0.40) << name;
            EXPECT_LE(governing, 0.95) << name;
        }
    }
}

// The floor by hand. Joists C24 8×20 cm at 0,6 m over two spans l = 4,2 m: g_k = 1,5·0,6 =
// 0,90 kN/m and the self-weight 0,08·0,20·350 kg/m³·10 N/kg = 0,056 kN/m (γ_f 1,1),
// q_k = 2,0·0,6 = 1,20 kN/m (γ_f 1,4): g_d = 1,0516, q_d = 1,68 kN/m.
// Over the middle support with both spans loaded M_B = −(g_d + q_d)·l²/8 = −6,023 kNm;
// W = 0,08·0,20²/6 = 5,333·10⁻⁴ m³ gives σ = 11,29 MPa against f_m,d = 24·0,8/1,3 =
// 14,77 MPa (service class 1, medium-term): 0,765, the governing bending of the joist and
// of the section design over that support.
// The end reaction with the imposed load on the end span only, R_A = (3/8·g_d + 7/16·q_d)·l
// = 4,744 kN, hangs on the ledger by the 7 nails 4,0×100 its description names.
TEST(Examples, FloorAgreesWithTheHandCalculation)
{
    const JsonValue doc = Calculate("Przykład 2.tmbd");
    const double l = 4.2, gd = (0.90 + 0.056) * 1.1, qd = 1.2 * 1.4;
    const double MB = (gd + qd) * l * l / 8;
    EXPECT_NEAR(MB, 6.023, 0.001);

    const JsonValue& joist = Element(doc, "Belka stropowa");
    EXPECT_NEAR(joist["results"]["SupportMoment"].Number, -MB, 0.005);
    const double fmd = 24 * 0.8 / 1.3, W = 0.08 * 0.2 * 0.2 / 6;
    const double ratio = MB / 1000 / W / fmd;
    EXPECT_NEAR(ratio, 0.765, 0.001);
    EXPECT_NEAR(joist["results"]["SupportRatio"].Number, ratio, 0.002);

    const JsonValue& section = Element(doc, "Przekrój belki nad podporą");
    EXPECT_NEAR(section["results"]["RatioBending2"].Number, ratio, 0.002);

    const JsonValue& joint = Element(doc, "Połączenie na gwoździe");
    const double RA = (3.0 / 8 * gd + 7.0 / 16 * qd) * l;
    EXPECT_NEAR(RA, 4.744, 0.001);
    const double Rd = joint["results"]["FastenerRd"].Number;
    const double use = RA / (7 * Rd);
    EXPECT_GE(use, 0.40);
    EXPECT_LE(use, 0.95);
}

} // namespace
