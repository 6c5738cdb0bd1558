// The rafter and batten inputs in the main window, driven by object name: recalculation
// with the engine's status and report, the notch rule and its dialog, the segment labels,
// the insulation range panel, and the range dialog's mouse handling.
#include <cmath>
#include <cstdint>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

#include "analysis/common/CalcStatus.h"

#include "ui/controls/MathLabel.h"
#include "ui/controls/RealEdit.h"

#include "ui/app/dialogs/KrokiewObcRangeDlg.h"
#include "ui/app/Panes.h"
#include "ui/app/dialogs/RoofDialogSupport.h"
#include "ui/app/dialogs/ZaciosDlg.h"
#include "ui/app/pages/RafterPage.h"

#include "AppFixture.h"

namespace {

class RoofPages : public AppFixture {
protected:
    // The kind list offers 0, 1, 2, 3, 4, 5, 9, 8: battens are entry 1, the rafter 2.
    void Kind(int Entry)
    {
        Find<QComboBox>("tryb1")->setCurrentIndex(Entry);
        QApplication::processEvents();
    }
    // Types Text into the edit and leaves it for Other, as a user does.
    void Type(const char* Edit, const char* Text, const char* Other)
    {
        auto* e = Find<TSpinSpeedRealEdit>(Edit);
        ASSERT_NE(e, nullptr) << Edit;
        e->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); })) << Edit;
        e->selectAll();
        QTest::keyClicks(e, Text);
        Find<QWidget>(Other)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    QString Pane() { return Find<QTextEdit>("REdit1")->toPlainText(); }
};

} // namespace

TEST_F(RoofPages, RafterEnteredByNameRecalculates)
{
    win_->BuildEveryPage(); // the pages of other kinds are built on their first showing
    Kind(2);
    ASSERT_EQ(Element().Params.Kind, 2);
    Element().Params.TimberClass.Set("C24");
    Type("lkw1", "0.8", "lkd1");
    Type("lkd1", "4.2", "lkg1");
    Type("lkg1", "1.5", "alfak1");
    Type("alfak1", "35", "a1");
    Type("gk2", "0.9", "skl2");
    EXPECT_DOUBLE_EQ(double(Element().Params.CantileverLength), 0.8);
    EXPECT_DOUBLE_EQ(double(Element().Params.MiddleLength), 4.2);
    EXPECT_DOUBLE_EQ(double(Element().Params.UpperLength), 1.5);
    EXPECT_DOUBLE_EQ(double(Element().Params.RoofSlope), 35);
    EXPECT_DOUBLE_EQ(double(Element().Params.RoofDeadLoad), 0.9);
    // The slope shows in the battens' slope edit too.
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("alfak2")->text(), QStringLiteral("35,0"));
    EXPECT_TRUE(win_->Modified());
    EXPECT_EQ(win_->CalcResult().Status, 0);
    EXPECT_NE(win_->StatusIcon(), IDI_HAND);
    EXPECT_NE(win_->CalcResult().SpanMoment, 0.0);
    EXPECT_FALSE(Pane().isEmpty());
    EXPECT_FALSE(Pane().contains(QStringLiteral("Nie wykonano")));
    // The support reaction at the wall plate grows with the covering.
    const double before = win_->CalcResult().ReactionVMax[0];
    Type("gk2", "1.8", "skl2");
    EXPECT_GT(win_->CalcResult().ReactionVMax[0], before);
}

TEST_F(RoofPages, BattenSchemeRecalculatesOncePerChange)
{
    Kind(1);
    ASSERT_EQ(Element().Params.Kind, 1);
    Type("a_lat1", "0.35", "a2");
    Type("a2", "0.9", "gk1");
    Type("gk1", "0.5", "Pk1");
    EXPECT_DOUBLE_EQ(double(Element().Params.BattenDeadLoad), 0.5);
    Find<QRadioButton>("laty_schemat0")->click();
    EXPECT_EQ(Element().Params.BattenScheme, 0);
    EXPECT_EQ(win_->CalcResult().Status, 0);
    const double single = win_->CalcResult().BattenMy;

    win_->SetModified(false);
    Find<QRadioButton>("laty_schemat1")->click();
    EXPECT_EQ(Element().Params.BattenScheme, 1);
    EXPECT_TRUE(win_->Modified());
    EXPECT_EQ(win_->CalcResult().Status, 0);
    EXPECT_NE(win_->CalcResult().BattenMy, single);

    win_->SetModified(false);
    Find<QRadioButton>("laty_schemat1")->click(); // already checked: nothing
    EXPECT_FALSE(win_->Modified());
    Find<QRadioButton>("laty_schemat0")->click();
    EXPECT_EQ(Element().Params.BattenScheme, 0);
    EXPECT_DOUBLE_EQ(win_->CalcResult().BattenMy, single);

    // Filling the controls checks the button of the stored scheme.
    Element().Params.BattenScheme = 1;
    win_->ElementToControls();
    EXPECT_TRUE(Find<QRadioButton>("laty_schemat1")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>("laty_schemat0")->isChecked());
}

// h = 6 cm: the notch goes up to 3.0; 2.5 is refused with the rule's message, 0 and 3 are
// taken. h = 24 cm: up to 8.0, so 9 is out of the edit's range.
TEST_F(RoofPages, NotchRule)
{
    Kind(2);
    Element().Params.Height = 6;
    Element().Params.NotchDepth = 0;
    win_->ElementToControls();
    box_.Clear();
    Type("tk1", "2.5", "hk2");
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Wartość niepoprawna!");
    EXPECT_EQ(box_.Last().Content, "Wartość zaciosu nie mniejsza od 3 cm lub równa 0 cm.");
    EXPECT_EQ(box_.Last().Kind, mkWarning);
    EXPECT_EQ(double(Element().Params.NotchDepth), 0.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("tk1")->Value(), 0.0);

    Type("tk1", "3", "hk2");
    EXPECT_EQ(double(Element().Params.NotchDepth), 3.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("tk1")->MaxValue(), 3.0);
    Type("tk1", "0", "hk2");
    EXPECT_EQ(double(Element().Params.NotchDepth), 0.0);
    EXPECT_EQ(box_.Count(), 1u);

    Element().Params.Height = 24;
    win_->ElementToControls();
    Type("tk1", "9", "hk2");
    ASSERT_EQ(box_.Count(), 2u);
    EXPECT_EQ(box_.Last().Instruction.rfind("Wartość spoza zakresu.", 0), 0u);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("tk1")->MaxValue(), 8.0);
    EXPECT_EQ(double(Element().Params.NotchDepth), 0.0);
}

TEST_F(RoofPages, NotchDialogSetsTheDepthThroughTheRule)
{
    Kind(2);
    Element().Params.Height = 24;
    win_->ElementToControls();
    double shownH = 0;
    win_->RafterPage().RunZaciosDlg = [&](TZaciosDlg& D) {
        shownH = D.h;
        D.t = 5.5;
        return true;
    };
    win_->SetModified(false);
    win_->RafterPage().tk1ButtonClick();
    EXPECT_EQ(shownH, 24.0);
    EXPECT_EQ(double(Element().Params.NotchDepth), 5.5);
    EXPECT_TRUE(win_->Modified());
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("tk1")->text(), QStringLiteral("5,5"));
}

TEST(ZaciosDlg, ShowsTheChoiceAndReturnsTheDepth)
{
    TZaciosDlg dlg;
    dlg.h = 24;
    dlg.t = 0;
    dlg.show();
    auto* zacios0 = dlg.findChild<QRadioButton*>(QStringLiteral("zacios0"));
    auto* zacios1 = dlg.findChild<QRadioButton*>(QStringLiteral("zacios1"));
    auto* t1 = dlg.findChild<TSpinSpeedRealEdit*>(QStringLiteral("t1"));
    EXPECT_TRUE(zacios0->isChecked());
    EXPECT_FALSE(t1->isEnabled());
    EXPECT_EQ(t1->MaxValue(), 8.0);
    zacios1->click();
    EXPECT_TRUE(t1->isEnabled());
    t1->SetValue(4.5);
    dlg.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.t, 4.5);

    TZaciosDlg none;
    none.h = 12;
    none.t = 3.5;
    none.show();
    EXPECT_TRUE(none.findChild<QRadioButton*>(QStringLiteral("zacios1"))->isChecked());
    none.findChild<QRadioButton*>(QStringLiteral("zacios0"))->click();
    none.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    EXPECT_EQ(none.t, 0.0);
}

TEST_F(RoofPages, LengthLabelsFollowThePlanSwitchAndTheUpperEndBox)
{
    Kind(2);
    auto* along = Find<QCheckBox>("wym_rzut1");
    Element().Params.DimensionsInPlan = 0;
    win_->ElementToControls();
    EXPECT_TRUE(along->isChecked());
    EXPECT_EQ(Find<TMathLabel>("MathLabel119")->Caption(), QStringLiteral("l_w_ [m] ="));
    along->click();
    EXPECT_EQ(Element().Params.DimensionsInPlan, 1);
    for (const auto& [label, caption] : {std::pair{"MathLabel119", "l_w,x_ [m] ="},
                                         {"MathLabel120", "l_d,x_ [m] ="},
                                         {"MathLabel121", "l_g,x_ [m] ="}})
        EXPECT_EQ(Find<TMathLabel>(label)->Caption(), QString::fromUtf8(caption));

    // No upper segment: the upper-end box is disabled and keeps its state.
    Element().Extra.TopEndFree = 1;
    Element().Params.UpperLength = 2;
    win_->ElementToControls();
    auto* top = Find<QCheckBox>("krokiew_wspornik1");
    EXPECT_TRUE(top->isEnabled());
    Type("lkg1", "0", "lkd1");
    EXPECT_FALSE(top->isEnabled());
    EXPECT_TRUE(top->isChecked());
    EXPECT_EQ(Element().Extra.TopEndFree, 1);
}

TEST_F(RoofPages, InsulationRangePanelAndItsDialog)
{
    Kind(2);
    auto* range = Find<QComboBox>("ociep_range1");
    auto* panel = Find<QWidget>("Panel17");
    range->setCurrentIndex(1);
    EXPECT_EQ(Element().Params.InsulationRange, 1);
    EXPECT_EQ(panel->height(), 1);
    EXPECT_FALSE(panel->isEnabled());
    range->setCurrentIndex(4);
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_GT(panel->maximumHeight(), 1);

    Element().Params.InsulationLoad = 0.45;
    double q = 0;
    QString title;
    win_->RafterPage().RunRangeDlg = [&](TKrokiewObcRangeDlg& D) {
        q = D.q;
        title = D.windowTitle();
        D.oc_a1->SetValue(0.25);
        D.oc_b1->SetValue(0.75);
        return true;
    };
    win_->SetModified(false);
    Find<TSpinSpeedRealEdit>("oc_a1")->SpeedButton()->click();
    EXPECT_EQ(q, 0.45);
    EXPECT_EQ(title, QStringLiteral("Zasięg obciążenia ociepleniem na krokwi"));
    EXPECT_DOUBLE_EQ(double(Element().Extra2.InsulationFrom), 0.25);
    EXPECT_DOUBLE_EQ(double(Element().Extra2.InsulationTo), 0.75);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("oc_b1")->text(), QStringLiteral("0,750"));
    EXPECT_TRUE(win_->Modified());
}

namespace {

struct RangeDialog {
    TKrokiewObcRangeDlg dlg;
    RangeDialog()
    {
        dlg.P.CantileverLength = 0.8;
        dlg.P.MiddleLength = 4;
        dlg.P.UpperLength = 2;
        dlg.P.RoofSlope = 30;
        dlg.q = 0.35;
        dlg.oc_a1->SetValue(0.2);
        dlg.oc_b1->SetValue(0.6);
        dlg.resize(620, 340);
        dlg.show();
        (void)QTest::qWaitForWindowExposed(&dlg);
        (void)dlg.PaintBox()->grab(); // paints: the rafter's ends are known
    }
    // The pointer at fraction F of the top edge.
    QPoint At(double F) const
    {
        const TPoint a = dlg.EavesEnd(), b = dlg.RidgeEnd();
        return {int(std::lround(a.X + F * (b.X - a.X))), int(std::lround(a.Y + F * (b.Y - a.Y)))};
    }
};

} // namespace

TEST(KrokiewObcRangeDlg, DragMovesTheRangeEnds)
{
    RangeDialog r;
    ASSERT_NE(r.dlg.EavesEnd(), r.dlg.RidgeEnd());
    QWidget* pb = r.dlg.PaintBox();
    QTest::mousePress(pb, Qt::LeftButton, {}, r.At(0.3));
    EXPECT_NEAR(r.dlg.oc_a1->Value(), 0.3, 0.01);
    // Dragging the start past the end leaves it where it was.
    QMouseEvent move(QEvent::MouseMove, QPointF(r.At(0.9)), QPointF(pb->mapToGlobal(r.At(0.9))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pb, &move);
    EXPECT_NEAR(r.dlg.oc_a1->Value(), 0.3, 0.01);
    QMouseEvent back(QEvent::MouseMove, QPointF(r.At(0.45)), QPointF(pb->mapToGlobal(r.At(0.45))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pb, &back);
    EXPECT_NEAR(r.dlg.oc_a1->Value(), 0.45, 0.01);
    QTest::mouseRelease(pb, Qt::LeftButton, {}, r.At(0.45));

    // The right button sets the end, never before the start.
    QTest::mousePress(pb, Qt::RightButton, {}, r.At(0.2));
    EXPECT_NEAR(r.dlg.oc_b1->Value(), 0.6, 1e-9);
    QTest::mouseRelease(pb, Qt::RightButton, {}, r.At(0.2));
    QTest::mousePress(pb, Qt::RightButton, {}, r.At(0.85));
    EXPECT_NEAR(r.dlg.oc_b1->Value(), 0.85, 0.01);
    QTest::mouseRelease(pb, Qt::RightButton, {}, r.At(0.85));

    // Off the rafter nothing changes.
    QTest::mousePress(pb, Qt::LeftButton, {}, r.At(0.6) + QPoint(0, 40));
    EXPECT_NEAR(r.dlg.oc_a1->Value(), 0.45, 0.01);
}

TEST(KrokiewObcRangeDlg, EmptyRangeIsRefusedOnOk)
{
    FakeMessageBox box;
    RangeDialog r;
    r.dlg.oc_a1->SetValue(0.2);
    r.dlg.oc_b1->SetValue(0.2);
    r.dlg.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Popraw!");
    EXPECT_EQ(box.Last().Content, "Zasięg obciążenia rozłożonego nie może być równy 0!");
    EXPECT_EQ(box.Last().Kind, mkError);
    EXPECT_TRUE(r.dlg.isVisible());
    r.dlg.oc_b1->SetValue(0.5);
    r.dlg.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    EXPECT_EQ(r.dlg.result(), QDialog::Accepted);
}

// Leaving an edit keeps the start before the end.
TEST(KrokiewObcRangeDlg, LeavingAnEditKeepsTheOrder)
{
    RangeDialog r;
    r.dlg.oc_a1->SetValue(0.8);
    emit r.dlg.oc_a1->Exited();
    EXPECT_NEAR(r.dlg.oc_b1->Value(), 0.8, 1e-9);
    r.dlg.oc_b1->SetValue(0.1);
    emit r.dlg.oc_b1->Exited();
    EXPECT_NEAR(r.dlg.oc_a1->Value(), 0.1, 1e-9);
}

// A slope change recomputes snow and wind that were not typed, and the load edits show
// the new values; the load edits have their "..." buttons for the load windows.
TEST_F(RoofPages, SlopeChangeRecomputesTheRoofLoads)
{
    win_->BuildEveryPage(); // the pages of other kinds are built on their first showing
    Kind(2);
    TParametryObliczen& p = Element().Params;
    p.AutoLoadUpdate = 1;
    p.SnowStandard = 0;
    p.SnowPN80 = {2, 0};
    p.SnowByHand = 0;
    p.SnowLoad = 0;
    win_->ElementToControls();
    Type("alfak1", "20", "a1");
    const double atTwenty = double(p.SnowLoad);
    EXPECT_GT(atTwenty, 0.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("skl2")->text().toStdString(),
              FormatFloat("0.000", atTwenty));
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("skl1")->text().toStdString(),
              FormatFloat("0.000", atTwenty));
    Type("alfak1", "50", "a1");
    EXPECT_LT(double(p.SnowLoad), atTwenty); // snow slides off the steeper roof
    for (const char* n :
         {"gk1", "gk2", "skl1", "skl2", "pkp1", "pkp2", "pkpmin1", "pkpmin2", "gwk1"})
        EXPECT_FALSE(Find<TSpinSpeedRealEdit>(n)->SpeedButton()->isHidden()) << n;
}

// The slope edits of the batten and hip rafter pages recompute the snow that was not typed
// as the rafter's does, and their page's snow edit shows it at once.
TEST_F(RoofPages, EverySlopeEditRecomputesItsPagesSnow)
{
    const struct {
        int Entry;
        const char* Slope;
        const char* Snow;
    } cases[] = {{1, "alfak2", "skl1"}, {3, "alfak3", "skl3"}, {3, "alfak5", "skl3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Slope);
        Kind(c.Entry);
        TParametryObliczen& p = Element().Params;
        p.AutoLoadUpdate = 1;
        p.SnowStandard = 0;
        p.SnowPN80 = {2, 0};
        p.SnowByHand = 0;
        p.SnowLoad = 0;
        p.RoofSlope = 10;
        win_->ElementToControls();
        auto* slope = Find<TSpinSpeedRealEdit>(c.Slope);
        slope->SetValue(20);
        emit slope->Exited();
        EXPECT_EQ(double(p.RoofSlope), 20.0);
        EXPECT_GT(double(p.SnowLoad), 0.0);
        EXPECT_EQ(Find<TSpinSpeedRealEdit>(c.Snow)->text().toStdString(),
                  FormatFloat("0.000", double(p.SnowLoad)));
    }
}

// A load typed into its edit on the batten or hip rafter page counts as typed: a slope
// change no longer recomputes it, and the note's data write it as typed, not with the
// description of a load window.
TEST_F(RoofPages, TypedRoofLoadsCountAsTyped)
{
    using Flag = std::uint8_t& (*)(TElementRec&);
    const Flag dead = [](TElementRec& e) -> std::uint8_t& { return e.Params.DeadLoadByHand; };
    const Flag snow = [](TElementRec& e) -> std::uint8_t& { return e.Params.SnowByHand; };
    const Flag wind = [](TElementRec& e) -> std::uint8_t& { return e.Params.WindByHand; };
    const Flag suction = [](TElementRec& e) -> std::uint8_t& { return e.Extra.WindSuctionByHand; };
    const Flag insulation = [](TElementRec& e) -> std::uint8_t& {
        return e.Params.InsulationByHand;
    };
    struct Load {
        const char* Edit;
        double Value;
        Flag Typed;
    };
    // The snow, pressure and suction typed differ between the kinds: each is a change.
    const struct {
        int Entry;
        const char* Slope;
        std::vector<Load> Loads;
        double Snow, Pressure, Suction;
    } kinds[] = {
        {2,
         "alfak1",
         {{"gk2", 0.3, dead},
          {"skl2", 1.1, snow},
          {"pkp2", 0.35, wind},
          {"pkpmin2", -0.2, suction},
          {"gwk1", 0.15, insulation}},
         1.1,
         0.35,
         -0.2},
        {1,
         "alfak2",
         {{"gk1", 0.35, dead},
          {"skl1", 1.2, snow},
          {"pkp1", 0.4, wind},
          {"pkpmin1", -0.3, suction}},
         1.2,
         0.4,
         -0.3},
        {3,
         "alfak3",
         {{"gk3", 0.45, dead},
          {"skl3", 1.3, snow},
          {"pkp3", 0.5, wind},
          {"pkpmin3", -0.25, suction},
          {"gwk2", 0.2, insulation}},
         1.3,
         0.5,
         -0.25},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Slope);
        Kind(k.Entry);
        TElementRec& e = Element();
        TParametryObliczen& p = e.Params;
        p.AutoLoadUpdate = 1;
        p.SnowStandard = 0;
        p.SnowPN80 = {2, 0};
        p.RoofSlope = 10;
        for (const Load& l : k.Loads) l.Typed(e) = 0;
        win_->ElementToControls();
        for (const Load& l : k.Loads) {
            Type(l.Edit, FormatFloat("0.###", l.Value).c_str(), "tryb1");
            EXPECT_DOUBLE_EQ(Find<TSpinSpeedRealEdit>(l.Edit)->Value(), l.Value) << l.Edit;
            EXPECT_EQ(l.Typed(e), 1) << l.Edit;
        }
        Type(k.Slope, "35", "tryb1");
        EXPECT_DOUBLE_EQ(double(p.RoofSlope), 35.0);
        EXPECT_DOUBLE_EQ(double(p.SnowLoad), k.Snow);
        EXPECT_DOUBLE_EQ(double(p.WindPressure), k.Pressure);
        EXPECT_DOUBLE_EQ(double(e.Extra.WindSuction), k.Suction);
    }
}
