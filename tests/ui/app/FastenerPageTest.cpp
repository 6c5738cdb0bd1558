// The fastener joint pages, driven by object name.
#include <cstring>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include "analysis/fastener/FastenerLengths.h"

#include "ui/controls/RealEdit.h"

#include "ui/app/ElementKinds.h"

#include "AppFixture.h"

namespace {

class FastenerPage : public AppFixture {
protected:
    // The base SetUp has to run first, since the controls are looked up in the window it makes. If
    // the kind is not 8 afterwards the fatal failure keeps the test body from running.
    void SetUp() override
    {
        AppFixture::SetUp();
        // Kinds are listed 0, 1, 2, 3, 4, 5, 9, 8.
        Find<QComboBox>("tryb1")->setCurrentIndex(7);
        ASSERT_EQ(int(Element().Params.Kind), 8);
    }
    // Returns a reference into the element, so a write changes the element itself and each call
    // reads the current state. A test that needs the old values has to copy them.
    TDaneLacznika& J() { return Element().Connection; }

    // Enters a value as a user would: focus, select the old text, type over it, leave. The focus
    // may arrive late, hence the wait; keys sent earlier would not be a fair trial of the edit.
    void Enter(const char* Name, const char* Text)
    {
        auto* e = Find<TSpinSpeedRealEdit>(Name);
        ASSERT_NE(e, nullptr) << Name;
        e->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
        e->selectAll();
        QTest::keyClicks(e, Text);
        // Leaving the edit runs its exit handling, so the value is checked and stored before the
        // caller reads J().
        Find<QComboBox>("tryb1")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void Choose(const char* Combo, int Index)
    {
        auto* c = Find<QComboBox>(Combo);
        c->setCurrentIndex(Index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand for handlers that listen to it.
        emit c->activated(Index);
    }
    // The texts keep the order of the combo, so a position found in this list can be passed to
    // Choose.
    QStringList Items(const char* Combo)
    {
        QStringList out;
        auto* c = Find<QComboBox>(Combo);
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    QString Report() { return Find<QTextEdit>("REdit1")->toPlainText(); }
};

TEST_F(FastenerPage, EveryKindRecalculatesWithItsLists)
{
    // Item and Drilled are what is chosen; the rest is expected. The box tells two codes apart for
    // one item: item 2 gives 4 without it and 3 with it, item 3 gives 6 and 5.
    struct Case {
        int Item;
        bool Drilled;
        int Code;
        int Diameters;
        const char* First;
    };
    for (const Case c :
         {Case{1, false, 2, 8, "4"}, Case{2, false, 4, 46, "1,5"}, Case{2, true, 3, 46, "1,5"},
          Case{3, false, 6, 46, "1,5"}, Case{3, true, 5, 46, "1,5"}, Case{0, false, 1, 6, "M10"}}) {
        const QString before = Report();
        Find<QComboBox>("LacznikTyp1")->setCurrentIndex(c.Item);
        auto* drilled = Find<QCheckBox>("NawierconyOtwor1");
        // A click toggles, so it is sent only when the state differs. It is aimed at the left
        // edge, where the indicator is drawn, because the middle of a wide check box can lie
        // outside its clickable area.
        if (drilled->isChecked() != c.Drilled)
            QTest::mouseClick(drilled, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(int(J().FastenerKind), c.Code);
        // Bolts have a diameter combo of their own, on the other page of Notebook2; all other
        // kinds share d2.
        const char* list = c.Code == 1 ? "d2a" : "d2";
        EXPECT_EQ(Items(list).size(), c.Diameters) << c.Code;
        EXPECT_EQ(Items(list).front(), QString::fromUtf8(c.First));
        EXPECT_EQ(Find<QStackedWidget>("Notebook2")->currentIndex(), c.Code == 1 ? 1 : 0);
        // isHidden reads the widget's own flag and ignores its parents, so this works whichever
        // tab is current.
        EXPECT_EQ(!Find<QWidget>("alfa11a")->isHidden(), c.Code == 1);
        EXPECT_EQ(!Find<QWidget>("NawierconyOtwor1")->isHidden(), c.Item >= 2);
        // Calculated, or the anchorage found too short, and the pane says which.
        const int status = win_->CalcResult().Status;
        EXPECT_TRUE(status == 0 || status == 21) << status;
        if (status == 21)
            EXPECT_TRUE(
                Report().contains(QStringLiteral("Zbyt mała długość zakotwienia łącznika")));
        else
            EXPECT_NE(Report(), before) << c.Code;
        EXPECT_FALSE(Report().contains(QStringLiteral("Nie wykonano")));
        // The lengths follow the diameter.
        if (c.Code != 1) {
            // The expected lengths come from the same analysis functions for the diameter now
            // stored: one for screws (code 2), the other for the nail codes 3 to 6. Only the
            // number of entries is compared.
            std::vector<std::string> want;
            if (c.Code == 2)
                DlugosciWkretow(want, J().Diameter);
            else
                DlugosciGwozdzi(want, J().Diameter);
            ASSERT_EQ(size_t(Items("l1").size()), want.size());
            EXPECT_FALSE(want.empty());
        }
    }
}

// Bolt to smooth nail: code 4, the nail list keeps a stored diameter that is a nail diameter
// (else 1.5); checking the box of a ring nail changes 6 to 5 and nothing else.
TEST_F(FastenerPage, KindChangeKeepsOrResetsTheDiameter)
{
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(0);
    const auto bolts = Items("d2a");
    // Looked up by its text, so the test does not depend on where M16 stands in the list.
    Choose("d2a", bolts.indexOf(QStringLiteral("M16")));
    EXPECT_EQ(double(J().Diameter), 16.0);
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(2);
    EXPECT_EQ(int(J().FastenerKind), 4);
    // 16 is not in the nail list, so the diameter falls back to the first entry. The 4.0 chosen
    // next is in it and survives the change to ring nails below.
    EXPECT_EQ(double(J().Diameter), 1.5);
    Choose("d2", Items("d2").indexOf(QStringLiteral("4,0")));
    EXPECT_EQ(double(J().Diameter), 4.0);
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(3);
    EXPECT_EQ(int(J().FastenerKind), 6);
    EXPECT_EQ(double(J().Diameter), 4.0);
    // A copy, not a reference, since the click below changes the element.
    const TDaneLacznika before = J();
    QTest::mouseClick(Find<QCheckBox>("NawierconyOtwor1"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(int(J().FastenerKind), 5);
    TDaneLacznika after = J();
    // With the old kind put back into the copy, memcmp compares all the other bytes, so a change
    // to any other field of the connection shows up.
    after.FastenerKind = before.FastenerKind;
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(FastenerPage, TwoOuterPlatesGoBackToOneForAScrew)
{
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(0);
    Find<QComboBox>("ZlaczeTyp1")->setCurrentIndex(1);
    // The joint type drives two notebooks at once; both have to turn to the steel page.
    EXPECT_EQ(Find<QStackedWidget>("Notebook1a")->currentIndex(), 1);
    EXPECT_EQ(Find<QStackedWidget>("Notebook1")->currentIndex(), 1);
    auto* two = Find<QRadioButton>("ZlaczeStal_Drewno_Typ2");
    EXPECT_TRUE(two->isEnabled());
    // The click lands near the left edge at half height, on the radio button's own mark, for the
    // same reason as with the check boxes.
    QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(4, two->height() / 2));
    EXPECT_EQ(int(J().SteelTimberType), 2);
    // The label carries the name of its picture in a property, so the choice of picture is checked
    // without comparing pixels.
    EXPECT_EQ(Find<QLabel>("ImageQLM1")->property("bitmap").toString(), QStringLiteral("ZSD_2"));
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(1);
    // A screw does not allow type 2, so the stored type, the checked button and the picture must
    // all go back together. If only the button were disabled, the element would keep a type the
    // page no longer offers.
    EXPECT_EQ(int(J().SteelTimberType), 0);
    EXPECT_TRUE(Find<QRadioButton>("ZlaczeStal_Drewno_Typ0")->isChecked());
    EXPECT_FALSE(two->isEnabled());
    EXPECT_EQ(Find<QLabel>("ImageQLM1")->property("bitmap").toString(), QStringLiteral("ZSD_02"));
    // Double shear of a timber joint.
    Find<QComboBox>("ZlaczeTyp1")->setCurrentIndex(0);
    auto* dbl = Find<QRadioButton>("ZlaczeDrewno_Drewno_Typ1");
    QTest::mouseClick(dbl, Qt::LeftButton, {}, QPoint(4, dbl->height() / 2));
    EXPECT_EQ(int(J().TimberTimberType), 1);
    EXPECT_EQ(Find<QLabel>("ImageQLM2")->property("bitmap").toString(), QStringLiteral("ZDD_12"));
}

TEST_F(FastenerPage, AnglesThicknessesAndLimits)
{
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(0);
    Find<QComboBox>("ZlaczeTyp1")->setCurrentIndex(0);
    // 360 is still accepted and becomes 0, while 361 further down is refused: the limit itself
    // belongs to the range.
    Enter("alfa11a", "360");
    EXPECT_EQ(double(J().Angle1), 0.0);
    Enter("alfa11a", "45");
    EXPECT_EQ(double(J().Angle1), 45.0);
    // alfa11 and alfa11a stand for the same stored angle, so a value typed into one must appear in
    // the other. The thickness pairs t11a and t11c, t2a and t2b are checked likewise.
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("alfa11")->Value(), 45.0);
    // Counting from here shows that the bad angle brings exactly one message, not a second one
    // when the focus is moved back.
    const size_t n = box_.Count();
    Enter("alfa21", "361");
    ASSERT_EQ(box_.Count(), n + 1);
    // rfind with position 0 tests whether the text begins with these words; what follows them is
    // left open.
    EXPECT_EQ(box_.Last().Instruction.rfind("Wartość spoza zakresu.", 0), 0u);
    // The focus has to return to the refused edit. This can happen a little later, so it is waited
    // for, and the correction is then typed without setting the focus again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find<QWidget>("alfa21")->hasFocus(); }));
    auto* a21 = Find<TSpinSpeedRealEdit>("alfa21");
    a21->selectAll();
    QTest::keyClicks(a21, "30");
    Find<QComboBox>("tryb1")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(double(J().Angle2), 30.0);
    Enter("t11a", "8");
    EXPECT_EQ(double(J().Thickness1), 8.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("t11c")->Value(), 8.0);
    Enter("t2a", "6.5");
    EXPECT_EQ(double(J().Thickness2), 6.5);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("t2b")->Value(), 6.5);
}

// Each angle edit turns a full turn into 0 before its row stores it, on either page.
TEST_F(FastenerPage, EveryAngleOfAFullTurnIsStoredAsZero)
{
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(0); // a bolt: the angles show
    const struct {
        const char* Edit;
        int Joint;        // the joint type whose page holds the edit
        bool SecondAngle; // alpha_2 of member 2, otherwise alpha_1
    } cases[] = {{"alfa11a", 0, false}, {"alfa21", 0, true}, {"alfa11", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Edit);
        Find<QComboBox>("ZlaczeTyp1")->setCurrentIndex(c.Joint);
        // A lambda, so that the angle is read afresh from the element after each entry.
        const auto angle = [&] { return double(c.SecondAngle ? J().Angle2 : J().Angle1); };
        // 45 is stored first, so the 0 expected next cannot simply be the value that was there
        // before.
        Enter(c.Edit, "45");
        EXPECT_EQ(angle(), 45.0);
        Enter(c.Edit, "360");
        EXPECT_EQ(angle(), 0.0);
        EXPECT_EQ(Find<TSpinSpeedRealEdit>(c.Edit)->Value(), 0.0);
    }
}

TEST_F(FastenerPage, LengthTextsAndTheirErrors)
{
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(1); // screw
    auto* l1 = Find<QComboBox>("l1");
    // The length before any bad entry; a refused text must leave it as it was.
    const double stored = J().Length;
    struct Case {
        const char* Text;
        const char* Message;
    };
    for (const Case c :
         {Case{"0", "Wartość musi być większa od 0!"}, Case{"0.0.5", "Błąd w zapisie!"}}) {
        const size_t n = box_.Count();
        l1->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return l1->hasFocus(); }));
        // Enter cannot be used here: l1 is an editable combo, and the keys have to go to the line
        // edit inside it.
        l1->lineEdit()->selectAll();
        QTest::keyClicks(l1->lineEdit(), c.Text);
        Find<QComboBox>("tryb1")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(box_.Count(), n + 1) << c.Text;
        EXPECT_EQ(box_.Last().Instruction, "Popraw!");
        EXPECT_EQ(box_.Last().Content, c.Message);
        EXPECT_EQ(double(J().Length), stored);
        EXPECT_TRUE(QTest::qWaitFor([&] { return l1->hasFocus(); }));
    }
    // The focus is back in l1 after the last error, so a good value can be typed at once; it must
    // be stored as if nothing had gone wrong.
    l1->lineEdit()->selectAll();
    QTest::keyClicks(l1->lineEdit(), "77");
    Find<QComboBox>("tryb1")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(double(J().Length), 77.0);
}

TEST_F(FastenerPage, AxialJointsEnableTheirInputsAndConditions)
{
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(1); // screw
    Find<QComboBox>("ZlaczeTyp1")->setCurrentIndex(2);
    EXPECT_EQ(Find<QStackedWidget>("Notebook1")->currentIndex(), 2);
    EXPECT_EQ(Find<QStackedWidget>("Notebook8")->currentIndex(), 0);
    EXPECT_TRUE(Find<QWidget>("Klasa_uzytkowania2")->isEnabled());
    EXPECT_TRUE(Find<QWidget>("t11c")->isEnabled());
    // The unlimited thickness is stored with the element's general parameters, not in the
    // connection, and it switches off the thickness edit it replaces.
    QTest::mouseClick(Find<QCheckBox>("t1_nolimit1"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(int(Element().Params.UnlimitedThickness), 1);
    EXPECT_FALSE(Find<QWidget>("t11c")->isEnabled());
    // Joint type 3 turns Notebook8 to its other page and disables both class inputs, which type 2
    // left usable for a screw.
    Find<QComboBox>("ZlaczeTyp1")->setCurrentIndex(3);
    EXPECT_EQ(int(J().JointType), 3);
    EXPECT_EQ(Find<QStackedWidget>("Notebook8")->currentIndex(), 1);
    EXPECT_FALSE(Find<QWidget>("Klasa_uzytkowania2")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("Klasa_obciazenia2")->isEnabled());
    // A bolt in an axial timber joint: no conditions and no member inputs.
    Find<QComboBox>("ZlaczeTyp1")->setCurrentIndex(2);
    // The joint is put back to type 2 before the bolt is chosen, so what is disabled now comes
    // from the fastener and not from joint type 3.
    Find<QComboBox>("LacznikTyp1")->setCurrentIndex(0);
    EXPECT_FALSE(Find<QWidget>("Klasa_uzytkowania2")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("t2b")->isEnabled());
    const int status = win_->CalcResult().Status;
    EXPECT_TRUE(status == 0 || status == 21) << status;
}

TEST_F(FastenerPage, SecondMemberTimber)
{
    auto* type = Find<QComboBox>("typ_drewna2");
    // Entry 2 is chosen below, so the list needs at least three.
    ASSERT_GT(type->count(), 2);
    win_->SetModified(false);
    type->setCurrentIndex(2);
    EXPECT_TRUE(win_->Modified());
    EXPECT_GT(Find<QComboBox>("klasa_drewna2")->count(), 0);
    // Changing the timber type refills the class list, and the class shown must be the one stored;
    // otherwise the page and the calculation would disagree.
    EXPECT_EQ(Find<QComboBox>("klasa_drewna2")->currentText(),
              QString::fromStdString(J().Member2Class.Get()));
}

} // namespace

namespace {

// Filling from a stored element: a diameter outside the kind's list takes the first one,
// a plate thinner than 2 mm is raised to it, the kind and the box come from the code.
TEST_F(FastenerPage, FillingRepairsWhatTheListsCannotShow)
{
    // These values are written past the controls, as if loaded, and reach them through
    // ElementToControls. Code 5 must come back as item 3 with the box checked.
    J().FastenerKind = 5;
    J().Diameter = 7.3;
    J().PlateThickness = 0.5;
    J().Length = 75;
    win_->ElementToControls();
    EXPECT_EQ(Find<QComboBox>("LacznikTyp1")->currentIndex(), 3);
    EXPECT_TRUE(Find<QCheckBox>("NawierconyOtwor1")->isChecked());
    // 7.3 is no nail diameter, so the first entry is taken. The element itself is corrected too,
    // so it holds what the list shows.
    EXPECT_EQ(double(J().Diameter), 1.5);
    EXPECT_EQ(Find<QComboBox>("d2")->currentText(), QStringLiteral("1,5"));
    EXPECT_EQ(double(J().PlateThickness), 2.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("ts2")->Value(), 2.0);
    // The length is kept although the diameter was replaced.
    EXPECT_EQ(Find<QComboBox>("l1")->currentText(), QStringLiteral("75"));
    EXPECT_EQ(int(J().FastenerKind), 5);
}

} // namespace

TEST_F(FastenerPage, MemberOnesTimberStandsBesideItsThickness)
{
    auto* tabs = Find<QTabWidget>("PageControl1");
    // The checks below ask for visibility and geometry, so this tab must be the current one.
    tabs->setCurrentIndex(TabCharakterystyka);
    struct Page {
        int JointType;
        const char *Type, *Class, *Thickness;
    };
    const QString gallery = QStringLiteral(LUMORA_GALLERY_DIR "/fasteners");
    // Saving a picture does not create folders. mkpath also succeeds when the folder exists, so
    // repeated runs are fine.
    QDir().mkpath(gallery);
    for (const Page p : {Page{0, "typ_drewna1a", "klasa_drewna1a", "t11a"},
                         Page{1, "typ_drewna1c", "Klasa_drewna1c", "t11"},
                         Page{2, "typ_drewna1b", "Klasa_drewna1b", "t11c"}}) {
        Choose("ZlaczeTyp1", p.JointType);
        QApplication::processEvents();
        auto* type = Find<QComboBox>(p.Type);
        auto* cls = Find<QComboBox>(p.Class);
        QWidget* thickness = Find<QWidget>(p.Thickness);
        ASSERT_TRUE(type->isVisible() && cls->isVisible() && thickness->isVisible()) << p.Type;
        // On the same notebook page as the thickness, above it.
        EXPECT_EQ(type->parentWidget(), thickness->parentWidget()) << p.Type;
        // Geometry is given in the parent's coordinates, so the two can be compared only because
        // the parents were found equal. y grows downwards: a smaller bottom means above.
        EXPECT_LT(cls->geometry().bottom(), thickness->geometry().top()) << p.Type;
        // Each page has its own class combo, and all of them must show the same class as
        // Klasa_drewna1.
        EXPECT_EQ(cls->currentText(), Find<QComboBox>("Klasa_drewna1")->currentText());
        EXPECT_TRUE(win_->grab().save(gallery + QStringLiteral("/charakterystyka-zlacza-") +
                                      QString::number(p.JointType) + QStringLiteral(".png")));
    }
    // The axial joint enables the timber of member 1 with its labels for screws and nails.
    for (const auto& [kind, on] : {std::pair{0, false}, std::pair{1, true}}) {
        // The joint type is still 2 from the last page above, so only the fastener decides: item 0
        // disables the four widgets, item 1 enables them.
        Choose("LacznikTyp1", kind);
        for (const char* n : {"typ_drewna1b", "Klasa_drewna1b", "Label149", "Label147"})
            EXPECT_EQ(Find<QWidget>(n)->isEnabled(), on) << n << " kind " << kind;
    }
}
