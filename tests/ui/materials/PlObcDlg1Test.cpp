// The purlin-load dialog: its state round trip, the engine's line loads after every stored
// change, the typed-by-hand flags, the factor lists, the insulation lists, and the load
// buttons with the program's own windows and with a load-definition library.
#include "ui/materials/PlObcDlg1.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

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
#include "ui/materials/WindowTestSupport.h"

#include "project/ProgramPaths.h"

#include "ui/controls/RealEdit.h"

namespace {

// Types a value into an edit and leaves it, as the user does.
void Enter(TSpinSpeedRealEdit* E, double V)
{
    // SetValue alone does not count as leaving the edit. The dialog stores and recomputes on
    // Exited, so the signal is emitted by hand.
    E->setFocus();
    E->SetValue(V);
    emit E->Exited();
}

// A dialog with a fixed purlin state: slope 30°, both segments 2 m, covering 0,95. Tests that need
// another state write Params before Show, because the dialog takes its state over when it is
// shown.
class PurlinDialog : public LoadWindowsTest {
protected:
    void SetUp() override
    {
        // Without this wrapper a failed base set-up would go on to dereference an empty windows_.
        ASSERT_NO_FATAL_FAILURE(LoadWindowsTest::SetUp());
        dlg_ = std::make_unique<TPlObcDlg1>(*windows_);
        TParametryObliczen& p = dlg_->Params;
        p.RoofSlope = 30;
        // Equal segments of 2 m make the loaded width 0,5·2 + 0,5·2 = 2 m, and 1 m for an edge
        // purlin.
        p.PurlinSegmentL1 = 2;
        p.PurlinSegmentL2 = 2;
        p.PurlinPosition = 1;
        p.RoofDeadLoad = 0.95;
        p.DeadLoadGammaF = 1.35;
        // Differs from the covering's 1,35, so that a combined factor can be told from either of
        // the two.
        p.InsulationGammaF = 1.2;
        p.PurlinInsulationRange = 3;
        p.SnowGammaF = 1.5;
        p.SnowPN80 = {2, 0};
        dlg_->Buckling.WindGammaF = 1.5;
    }
    void Show(int Page)
    {
        // Page must be set before show(), which brings up that page. To change the page or Params
        // later a test calls hide() first, since show() on a visible widget does nothing.
        dlg_->Page = Page;
        dlg_->show();
        // Focus moves in the tests need an active window.
        QApplication::setActiveWindow(dlg_.get());
    }
    template <class T>
    T* C(const char* Name)
    {
        return Child<T>(*dlg_, Name);
    }

    // Belongs to the derived class, so it is destroyed before the base's windows it was built
    // from.
    std::unique_ptr<TPlObcDlg1> dlg_;
    // Records the message boxes, so that a refusal can be counted and read instead of waiting for
    // an answer.
    FakeMessageBox box_;
};

// Divides a load given along the slope into one per metre of plan at the fixture's 30°.
const double kCos30 = std::cos(std::numbers::pi / 6);

} // namespace

// One dialog is followed through a chain of edits, so each expected value rests on the edits above
// it: 0,95 becomes 1,2, then 30° becomes 45°, then insulation is added.
TEST_F(PurlinDialog, ShowsTheStateComputesAndStoresOnlyChangedValues)
{
    Show(PurlinLoadPageDead);
    EXPECT_DOUBLE_EQ(C<TSpinSpeedRealEdit>("gk3")->Value(), 0.95);
    // The list index is the stored position itself, here 1.
    EXPECT_EQ(C<QComboBox>("pl_typ1")->currentIndex(), 1);
    EXPECT_EQ(C<QStackedWidget>("Notebook1")->currentIndex(), 0);
    // Position 1, l1 = l2 = 2 m, α = 30°: G_k,z = 0,95·(0,5·2 + 0,5·2)/cos 30° = 2,194 kN/m,
    // the combined factor γ_g itself.
    EXPECT_NEAR(dlg_->Out.Value1, 0.95 * 2 / kCos30, 1e-12);
    EXPECT_DOUBLE_EQ(dlg_->Out.GammaF, 1.35);
    // The result line has three decimals and a decimal comma: 1,9/0,86603 = 2,1939, shown as
    // 2,194.
    EXPECT_NE(dlg_->ResultLine().First.find("2,194"), std::string::npos)
        << dlg_->ResultLine().First;

    // Leaving without a change neither marks the load typed nor recomputes.
    Enter(C<TSpinSpeedRealEdit>("gk3"), 0.95);
    // The flag depends on the value being different, not on the edit having been visited.
    EXPECT_EQ(dlg_->Params.DeadLoadByHand, 0);
    // A typed load is stored, marked typed and followed through.
    Enter(C<TSpinSpeedRealEdit>("gk3"), 1.2);
    EXPECT_DOUBLE_EQ(dlg_->Params.RoofDeadLoad, 1.2);
    // Marks the load as the user's own, which the covering button clears again when a covering is
    // chosen.
    EXPECT_EQ(dlg_->Params.DeadLoadByHand, 1);
    EXPECT_NEAR(dlg_->Out.Value1, 1.2 * 2 / kCos30, 1e-12);
    // A slope change recomputes: α = 45° gives 1,2·2/cos 45° = 3,394.
    Enter(C<TSpinSpeedRealEdit>("alfa1"), 45);
    EXPECT_NEAR(dlg_->Out.Value1, 1.2 * 2 / std::cos(std::numbers::pi / 4), 1e-9);
    // Insulation 0,3 on the whole rafter: (g_k + g_kk)·b/cos α, factor (1,2·1,35 + 0,3·1,2)/1,5.
    C<QComboBox>("ociep_range1")->setCurrentIndex(2);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test has to send
    // it itself.
    emit C<QComboBox>("ociep_range1")->activated(2);
    Enter(C<TSpinSpeedRealEdit>("gwk2"), 0.3);
    EXPECT_EQ(dlg_->Params.InsulationByHand, 1);
    // The loads add before the width and slope are applied: (1,2 + 0,3)·2/cos 45° = 4,243.
    EXPECT_NEAR(dlg_->Out.Value1, 1.5 * 2 / std::cos(std::numbers::pi / 4), 1e-9);
    // The factor is weighted by load: (1,62 + 0,36)/1,5 = 1,32.
    EXPECT_NEAR(dlg_->Out.GammaF, (1.2 * 1.35 + 0.3 * 1.2) / 1.5, 1e-9);
    // rfind with position 0 can match only at the start, which makes this a prefix test: the text
    // must not begin with the first load.
    EXPECT_EQ(dlg_->Out.Text1.rfind("(0,950", 0), std::string::npos);
    EXPECT_EQ(dlg_->Out.Text1.rfind("(1,200+0,300)", 0), 0u) << dlg_->Out.Text1;
}

// The two insulation lists edit one field, PurlinInsulationRange, and the position decides which
// list is visible. Their indices do not mean the same range, so the checks compare the stored
// number and the text of the other list.
TEST_F(PurlinDialog, PositionsChangeThePagesAndTheInsulationListsFollowEachOther)
{
    Show(PurlinLoadPageDead);
    auto* pos = C<QComboBox>("pl_typ1");
    auto* r1 = C<QComboBox>("ociep_range1");
    auto* r2 = C<QComboBox>("ociep_range2");
    r1->setCurrentIndex(1);
    emit r1->activated(1);
    // Index 1 of the first list stores 1, while the second list has to show its item 0 for the
    // same range.
    EXPECT_EQ(dlg_->Params.PurlinInsulationRange, 1);
    EXPECT_EQ(r2->currentIndex(), 0); // "cała krokwiew"
    pos->setCurrentIndex(5);
    emit pos->activated(5);
    EXPECT_EQ(dlg_->Params.PurlinPosition, 5);
    EXPECT_FALSE(r1->isVisible());
    EXPECT_TRUE(r2->isVisible());
    // The edge purlin has a rafter segment on one side, so l1 has no part in its result.
    EXPECT_FALSE(C<TSpinSpeedRealEdit>("l1")->isEnabled());
    r2->setCurrentIndex(1);
    emit r2->activated(1);
    // Choosing in the visible list also moves the hidden one: index 1 here stores range 3, which
    // the first list calls "brak".
    EXPECT_EQ(r1->currentText(), "brak");
    EXPECT_EQ(dlg_->Params.PurlinInsulationRange, 3);
    // Edge purlin: b = 0,5·l2.
    EXPECT_NEAR(dlg_->Out.Value1, 0.95 * 1 / kCos30, 1e-12);

    // Params is changed directly here, so the dialog is hidden and shown again to take the new
    // position over.
    dlg_->hide();
    dlg_->Params.PurlinPosition = 4;
    Show(PurlinLoadPageSnow);
    // The ridge position swaps the single snow edit for a group of its own, and skl1 has to
    // disappear with the swap.
    EXPECT_TRUE(C<TSpinSpeedRealEdit>("skl3")->isVisible());
    EXPECT_FALSE(C<TSpinSpeedRealEdit>("skl1")->isVisible());
    dlg_->hide();
    Show(PurlinLoadPageWind);
    EXPECT_TRUE(C<TSpinSpeedRealEdit>("pkl_II3")->isVisible());
    Enter(C<TSpinSpeedRealEdit>("pkl_II3"), -0.2);
    // One typed wind value sets both flags, for pressure and for suction, whichever sign it has.
    EXPECT_EQ(dlg_->Params.WindByHand, 1);
    EXPECT_EQ(dlg_->Extra.WindSuctionByHand, 1);
    // A position read from a file outside the list is brought into it.
    dlg_->hide();
    // The correction is written back to Params as well as shown: 9 becomes 5.
    dlg_->Params.PurlinPosition = 9;
    Show(PurlinLoadPageDead);
    EXPECT_EQ(dlg_->Params.PurlinPosition, 5);
}

// The snow factor can be edited in two lists that must show the same value. Leaving a list checks
// the text: empty becomes 1,00, and a value outside 1 to 2 or a malformed one is refused with a
// message.
TEST_F(PurlinDialog, FactorLists)
{
    Show(PurlinLoadPageSnow);
    auto* list = C<QComboBox>("s_gammaf4");
    auto* twin = C<QComboBox>("s_gammaf3");
    auto* other = C<TSpinSpeedRealEdit>("l2");
    // Types through key events, so the key filter sees the characters, then moves the focus to
    // another edit, which is what starts the check. Pending events are run before the test looks
    // at the outcome.
    const auto leaveWith = [&](const char* Typed) {
        list->setFocus();
        list->lineEdit()->clear();
        QTest::keyClicks(list->lineEdit(), Typed);
        other->setFocus();
        QApplication::processEvents();
    };
    leaveWith("1.45"); // "." becomes the separator
    EXPECT_EQ(list->currentText(), "1,45");
    EXPECT_DOUBLE_EQ(dlg_->Params.SnowGammaF, 1.45);
    // The other list is updated from the stored factor without being touched.
    EXPECT_EQ(twin->currentText(), "1,45");
    leaveWith("");
    EXPECT_EQ(list->currentText(), "1,00");
    EXPECT_DOUBLE_EQ(dlg_->Params.SnowGammaF, 1.0);
    // An empty text is completed silently; a message here would count as a failure.
    EXPECT_EQ(box_.Count(), 0u);
    leaveWith("2.5");
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Popraw!");
    EXPECT_EQ(box_.Last().Content, "Wartość nie może być większa od 2.");
    // The refused 2,5 leaves the factor of the previous step, 1,0, in place.
    EXPECT_DOUBLE_EQ(dlg_->Params.SnowGammaF, 1.0);
    // A refusal brings the user back to the list. The focus may be reported by the combo or by the
    // line edit inside it, so either is accepted.
    EXPECT_TRUE(list->hasFocus() || list->lineEdit()->hasFocus());
    // The box keeps its records, so it is emptied before the next refusal is counted.
    box_.Clear();
    leaveWith("1.4.5");
    // The first message is the one under test; further ones do not fail it, so the count has only
    // a lower bound.
    ASSERT_GE(box_.Count(), 1u);
    EXPECT_EQ(box_.Requests()[0].Content, "Błąd w zapisie.");
    box_.Clear();
    leaveWith("0.5");
    ASSERT_GE(box_.Count(), 1u);
    EXPECT_EQ(box_.Requests()[0].Content, "Wartość nie może być mniejsza od 1.");
    // Letters never reach the text.
    list->lineEdit()->clear();
    QTest::keyClicks(list->lineEdit(), "1x5");
    // The x is dropped and the digits join. The list has not been left yet, so 15 stands although
    // it is above the limit of 2.
    EXPECT_EQ(list->currentText(), "15");
    // Choosing an item stores it and sets the twin.
    list->setCurrentIndex(0);
    // The choice takes the activated path, without the check made on leaving.
    emit list->activated(0);
    EXPECT_DOUBLE_EQ(dlg_->Params.SnowGammaF, 1.4);
    EXPECT_EQ(twin->currentText(), "1,40");
}

TEST_F(PurlinDialog, CoveringButtonWithTheOwnWindowAndItsCancel)
{
    Show(PurlinLoadPageDead);
    // Set beforehand so that both outcomes show: Cancel must keep the flag and a choice must clear
    // it.
    dlg_->Params.DeadLoadByHand = 1;
    const TParametryObliczen before = dlg_->Params;
    // The click opens a modal window and returns only after it closes, so the answer has to be
    // arranged before the click.
    auto cancelled = OnNextModal([](QDialog& d) { d.reject(); });
    QTest::mouseClick(C<QToolButton>("gk3Button"), Qt::LeftButton);
    EXPECT_TRUE(cancelled->Ran);
    // Comparing the whole structure also catches a change to a field that no other check names.
    EXPECT_EQ(std::memcmp(&before, &dlg_->Params, sizeof before), 0);

    auto chosen = OnNextModal([](QDialog& d) {
        Child<MarkupGrid>(d, "StringGrid1")->setCurrentCell(20, 0); // "Gonty (podwójnie)" 0.40
        QTest::mouseClick(Child<QPushButton>(d, "OKBtn"), Qt::LeftButton);
    });
    QTest::mouseClick(C<QToolButton>("gk3Button"), Qt::LeftButton);
    // The handler must have run and must have closed the window; otherwise the values below would
    // say nothing about the choice.
    ASSERT_TRUE(chosen->Ran && !chosen->LeftOpen);
    EXPECT_DOUBLE_EQ(dlg_->Params.RoofDeadLoad, 0.40);
    // The second dead load is the covering's less 0,05: 0,40 − 0,05 = 0,35.
    EXPECT_NEAR(dlg_->Params.BattenDeadLoad, 0.35, 1e-12);
    EXPECT_EQ(dlg_->Params.DeadLoadByHand, 0);
    EXPECT_EQ(dlg_->Params.CoveringName.Get(), "Gonty (podwójnie)");
    // The definition text is kept beside the values; false marks an item that is not from the
    // user's own list.
    EXPECT_EQ(DllStrToStr(dlg_->Extra.LoadTexts[LoadText::CoveringDef]),
              PokrycieDefText("Gonty (podwójnie)", false, 0, 0));
    EXPECT_DOUBLE_EQ(C<TSpinSpeedRealEdit>("gk3")->Value(), 0.40);
    // The choice is followed through to the line load at once: 0,40·2/cos 30° = 0,924.
    EXPECT_NEAR(dlg_->Out.Value1, 0.40 * 2 / kCos30, 1e-12);
}

// At the ridge, one run of the snow or wind window has to fill all the component loads, the
// governing values and the texts, and clear the typed flags.
TEST_F(PurlinDialog, RidgeSnowAndWindFromTheOwnWindows)
{
    // Set before Show, because the position decides which load buttons the page offers.
    dlg_->Params.PurlinPosition = 4;
    dlg_->Params.SnowByHand = 1;
    Show(PurlinLoadPageSnow);
    auto answered = OnNextModal([](QDialog& d) {
        Child<QComboBox>(d, "strefa1")->setCurrentIndex(2); // III
        QTest::mouseClick(Child<QPushButton>(d, "OKBtn"), Qt::LeftButton);
    });
    QTest::mouseClick(C<QToolButton>("skl3Button"), Qt::LeftButton);
    ASSERT_TRUE(answered->Ran);
    // The expected values come from the engine's own functions with the same inputs. The test
    // therefore checks that the window passes zone, slope and results on correctly, not the
    // figures of the standard.
    const double c1 = ObcSniegPN80(2, false, 30, 0).Value,
                 c2 = ObcSniegPN80b(2, false, 30, 0).Value;
    EXPECT_DOUBLE_EQ(dlg_->Params.SnowLoadCase1, c1);
    EXPECT_DOUBLE_EQ(dlg_->Params.SnowLoadCase2, c2);
    // The governing snow load is the larger of the two slope cases.
    EXPECT_DOUBLE_EQ(dlg_->Params.SnowLoad, std::max(c1, c2));
    EXPECT_EQ(dlg_->Params.SnowByHand, 0);
    EXPECT_EQ(DllStrToStr(dlg_->Extra.LoadTexts[LoadText::SnowDef]), SniegDefText(2, false, 0, 30));
    // Ridge snow: the larger of the two arrangements of the slope loads.
    const double d1 = c1 * 1 + c2 * 1; // 0,5·l1 = 0,5·l2 = 1 m
    EXPECT_NEAR(dlg_->Out.Value1, d1, 1e-12);

    dlg_->hide();
    Show(PurlinLoadPageWind);
    auto wind = OnNextModal(
        [](QDialog& d) { QTest::mouseClick(Child<QPushButton>(d, "OKBtn"), Qt::LeftButton); });
    QTest::mouseClick(C<QToolButton>("pkl_I3Button"), Qt::LeftButton);
    ASSERT_TRUE(wind->Ran);
    // The element's standard is PN-77/B-02011, zone I, terrain A, z = 0.
    const double a = ObcWiatrPklI(0, 0, 0, 0, 0, 30).Value,
                 b = ObcWiatrPklII(0, 0, 0, 0, 0, 30).Value,
                 c = ObcWiatrPkp(0, 0, 0, 0, 0, 30).Value;
    EXPECT_DOUBLE_EQ(dlg_->Params.WindLoadCase1, a);
    EXPECT_DOUBLE_EQ(dlg_->Params.WindLoadCase2, b);
    EXPECT_DOUBLE_EQ(dlg_->Params.WindLoadCase3, c);
    // The three wind cases share one pair of results: the greatest is the pressure and the
    // smallest is the suction.
    EXPECT_DOUBLE_EQ(dlg_->Params.WindPressure, std::max({a, b, c}));
    EXPECT_DOUBLE_EQ(dlg_->Extra.WindSuction, std::min({a, b, c}));
    // A value taken from the window is no longer a typed one, for suction as for pressure.
    EXPECT_EQ(dlg_->Extra.WindSuctionByHand, 0);
}

// With the library switched on, the load buttons call it instead of opening the program's windows.
// The fake's answer is set before each click.
TEST_F(PurlinDialog, LibraryCallsClampTheBattenLoadAndCancelChangesNothing)
{
    // Works after the set-up because the switch is read through a lambda when it is needed.
    library_ = true;
    Show(PurlinLoadPageDead);
    // Stands for the user's Cancel in the library: the call is made, but nothing of the answer may
    // be stored.
    loader_.Answer.Confirm = false;
    const TParametryObliczen before = dlg_->Params;
    QTest::mouseClick(C<QToolButton>("gk3Button"), Qt::LeftButton);
    EXPECT_EQ(loader_.Answer.Calls, 1);
    EXPECT_EQ(std::memcmp(&before, &dlg_->Params, sizeof before), 0);

    loader_.Answer.Confirm = true;
    // Below the 0,05 that is taken off: 0,03 − 0,05 would be −0,02, so the second load must stop
    // at zero.
    loader_.Answer.Value = 0.03;
    loader_.Answer.Definition = PokrycieDefText("Papa", true, 0.03, 1.35);
    loader_.Answer.Description = "papa z biblioteki";
    QTest::mouseClick(C<QToolButton>("gk3Button"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(dlg_->Params.RoofDeadLoad, 0.03);
    EXPECT_DOUBLE_EQ(dlg_->Params.BattenDeadLoad, 0.0); // never below zero
    // The name and the user mark come out of the definition text; the description is stored apart
    // and is worded differently here to tell the two.
    EXPECT_EQ(dlg_->Params.CoveringName.Get(), "Papa");
    EXPECT_EQ(dlg_->Params.CoveringIsUser, 1);
    EXPECT_EQ(DllStrToStr(dlg_->Extra.LoadTexts[LoadText::CoveringDesc]), "papa z biblioteki");

    // Wind with both values returned: pressure, suction and both texts.
    dlg_->hide();
    Show(PurlinLoadPageWind);
    // With flag 1 two values are taken: slot 0 as the pressure and slot 1 as the suction.
    loader_.Answer.Flag = 1;
    loader_.Answer.Values[0] = 0.31;
    loader_.Answer.Values[1] = -0.27;
    // The zone 1, altitude 200 and height 9 written here must be read back out of the text into
    // the element's fields below.
    loader_.Answer.Definition = WiatrDefText(0, 1, 1, 200, 9, 30, true);
    QTest::mouseClick(C<QToolButton>("pkpmax3Button"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(dlg_->Params.WindPressure, 0.31);
    EXPECT_DOUBLE_EQ(dlg_->Extra.WindSuction, -0.27);
    EXPECT_EQ(dlg_->Buckling.WindAz1.Zone, 1);
    EXPECT_DOUBLE_EQ(dlg_->Buckling.WindAz1.Z, 9);
    EXPECT_DOUBLE_EQ(dlg_->Params.Altitude, 200);
}

// Saves pictures of the pages and checks no values. The loads are filled in so that the pages show
// something other than zeros.
TEST_F(PurlinDialog, Gallery)
{
    dlg_->Params.InsulationLoad = 0.3;
    dlg_->Params.PurlinInsulationRange = 2;
    dlg_->Params.SnowLoad = 0.72;
    Show(PurlinLoadPageDead);
    SaveToGallery(*dlg_, "loads", "purlin_dead");
    dlg_->hide();
    Show(PurlinLoadPageSnow);
    SaveToGallery(*dlg_, "loads", "purlin_snow");
    dlg_->hide();
    // The ridge position brings up the wind page with three separate cases, given here with both
    // signs.
    dlg_->Params.PurlinPosition = 4;
    dlg_->Params.WindLoadCase1 = 0.25;
    dlg_->Params.WindLoadCase2 = -0.1;
    dlg_->Params.WindLoadCase3 = -0.4;
    Show(PurlinLoadPageWind);
    SaveToGallery(*dlg_, "loads", "purlin_ridge_wind");
    // The position list open: each item's picture beside its text.
    auto* list = C<QComboBox>("pl_typ1");
    // The list's view is laid out once its popup is open, so the picture is taken between
    // showPopup and hidePopup.
    list->showPopup();
    SaveToGallery(*list->view(), "loads", "purlin_positions_list");
    list->hidePopup();
}

// A refused calculation must clear the result, keep the dialog open on OK, and recover as soon as
// the input is good again.
TEST_F(PurlinDialog, InputsTheEngineRefusesReturnNoResult)
{
    Show(PurlinLoadPageDead);
    // A real result first, so that the zero below shows it was cleared and not merely never set.
    ASSERT_GT(dlg_->Out.Value1, 0);
    dlg_->hide();
    // Written straight into Params, as a damaged element could carry it, without passing through
    // the slope edit.
    dlg_->Params.RoofSlope = std::numeric_limits<double>::quiet_NaN();
    Show(PurlinLoadPageDead);
    EXPECT_DOUBLE_EQ(dlg_->Out.Value1, 0); // nothing of the earlier showing
    EXPECT_TRUE(dlg_->ResultLine().First.empty());
    // Accepting without a result reports the error once and does not close the dialog.
    dlg_->accept();
    EXPECT_TRUE(dlg_->isVisible());
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Błąd w obliczeniach");
    // A slope typed in gives the result again.
    Enter(C<TSpinSpeedRealEdit>("alfa1"), 30);
    EXPECT_NEAR(dlg_->Out.Value1, 0.95 * 2 / kCos30, 1e-12);
    QTest::mouseClick(C<QPushButton>("OKBtn"), Qt::LeftButton);
    // The same OK now closes the dialog, since the typed slope replaced the NaN.
    EXPECT_FALSE(dlg_->isVisible());
}

TEST_F(PurlinDialog, SlopeFromThePercentWindowIsTakenAsTyped)
{
    // The set-up leaves the callback empty, so the button is hidden. The dialog is not shown yet,
    // and isVisible would be false in any case; isVisibleTo asks about the button itself.
    EXPECT_FALSE(C<QToolButton>("alfa1Button")->isVisibleTo(dlg_.get()));
    double shown = -1;
    // The callback gets the slope by reference: it reads the current one, writes the new one and
    // returns true to have it taken.
    windows_->SlopeFromPercent = [&shown](double& Alpha) {
        shown = Alpha;
        Alpha = 45; // 100 %
        return true;
    };
    // A second dialog is needed, because the fixture's was built before the callback was set.
    TPlObcDlg1 dlg(*windows_);
    dlg.Params = dlg_->Params;
    dlg.show();
    ASSERT_TRUE(Child<QToolButton>(dlg, "alfa1Button")->isVisible());
    QTest::mouseClick(Child<QToolButton>(dlg, "alfa1Button"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(shown, 30);
    EXPECT_DOUBLE_EQ(dlg.Params.RoofSlope, 45);
    // The new slope is followed through at once: 1,9/cos 45° = 2,687.
    EXPECT_NEAR(dlg.Out.Value1, 0.95 * 2 / std::cos(std::numbers::pi / 4), 1e-9);
}
