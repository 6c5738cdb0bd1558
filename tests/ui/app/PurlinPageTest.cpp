// The purlin's input pages driven by object name: the visibility rules of the
// six types, a typed load clearing its description, the additional loads
// switched on and off, and a purlin of each type recalculated with the engine's
// status and report.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "analysis/common/CalcStatus.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/kinds/ProgramPictures.h"

#include "ui/controls/RealEdit.h"

#include "AppFixture.h"

namespace {

// Drives the main window through its widgets and checks what reaches the element record, the
// calculation result and the widgets themselves. SetUp picks kind 4, so each test here starts with
// a purlin. Data goes both ways: Type enters text by keyboard and moves the focus on, which stores
// the value in the element, while a test that wants a directly written value shown calls
// ElementToControls. The steps of a test build on the state left by the steps before, so their
// order matters.
class PurlinPage : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        Find<QComboBox>("tryb1")->setCurrentIndex(4);
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on with
        // another kind of element.
        ASSERT_EQ(Element().Params.Kind, 4);
    }
    QWidget* Page() { return Find<QWidget>("platew"); }
    // isVisibleTo tells whether the widget would show if platew did, so the answer does not depend
    // on which tab is in front.
    bool Shown(const char* Name) { return Find<QWidget>(Name)->isVisibleTo(Page()); }
    // Types a value into an edit and leaves it, as a user does.
    void Type(const char* Name, const char* Text)
    {
        auto* e = Find<TSpinSpeedRealEdit>(Name);
        ASSERT_NE(e, nullptr) << Name;
        e->setFocus();
        // With everything selected the keys replace the old text; otherwise they would be inserted
        // into it.
        e->selectAll();
        QTest::keyClicks(e, Text);
        // The value is taken over when the edit loses the focus, so callers can read the element
        // right after Type returns.
        Find<QWidget>("tryb1")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// Type counts from 1, as PurlinType does. The flags after Cantilever are the expected results; Lw
// and LwEnabled are separate because type 2 without a cantilever shows the length but keeps it
// disabled.
struct VisCase {
    int Type;
    bool Cantilever;
    bool Span, Am, CantBox, Lw, LwEnabled;
};

class PurlinTypes : public PurlinPage, public ::testing::WithParamInterface<VisCase> {};

TEST_P(PurlinTypes, ShowTheirInputs)
{
    const VisCase c = GetParam();
    // The box is ticked while type 2, which shows it, is selected. For type 4 the list then goes
    // from entry 1 to entry 3, and the tick has to survive that change.
    if (c.Cantilever) {
        Find<QComboBox>("pltyp1")->setCurrentIndex(1);
        Find<QCheckBox>("pl_wspornik1")->setChecked(true);
    }
    Find<QComboBox>("pltyp1")->setCurrentIndex(c.Type - 1);
    EXPECT_EQ(int(Element().Params.PurlinType), c.Type);
    EXPECT_EQ(Shown("pl_l1"), c.Span);
    EXPECT_EQ(Shown("pl_am1"), c.Am);
    EXPECT_EQ(Shown("Label71"), c.Am);
    EXPECT_EQ(Shown("pl_wspornik1"), c.CantBox);
    EXPECT_EQ(Shown("pl_lw1"), c.Lw);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("pl_lw1")->isEnabled(), c.LwEnabled);
    // Types 5 and 6 have Am false, so the caption is checked for 1 to 4 only: 3 and 4 expect the
    // first text, 1 and 2 the second.
    if (c.Am) {
        EXPECT_EQ(Find<QLabel>("Label71")->text(),
                  c.Type >= 3 ? QStringLiteral("Długość wysięgu siodełek")
                              : QStringLiteral("Odległość podparcia płatwi mieczem"));
    }
}

// Types 2 and 5 run with the box off and on, since it decides whether the length is enabled. Type
// 6 has no box, yet its length is enabled.
INSTANTIATE_TEST_SUITE_P(AllTypes, PurlinTypes,
                         ::testing::Values(VisCase{1, false, true, true, false, false, false},
                                           VisCase{2, false, true, true, true, true, false},
                                           VisCase{2, true, true, true, true, true, true},
                                           VisCase{3, false, true, true, false, false, false},
                                           VisCase{4, true, true, true, true, true, true},
                                           VisCase{5, false, true, false, true, true, false},
                                           VisCase{5, true, true, false, true, true, true},
                                           VisCase{6, false, false, false, false, true, true}));

TEST_F(PurlinPage, TypeChangeKeepsTheCantileverStored)
{
    Find<QComboBox>("pltyp1")->setCurrentIndex(1);
    Find<QCheckBox>("pl_wspornik1")->setChecked(true);
    Type("pl_lw1", "1.3");
    EXPECT_DOUBLE_EQ(double(Element().Buckling.PurlinCantileverLength), 1.3);
    // Going back to type 1 only hides the length: the flag stays 1 and the 1.3 stays stored.
    Find<QComboBox>("pltyp1")->setCurrentIndex(0);
    EXPECT_FALSE(Shown("pl_lw1"));
    EXPECT_EQ(Element().Buckling.PurlinCantilever, 1);
    EXPECT_DOUBLE_EQ(double(Element().Buckling.PurlinCantileverLength), 1.3);
}

TEST_F(PurlinPage, BraceDistanceIsLimitedToAThirdOfTheSpacing)
{
    Type("pl_l1", "3");
    EXPECT_DOUBLE_EQ(double(Element().Params.PurlinSpan), 3.0);
    // The limit follows the spacing by both routes: typing 3 gives 3 / 3 = 1.0, and filling the
    // controls from a stored 4.5 gives 4.5 / 3 = 1.5.
    EXPECT_DOUBLE_EQ(Find<TSpinSpeedRealEdit>("pl_am1")->MaxValue(), 1.0);
    Element().Params.PurlinSpan = 4.5;
    win_->ElementToControls();
    EXPECT_DOUBLE_EQ(Find<TSpinSpeedRealEdit>("pl_am1")->MaxValue(), 1.5);
}

TEST_F(PurlinPage, TypedLoadClearsItsDescriptionOnly)
{
    // These are references into the element, so the lengths read after Type are the current ones.
    TDllString& dead = Element().Extra.LoadTexts[LoadText::PurlinDeadDesc];
    TDllString& snow = Element().Extra.LoadTexts[LoadText::PurlinSnowDesc];
    dead.Length = 3;
    std::memcpy(dead.Text, "abc", 3);
    // Only the length is compared later, so the snow text needs no characters of its own.
    snow.Length = 3;
    Type("qk_pl1", "2.5");
    EXPECT_DOUBLE_EQ(double(Element().Params.PurlinDeadLoad), 2.5);
    EXPECT_EQ(int(dead.Length), 0);
    EXPECT_EQ(int(snow.Length), 3);
    Type("pk_plz_min1", "-0.4");
    EXPECT_DOUBLE_EQ(double(Element().Extra.PurlinWindZMin), -0.4);
    EXPECT_EQ(int(Element().Extra.LoadTexts[LoadText::PurlinWindZMinDesc].Length), 0);
}

TEST_F(PurlinPage, AdditionalLoadsGreyWhileOffAndKeepTheirValues)
{
    Element().Params.PurlinExtraLoad = 0;
    Element().Params.PurlinExtraDead = 1.25;
    win_->ElementToControls();
    for (const char* n : {"gk_pl_dod1", "qk_pl_dod1", "g_gamma_f_gk_pl_dod1",
                          "g_gamma_f_qk_pl_dod1", "pl_klasa_obciazenia1"})
        EXPECT_FALSE(Find<QWidget>(n)->isEnabled()) << n;
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("gk_pl_dod1")->Value(), 1.25);
    // The box was filled as off above, so one click turns it on; unlike setChecked, a mouse click
    // also emits clicked.
    QTest::mouseClick(Find<QCheckBox>("obc_dod1"), Qt::LeftButton);
    EXPECT_EQ(Element().Params.PurlinExtraLoad, 1);
    for (const char* n : {"gk_pl_dod1", "qk_pl_dod1", "pl_klasa_obciazenia1"})
        EXPECT_TRUE(Find<QWidget>(n)->isEnabled()) << n;
    Find<QComboBox>("pl_klasa_obciazenia1")->setCurrentIndex(3);
    EXPECT_EQ(int(Element().Extra2.PurlinVariableDuration), 3);
    EXPECT_DOUBLE_EQ(double(Element().Params.PurlinExtraDead), 1.25);
}

TEST_F(PurlinPage, EveryTypeEnteredByNameRecalculates)
{
    for (int type = 1; type <= 6; ++type) {
        Find<QComboBox>("pltyp1")->setCurrentIndex(type - 1);
        // The box keeps its state from one pass to the next, so it is set for each type that shows
        // it: on for type 4, off for 2 and 5.
        if (type == 2 || type == 4 || type == 5)
            Find<QCheckBox>("pl_wspornik1")->setChecked(type == 4);
        // Only edits that the current type shows and enables are typed into, in line with the
        // VisCase table. The 0.8 stays below a third of the spacing, 1.33 for 4 and 1.4 for 4.2.
        if (type <= 5) Type("pl_l1", type == 3 ? "4.2" : "4");
        if (type <= 4) Type("pl_am1", "0.8");
        if (type == 6 || type == 4) Type("pl_lw1", "1.2");
        Type("qk_pl1", "2");
        Type("sk_pl1", "1.5");
        Type("pk_ply1", "0.3");
        EXPECT_EQ(int(win_->CalcResult().Status), int(StatusOk)) << "type " << type;
        EXPECT_FALSE(Find<QTextEdit>("REdit1")->toPlainText().isEmpty()) << type;
        EXPECT_TRUE(win_->Modified());
    }
}

} // namespace

namespace {

// The "..." buttons open the purlin-load window; cancelling it changes nothing.
TEST_F(PurlinPage, LoadButtonsOpenThePurlinLoadWindow)
{
    // isHidden looks at the button's own hidden state, so the page with the loads need not be in
    // front.
    for (const char* n : {"qk_pl1", "sk_pl1", "pk_ply1", "pk_plz1", "pk_ply_min1", "pk_plz_min1"})
        EXPECT_FALSE(Find<TSpinSpeedRealEdit>(n)->SpeedButton()->isHidden()) << n;
    Element().Params.PurlinDeadLoad = 1.75;
    // Cleared after the direct write, so a set flag at the end could only come from opening or
    // cancelling the window.
    win_->SetModified(false);
    bool opened = false;
    // The timer is started before the click because a modal window holds click() in its own event
    // loop. The timer fires inside that loop and rejects the window; without it the test would
    // wait there forever.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            d->reject();
        }
    });
    Find<TSpinSpeedRealEdit>("qk_pl1")->SpeedButton()->click();
    EXPECT_TRUE(opened);
    EXPECT_DOUBLE_EQ(double(Element().Params.PurlinDeadLoad), 1.75);
    EXPECT_FALSE(win_->Modified());
}

} // namespace

TEST_F(PurlinPage, TypesShowTheirPicturesAndTheLoadPageItsScheme)
{
    // The expected pictures use the default fill colour, so the comparison holds while the window
    // draws with the default colours.
    const TColor fill = DefaultDrawColors()[csDWypelnienie];
    auto* types = Find<QComboBox>("pltyp1");
    ASSERT_EQ(types->count(), 6);
    for (int i = 0; i < 6; ++i) {
        // QImage equality compares size as well as pixels, so the icon is taken at the list's own
        // icon size. Converting both sides to RGB32 removes differences of format.
        const QImage shown = types->itemIcon(i).pixmap(types->iconSize()).toImage();
        // Picture names count from 1: entry 0 is compared with PL_TYP1 and entry 5 with PL_TYP6.
        const QImage drawn =
            ProgramPicture("PL_TYP" + std::to_string(i + 1), fill, false, clWindow);
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  drawn.convertToFormat(QImage::Format_RGB32))
            << i;
    }
    auto* scheme = Find<QLabel>("Image6");
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              ProgramPicture("OBC_PL_SCHEM", fill).convertToFormat(QImage::Format_RGB32));
}
