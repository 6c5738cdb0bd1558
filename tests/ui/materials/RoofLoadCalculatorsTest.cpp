// The roof load calculators on an element: own windows and a load-definition library, the
// typed-by-hand flags, the slope change, the purlin's line loads and the factor combos.
#include "ui/materials/RoofLoadCalculators.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "model/text/FakeMessageBox.h"

#include "materials/loaddefs/ObcDef.h"
#include "materials/loads/SnowLoad.h"
#include "materials/loads/WindLoad.h"
#include "ui/materials/FakeLoadLibrary.h"
#include "ui/materials/LoadTableDlg.h"
#include "ui/materials/LoadWindowsTest.h"
#include "ui/materials/MarkupGrid.h"
#include "ui/materials/NormaSniegowa.h"
#include "ui/materials/NormaWiatrowa.h"
#include "ui/materials/PlObcDlg1.h"
#include "ui/materials/WindowTestSupport.h"

#include "project/ProgramPaths.h"

namespace fs = std::filesystem;

namespace {

// Clicks the real button instead of calling accept(), so the window's own handling of OK is part
// of the test.
void PressOk(QDialog& D) { QTest::mouseClick(Child<QPushButton>(D, "OKBtn"), Qt::LeftButton); }

// Calculators working on one element record, zeroed except for the slope, the factors and the snow
// and wind data. They return Changed, Stored or Cancelled, and the tests check that outcome
// together with the fields written.
class Calculators : public LoadWindowsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoadWindowsTest::SetUp());
        battens_ = std::make_unique<TNormaObcStalych2>(*paths_);
        purlin_ = std::make_unique<TPlObcDlg1>(*windows_);
        calc_ = std::make_unique<RoofLoadCalculators>(*windows_, *battens_, *purlin_, nullptr);
        e_ = std::make_unique<TElementRec>();
        // Clears the record as raw bytes, since the Cancel tests compare whole records with
        // memcmp.
        std::memset(e_.get(), 0, sizeof(TElementRec));
        TParametryObliczen& p = e_->Params;
        p.RoofSlope = 30;
        p.DeadLoadGammaF = 1.2;
        p.SnowGammaF = 1.4;
        p.SnowPN80 = {2, 0}; // zone III
        // Lets a slope change recompute the loads; with 0 the change marks them as typed instead.
        p.AutoLoadUpdate = 1;
        e_->Buckling.WindGammaF = 1.3;
        // These values return as arguments of the ObcWiatr functions in the tests: the 1 as the
        // third and the height 10 as the fifth.
        e_->Params.WindPN77 = {0, 0, 1, {}};
        e_->Params.WindPN77.Z = 10;
    }

    // Declared before calc_, which was given references to both dialogs, so that they outlive it.
    std::unique_ptr<TNormaObcStalych2> battens_;
    std::unique_ptr<TPlObcDlg1> purlin_;
    std::unique_ptr<RoofLoadCalculators> calc_;
    std::unique_ptr<TElementRec> e_;
    FakeMessageBox box_;
};

} // namespace

TEST_F(Calculators, BattenCoveringFromTheOwnWindowTakesTheBattensOff)
{
    // Written before the window is opened: a name line followed by its load, which becomes the
    // user's own covering.
    WriteBytes(fs::path(dir_.path().toStdString()) / "user.obc", "Dachówka betonowa\r\n1,000\r\n");
    double shownWith = -1;
    auto answered = OnNextModal([&](QDialog& d) {
        shownWith = static_cast<TNormaObcStalych2&>(d).Value;
        // Moves to the page with the user's list, so the entry from user.obc is the one taken by
        // OK.
        static_cast<TNormaObcStalych2&>(d).Pages()->setCurrentIndex(1);
        PressOk(d);
    });
    // Returns after the window has closed, so the handler above has finished by the time the
    // outcome is compared.
    EXPECT_EQ(calc_->CoveringBattens(*e_), TCalcOutcome::Changed);
    ASSERT_TRUE(answered->Ran);
    EXPECT_DOUBLE_EQ(shownWith, 0.0); // gk1 = 0 opens the window with 0, not 0,05
    // The stored pair differs by 0,05: the full covering is 1,0, and 1,0 − 0,05 = 0,95 goes to the
    // other field.
    EXPECT_NEAR(e_->Params.BattenDeadLoad, 0.95, 1e-12);
    EXPECT_NEAR(e_->Params.RoofDeadLoad, 1.0, 1e-12);
    EXPECT_EQ(e_->Params.CoveringIsUser, 1);
    EXPECT_EQ(DllStrToStr(e_->Extra.LoadTexts[LoadText::CoveringDef]),
              PokrycieDefText("Dachówka betonowa", true, 1.0, 1.2));
    // Shown again with 0,95 + 0,05; the same choice changes no value.
    auto again = OnNextModal([&](QDialog& d) {
        shownWith = static_cast<TNormaObcStalych2&>(d).Value;
        PressOk(d);
    });
    // Stored means confirmed without any value changing, so the caller can tell that no
    // recalculation is due.
    EXPECT_EQ(calc_->CoveringBattens(*e_), TCalcOutcome::Stored);
    EXPECT_NEAR(shownWith, 1.0, 1e-12);
    // Cancel writes nothing.
    e_->Params.DeadLoadByHand = 1;
    auto cancelled = OnNextModal([](QDialog& d) { d.reject(); });
    EXPECT_EQ(calc_->CoveringBattens(*e_), TCalcOutcome::Cancelled);
    // Cancel must leave the typed mark too, not just the loads.
    EXPECT_EQ(e_->Params.DeadLoadByHand, 1);
}

// Windows made on first need: not for the library or a slope change, then once for the run,
// so a window keeps what it showed last.
TEST_F(Calculators, WindowsMadeOnFirstNeedAndKept)
{
    // Counts the calls of the factory below; this number is what the test is about.
    int made = 0;
    RoofLoadCalculators lazy(
        bridge_, *paths_, [this] { return library_; },
        [&] {
            ++made;
            return TRoofLoadDialogs{windows_.get(), battens_.get(), purlin_.get()};
        },
        nullptr);
    // The library answers by itself, so the covering can change while no window has been made.
    library_ = true;
    loader_.Answer.Value = 0.4;
    loader_.Answer.GammaF = 1.2;
    EXPECT_TRUE(lazy.LibraryInUse());
    EXPECT_EQ(lazy.CoveringRafters(*e_, true, false), TCalcOutcome::Changed);
    EXPECT_EQ(made, 0);
    library_ = false;
    // Two openings of one window and then the snow window must all be served by the set made at
    // the first need.
    for (int i = 0; i < 2; ++i) {
        auto cancelled = OnNextModal([](QDialog& d) { d.reject(); });
        EXPECT_EQ(lazy.CoveringBattens(*e_), TCalcOutcome::Cancelled);
        EXPECT_TRUE(cancelled->Ran);
    }
    auto snow = OnNextModal([](QDialog& d) { d.reject(); });
    EXPECT_EQ(lazy.Snow(*e_, false), TCalcOutcome::Cancelled);
    // One call covers all three openings, since the factory hands over the whole set at once.
    EXPECT_EQ(made, 1);
}

// The library's answer replaces the load, the factor, the name and the typed flag together. How
// the second dead load follows depends on the kind of definition returned.
TEST_F(Calculators, RafterCoveringFromTheLibrary)
{
    library_ = true;
    // Less than the 0,05 taken off for the second load, so that one is held at zero instead of
    // becoming −0,02.
    loader_.Answer.Value = 0.03;
    loader_.Answer.GammaF = 1.35;
    loader_.Answer.Definition = PokrycieDefText("Folia", true, 0.03, 1.35);
    e_->Params.DeadLoadByHand = 1;
    EXPECT_EQ(calc_->CoveringRafters(*e_, true, true), TCalcOutcome::Changed);
    EXPECT_DOUBLE_EQ(e_->Params.RoofDeadLoad, 0.03);
    EXPECT_DOUBLE_EQ(e_->Params.BattenDeadLoad, 0.0); // never negative
    // The factor from the library overwrites the element's own 1,2.
    EXPECT_DOUBLE_EQ(e_->Params.DeadLoadGammaF, 1.35);
    EXPECT_EQ(e_->Params.DeadLoadByHand, 0);
    EXPECT_EQ(e_->Params.CoveringName.Get(), "Folia");
    // A dead load of the battens' table: the battens are part of it.
    loader_.Answer.Value = 0.6;
    loader_.Answer.Definition = "stałe@@Tabela@@8@@bk@@1@@_HLB";
    EXPECT_EQ(calc_->CoveringRafters(*e_, false, false), TCalcOutcome::Changed);
    // For this kind of definition the whole 0,6 is taken over, not 0,6 − 0,05 = 0,55.
    EXPECT_DOUBLE_EQ(e_->Params.BattenDeadLoad, 0.6);
    // Cancelled: nothing changes.
    loader_.Answer.Confirm = false;
    // A copy of the whole record, so that Cancel is checked on all its fields at once.
    const TElementRec before = *e_;
    EXPECT_EQ(calc_->CoveringRafters(*e_, true, false), TCalcOutcome::Cancelled);
    EXPECT_EQ(std::memcmp(&before, e_.get(), sizeof before), 0);
}

// Goes through the three outcomes on one element and then repeats the calculation for side B,
// which has its own slope, load and text.
TEST_F(Calculators, SnowFromTheOwnWindowAndWhatCancelAndAnUnchangedOkDo)
{
    e_->Params.SnowByHand = 1;
    auto cancelled = OnNextModal([](QDialog& d) { d.reject(); });
    EXPECT_EQ(calc_->Snow(*e_, false), TCalcOutcome::Cancelled);
    EXPECT_EQ(e_->Params.SnowByHand, 1);

    auto ok = OnNextModal([](QDialog& d) { PressOk(d); });
    EXPECT_EQ(calc_->Snow(*e_, false), TCalcOutcome::Changed);
    // Computed by the engine for the element's zone and slope, so the window is checked for
    // passing its data on, not for the standard's figures.
    const double c1 = ObcSniegPN80(2, false, 30, 0).Value,
                 c2 = ObcSniegPN80b(2, false, 30, 0).Value;
    EXPECT_DOUBLE_EQ(e_->Params.SnowLoadCase1, c1);
    EXPECT_DOUBLE_EQ(e_->Params.SnowLoadCase2, c2);
    EXPECT_DOUBLE_EQ(e_->Params.SnowLoad, std::max(c1, c2));
    EXPECT_EQ(e_->Params.SnowByHand, 0);
    EXPECT_EQ(DllStrToStr(e_->Extra.LoadTexts[LoadText::SnowDef]), SniegDefText(2, false, 0, 30));

    // Unchanged values: the definition is written and the flag cleared, no recalculation.
    e_->Params.SnowByHand = 1;
    // Emptied so that the check below can see the text being written again even though no value
    // changes.
    e_->Extra.LoadTexts[LoadText::SnowDef] = StrToDllStr("");
    auto same = OnNextModal([](QDialog& d) { PressOk(d); });
    // The same inputs give the same loads, hence Stored, but the flag and the text still have to
    // be put right.
    EXPECT_EQ(calc_->Snow(*e_, false), TCalcOutcome::Stored);
    EXPECT_EQ(e_->Params.SnowByHand, 0);
    EXPECT_FALSE(DllStrToStr(e_->Extra.LoadTexts[LoadText::SnowDef]).empty());

    // Side B: its slope, its fields, no slope components.
    e_->Extra2.SlopeB = 45;
    const double a = e_->Params.SnowLoadCase1;
    auto sideB = OnNextModal([](QDialog& d) { PressOk(d); });
    EXPECT_EQ(calc_->Snow(*e_, true), TCalcOutcome::Changed);
    // Side B keeps just the larger of the two cases; it has no fields for the cases themselves.
    EXPECT_DOUBLE_EQ(e_->Extra2.SnowLoadB, std::max(ObcSniegPN80(2, false, 45, 0).Value,
                                                    ObcSniegPN80b(2, false, 45, 0).Value));
    // The cases of the first side must not be overwritten by the values for 45°.
    EXPECT_DOUBLE_EQ(e_->Params.SnowLoadCase1, a);
    EXPECT_EQ(DllStrToStr(e_->Extra2.SideBTexts[SideBText::SnowDef]),
              SniegDefText(2, false, 0, 45));
}

// The own window fills pressure and suction together. A library answer with flag 0 carries one
// value, and the suction argument decides which slot is read and which field is written.
TEST_F(Calculators, WindFromTheOwnWindowAndFromTheLibrary)
{
    auto ok = OnNextModal([](QDialog& d) {
        // Set explicitly, so that the result can be compared with the ObcWiatr functions used
        // below.
        Child<QComboBox>(d, "norma1")->setCurrentIndex(0);
        PressOk(d);
    });
    EXPECT_EQ(calc_->Wind(*e_, false, false), TCalcOutcome::Changed);
    // The arguments repeat the element's data from the set-up: height 10 and slope 30.
    const double I = ObcWiatrPklI(0, 0, 1, 0, 10, 30).Value,
                 II = ObcWiatrPklII(0, 0, 1, 0, 10, 30).Value,
                 lee = ObcWiatrPkp(0, 0, 1, 0, 10, 30).Value;
    EXPECT_DOUBLE_EQ(e_->Params.WindLoadCase1, I);
    EXPECT_DOUBLE_EQ(e_->Params.WindPressure, std::max({I, II, lee}));
    EXPECT_DOUBLE_EQ(e_->Extra.WindSuction, std::min({I, II, lee}));
    // The own window leaves the element's wind factor as it was; the library further down does
    // replace it.
    EXPECT_DOUBLE_EQ(e_->Buckling.WindGammaF, 1.3);
    // Both values come from one run of the window, so they share one definition.
    EXPECT_EQ(DllStrToStr(e_->Extra.LoadTexts[LoadText::WindSuctionDef]),
              DllStrToStr(e_->Extra.LoadTexts[LoadText::WindPressureDef]));

    // The library returning one value for a suction edit: compared and stored from the
    // suction's slot.
    library_ = true;
    e_->Extra.WindDefinitionFlag = 0;
    loader_.Answer.Flag = 0;
    // A decoy: this slot is for the pressure and must be ignored when the suction is asked for.
    loader_.Answer.Values[0] = 0.5;
    loader_.Answer.Values[1] = -0.6;
    // The third slot carries the load factor, which ends up in WindGammaF.
    loader_.Answer.Values[2] = 1.5;
    loader_.Answer.Definition = WiatrDefText(0, 1, 0, 100, 8, 30, false);
    const double pressure = e_->Params.WindPressure;
    EXPECT_EQ(calc_->Wind(*e_, false, true), TCalcOutcome::Changed);
    EXPECT_DOUBLE_EQ(e_->Extra.WindSuction, -0.6);
    // A change of suction alone must not touch the pressure stored before.
    EXPECT_DOUBLE_EQ(e_->Params.WindPressure, pressure);
    EXPECT_EQ(e_->Params.WindPN77.Zone, 1);
    EXPECT_DOUBLE_EQ(e_->Params.WindPN77.Z, 8);
    EXPECT_EQ(e_->Buckling.WindAz1.Zone, 1); // "II" in both lists
    EXPECT_DOUBLE_EQ(e_->Buckling.WindGammaF, 1.5);
}

// The snow and wind loads follow the slope unless they were typed, the library is in use or the
// automatic change is off. The steps share one element, so flags set in one step still hold in the
// next.
TEST_F(Calculators, SlopeChangeRecomputesOnlyWhatWasNotTyped)
{
    TParametryObliczen& p = e_->Params;
    p.RoofSlope = 40;
    // The function is static and opens no window. It returns true when the loads were recomputed.
    ASSERT_TRUE(RoofLoadCalculators::SnowWindFromSlope(*e_, false));
    EXPECT_DOUBLE_EQ(p.SnowLoad, std::max(ObcSniegPN80(2, false, 40, 0).Value,
                                          ObcSniegPN80b(2, false, 40, 0).Value));
    EXPECT_DOUBLE_EQ(p.WindLoadCase1, ObcWiatrPklI(0, 0, 1, 0, 10, 40).Value);
    // A typed suction does not stop the recomputation; a typed pressure does.
    e_->Extra.WindSuctionByHand = 1;
    p.RoofSlope = 20;
    RoofLoadCalculators::SnowWindFromSlope(*e_, false);
    EXPECT_DOUBLE_EQ(p.WindLoadCase3, ObcWiatrPkp(0, 0, 1, 0, 10, 20).Value);
    p.WindByHand = 1;
    // The pressure for 20°, which has to survive the change to 25°.
    const double wind = p.WindPressure;
    p.RoofSlope = 25;
    RoofLoadCalculators::SnowWindFromSlope(*e_, false);
    EXPECT_DOUBLE_EQ(p.WindPressure, wind);
    // With the library in use nothing happens.
    const TElementRec before = *e_;
    p.RoofSlope = 35;
    EXPECT_FALSE(RoofLoadCalculators::SnowWindFromSlope(*e_, true));
    EXPECT_DOUBLE_EQ(p.SnowLoad, before.Params.SnowLoad);
    // Without the automatic change the first slope change marks both as typed, for good.
    p.AutoLoadUpdate = 0;
    // Cleared again, so that the mark found below can only come from the call itself.
    p.WindByHand = 0;
    EXPECT_FALSE(RoofLoadCalculators::SnowWindFromSlope(*e_, false));
    EXPECT_EQ(p.SnowByHand, 1);
    EXPECT_EQ(p.WindByHand, 1);
    // Turning the automatic change back on does not clear the marks, so the slope of 50° still
    // recomputes nothing.
    p.AutoLoadUpdate = 1;
    const double snow = p.SnowLoad;
    p.RoofSlope = 50;
    EXPECT_FALSE(RoofLoadCalculators::SnowWindFromSlope(*e_, false));
    EXPECT_DOUBLE_EQ(p.SnowLoad, snow);
}

// The dialog's results are copied into the element on OK for the page that was opened, and not at
// all on Cancel.
TEST_F(Calculators, PurlinLineLoadsComeBackFromTheDialog)
{
    TParametryObliczen& p = e_->Params;
    p.PurlinSegmentL1 = 2;
    p.PurlinSegmentL2 = 2;
    p.PurlinPosition = 1;
    p.RoofDeadLoad = 0.95;
    p.DeadLoadGammaF = 1.35;
    p.PurlinInsulationRange = 3;
    // OK is pressed without an edit: the dialog computes when it is shown, so there is a result to
    // take over.
    auto ok = OnNextModal([](QDialog& d) { PressOk(d); });
    EXPECT_EQ(calc_->PurlinLines(*e_, PurlinLoadPageDead, DefaultDrawColors()),
              TCalcOutcome::Changed);
    // The same state as in the purlin dialog's own test: 0,95·2/cos 30° = 2,194.
    EXPECT_NEAR(p.PurlinDeadLoad, 0.95 * 2 / std::cos(std::numbers::pi / 6), 1e-12);
    EXPECT_DOUBLE_EQ(p.PurlinDeadGammaF, 1.35);
    EXPECT_FALSE(DllStrToStr(e_->Extra.LoadTexts[LoadText::PurlinDeadDesc]).empty());

    // Wind with a zero pressure: variant II (the suction) takes the first pair of edits.
    p.WindPressure = 0;
    e_->Extra.WindSuction = -0.4;
    auto wind = OnNextModal([](QDialog& d) { PressOk(d); });
    EXPECT_EQ(calc_->PurlinLines(*e_, PurlinLoadPageWind, DefaultDrawColors()),
              TCalcOutcome::Changed);
    // W_z = (cos α·p·b)/cos α = −0,4·2, W_y = (sin α·p·b)/cos α = −0,4·2·tan 30°.
    EXPECT_NEAR(p.PurlinWindY, -0.8, 1e-12);
    EXPECT_NEAR(p.PurlinWindZ, -0.8 * std::tan(std::numbers::pi / 6), 1e-12);
    // The suction has moved into the first pair, so the Min fields are zero and their text is
    // empty.
    EXPECT_DOUBLE_EQ(e_->Extra.PurlinWindYMin, 0);
    EXPECT_EQ(DllStrToStr(e_->Extra.LoadTexts[LoadText::PurlinWindYMinDesc]), "");
    // Cancel: the element as it was.
    const TElementRec before = *e_;
    // The position is really changed in the dialog before Cancel, which proves that it works on
    // its own copy of the state.
    auto cancel = OnNextModal([](QDialog& d) {
        Child<QComboBox>(d, "pl_typ1")->setCurrentIndex(4);
        emit Child<QComboBox>(d, "pl_typ1")->activated(4);
        d.reject();
    });
    EXPECT_EQ(calc_->PurlinLines(*e_, PurlinLoadPageWind, DefaultDrawColors()),
              TCalcOutcome::Cancelled);
    EXPECT_EQ(std::memcmp(&before, e_.get(), sizeof before), 0);
}

// The functions shared by factor combos: the key filter cleans what is typed, and FactorComboExit
// checks the text on leaving and passes the number out.
TEST_F(Calculators, PartialFactorCombos)
{
    QComboBox c;
    // The combo has a line edit only when it is editable, so this comes before the filter and the
    // key clicks.
    c.setEditable(true);
    InstallFactorKeyFilter(c);
    c.show();
    QTest::keyClicks(c.lineEdit(), "1.4x5");
    // The filter turns the point into a comma and drops the x, leaving 1,45.
    EXPECT_EQ(c.currentText(), "1,45");
    double v = 0;
    EXPECT_TRUE(FactorComboExit(c, v));
    EXPECT_DOUBLE_EQ(v, 1.45);
    c.setEditText("");
    EXPECT_TRUE(FactorComboExit(c, v));
    // An empty text is completed in the combo as well as in the value.
    EXPECT_EQ(c.currentText(), "1,00");
    EXPECT_DOUBLE_EQ(v, 1.0);
    c.setEditText("1,4,5");
    // A value the combo could not give, to show that a refused text leaves the caller's variable
    // alone.
    v = 7;
    EXPECT_FALSE(FactorComboExit(c, v));
    EXPECT_DOUBLE_EQ(v, 7);
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Popraw!");
    // The wording ends with an exclamation mark here, while the purlin dialog's own message ends
    // with a full stop.
    EXPECT_EQ(box_.Last().Content, "Błąd w zapisie!");
    EXPECT_EQ(box_.Last().Kind, mkError);
}
