// The section and section-design load inputs driven by object name: every shape and every
// check kind entered and recalculated, the limits of the edge cases with their messages,
// the typed-text combos, "Z listy" and the deflection-coefficient dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>

#include "ui/materials/TarcicaDlg.h"
#include "ui/materials/WindowTestSupport.h"

#include "ui/controls/MathLabel.h"
#include "ui/controls/RealEdit.h"

#include "ui/app/Panes.h"
#include "ui/app/pages/SectionLoadPage.h"
#include "ui/app/pages/SectionPage.h"

#include "AppFixture.h"

namespace {

// Drives the section and load inputs through object names, then compares the controls, the
// element's parameters, the message box log and the report pane. A typical test selects a shape or
// a check kind, types into an edit, moves the focus away so that the value is taken over, and
// reads the result through P(). Edits must be on a shown page before they can be focused, so
// typing first brings their pages forward. Direct writes to P() bypass the controls and need
// ElementToControls() to appear there.
class SectionPages : public AppFixture {
protected:
    // Types Text into the edit and leaves it for bk1 (or hk1 when the edit is bk1).
    void Type(const char* Name, const char* Text)
    {
        auto* e = Find<TSpinSpeedRealEdit>(Name);
        ASSERT_NE(e, nullptr) << Name;
        // Order matters: a widget on a hidden page can't take the focus, and without the focus
        // there would be no leaving to commit the text. The asserts end only this helper; the
        // calling test runs on after a failure.
        ShowPageOf(e);
        e->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); })) << Name;
        // The selection makes the typed text replace the old value instead of being inserted into
        // it.
        e->selectAll();
        QTest::keyClicks(e, Text);
        Leave(e);
    }
    void Leave(QWidget* W)
    {
        // tryb1 takes the focus whichever widget is left. The events are processed before
        // returning, so callers can check the element straight away.
        QWidget* other = Find<QWidget>("tryb1");
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        (void)W;
    }
    // The page stacks that hold W show it, so that it can take the focus.
    void ShowPageOf(QWidget* W)
    {
        // Stacks nest, so the walk goes on up to the window: one outer page left in the background
        // would still keep W invisible.
        for (QWidget* p = W; p && p != win_.get(); p = p->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget()))
                stack->setCurrentWidget(p);
            else if (auto* tabs = qobject_cast<QTabWidget*>(
                         p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                tabs->setCurrentWidget(p);
        QApplication::processEvents();
    }
    // Shapes count from 1 and combo entries from 0, so shape 4 is entry 3. Check kinds below start
    // at 0 and need no shift.
    void Shape(int S) { Find<QComboBox>("DrewnoTyp1")->setCurrentIndex(S - 1); }
    void Check(int K) { Find<QComboBox>("SGNTyp1")->setCurrentIndex(K); }
    QString Pane() { return Find<QTextEdit>("REdit1")->toPlainText(); }
    // A reference to the live parameters, not a copy: it shows each change at once, and tests also
    // write through it.
    TParametryObliczen& P() { return Element().Params; }
};

TEST_F(SectionPages, EveryShapeIsEnteredWithItsPageAndRecalculates)
{
    // Indexed by shape; entry 0 is a filler because no shape 0 exists. Shape 7 gives page 1, shape
    // 8 page 2.
    const int pages[11] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
    auto* nb5 = Find<QStackedWidget>("Notebook5");
    auto* image = Find<QLabel>("Image5");
    // Typed once, before the loop: each shape's report must still contain this moment, so a shape
    // change may not lose it.
    Type("My1", "5");
    // Shape 1 comes last because the area check after the loop needs the rectangle. Coming from
    // 10, it is also a real change of the combo, which emits nothing when set to its current
    // index.
    for (int s : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}) {
        SCOPED_TRACE(s);
        Shape(s);
        EXPECT_EQ(P().SectionShape, s);
        EXPECT_EQ(nb5->currentIndex(), pages[s]);
        EXPECT_FALSE(image->pixmap().isNull());
        // isHidden() reads the widget's own hidden state, so the answer doesn't depend on whether
        // the page around it is in front.
        EXPECT_EQ(!Find<QWidget>("b31")->isHidden(), s == 5 || s == 6);
        EXPECT_EQ(!Find<QWidget>("s11")->isHidden(), s >= 4 && s <= 6);
        EXPECT_EQ(!Find<QWidget>("dr_c1")->isHidden(), s == 9 || s == 10);
        EXPECT_NE(win_->StatusIcon(), IDI_HAND) << Pane().toStdString();
        EXPECT_FALSE(Pane().isEmpty());
        // The bending check's lines with the section's own stress.
        EXPECT_TRUE(Pane().startsWith(QStringLiteral("Zginanie:"))) << Pane().toStdString();
        EXPECT_TRUE(Pane().contains(QStringLiteral("My = 5,00 kNm")));
        EXPECT_TRUE(win_->Modified());
    }
    // Back on the rectangle: A = b · h of the element, in m².
    EXPECT_NEAR(win_->CalcResult().Area, P().Width * P().Height * 1e-4, 1e-12);
}

TEST_F(SectionPages, DimensionsSurviveAShapeChangeAndTheBattenPageShows)
{
    Shape(4);
    Type("b11", "12");
    Type("hk4", "16");
    EXPECT_EQ(double(P().UpperWidth), 12.0);
    EXPECT_EQ(double(P().Height), 16.0);
    // The height is one value shown by several edits: 16 typed into hk4 must also appear in hk1,
    // and in hk3 after the shape change.
    EXPECT_EQ(Find<TTimberEdit>("hk1")->Value(), 16.0);
    Shape(3);
    EXPECT_EQ(Find<QStackedWidget>("Notebook6")->currentIndex(), 2);
    EXPECT_EQ(Find<TTimberEdit>("hk3")->Value(), 16.0);
    EXPECT_EQ(double(P().UpperWidth), 12.0);
    Shape(4);
    EXPECT_EQ(Find<QStackedWidget>("Notebook6")->currentIndex(), 0);
}

TEST_F(SectionPages, AnEditOutOfRangeRefusesTheShapeChange)
{
    auto* b11 = Find<TTimberEdit>("b11");
    // The text is set without leaving the edit, so the shape change itself has to find the value
    // above 100 and stop.
    b11->setText(QStringLiteral("200"));
    const int before = P().SectionShape;
    const std::size_t messages = box_.Count();
    Shape(7);
    EXPECT_EQ(P().SectionShape, before);
    // The combo must return to the old entry, or it would show a shape the element doesn't have.
    // The exact message count also proves that this return raises no second message.
    EXPECT_EQ(Find<QComboBox>("DrewnoTyp1")->currentIndex(), before - 1);
    ASSERT_EQ(box_.Count(), messages + 1);
    EXPECT_EQ(box_.Last().Content, "Maksymalna wartość 100 cm.");
    // The fasteners tab is refused too.
    auto* tabs = Find<QTabBar>("TabSet1");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(box_.Count(), messages + 2);
    // A value within the limit releases the same tab switch that was refused just before.
    b11->setText(QStringLiteral("12"));
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(Find<QStackedWidget>("Notebook6")->currentIndex(), 1);
}

TEST_F(SectionPages, EffectiveHeightFollowsTheHeight)
{
    Type("hk1", "30");
    Check(7);
    // he1 is enabled only with this box checked, so it has to precede the typing.
    Find<QCheckBox>("scin_blk_podc1")->setChecked(true);
    Type("he1", "25");
    EXPECT_EQ(double(P().EffectiveHeight), 25.0);
    // The allowed range is h / 3 to h. At h = 60 that is 20 to 60, so 25 stays; at h = 12 it is
    // lowered to 12; back at 60 the 12 lies below 20 and is raised.
    Type("hk1", "60");
    EXPECT_EQ(double(P().EffectiveHeight), 25.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("he1")->MinValue(), 20.0);
    Type("hk1", "12");
    EXPECT_EQ(double(P().EffectiveHeight), 12.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("he1")->Value(), 12.0);
    Type("hk1", "60");
    EXPECT_EQ(double(P().EffectiveHeight), 20.0); // raised to h / 3
}

// Every edit of the height, on whichever page shows it (the round section's diameter too),
// keeps h_e within the new height and moves he1's limits with it.
TEST_F(SectionPages, EveryHeightEditKeepsTheEffectiveHeightWithinIt)
{
    win_->BuildEveryPage(); // hk5 of the reinforced beam is built on its first showing
    auto* he = Find<TSpinSpeedRealEdit>("he1");
    for (const char* name : {"hk1", "hk2", "hk3", "hk4", "hk5", "do2"}) {
        SCOPED_TRACE(name);
        // Each round starts again from 60 and 50. Otherwise the second edit would find 30 already
        // stored and pass without doing anything.
        P().Height = 60;
        P().EffectiveHeight = 50;
        win_->ElementToControls();
        auto* h = Find<TSpinSpeedRealEdit>(name);
        h->SetValue(30);
        // Emitting the signal stands in for leaving the edit, so its page needn't be in front.
        emit h->Exited();
        EXPECT_EQ(double(P().Height), 30.0);
        EXPECT_EQ(double(P().EffectiveHeight), 30.0); // lowered to h
        EXPECT_EQ(he->Value(), 30.0);
        EXPECT_EQ(he->MinValue(), 10.0); // h / 3
        EXPECT_EQ(he->MaxValue(), 30.0);
    }
}

TEST_F(SectionPages, RoundSectionLimits)
{
    Check(7);
    Shape(8);
    Type("do2", "30");
    auto* he = Find<TSpinSpeedRealEdit>("he1");
    // For the round section the upper limit is half the diameter: 30 / 2 = 15, and a third of that
    // is 5. The halving belongs to the shape, as do2 in the test above gives the full 30.
    EXPECT_EQ(he->MinValue(), 5.0);
    EXPECT_EQ(he->MaxValue(), 15.0);
    EXPECT_LE(double(P().EffectiveHeight), 15.0);

    Shape(10);
    Type("do2", "20");
    auto* c = Find<TSpinSpeedRealEdit>("dr_c1");
    EXPECT_EQ(c->MaxValue(), 9.0);
    EXPECT_EQ(c->MaxMessage(), QStringLiteral("Maksymalna wartość równa 9,0 cm"));
    Shape(9);
    Type("do2", "20");
    // Leaving the diameter edit sets d - 2, here 20 - 2 = 18.
    EXPECT_EQ(c->MaxValue(), 18.0);
    win_->ElementToControls();
    EXPECT_EQ(c->MaxValue(), 18.0); // the larger of 17.5 and 18
    Type("do2", "10");
    EXPECT_EQ(c->MaxValue(), 8.0);
    win_->ElementToControls();
    // Refilling the controls takes the larger of 0.875 d and d - 2: for 10 that is 8.75 against 8,
    // while the edit alone gave 8. For 20 both ways agree on 18, so the small diameter is needed
    // to tell them apart.
    EXPECT_EQ(c->MaxValue(), 8.75);
}

TEST_F(SectionPages, ShorterSpanBoundsTheFastenerSpacing)
{
    Shape(5);
    Type("l11", "2");
    Type("s11", "600");
    EXPECT_EQ(double(P().FastenerSpacing), 600.0);
    // The span is in metres and the spacing in millimetres: 0.5 m allows at most 500, so the
    // stored 600 is lowered, and the edit and its limit follow.
    Type("l11", "0.5");
    EXPECT_EQ(double(P().Span), 0.5);
    EXPECT_EQ(double(P().FastenerSpacing), 500.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("s11")->Value(), 500.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("s11")->MaxValue(), 500.0);
}

TEST_F(SectionPages, SawnSizesFillBothFields)
{
    auto* list = Find<QPushButton>("BitBtn1");
    ShowPageOf(list);
    // The handler must be armed before the click, because the modal dialog holds up the test until
    // something closes it.
    auto outcome = OnNextModal([](QDialog& d) {
        auto& dlg = static_cast<TTarcicaDlg&>(d);
        ASSERT_TRUE(dlg.SelectCell(11, 11)); // Bal 100/200
        dlg.accept();
    });
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_TRUE(outcome->Ran);
    // The list names sizes in millimetres, the element keeps centimetres: 100/200 becomes width 10
    // and height 20.
    EXPECT_EQ(double(P().Height), 20.0);
    EXPECT_EQ(double(P().Width), 10.0);
    EXPECT_EQ(Find<TTimberEdit>("hk2")->Value(), 20.0);
    // Cancelled: nothing changes.
    win_->SetModified(false);
    // Another cell is picked before rejecting, so a size taken over despite the cancel would show.
    // The Ran check proves that the dialog opened at all.
    auto cancelled = OnNextModal([](QDialog& d) {
        static_cast<TTarcicaDlg&>(d).SelectCell(1, 4);
        d.reject();
    });
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_TRUE(cancelled->Ran);
    EXPECT_EQ(double(P().Height), 20.0);
    EXPECT_FALSE(win_->Modified());
}

TEST_F(SectionPages, EveryCheckKindIsEnteredAndRecalculates)
{
    // Indexed by check kind: one edit from each kind's page. Kinds 9 and 10 share tau_d1.
    const char* edits[12] = {"Nt1", "sigma_roz901", "Nc1",   "sigma_sc901", "My1",    "Nt3",
                             "Nc2", "Ty1",          "Mtor1", "tau_d1",      "tau_d1", "Mky2"};
    auto* nb3 = Find<QStackedWidget>("Notebook3");
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        Check(k);
        EXPECT_EQ(int(P().CheckKind), k);
        EXPECT_EQ(nb3->currentIndex(), k);
        Type(edits[k], "5");
        EXPECT_NE(win_->StatusIcon(), IDI_HAND) << Pane().toStdString();
        EXPECT_FALSE(Pane().isEmpty());
    }
    EXPECT_EQ(double(P().Nt), 5.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("Nt1")->Value(), 5.0); // Nt3 mirrored into Nt1
    EXPECT_EQ(double(P().Nc), 5.0);
    EXPECT_EQ(double(P().V), 5.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("Ty2")->Value(), 5.0);
    EXPECT_EQ(double(Element().Extra.Myk), 5.0);
}

TEST_F(SectionPages, LimitingSlendernessTypedWarnsAndKeeps)
{
    Check(2);
    auto* c = Find<QComboBox>("lambda_gr1");
    ShowPageOf(c);
    c->setFocus();
    c->lineEdit()->selectAll();
    const std::size_t before = box_.Count();
    // The letter is dropped and the digits remain. The limit is stored while typing, before the
    // combo is left, and a value above 200 only warns.
    QTest::keyClicks(c->lineEdit(), "2x50");
    EXPECT_EQ(c->currentText(), QStringLiteral("250"));
    EXPECT_EQ(double(P().SlendernessLimit), 250.0);
    ASSERT_GE(box_.Count(), before + 1);
    EXPECT_EQ(box_.Last().Content, "Dopuszaczalna smukłość graniczna 200!");
    EXPECT_EQ(Find<QComboBox>("lambda_gr2")->currentText(), QStringLiteral("250"));
    // Counted afresh, since the check above allows more than one message during the typing. From
    // here on each step must add exactly one.
    const std::size_t typed = box_.Count();
    c->lineEdit()->clear();
    EXPECT_EQ(box_.Count(), typed + 1);
    EXPECT_EQ(box_.Last().Content, "Smukłość graniczna >0!");
    EXPECT_EQ(double(P().SlendernessLimit), 0.0);
    // Leaving it warns once more, as every leaving does.
    Leave(c);
    EXPECT_EQ(box_.Count(), typed + 2);
    // The calculation survives a limit of 0 and the report shows no broken number.
    EXPECT_FALSE(Pane().contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    EXPECT_FALSE(Pane().contains(QStringLiteral("inf"), Qt::CaseInsensitive));
}

TEST_F(SectionPages, DeflectionLimitPickedOrTypedInCm)
{
    Check(11);
    auto* c = Find<QComboBox>("ug4");
    c->setCurrentIndex(3);
    // The sign tells the two kinds of entry apart: a picked entry is stored as its negated index,
    // so entry 3 gives -3, while a typed length in cm is stored as positive.
    EXPECT_EQ(double(P().DeflectionLimit), -3.0);
    ShowPageOf(c);
    c->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->lineEdit()->hasFocus(); }));
    c->lineEdit()->selectAll();
    QTest::keyClicks(c->lineEdit(), "3");
    Leave(c);
    EXPECT_EQ(double(P().DeflectionLimit), 3.0);
    EXPECT_EQ(c->currentText(), QStringLiteral("3,0 cm"));
    // Leaving again with the shown text reads it back unchanged.
    c->setFocus();
    // The shown text now has a decimal comma and a unit, so reading it back must cope with both.
    Leave(c);
    EXPECT_EQ(double(P().DeflectionLimit), 3.0);
    // 0 is the code of l/150, which the next filling shows.
    c->setFocus();
    c->lineEdit()->selectAll();
    QTest::keyClicks(c->lineEdit(), "0");
    Leave(c);
    EXPECT_EQ(double(P().DeflectionLimit), 0.0);
    win_->ElementToControls();
    EXPECT_EQ(c->currentText(), QStringLiteral("l/150"));
}

// Stands in for the coefficient dialog with an answer set by the test. Only a positive answer
// fills in the description; Calls shows whether the dialog was requested.
class FakeBexor final : public DeflectionCoefficientLibrary {
public:
    bool Present = true;
    double Answer = 0;
    int Calls = 0;
    bool Available() const override { return Present; }
    double ShowBexor(QWidget*, int, double, double, std::string& Description) override
    {
        ++Calls;
        if (Answer > 0) Description = "belka wspornikowa";
        return Answer;
    }
};

TEST_F(SectionPages, DeflectionCoefficientFromTheDialog)
{
    FakeBexor lib;
    TSectionLoadPage::SetDeflectionCoefficientLibrary(&lib);
    Check(11);
    auto* a = Find<TSpinSpeedRealEdit>("alfa_k2");
    win_->SetModified(false);
    // A negative answer means cancelled: the dialog was called, yet the element must stay
    // unmodified.
    lib.Answer = -1; // cancelled
    emit a->ButtonClicked();
    EXPECT_EQ(lib.Calls, 1);
    EXPECT_FALSE(win_->Modified());
    lib.Answer = 2.4;
    emit a->ButtonClicked();
    EXPECT_EQ(double(Element().Extra.AlphaK), 2.4);
    EXPECT_EQ(Element().Extra2.AlphaKText.Get(), "belka wspornikowa");
    EXPECT_TRUE(win_->Modified());
    // With the library unavailable the button gives one message, and the coefficient from the
    // previous answer stays.
    lib.Present = false;
    const std::size_t before = box_.Count();
    emit a->ButtonClicked();
    ASSERT_EQ(box_.Count(), before + 1);
    EXPECT_EQ(box_.Last().Instruction, "Nie można uruchomić tej funkcji!");
    EXPECT_NE(box_.Last().Content.find("Bexor.dll"), std::string::npos);
    EXPECT_EQ(double(Element().Extra.AlphaK), 2.4);
    // The setter is static and holds a pointer to the local lib, so it is cleared before lib goes
    // out of scope.
    TSectionLoadPage::SetDeflectionCoefficientLibrary(nullptr);
}

TEST_F(SectionPages, SwitchingTheCheckKindKeepsEveryValue)
{
    Check(4);
    Find<QCheckBox>("statecznosc1")->setChecked(true);
    EXPECT_TRUE(Find<QCheckBox>("statecznosc2")->isChecked());
    EXPECT_TRUE(Find<TSpinSpeedRealEdit>("ld1")->isEnabled());
    Type("My1", "12");
    // Going to another kind and back would expose a page change that resets the moment or the
    // stability flag.
    Check(7);
    Check(4);
    EXPECT_EQ(double(P().My), 12.0);
    EXPECT_EQ(P().CheckStability, 1);
    Find<QComboBox>("ao1")->setCurrentIndex(2);
    // The combo entry is translated into a number, entry 2 into -0.5, and ao2 mirrors the choice.
    EXPECT_EQ(double(P().LoadLevel), -0.5);
    EXPECT_EQ(Find<QComboBox>("ao2")->currentIndex(), 2);
}

TEST_F(SectionPages, ObliqueCompressionCaptionAndNotchSwitches)
{
    Check(3);
    auto* caption = Find<TMathLabel>("MathLabel23");
    ASSERT_NE(caption, nullptr);
    Find<QRadioButton>("scalfa1")->setChecked(true);
    EXPECT_EQ(P().BearingPerpendicular, 0);
    Type("sc90_alfa1", "30");
    // The typed angle becomes part of the caption's markup, so the label has to be rebuilt when
    // the angle changes.
    EXPECT_EQ(caption->Caption(), QStringLiteral("@s@_c,30,d_ [MPa] ="));
    EXPECT_FALSE(Find<TSpinSpeedRealEdit>("sc90_a1")->isEnabled());

    Check(7);
    EXPECT_FALSE(Find<TSpinSpeedRealEdit>("he1")->isEnabled());
    Find<QCheckBox>("scin_blk_podc1")->setChecked(true);
    EXPECT_TRUE(Find<TSpinSpeedRealEdit>("he1")->isEnabled());
    // x1 is enabled only for a notch on the tension edge. Going compression, tension, compression
    // checks the switch in both directions.
    Find<QRadioButton>("scin_kraw_scisk1")->setChecked(true);
    EXPECT_EQ(P().NotchOnTensionEdge, 0);
    EXPECT_FALSE(Find<TSpinSpeedRealEdit>("x1")->isEnabled());
    Find<QRadioButton>("scin_kraw_rozc1")->setChecked(true);
    EXPECT_EQ(P().NotchOnTensionEdge, 1);
    EXPECT_TRUE(Find<TSpinSpeedRealEdit>("x1")->isEnabled());
    Find<QRadioButton>("scin_kraw_scisk1")->setChecked(true);
    EXPECT_EQ(P().NotchOnTensionEdge, 0);
}

TEST_F(SectionPages, Gallery)
{
    // Both notebooks have a page "Przekroj": the section page is Notebook11's.
    QWidget* page = Find<QStackedWidget>("Notebook11")->widget(0);
    ASSERT_EQ(page->objectName(), QStringLiteral("Przekroj"));
    for (int s = 1; s <= 10; ++s) {
        Shape(s);
        // Brings the dimensions page to the front for the shapes with fasteners, so their pictures
        // don't show the fasteners tab.
        if (s >= 4 && s <= 6) Find<QStackedWidget>("Notebook6")->setCurrentIndex(0);
        SaveToGallery(
            *page, "section",
            QStringLiteral("page_shape%1").arg(s, 2, 10, QLatin1Char('0')).toUtf8().constData());
    }
    // Back to the rectangle, so all the load pictures are taken with the same shape.
    Shape(1);
    QWidget* loads = Find<QStackedWidget>("Notebook12")->widget(0);
    for (int k = 0; k < 12; ++k) {
        Check(k);
        SaveToGallery(
            *loads, "section",
            QStringLiteral("loads_check%1").arg(k, 2, 10, QLatin1Char('0')).toUtf8().constData());
    }
    // The notch box and then the tension edge are set so that the picture shows he1 and x1
    // enabled.
    Check(7);
    Find<QCheckBox>("scin_blk_podc1")->setChecked(true);
    Find<QRadioButton>("scin_kraw_rozc1")->setChecked(true);
    SaveToGallery(*win_, "section", "main_window_notched_end");
}

} // namespace
