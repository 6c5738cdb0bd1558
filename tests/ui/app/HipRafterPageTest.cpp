// The hip or valley rafter's input pages and the supports window driven by
// object name: the side-B panels, the supports' bit set, OK and Cancel, and a
// hip and a valley rafter recalculated with the engine's status and report.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "analysis/common/CalcStatus.h"

#include "ui/controls/RealEdit.h"

#include "ui/app/dialogs/PodKrkoszDlg.h"

#include "AppFixture.h"

namespace {

// Drives the rafter's input pages through widgets looked up by name and reads the outcome back
// from the element record, so the checks cover the signal wiring as well as the display. The
// fixture puts the window on kind 3 before a test body starts. The supports window is first tried
// alone, where the box tests fill Params before Prepare(), and later from the page's button, where
// the answer decides whether its bits reach the element. The last test runs both kinds through the
// calculation.
class HipPage : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        Find<QComboBox>("tryb1")->setCurrentIndex(3);
        ASSERT_EQ(Element().Params.Kind, 3);
    }
    // isVisibleTo asks whether the widget would show if the page did, so the answer holds while
    // another tab is in front. The page names passed here differ only in the case of the first
    // letter.
    bool Shown(const char* Name, const char* Page)
    {
        return Find<QWidget>(Name)->isVisibleTo(Find<QWidget>(Page));
    }
    void Type(const char* Name, const char* Text)
    {
        auto* e = Find<TSpinSpeedRealEdit>(Name);
        ASSERT_NE(e, nullptr) << Name;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, Text);
        // The value is taken over when the edit loses the focus; reading the element right after
        // the keystrokes would give the old one.
        Find<QWidget>("tryb1")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

TEST_F(HipPage, DifferentSlopesShowSideBWithItsStoredValues)
{
    EXPECT_FALSE(Shown("Panel5", "krokiew koszowa"));
    EXPECT_TRUE(Shown("Panel6", "krokiew koszowa"));
    EXPECT_FALSE(Shown("Panel14", "Krokiew koszowa"));
    EXPECT_FALSE(Shown("polac_wym1", "krokiew koszowa"));
    QTest::mouseClick(Find<QCheckBox>("krkosz_rozne_polacie1"), Qt::LeftButton);
    EXPECT_EQ(Element().Params.DifferentSlopes, 1);
    for (const char* n : {"Panel5", "polac_wym1"}) EXPECT_TRUE(Shown(n, "krokiew koszowa")) << n;
    EXPECT_FALSE(Shown("Panel6", "krokiew koszowa"));
    for (const char* n : {"Panel14", "Panel15"}) EXPECT_TRUE(Shown(n, "Krokiew koszowa")) << n;
    EXPECT_DOUBLE_EQ(Find<TSpinSpeedRealEdit>("alfa_kB1")->Value(),
                     double(Element().Extra2.SlopeB));
    EXPECT_DOUBLE_EQ(Find<TSpinSpeedRealEdit>("skB1")->Value(), double(Element().Extra2.SnowLoadB));
    // A typed side-B load is marked as typed.
    Type("skB1", "0.9");
    EXPECT_DOUBLE_EQ(double(Element().Extra2.SnowLoadB), 0.9);
    EXPECT_EQ(Element().Extra2.SnowBByHand, 1);
    Find<QComboBox>("polac_wym1")->setCurrentIndex(1);
    EXPECT_EQ(int(Element().Extra2.DimensionsSide), 1);
}

TEST_F(HipPage, DoubleSectionBoxIsHiddenAndStores)
{
    auto* dbl = Find<QCheckBox>("pr_dbl1");
    ASSERT_NE(dbl, nullptr);
    EXPECT_FALSE(dbl->isVisibleTo(win_.get()));
    // setChecked emits toggled but not clicked, so the field has to follow the box's state, not a
    // mouse click, which a hidden box cannot get.
    dbl->setChecked(true);
    EXPECT_EQ(Element().Params.DoubleSection, 1);
}

TEST_F(HipPage, LoadEditsHaveTheirLoadWindows)
{
    for (const char* n : {"gk3", "skl3", "pkp3", "pkpmin3", "skB1", "pkBmax1", "pkBmin1", "gwk2"})
        EXPECT_FALSE(Find<TSpinSpeedRealEdit>(n)->SpeedButton()->isHidden()) << n;
}

TEST_F(HipPage, SlopeEditsMirrorAndLengthLabelsFollowTheMode)
{
    Type("alfak3", "40");
    EXPECT_DOUBLE_EQ(double(Element().Params.RoofSlope), 40.0);
    EXPECT_DOUBLE_EQ(Find<TSpinSpeedRealEdit>("alfak5")->Value(), 40.0);
    auto* along = Find<QCheckBox>("wym_rzut2");
    const bool was = along->isChecked();
    QTest::mouseClick(along, Qt::LeftButton);
    // The box and the field run opposite ways: a box that was checked is cleared by the click and
    // the field becomes 1; one that was clear gives 0. Reading the old state first avoids relying
    // on the default.
    EXPECT_EQ(Element().Params.DimensionsInPlan, was ? 1 : 0);
    Type("lkg2", "0");
    EXPECT_FALSE(Find<QWidget>("krokiew_wspornik2")->isEnabled());
    Type("lkg2", "2");
    EXPECT_TRUE(Find<QWidget>("krokiew_wspornik2")->isEnabled());
    QTest::mouseClick(Find<QCheckBox>("krkosz_skl1"), Qt::LeftButton);
    EXPECT_EQ(Element().Params.FoldedRafter, 1);
    EXPECT_FALSE(Find<QWidget>("krokiew_wspornik2")->isEnabled());
}

// Side A's partial factors, picked from their lists or typed, are stored and shown at once
// in side B's lists.
TEST_F(HipPage, FactorListsStorePickedAndTypedFactors)
{
    auto* snow = Find<QComboBox>("s_gammaf2");
    for (const auto& [index, factor] : {std::pair{0, 1.4}, std::pair{1, 1.5}}) {
        win_->SetModified(false);
        snow->setCurrentIndex(index);
        // Qt emits activated for a user's choice, not for setCurrentIndex, so the test sends it
        // itself. For an index that is already current, no other signal would come.
        emit snow->activated(index);
        EXPECT_DOUBLE_EQ(double(Element().Params.SnowGammaF), factor);
        EXPECT_EQ(Find<QComboBox>("s_gammaf5")->currentText(), snow->itemText(index));
        EXPECT_TRUE(win_->Modified());
    }
    auto* wind = Find<QComboBox>("w_gammaf4");
    // setText does not emit editingFinished; sending it stands for leaving the field. The comma is
    // the decimal mark, so 1,45 is stored as 1.45.
    wind->lineEdit()->setText(QStringLiteral("1,45"));
    emit wind->lineEdit()->editingFinished();
    EXPECT_DOUBLE_EQ(double(Element().Buckling.WindGammaF), 1.45);
    EXPECT_EQ(Find<QComboBox>("w_gammaf5")->currentText(), QStringLiteral("1,45"));
    EXPECT_DOUBLE_EQ(double(Element().Params.SnowGammaF), 1.5);
}

// The supports window on its own: visibility by kind and upper segment, and the
// bits.
TEST(PodKrkoszDlg, BoxesByKindAndTheBitSet)
{
    struct Case {
        int Valley;
        double lg;
        bool M, P, K;
    };
    // The pattern behind the rows: the M pair shows for a valley, the K pair for a valley with an
    // upper segment, the P pair when either holds. A hip with lg = 2 therefore shows P alone.
    const Case cases[] = {{0, 0, false, false, false},
                          {0, 2, false, true, false},
                          {1, 0, true, true, false},
                          {1, 2, true, true, true}};
    for (const Case& c : cases) {
        TPodKrkoszDlg d;
        d.Params.ValleyRafter = std::uint8_t(c.Valley);
        d.Params.RoofSlope = 40;
        d.Params.CantileverLength = 0.6;
        d.Params.MiddleLength = 3;
        d.Params.UpperLength = c.lg;
        d.Params.Width = 10;
        d.Prepare();
        auto shown = [&](const char* n) {
            return d.findChild<QCheckBox*>(QLatin1String(n))->isVisibleTo(&d);
        };
        EXPECT_EQ(shown("PodAM1"), c.M);
        EXPECT_EQ(shown("PodBM1"), c.M);
        EXPECT_EQ(shown("PodAP1"), c.P);
        EXPECT_EQ(shown("PodBP1"), c.P);
        EXPECT_EQ(shown("PodAK1"), c.K);
        EXPECT_EQ(shown("PodBK1"), c.K);
        // The boxes sit on the support lines of the plan: B boxes at their point's
        // height, left of the plan for a valley, right of it for a hip.
        auto* bp = d.findChild<QCheckBox*>(QStringLiteral("PodBP1"));
        auto* pb = d.findChild<QWidget*>(QStringLiteral("PB1"));
        // Taking off PB1's origin turns the box's centre into plan coordinates, the ones
        // PurlinPoint() uses. The horizontal check below allows one pixel either way.
        EXPECT_EQ(bp->geometry().center().y() - pb->y(), d.PurlinPoint().Y);
        EXPECT_EQ(bp->x() < pb->x(), c.Valley == 1);
        auto* ap = d.findChild<QCheckBox*>(QStringLiteral("PodAP1"));
        EXPECT_NEAR(ap->geometry().center().x() - pb->x(), d.PurlinPoint().X, 1);
    }
    TPodKrkoszDlg d;
    d.Params.ValleyRafter = 1;
    d.Params.MiddleLength = 3;
    d.Params.UpperLength = 2;
    d.Params.RoofSlope = 35;
    // A set bit means a support taken away. Binary 101 is 5, bits 0 and 2, which leaves the AM and
    // AK boxes clear and AP checked.
    d.Params.HipRafterOption = 0b000101;
    d.Prepare();
    EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("PodAM1"))->isChecked());
    EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("PodAP1"))->isChecked());
    EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("PodAK1"))->isChecked());
    // All six unchecked: every support removed, 63.
    for (QCheckBox* b : d.findChildren<QCheckBox*>()) b->setChecked(false);
    EXPECT_EQ(int(d.Params.HipRafterOption), 63);
    // Checking one box clears its own bit and leaves the rest: BK is bit 5, so 63 - 32 = 31
    // remains.
    d.findChild<QCheckBox*>(QStringLiteral("PodBK1"))->setChecked(true);
    EXPECT_EQ(int(d.Params.HipRafterOption), 63 - 32);
}

TEST(PodKrkoszDlg, EnterMovesOnWithoutClosing)
{
    TPodKrkoszDlg d;
    d.Params.ValleyRafter = 1;
    d.Params.MiddleLength = 3;
    d.Params.RoofSlope = 35;
    d.show();
    auto* first = d.findChild<QCheckBox*>(QStringLiteral("PodAM1"));
    first->setFocus();
    QApplication::setActiveWindow(&d);
    // A QDialog by itself takes Return as a press of its default button; here the key has to pass
    // the focus on instead.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.focusWidget(), first);
    d.reject();
}

// The window from the page's button: OK copies the bits back, Cancel changes
// nothing.
TEST_F(HipPage, SupportsWindowOkStoresAndCancelKeeps)
{
    QTest::mouseClick(Find<QRadioButton>("krkosz1"), Qt::LeftButton);
    ASSERT_EQ(Element().Params.ValleyRafter, 1);
    Type("lkg2", "2");
    Element().Params.HipRafterOption = 0;
    win_->SetModified(false);
    auto run = [&](int Answer) {
        // The click below blocks in the window's own event loop until it closes, so the answer is
        // queued beforehand and runs inside that loop.
        QTimer::singleShot(0, [Answer] {
            auto* d = qobject_cast<TPodKrkoszDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            for (QCheckBox* b : d->findChildren<QCheckBox*>()) b->setChecked(false);
            Answer == QDialog::Accepted ? d->accept() : d->reject();
        });
        QTest::mouseClick(Find<QWidget>("DefPodKrkoszBtn1"), Qt::LeftButton);
    };
    // Cancel goes first, while 0 is stored; after OK the element would hold 63 already and a wrong
    // copy would go unseen.
    run(QDialog::Rejected);
    EXPECT_EQ(int(Element().Params.HipRafterOption), 0);
    EXPECT_FALSE(win_->Modified());
    run(QDialog::Accepted);
    EXPECT_EQ(int(Element().Params.HipRafterOption), 63);
    EXPECT_TRUE(win_->Modified());
}

TEST_F(HipPage, HipAndValleyEnteredByNameRecalculate)
{
    for (const char* kind : {"krnar1", "krkosz1"}) {
        QTest::mouseClick(Find<QRadioButton>(kind), Qt::LeftButton);
        Type("alfak3", "35");
        Type("lkw2", "0.8");
        Type("lkd2", "3.5");
        Type("lkg2", "2");
        Type("gk3", "0.6");
        Type("skl3", "0.7");
        Type("pkp3", "0.25");
        EXPECT_EQ(int(win_->CalcResult().Status), int(StatusOk)) << kind;
        EXPECT_FALSE(Find<QTextEdit>("REdit1")->toPlainText().isEmpty());
        // Different slopes with their own side-B loads.
        QTest::mouseClick(Find<QCheckBox>("krkosz_rozne_polacie1"), Qt::LeftButton);
        Type("alfa_kB1", "45");
        Type("skB1", "0.5");
        EXPECT_EQ(int(win_->CalcResult().Status), int(StatusOk)) << kind;
        // The click toggles, so the box is cleared again here; left checked, the next round's
        // click would close side B instead of opening it.
        QTest::mouseClick(Find<QCheckBox>("krkosz_rozne_polacie1"), Qt::LeftButton);
    }
}

} // namespace
