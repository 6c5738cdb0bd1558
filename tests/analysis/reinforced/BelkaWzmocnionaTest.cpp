// The beam reinforced with steel channels: one and two channels against hand calculation,
// the trace, and the input that makes the calculation impossible.
//
// Hand calculation of the base case (C24: f_m,k 24 MPa, E_0,mean 11 GPa, ρ_k 350 kg/m³;
// medium-term load in service class 1: k_mod 0.8, k_def 0.25; b × h = 10 × 20 cm; channel
// C 80 of St3: t_f 8 mm → f_d 215 MPa, I_x 106, I_y 19.4 cm⁴, W_x 26.5, W_y 6.36 cm³;
// M_y 10, M_z 1 kNm; M_y,k 7, M_z,k 0.5 kNm; l_eff 4 m, limit l/200):
//   E_fin = 11/1.25 = 8.8 GPa; I_y = 0.1·0.2³/12 = 6.6667e-5 m⁴, I_z = 1.6667e-5 m⁴
//   E_fin I_y = 586 666.7 N·m², E_fin I_z = 146 666.7 N·m²
//   one channel:  E_s I_x = 205e9·106e-8 = 217 300, E_s I_y = 39 770 N·m²
//     k_d,v = 586 666.7/803 966.7 = 0.729715, k_d,h = 146 666.7/186 436.7 = 0.786684
//   two channels: E_s I_x = 434 600, E_s I_y = 79 540 N·m²
//     k_d,v = 586 666.7/1 021 266.7 = 0.574450, k_d,h = 146 666.7/226 206.7 = 0.648375
//   σ_m,y,d = 6 k_d,v M_y/(b h²), σ_m,z,d = 6 k_d,h M_z/(h b²); f_m,d = 24·0.8/1.3 = 14.7692 MPa
//   M_R,x = 0.75 W_x f_d = 0.75·26.5e-6·215e6 = 4.273125 kNm (one), M_R,y = 6.36e-6·215e6
//     = 1.3674 kNm (one); twice that with two channels
//   Deflections: timber and steel bend together, so both deflect by the deflection of the
//   composite section, u = (5/48) l² M_k / (E_fin I + E_s I_ch):
//     one: u_y = 11 666.7/803 966.7 = 14.5114 mm, u_z = 833.33/186 436.7 = 4.4698 mm
//     two: u_y = 11 666.7/1 021 266.7 = 11.4237 mm, u_z = 833.33/226 206.7 = 3.6839 mm
#include "analysis/reinforced/BelkaWzmocniona.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/record/ElementRec.h"
#include "model/text/NumberFormat.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/BuiltInTimber.h"

#include "analysis/common/CalcStatus.h"

namespace {

TCeownikRec C80()
{
    TCeownikRec c{};
    c.Name.Set("C 80");
    c.H = 80;
    c.B = 45;
    c.Tw = 6;
    c.Tf = 8;
    c.R = 8;
    c.R1 = 4;
    c.Ix = 106;
    c.Iy = 19.4;
    c.Wx = 26.5;
    c.Wy = 6.36;
    return c;
}

TElementRec Element(bool TwoChannels, int Check = 0)
{
    TElementRec E{};
    TParametryObliczen& P = E.Params;
    P.Kind = 7;
    P.TimberClass.Set("C24");
    P.ServiceClass = 0;
    P.LoadDurationClass = 2;
    P.Width = 10;
    P.Height = 20;
    P.My = 10;
    P.Mz = 1;
    P.EffectiveSpan = 4;
    P.DeflectionLimit = -1;
    TDaneDodatkowe& X = E.Extra;
    X.ReinforcedCheck = Check;
    X.ChannelSize = 5;
    X.Channel = C80();
    X.OneSided = TwoChannels ? 0 : 1;
    X.SteelGrade.Set("St3");
    X.AlphaK = 1;
    X.AlphaKz = 1;
    X.Myk = 7;
    X.Mzk = 0.5;
    return E;
}

TWynikiObliczen Stale()
{
    TWynikiObliczen R;
    R.FastenerRd = 7.5;
    R.BattenMy = 42;
    R.ChannelRatioX = -1;
    return R;
}

class Reinforced : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(saved_); }
    std::uint8_t Run(const TElementRec& E, TWynikiObliczen& R)
    {
        return ObliczBelkaWzmocniona(trace_, E.Params, E.Extra, R, BuiltInTimber(), steel_);
    }
    char saved_ = ',';
    CalcTrace trace_;
    Steel03200Service steel_; // the built-in grades; a test adds its own
};

struct HandCase {
    bool Two;
    double kdv, kdh; // timber shares
    double MRx, MRy; // kNm
    double uy, uz;   // mm, timber = steel
};

TEST_F(Reinforced, OneAndTwoChannelsMatchHandCalculation)
{
    const HandCase cases[] = {
        {false, 0.729715, 0.786684, 4.273125, 1.3674, 14.5114, 4.4698},
        {true, 0.574450, 0.648375, 8.54625, 2.7348, 11.4237, 3.6839},
    };
    const double fmd = 24.0 * 0.8 / 1.3; // MPa
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.Two ? "two channels" : "one channel");
        TWynikiObliczen R = Stale();
        ASSERT_EQ(Run(Element(c.Two, 1), R), StatusOk);
        EXPECT_NEAR(R.TimberShareV, c.kdv, 1e-6);
        EXPECT_NEAR(R.SteelShareV, 1 - c.kdv, 1e-6);
        EXPECT_NEAR(R.TimberShareH, c.kdh, 1e-6);
        EXPECT_NEAR(R.SteelShareH, 1 - c.kdh, 1e-6);
        const double sy = 6 * c.kdv * 10e3 / (0.1 * 0.04) / 1e6; // MPa
        const double sz = 6 * c.kdh * 1e3 / (0.2 * 0.01) / 1e6;
        EXPECT_NEAR(R.SigmaMyd / 1e6, sy, 1e-5);
        EXPECT_NEAR(R.SigmaMzd / 1e6, sz, 1e-5);
        EXPECT_NEAR(R.FmYd / 1e6, fmd, 1e-9);
        EXPECT_NEAR(R.FmZd / 1e6, fmd, 1e-9);
        EXPECT_EQ(R.Km, 0.7);
        EXPECT_EQ(R.Bending2Axial, 0.0);
        EXPECT_NEAR(R.Bending2Y, sy / fmd, 1e-6);
        EXPECT_NEAR(R.Bending2Z, 0.7 * sz / fmd, 1e-6);
        EXPECT_NEAR(R.RatioBending2, sy / fmd + 0.7 * sz / fmd, 1e-6);
        EXPECT_NEAR(R.Bending1Z, sz / fmd, 1e-6);
        EXPECT_NEAR(R.Bending1Y, 0.7 * sy / fmd, 1e-6);
        EXPECT_NEAR(R.RatioBending1, sz / fmd + 0.7 * sy / fmd, 1e-6);
        EXPECT_NEAR(R.ChannelMRx, c.MRx, 1e-9);
        EXPECT_NEAR(R.ChannelMRy, c.MRy, 1e-9);
        EXPECT_NEAR(R.ChannelRatioX, 10 * (1 - c.kdv) / c.MRx, 1e-6);
        EXPECT_NEAR(R.ChannelRatioY, 1 * (1 - c.kdh) / c.MRy, 1e-6);
        EXPECT_NEAR(R.DeflGov, std::hypot(c.uy, c.uz), 1e-3);
        EXPECT_NEAR(R.DeflGovLimit, 20.0, 1e-9); // 4 m / 200
        // Section values and the untouched fields of other kinds.
        EXPECT_NEAR(R.Area, 0.02, 1e-15);
        EXPECT_NEAR(R.InertiaY, 6.6666667e-5, 1e-12);
        EXPECT_NEAR(R.InertiaZ, 1.6666667e-5, 1e-12);
        EXPECT_NEAR(R.ModulusY, 6.6666667e-4, 1e-11);
        EXPECT_NEAR(R.ModulusZ, 3.3333333e-4, 1e-11);
        EXPECT_EQ(R.SectionDepth, 0.2);
        EXPECT_NEAR(R.MassPerMetre, 7.0, 1e-12);
        EXPECT_EQ(R.TimberClass.Klasa, "C24");
        EXPECT_EQ(R.SolidTimber, 1);
        EXPECT_EQ(R.BuiltUp, 0);
        EXPECT_EQ(R.FastenerRd, 7.5);
        EXPECT_EQ(R.BattenMy, 42.0);
        // The steel deflections of the trace equal the timber's: two channels are not
        // halved a second time.
        const auto& L = trace_.Lines();
        ASSERT_GE(L.size(), 7u);
        const std::string uy = FormatFloat("0.00", c.uy), uz = FormatFloat("0.00", c.uz);
        EXPECT_EQ(L[L.size() - 6], "  u,net,y =" + uy + " mm");
        EXPECT_EQ(L[L.size() - 5], "  u,net,z =" + uz + " mm");
        EXPECT_EQ(L[L.size() - 2], "  u,net,y =" + uy + " mm");
        EXPECT_EQ(L[L.size() - 1], "  u,net,z =" + uz + " mm");
    }
}

TEST_F(Reinforced, TraceOfBothChecks)
{
    TWynikiObliczen R;
    ASSERT_EQ(Run(Element(false, 0), R), StatusOk);
    const std::vector<std::string> bending = {
        "Obliczenia wytrzymałościowe przekroju drewnianego wzmocnionego ceownikiem stalowym",
        "drewno klasy C24",
        "ceownik C 80 ze stali St3",
        " przyjęto fd = 215,0 MPa",
        "współczynniki rozdziału obciążenia dla kierunku pionowego:",
        " dla drewna k = 0,730;  dla stali k = 0,270",
        "współczynniki rozdziału obciążenia dla kierunku poziomego:",
        " dla drewna k = 0,787;  dla stali k = 0,213",
        "  Wyliczono sigma_m,y,d =10,95 MPa", // 10.9457
        "  Wyliczono sigma_m,z,d =2,36 MPa",  // 2.3601
        "  Przyjęto k_m = 0,7",
        "   u_net,fin = 20,000 mm",
    };
    EXPECT_EQ(trace_.Lines(), bending);
    const TWynikiObliczen Bending = R;

    ASSERT_EQ(Run(Element(true, 1), R), StatusOk);
    const std::vector<std::string> deflection = {
        "Obliczenia wytrzymałościowe przekroju drewnianego wzmocnionego ceownikiem stalowym",
        "drewno klasy C24",
        "2 ceowniki C 80 ze stali St3",
        " przyjęto fd = 215,0 MPa",
        "współczynniki rozdziału obciążenia dla kierunku pionowego:",
        " dla drewna k = 0,574;  dla stali k = 0,426",
        "współczynniki rozdziału obciążenia dla kierunku poziomego:",
        " dla drewna k = 0,648;  dla stali k = 0,352",
        "   u_net,fin = 20,000 mm",
        " dla drewna (po uzwględnieniu pełzania):",
        "  u,net,y =11,42 mm",
        "  u,net,z =3,68 mm",
        "  u,net =12,00 mm", // √(11.4237² + 3.6839²) = 12.0030
        " dla stali:",
        "  u,net,y =11,42 mm",
        "  u,net,z =3,68 mm",
    };
    EXPECT_EQ(trace_.Lines(), deflection);

    // The check kind changes only the trace.
    TWynikiObliczen OneDeflection;
    ASSERT_EQ(Run(Element(false, 1), OneDeflection), StatusOk);
    EXPECT_EQ(OneDeflection, Bending);
}

// Second case, every input changed so that a swapped factor shows: C24 8 × 16 cm with the
// depth factor, long-term load in service class 3 (k_mod 0.55, k_def 1.5), one C 140 of
// 18G2 (t_f 10 mm → f_d 305 MPa; I_x 605, I_y 62.7 cm⁴, W_x 86.4, W_y 14.8 cm³), M_y 6,
// M_z 0.8 kNm, M_y,k 4, M_z,k 0.3 kNm, α_k 0.9, α_k,z 1.1, l_eff 3.6 m, l/250 renovated:
//   E_fin = 11/2.5 = 4.4 GPa; E_fin I_y = 4.4e9·0.08·0.16³/12 = 120 149.33, E_fin I_z = 30 037.33
//   E_s I_x = 205e9·605e-8 = 1 240 250, E_s I_y = 205e9·62.7e-8 = 128 535 N·m²
//   k_d,v = 120 149.33/1 360 399.33 = 0.088319, k_d,h = 30 037.33/158 572.33 = 0.189424
//   f_m,y,d = 24·0.55/1.3 = 10.153846 MPa (h 0.16 m ≥ 0.15: k_h 1);
//   f_m,z,d = 10.153846·(0.15/0.08)^0.2 = 10.153846·1.133967 = 11.514122 MPa
//   σ_m,y,d = 6·0.088319·6000/(0.08·0.16²) = 1.552485 MPa,
//   σ_m,z,d = 6·0.189424·800/(0.16·0.08²) = 0.887923 MPa
//   row y: 1.552485/10.153846 + 0.7·0.887923/11.514122 = 0.206877
//   row z: 0.887923/11.514122 + 0.7·1.552485/10.153846 = 0.184143
//   M_R,x = 0.75·86.4e-6·305e6 = 19.764 kNm, M_R,y = 14.8e-6·305e6 = 4.514 kNm
//   ratios 6·0.911681/19.764 = 0.276770, 0.8·0.810576/4.514 = 0.143656
//   u_y = 3.6²·0.9·(5/48)·4000/1 360 399.33 = 3.5725 mm,
//   u_z = 3.6²·1.1·(5/48)·300/158 572.33 = 2.8094 mm, u = 4.5448 mm
//   limit 1.5·3600/250 = 21.6 mm; mass 0.0128·350 = 4.48 kg/m
TEST_F(Reinforced, SecondCaseMatchesHandCalculation)
{
    TElementRec E = Element(false, 1);
    TParametryObliczen& P = E.Params;
    P.ServiceClass = 2;
    P.LoadDurationClass = 1;
    P.Width = 8;
    P.Height = 16;
    P.StrengthIncrease = 1;
    P.My = 6;
    P.Mz = 0.8;
    P.EffectiveSpan = 3.6;
    P.DeflectionLimit = -2;
    P.Renovation = 1;
    TDaneDodatkowe& X = E.Extra;
    X.Channel.Name.Set("C 140");
    X.Channel.Tw = 7;
    X.Channel.Tf = 10;
    X.Channel.Ix = 605;
    X.Channel.Iy = 62.7;
    X.Channel.Wx = 86.4;
    X.Channel.Wy = 14.8;
    X.SteelGrade.Set("18G2");
    X.AlphaK = 0.9;
    X.AlphaKz = 1.1;
    X.Myk = 4;
    X.Mzk = 0.3;
    TWynikiObliczen R;
    ASSERT_EQ(Run(E, R), StatusOk);
    EXPECT_NEAR(R.TimberShareV, 0.088319, 1e-6);
    EXPECT_NEAR(R.TimberShareH, 0.189424, 1e-6);
    EXPECT_NEAR(R.FmYd / 1e6, 10.153846, 1e-6);
    EXPECT_NEAR(R.FmZd / 1e6, 11.514122, 1e-6);
    EXPECT_NEAR(R.SigmaMyd / 1e6, 1.552485, 1e-6);
    EXPECT_NEAR(R.SigmaMzd / 1e6, 0.887923, 1e-6);
    EXPECT_NEAR(R.RatioBending2, 0.206877, 1e-6);
    EXPECT_NEAR(R.RatioBending1, 0.184143, 1e-6);
    EXPECT_NEAR(R.ChannelMRx, 19.764, 1e-9);
    EXPECT_NEAR(R.ChannelMRy, 4.514, 1e-9);
    EXPECT_NEAR(R.ChannelRatioX, 0.276770, 1e-6);
    EXPECT_NEAR(R.ChannelRatioY, 0.143656, 1e-6);
    EXPECT_NEAR(R.DeflGov, 4.5448, 1e-4);
    EXPECT_NEAR(R.DeflGovLimit, 21.6, 1e-9);
    EXPECT_NEAR(R.MassPerMetre, 4.48, 1e-12);
    EXPECT_EQ(R.SectionDepth, 0.16);
    EXPECT_EQ(trace_[2], "ceownik C 140 ze stali 18G2");
    EXPECT_EQ(trace_[3], " przyjęto fd = 305,0 MPa");
    EXPECT_EQ(trace_[5], " dla drewna k = 0,088;  dla stali k = 0,912");
    EXPECT_EQ(trace_[7], " dla drewna k = 0,189;  dla stali k = 0,811");
    EXPECT_EQ(trace_[8], "   u_net,fin = 21,600 mm");
}

TEST_F(Reinforced, ThickerWebDecidesAndNewElementHasNoZDeflection)
{
    // Web 17 mm, flange 10 mm: St3 takes f_d by 17 mm, 205 MPa; M_R,x = 0.75·26.5·205/1000.
    TElementRec E = Element(false);
    E.Extra.Channel.Tw = 17;
    E.Extra.Channel.Tf = 10;
    // A new element's z data: α_k,z 1 and M_z,k 0.
    E.Extra.Mzk = 0;
    TWynikiObliczen R;
    ASSERT_EQ(Run(E, R), StatusOk);
    EXPECT_EQ(trace_[3], " przyjęto fd = 205,0 MPa");
    EXPECT_NEAR(R.ChannelMRx, 0.75 * 26.5 * 205 / 1000, 1e-9);
    EXPECT_NEAR(R.DeflGov, 14.5114, 1e-3); // u = u_y alone
}

TEST_F(Reinforced, MomentsCountByTheirSize)
{
    TElementRec E = Element(false);
    TWynikiObliczen Pos, Neg;
    ASSERT_EQ(Run(E, Pos), StatusOk);
    E.Params.My = -10;
    E.Params.Mz = -1;
    ASSERT_EQ(Run(E, Neg), StatusOk);
    EXPECT_GT(Neg.RatioBending2, 0.8);
    EXPECT_EQ(Neg.RatioBending2, Pos.RatioBending2);
    EXPECT_EQ(Neg.RatioBending1, Pos.RatioBending1);
    EXPECT_EQ(Neg.ChannelRatioX, Pos.ChannelRatioX);
    EXPECT_EQ(Neg.ChannelRatioY, Pos.ChannelRatioY);
}

TEST_F(Reinforced, LongChannelNameIsCutInTheTrace)
{
    const std::string name(64, 'x');
    for (bool two : {false, true}) {
        TElementRec E = Element(two);
        E.Extra.Channel.Name.Set(name);
        TWynikiObliczen R;
        ASSERT_EQ(Run(E, R), StatusOk);
        // 68 (one) or 71 (two) characters up to the end of the name.
        EXPECT_EQ(trace_[2], std::string(two ? "2 ceowniki " : "ceownik ") + std::string(60, 'x') +
                                 " ze stali St3");
    }
}

TEST_F(Reinforced, ImpossibleInputGivesStatus3AndKeepsTheResult)
{
    steel_.Rows.push_back({"Zero", "16", "235", "360", "0"});
    const struct {
        const char* what;
        void (*change)(TElementRec&);
        const char* reason;
    } cases[] = {
        {"unknown grade", [](TElementRec& E) { E.Extra.SteelGrade.Set("S999"); },
         "Nieznany gatunek stali \"S999\"."},
        {"channel thicker than every range",
         [](TElementRec& E) {
             E.Extra.SteelGrade.Set("St4");
             E.Extra.Channel.Tf = 40.5;
         },
         "Ceownik o grubości 40,5 mm jest grubszy niż zakresy grubości stali St4."},
        {"zero steel strength", [](TElementRec& E) { E.Extra.SteelGrade.Set("Zero"); },
         "Wytrzymałość obliczeniowa stali Zero równa zeru."},
        {"unknown timber class", [](TElementRec& E) { E.Params.TimberClass.Set("X99"); },
         "Nie znaleziono klasy drewna \"X99\"."},
        {"zero width", [](TElementRec& E) { E.Params.Width = 0; },
         "Wymiary przekroju belki muszą być większe od zera."},
        {"no channel", [](TElementRec& E) { E.Extra.Channel = TCeownikRec{}; },
         "Grubość środnika i półki ceownika musi być większa od zera."},
        // A damaged flange thickness must not leave f_d to the web alone.
        {"flange thickness not a number",
         [](TElementRec& E) { E.Extra.Channel.Tf = std::numeric_limits<double>::quiet_NaN(); },
         "Grubość środnika i półki ceownika musi być większa od zera."},
        {"channel without I_x", [](TElementRec& E) { E.Extra.Channel.Ix = 0; },
         "Nieprawidłowe wartości przekroju ceownika C 80."},
        {"zero span", [](TElementRec& E) { E.Params.EffectiveSpan = 0; },
         "Rozpiętość belki musi być większa od zera."},
        {"moment not a number",
         [](TElementRec& E) { E.Params.My = std::numeric_limits<double>::quiet_NaN(); },
         "Nieprawidłowa wartość momentu, współczynnika ugięcia lub ugięcia granicznego."},
        {"service class code", [](TElementRec& E) { E.Params.ServiceClass = 3; },
         "Nieprawidłowa klasa użytkowania."},
        {"duration code", [](TElementRec& E) { E.Params.LoadDurationClass = -1; },
         "Nieprawidłowa klasa trwania obciążenia."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TElementRec E = Element(true, 1);
        c.change(E);
        const TWynikiObliczen before = Stale();
        TWynikiObliczen R = before;
        EXPECT_EQ(Run(E, R), StatusCalcError);
        EXPECT_EQ(R, before);
        const auto& L = trace_.Lines();
        ASSERT_GE(L.size(), 3u);
        EXPECT_EQ(L[L.size() - 2], "Błąd w obliczeniach");
        EXPECT_EQ(L.back(), c.reason);
    }
}

} // namespace
