// The timber classes service: design strengths, k_h, K_u, lists and equivalent classes.
#include "materials/timber/Timber03150.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// A service with the given user classes in memory (as a load would leave them).
Timber03150Service WithUserClasses(std::vector<TKlasaDrewna> classes)
{
    // A new service already holds a placeholder at index 0 of UserClasses, so the first class
    // added lands at index 1. The count leaves the placeholder out: one class gives size 2 and
    // count 1.
    Timber03150Service s;
    for (auto& c : classes) s.UserClasses.push_back(std::move(c));
    s.UserClassCount = static_cast<int>(s.UserClasses.size()) - 1;
    // With an empty argument the count is 0 and the flag stays false, so the service behaves as
    // one without user classes.
    s.UserClassesExist = s.UserClassCount > 0;
    return s;
}

// The fixed values are all positive and finite, so the class passes IsUsable and a test can spoil
// a single field to see that field reported.
TKlasaDrewna UserClass(const std::string& name, double fmkMPa, int typ = 0)
{
    TKlasaDrewna r;
    r.Klasa = name;
    r.fmk = fmkMPa * 1e6;
    r.ft0k = 10e6;
    r.ft90k = 0.5e6;
    r.fc0k = 20e6;
    r.fc90k = 2.5e6;
    r.fvk = 2e6;
    r.E0mean = 10e9;
    r.E005 = 7e9;
    r.E90mean = 0.3e9;
    r.Gmean = 0.6e9;
    r.qk = 350;
    r.qmean = 420;
    r.typ = static_cast<std::uint8_t>(typ);
    return r;
}

// Design strengths f_d = f_k·k_mod/1.3, MPa, by load duration 0..4 (rows) and service
// class 1..3 (columns), k_mod from PN-B-03150.
struct StrengthCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; the service
    // comes in as an argument.
    double (*get)(const Timber03150Service&, const char*, int, int);
    double expected[5][3];
};

TEST(DesignStrengths, AllDurationsAndServiceClasses)
{
    const Timber03150Service s;
    const StrengthCase cases[] = {
        // C24 f_m,k = 24: 24·0.6/1.3 = 11.0769, 24·0.5/1.3 = 9.2308, ...
        {"C24",
         [](const Timber03150Service& t, const char* n, int d, int c) {
             // The depth factor is off here; with it on, the depth of 0.1 would raise each value
             // by 1.08447.
             return t.Get_fmd(false, n, 0.1, d, c);
         },
         {{11.0769, 11.0769, 9.2308},
          {12.9231, 12.9231, 10.1538},
          {14.7692, 14.7692, 12.0},
          {16.6154, 16.6154, 12.9231},
          {20.3077, 20.3077, 16.6154}}},
        // GL28h f_t,0,k = 19.5: 19.5·0.6/1.3 = 9.0, 19.5·0.55/1.3 = 8.25, ...
        {"GL28h",
         [](const Timber03150Service& t, const char* n, int d, int c) {
             return t.Get_ft0d(false, n, 0.1, d, c);
         },
         {{9.0, 9.0, 7.5},
          {10.5, 10.5, 8.25},
          {12.0, 12.0, 9.75},
          {13.5, 13.5, 10.5},
          {16.5, 16.5, 13.5}}},
        // D40 f_v,k = 3.8: 3.8·0.6/1.3 = 1.7538, ...
        {"D40",
         [](const Timber03150Service& t, const char* n, int d, int c) {
             return t.Get_fvd(n, d, c);
         },
         {{1.7538, 1.7538, 1.4615},
          {2.0462, 2.0462, 1.6077},
          {2.3385, 2.3385, 1.9},
          {2.6308, 2.6308, 2.0462},
          {3.2154, 3.2154, 2.6308}}},
    };
    // Index sc 0..2 stands for service class 1..3. The tolerance is half a unit of the fourth
    // decimal, the precision of the expected numbers.
    for (const auto& c : cases)
        for (int d = 0; d < 5; ++d)
            for (int sc = 0; sc < 3; ++sc)
                EXPECT_NEAR(c.get(s, c.name, d, sc) / 1e6, c.expected[d][sc], 5e-5)
                    << c.name << " " << d << "," << sc;
}

TEST(DesignStrengths, OtherGettersUseTheirOwnValue)
{
    // The class and the codes stay the same in the three calls, so a getter reading a neighbouring
    // field fails on its characteristic value alone.
    const Timber03150Service s;
    // C30, duration 2, service 1 (k_mod 0.8): f_c,0,k 23, f_c,90,k 2.7, f_t,90,k 0.6.
    EXPECT_NEAR(s.Get_fc0d("C30", 2, 0), 23e6 * 0.8 / 1.3, 1e-6);
    EXPECT_NEAR(s.Get_fc90d("C30", 2, 0), 2.7e6 * 0.8 / 1.3, 1e-6);
    EXPECT_NEAR(s.Get_ft90d("C30", 2, 0), 0.6e6 * 0.8 / 1.3, 1e-6);
}

TEST(DesignStrengths, DepthFactor)
{
    // k_h = (reference depth / h)^0.2, held between 1 and a cap. Solid timber takes 0.15 m and
    // 1.3, glulam 0.6 m and 1.15, so the kind of the class decides both.
    const Timber03150Service s;
    // C24, h = 0.10: k_h = (0.15/0.10)^0.2 = 1.08447; 24·1.08447·0.8/1.3 = 16.0168 MPa.
    EXPECT_NEAR(s.Get_fmd(true, "C24", 0.10, 2, 0) / 1e6, 16.0168, 1e-4);
    // The bare formula would give (0.15/0.20)^0.2 = 0.944; the factor is held at 1 so that a deep
    // section does not lose strength.
    EXPECT_NEAR(s.Get_fmd(true, "C24", 0.20, 2, 0) / 1e6, 14.7692, 1e-4); // k_h = 1
    EXPECT_NEAR(s.GetKh(true, "GL24h", 0.3), 1.148698, 1e-6);             // 2^0.2, under 1.15
    EXPECT_NEAR(s.GetKh(true, "GL24h", 0.1), 1.15, 1e-12);                // 6^0.2 = 1.431, capped
    EXPECT_NEAR(s.GetKh(true, "C24", 0.05), 1.245731, 1e-6);              // 3^0.2, under 1.3
    EXPECT_NEAR(s.GetKh(true, "D30", 0.01), 1.3, 1e-12);                  // 15^0.2 = 1.719, capped
    EXPECT_EQ(s.GetKh(true, "GL24", 0.6), 1.0);
    EXPECT_EQ(s.GetKh(false, "C24", 0.05), 1.0);
    EXPECT_EQ(s.GetKh(true, "C24", 0.0), 1.3); // a zero depth never gives inf or NaN
    // (0.15/-0.1)^0.2 is NaN, so a negative depth has to be caught before the power is taken.
    EXPECT_EQ(s.GetKh(true, "C24", -0.1), 1.3);
    // f_t,0,k·k_h of C24 at h = 0.05: 14·3^0.2 = 17.4402 MPa.
    EXPECT_NEAR(s.Get_ft0_kh(true, "C24", 0.05) / 1e6, 17.4402, 1e-4);
}

TEST(DesignStrengths, UserClassOfKindAboveTwoIsSolidForKh)
{
    // Kind 7 is reported as 0 (solid): k_h of solid timber.
    const auto s = WithUserClasses({UserClass("Moja", 30, 7)});
    EXPECT_EQ(s.getTimber03150("Moja").typ, 0);
    // Only the returned copy is changed to kind 0; the stored record keeps the 7 it was given.
    EXPECT_EQ(s.UserClasses[1].typ, 7);
    EXPECT_NEAR(s.GetKh(true, "Moja", 0.05), 1.245731, 1e-6);
}

TEST(DesignStrengths, UnknownClassOrCodeGivesZeroAndIsNotUsable)
{
    const Timber03150Service s;
    // Names are matched with their case, so "c24" is unknown and its strength 0 even with valid
    // codes.
    EXPECT_EQ(s.Get_fmd(true, "c24", 0.1, 2, 0), 0.0);
    EXPECT_EQ(s.Get_fvd("", 2, 0), 0.0);
    // Here the class is known but duration 5 has no k_mod; the factor of 0 makes the strength 0 as
    // well. Neither failure raises an error, hence the separate IsUsable check.
    EXPECT_EQ(s.Get_fmd(false, "C24", 0.1, 5, 0), 0.0);
    std::string why;
    EXPECT_FALSE(s.IsUsable("c24", why));
    EXPECT_NE(why.find("c24"), std::string::npos);
    EXPECT_TRUE(s.IsUsable("C24", why));
    // The text still held the message about "c24" from the previous call, so success has to clear
    // it.
    EXPECT_EQ(why, "");
}

TEST(IsUsable, ZeroOrNonFiniteValueOfUserClass)
{
    TKlasaDrewna zeroShear = UserClass("Zero", 30);
    zeroShear.fvk = 0;
    TKlasaDrewna nanDensity = UserClass("Nan", 30);
    // NaN passes a plain "value <= 0" test, so the check has to ask for a finite number too.
    nanDensity.qk = NAN;
    const auto s = WithUserClasses({zeroShear, nanDensity, UserClass("Dobra", 30)});
    std::string why;
    EXPECT_FALSE(s.IsUsable("Zero", why));
    // The message names the value at fault by its symbol, so the user knows which field to
    // correct.
    EXPECT_NE(why.find("f_v,k"), std::string::npos);
    EXPECT_FALSE(s.IsUsable("Nan", why));
    EXPECT_TRUE(s.IsUsable("Dobra", why));
}

TEST(Lookup, BuiltInWinsFirstUserOfANameWinsExactCase)
{
    // 99 MPa is far from the built-in 24, so the result shows which record was found. A user class
    // named like a built-in one can't be reached by name.
    TKlasaDrewna fakeC24 = UserClass("C24", 99);
    // Of two records with the same name the earlier one is returned, so the loading order matters.
    const auto s = WithUserClasses({fakeC24, UserClass("Dąb", 31), UserClass("Dąb", 32)});
    EXPECT_EQ(s.getTimber03150("C24").fmk, 24e6);
    EXPECT_EQ(s.getTimber03150("Dąb").fmk, 31e6);
    TKlasaDrewna r;
    // A preset value shows that a failed lookup sets typ to 255 but leaves the strengths alone;
    // callers have to look at typ before they use the numbers.
    r.fmk = 5;
    s.getTimber03150("dąb", r);
    EXPECT_EQ(r.typ, 255);
    EXPECT_EQ(r.fmk, 5);
}

TEST(Ku, FastenerKinds)
{
    const Timber03150Service s;
    // C24 ρ_k = 350: (2/3)·350^1.5 = 4365.27; d = 12: ·12/20 = 2619.16 N/mm;
    // d = 4: ·4^0.8/25 = 529.321; ·4^0.8/60 = 220.550.
    EXPECT_NEAR(s.Get_Ku("C24", 0, 12), 2619.160, 1e-3);
    // Kinds 0 and 3 share one formula, linear in d; kinds 4 and 5 use d^0.8 with different
    // divisors.
    EXPECT_NEAR(s.Get_Ku("C24", 3, 12), 2619.160, 1e-3);
    EXPECT_NEAR(s.Get_Ku("C24", 4, 4), 529.321, 1e-3);
    EXPECT_NEAR(s.Get_Ku("C24", 5, 4), 220.550, 1e-3);
    // An unknown fastener kind, a zero diameter and an unknown class all give 0, so a caller
    // dividing by K_u has to check it first.
    EXPECT_EQ(s.Get_Ku("C24", 6, 4), 0.0);
    EXPECT_EQ(s.Get_Ku("C24", 0, 0), 0.0);
    EXPECT_EQ(s.Get_Ku("nieznana", 0, 12), 0.0);
}

TEST(TypeLists, IndexAndCodeTranslation)
{
    // list index -> type code: 0→0, 1→4, 2→5, 3→2, 4→3, 5→1, 6→6
    const int codeOfIndex[7] = {0, 4, 5, 2, 3, 1, 6};
    // Both directions are checked over the whole range, so the two functions have to change
    // together when an entry moves.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Timber03150Service::GetTimberKind(i), codeOfIndex[i]);
        EXPECT_EQ(Timber03150Service::SetTimberKind(codeOfIndex[i]), i);
    }
    // The fallback 0 is also a valid index and a valid code, so the result alone doesn't tell "no
    // selection" from the first entry.
    EXPECT_EQ(Timber03150Service::GetTimberKind(-1), 0); // no selection
    EXPECT_EQ(Timber03150Service::GetTimberKind(7), 0);
    EXPECT_EQ(Timber03150Service::SetTimberKind(7), 0);
    EXPECT_EQ(Timber03150Service::SetTimberKind(-3), 0);
}

TEST(TypeLists, KindTextsWithAndWithoutUser)
{
    // The old entry shows that the list is replaced, not extended.
    std::vector<std::string> l{"stare"};
    const Timber03150Service none;
    // Asking for the user entry is not enough: without user classes the list stays at six.
    none.FillTimberKinds(l, true);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], "Drewno lite iglaste wg PN-EN 338:2004");
    EXPECT_EQ(l[1], "Drewno klejone warstwowo jednorodne wg PN-EN 1194:2000");
    EXPECT_EQ(l[2], "Drewno klejone warstwowo kombinowane wg PN-EN 1194:2000");
    EXPECT_EQ(l[3], "Drewno lite - topola wg PN-EN 338:2004");
    EXPECT_EQ(l[4], "Drewno lite liściaste wg PN-EN 338:2004");
    EXPECT_EQ(l[5], "Drewno klejone z drewna litego iglastego wg PN-B-03150");
    const auto some = WithUserClasses({UserClass("U1", 20)});
    // The other half of the condition: user classes exist but are not asked for, so again six
    // entries.
    some.FillTimberKinds(l, false);
    EXPECT_EQ(l.size(), 6u);
    some.FillTimberKinds(l, true);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[6], "Drewno użytkownika");
}

TEST(TypeLists, ClassNamesPerListIndex)
{
    // The names are deliberately out of alphabetical order; the list keeps the order of loading.
    const auto s = WithUserClasses({UserClass("Ź1", 20), UserClass("A2", 20)});
    const std::vector<std::vector<std::string>> expected = {
        {"C14", "C16", "C18", "C20", "C22", "C24", "C27", "C30", "C35", "C40", "C45", "C50"},
        {"GL24h", "GL28h", "GL32h", "GL36h"},
        {"GL24c", "GL28c", "GL32c", "GL36c"},
        {"C14", "C16", "C18", "C20", "C22", "C24", "C27", "C30", "C35", "C40", "C45", "C50"},
        {"D30", "D35", "D40", "D50", "D60", "D70"},
        {"GL24", "GL30", "GL35", "GL40"},
        {"Ź1", "A2"},
    };
    // One list passes through all the calls, so each has to drop the names of the previous kind.
    // Indexes 0 and 3 give the same C names, since poplar uses those classes too.
    std::vector<std::string> l{"stare"};
    for (int i = 0; i < 7; ++i) {
        s.GetTimberClassList(i, l);
        EXPECT_EQ(l, expected[static_cast<std::size_t>(i)]) << i;
    }
    // With no user classes index 6 empties the list; it does not leave the names from the last
    // call.
    Timber03150Service().GetTimberClassList(6, l);
    EXPECT_TRUE(l.empty());
    Timber03150Service::FillAllClassNames(l);
    ASSERT_EQ(l.size(), 30u);
    EXPECT_EQ(l[12], "D30");
    EXPECT_EQ(l[29], "GL36c");
}

TEST(EquivalentClass, BuiltInTypes)
{
    // The answer is the first class of the target type whose f_m,k is not below the source's:
    // GL36h (36) passes over GL35 and gets GL40. When none is strong enough the last one is taken,
    // so D70 becomes C50, a weaker class.
    const Timber03150Service s;
    const struct {
        const char* from;
        int type;
        const char* expected;
    } cases[] = {
        {"D40", 0, "C40"},  {"C24", 3, "D30"},        {"GL36h", 1, "GL40"}, {"C50", 4, "GL36h"},
        {"C24", 2, "C24"},  {"GL28c", 5, "GL28c"},    {"D70", 0, "C50"},    {"C14", 3, "D30"},
        {"C27", 1, "GL30"}, {"nieznana", 4, "GL24h"}, // unknown: f_m,k 0, the first class
    };
    for (const auto& c : cases) {
        std::string r = "?";
        s.GetEquivalentClass(c.from, c.type, r);
        EXPECT_EQ(r, c.expected) << c.from << " -> " << c.type;
    }
    std::string r = "bez zmian";
    // A type with no classes to choose from leaves the text as it was, so the caller's earlier
    // value survives.
    s.GetEquivalentClass("C24", 7, r);
    s.GetEquivalentClass("C24", 6, r); // no user file
    EXPECT_EQ(r, "bez zmian");
}

TEST(GlobalService, ServesBuiltInClasses)
{
    // The global object answers for built-in classes with no load step before it.
    EXPECT_EQ(Timber03150Dlg.getTimber03150("GL28h").ft0k, 19.5e6);
}

} // namespace
