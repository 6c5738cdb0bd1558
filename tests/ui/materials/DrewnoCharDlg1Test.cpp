// The characteristic values window of timber classes and wood-based panels.
#include "ui/materials/DrewnoCharDlg1.h"

#include <QComboBox>
#include <QSpinBox>
#include <QStackedWidget>

#include "materials/timber/Timber03150.h"
#include "ui/materials/MarkupGrid.h"
#include "ui/materials/WindowTestSupport.h"

namespace {

// Each test gets a fresh window, already shown. Widgets are looked up by object name, so the names
// in the tests must match those the window sets.
class CharWindow : public ::testing::Test {
protected:
    CharWindow() : w_(service_) { w_.show(); }

    MarkupGrid& Grid() { return *w_.findChild<MarkupGrid*>(QStringLiteral("Wn1")); }
    QComboBox& Box(const char* Name)
    {
        return *w_.findChild<QComboBox*>(QString::fromLatin1(Name));
    }
    QSpinBox& Thickness() { return *w_.findChild<QSpinBox*>(QStringLiteral("t1")); }

    // The window is built from the service, so the service has to be declared first; it is then
    // also destroyed last.
    Timber03150Service service_;
    TDrewnoCharDlg1 w_;
};

TEST_F(CharWindow, StartsWithSoftwoodC18)
{
    EXPECT_EQ(w_.CurrentMaterial(), 0);
    EXPECT_EQ(w_.CurrentClass(), "C18");
    EXPECT_EQ(Box("klasa_drewna1a").count(), 9);
    ASSERT_EQ(Grid().rowCount(), 12);
    EXPECT_EQ(Grid().Cell(0, 0), "Wytrzymałość na zginanie");
    EXPECT_EQ(Grid().Cell(0, 2), "18");
    EXPECT_EQ(Grid().Cell(2, 2), "0,5");  // f_t,90,k of C18 with "0.0"
    EXPECT_EQ(Grid().Cell(11, 2), "380"); // ρ_mean
    EXPECT_EQ(Grid().Cell(11, 3), "kg/m%I3%N");
    // The class is cleared first, so this change of material starts with none selected; the next
    // test covers a change that carries a class over.
    Box("klasa_drewna1a").setCurrentIndex(-1);
    w_.ChooseMaterial(2); // poplar, graded as softwood
    Box("klasa_drewna1a").setCurrentIndex(Box("klasa_drewna1a").findText(QStringLiteral("C27")));
    EXPECT_EQ(Grid().Cell(6, 2), "11,5"); // E_0,mean of C27, never rounded to 12
}

TEST_F(CharWindow, ChangeOfTimberTypeTakesTheEquivalentClass)
{
    Box("klasa_drewna1a").setCurrentIndex(Box("klasa_drewna1a").findText(QStringLiteral("C24")));
    w_.ChooseMaterial(3); // hardwood: the first class reaching 24 MPa
    EXPECT_EQ(w_.CurrentClass(), "D30");
    EXPECT_EQ(Box("klasa_drewna1a").currentText(), QStringLiteral("D30"));
    EXPECT_EQ(Grid().Cell(0, 2), "30");
    // The carry-over starts from the class now in force, D30, and not from the C24 chosen at
    // first, so the chain runs 24, 30, 30.
    w_.ChooseMaterial(1); // glulam to PN-B-03150: eleven rows, "g" symbols
    EXPECT_EQ(w_.CurrentClass(), "GL30");
    ASSERT_EQ(Grid().rowCount(), 11);
    EXPECT_EQ(Grid().Cell(0, 1), "f%Dm,g,k%N");
}

TEST_F(CharWindow, SeparatorBringsBackThePreviousMaterial)
{
    w_.ChooseMaterial(6);
    // The separator is an entry of the list but not a material. Choosing it has to leave the
    // material at 6 and also put the list back on that entry.
    w_.ChooseMaterial(TDrewnoCharDlg1::SeparatorItem);
    EXPECT_EQ(w_.CurrentMaterial(), 6);
    EXPECT_EQ(Box("typ_drewna1a").currentIndex(), 6);
}

TEST_F(CharWindow, PanelValuesFollowTheThickness)
{
    w_.ChooseMaterial(5); // particleboard, dry conditions
    EXPECT_EQ(w_.findChild<QStackedWidget*>()->currentWidget()->objectName(),
              QStringLiteral("plyty"));
    ASSERT_EQ(Grid().rowCount(), 14);
    struct {
        int t;
        const char* fmk;
    } cases[] = {{10, "14,2"}, {14, "12,5"}, {40, "7,5"}, {41, "5,8"}};
    // The thicknesses probe the limits of the table's ranges: 40 still gives 7,5 and 41 already
    // 5,8. The last one, 41, stays set for the check after the loop.
    for (const auto& c : cases) {
        Thickness().setValue(c.t);
        EXPECT_EQ(Grid().Cell(1, 2), c.fmk) << c.t;
    }
    EXPECT_EQ(Grid().Cell(0, 2), "-"); // over 40 mm: no bending across the plane
    w_.ChooseMaterial(7);              // medium-hard fibreboard
    EXPECT_EQ(Grid().Cell(1, 2), "-");
    EXPECT_EQ(Grid().Cell(4, 2), "-");
    EXPECT_EQ(Grid().Cell(11, 2), "2,10"); // G_m,0,mean over 10 mm
    EXPECT_EQ(Grid().Cell(13, 2), "600");
}

TEST_F(CharWindow, OsbShowsNoInventedValues)
{
    w_.ChooseMaterial(TDrewnoCharDlg1::OsbItem);
    ASSERT_EQ(Grid().rowCount(), 6);
    // All six rows are there with a dash in the value column, so a missing value cannot be taken
    // for a number.
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Grid().Cell(r, 2), "-") << r;
}

// Checks no values; it saves a picture of the window for a timber class and one for a panel 18 mm
// thick.
TEST_F(CharWindow, Gallery)
{
    SaveToGallery(w_, "materials", "characteristic_values_timber");
    w_.ChooseMaterial(6);
    Thickness().setValue(18);
    SaveToGallery(w_, "materials", "characteristic_values_panel");
}

} // namespace
