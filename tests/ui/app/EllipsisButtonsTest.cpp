// The "..." buttons of the input pages: every one a page shows does something, every edit
// that offers one shows it, and the buttons that were missing or dead store what their
// window answers.
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "model/record/ElementTexts.h"

#include "ui/controls/RealEdit.h"

#include "ui/app/ElementKinds.h"
#include "ui/app/pages/SectionLoadPage.h"
#include "ui/materials/SmallCalculators.h"

#include "AppFixture.h"

namespace {

// Whether anything listens to the edit's "..." button.
bool Handled(const TSpinSpeedRealEdit& E)
{
    // QObject::receivers is protected. The using-declaration makes the name public in Peek, so a
    // pointer to it can be formed. That pointer has the type of a QObject member, so it works on
    // any edit and no Peek is ever created.
    struct Peek : QObject {
        using QObject::receivers;
    };
    constexpr auto receivers = &Peek::receivers;
    // Counts the connections to the signal, whichever way they were made. The signature has to be
    // spelled as the signal is declared, because it is looked up as text.
    return (E.*receivers)(SIGNAL(ButtonClicked())) > 0;
}

bool ButtonShown(const TSpinSpeedRealEdit& E)
{
    // An edit may have no such button at all, hence the null test. isVisible is also false while a
    // parent is hidden, so the answer only means something when the edit's tab is the current one.
    return E.SpeedButton() && E.SpeedButton()->isVisible();
}

// The edits whose "..." opens a window of the program; without the load-definition
// library the additional purlin loads and the beam loads step with spin buttons instead.
const std::set<std::string> kWithButton = {
    "gk1",     "gk2",     "gk3",     "gwk1",        "gwk2",        "skl1",
    "skl2",    "skl3",    "skB1",    "pkp1",        "pkp2",        "pkp3",
    "pkpmin1", "pkpmin2", "pkpmin3", "pkBmax1",     "pkBmin1",     "qk_pl1",
    "sk_pl1",  "pk_ply1", "pk_plz1", "pk_ply_min1", "pk_plz_min1", "sigma_sc901",
    "alfa_k1", "alfa_k2", "miy1",    "miz1",        "tk1",         "oc_a1",
    "oc_b1",   "alfak1",  "alfak2",  "alfak3",      "alfak5",      "alfa_kB1"};
const std::set<std::string> kLibraryOnly = {"gk_pl_dod1", "qk_pl_dod1", "Qk_blk1", "Gk_blk1"};

// ShowKind loads a kind and LookAtTabs checks what it shows, noting in seen_ the listed edits it
// met. A test that walks all kinds can then compare seen_ with kWithButton.
class EllipsisButtons : public AppFixture {
protected:
    void ShowKind(int Kind)
    {
        // The kind goes straight into the element and the controls are refilled from it, so kinds
        // are reached without the combo box. The events are processed so that shows and hides have
        // settled before visibility is asked for.
        Element().Params.Kind = Kind;
        win_->ElementToControls();
        QApplication::processEvents();
    }

    // Looks at every visible numeric edit on every visible tab of the kind.
    void LookAtTabs()
    {
        auto* tabs = Find<QTabWidget>("PageControl1");
        for (int t = 0; t < tabs->count(); ++t) {
            if (!tabs->isTabVisible(t)) continue;
            // Widgets on a page that is not current count as invisible, so every tab has to be
            // brought to the front before its edits are looked at.
            tabs->setCurrentIndex(t);
            QApplication::processEvents();
            // The search covers the whole window, not only the current page; the visibility test
            // below does the narrowing.
            for (auto* e : win_->findChildren<TSpinSpeedRealEdit*>()) {
                if (!e->isVisible()) continue;
                const std::string name = e->objectName().toStdString();
                const std::string where = "kind " + std::to_string(Element().Params.Kind) + ", " +
                                          tabs->tabText(t).toStdString() + ": " + name;
                // This holds for every shown button, listed or not, so a new edit with an
                // unconnected button fails without being added to a list.
                if (ButtonShown(*e)) {
                    EXPECT_TRUE(Handled(*e)) << "dead \"...\" of " << where;
                }
                if (kWithButton.count(name)) {
                    EXPECT_TRUE(ButtonShown(*e)) << "no \"...\" on " << where;
                    // The name is noted even when the check above failed, so a missing button is
                    // reported once and not again as never shown.
                    seen_.insert(name);
                }
                if (kLibraryOnly.count(name)) {
                    EXPECT_FALSE(ButtonShown(*e)) << "library \"...\" on " << where;
                    // Without the library these edits must still offer their spin buttons, so a
                    // hidden "..." alone is not enough.
                    EXPECT_TRUE(e->UpButton() && e->UpButton()->isVisible()) << where;
                }
            }
        }
    }

    void Set(const char* Box, bool On)
    {
        auto* b = Find<QAbstractButton>(Box);
        ASSERT_NE(b, nullptr) << Box;
        // setChecked emits toggled, and only when the state changes; it does not emit clicked. The
        // caller sees the effect only if the window reacts to the toggle.
        b->setChecked(On);
        QApplication::processEvents();
    }

    std::set<std::string> seen_;
};

} // namespace

TEST_F(EllipsisButtons, EveryShownButtonWorksAndNoneIsMissing)
{
    // Some edits appear only after a choice on the page, so four kinds are walked again with other
    // choices made. The kinds are plain integers here, and each value in the range is loaded.
    for (int kind = KindSection; kind <= KindColumn; ++kind) {
        ShowKind(kind);
        LookAtTabs();
        if (kind == KindSection) {
            auto* checks = Find<QComboBox>("SGNTyp1");
            for (int c = 1; c < checks->count(); ++c) {
                checks->setCurrentIndex(c);
                LookAtTabs();
            }
        } else if (kind == KindRafter) {
            Find<QComboBox>("ociep_range1")->setCurrentIndex(4); // user-defined: a/l and b/l
            LookAtTabs();
        } else if (kind == KindHipRafter) {
            // The box is flipped instead of set, so the two walks cover both states whatever the
            // first one was.
            Set("krkosz_rozne_polacie1", !Find<QCheckBox>("krkosz_rozne_polacie1")->isChecked());
            LookAtTabs();
        } else if (kind == KindReinforcedBeam) {
            Find<QComboBox>("SGNTyp2")->setCurrentIndex(1);
            LookAtTabs();
        }
    }
    // LookAtTabs checks only what it meets. Without this loop an edit that never became visible
    // would pass unnoticed.
    for (const std::string& n : kWithButton) EXPECT_TRUE(seen_.count(n)) << n << " never shown";
}

TEST_F(EllipsisButtons, StressWindowPresetsTheForceAndStoresItsStress)
{
    ShowKind(KindSection);
    Find<QComboBox>("SGNTyp1")->setCurrentIndex(3);
    Element().Params.Nc = 12;
    auto* s = Find<TSpinSpeedRealEdit>("sigma_sc901");
    win_->SetModified(false);
    double preset = -1;
    // The window is modal, so the emit does not return until it is closed. The timer is therefore
    // queued first and fires inside the dialog's own event loop, where it fills in the values and
    // closes the window. When answer returns, the outcome can be read.
    auto answer = [&](bool Ok) {
        QTimer::singleShot(0, [&, Ok] {
            auto* d = qobject_cast<TSigmaCalcDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            preset = d->F1()->Value();
            d->findChild<TSpinSpeedRealEdit*>("a1")->SetValue(4);
            d->findChild<TSpinSpeedRealEdit*>("b1")->SetValue(5);
            d->Recompute();
            Ok ? d->accept() : d->reject();
        });
        emit s->ButtonClicked();
    };
    // Cancelling comes first, while the stress is still 0: the force must have been preset from
    // Nc, yet neither the element nor the modified flag may change, although the window had
    // already computed a stress.
    answer(false);
    EXPECT_EQ(preset, 12.0);
    EXPECT_EQ(double(Element().Params.SigmaC90d), 0.0);
    EXPECT_FALSE(win_->Modified());
    // σ = 10 · F / (a · b) = 10 · 12 / (4 · 5) = 6 MPa.
    answer(true);
    EXPECT_DOUBLE_EQ(double(Element().Params.SigmaC90d), 6.0);
    EXPECT_EQ(s->Value(), 6.0);
    EXPECT_TRUE(win_->Modified());
}

TEST_F(EllipsisButtons, SlopeWindowOnButtonAndDoubleClick)
{
    struct Case {
        int Kind;
        const char* Edit;
        bool SideB;
    };
    for (const Case c :
         {Case{KindRafter, "alfak1", false}, Case{KindBattens, "alfak2", false},
          Case{KindHipRafter, "alfak5", false}, Case{KindHipRafter, "alfa_kB1", true}}) {
        ShowKind(c.Kind);
        // Done after ShowKind, which refills the controls from the element.
        if (c.Kind == KindHipRafter) Set("krkosz_rozne_polacie1", true);
        auto* e = Find<TSpinSpeedRealEdit>(c.Edit);
        // 100 % is 45°, 50 % is atan 0.5 = 26.565° shown with one decimal.
        for (const auto& [percent, degrees, click] :
             {std::tuple{100.0, 45.0, true}, std::tuple{50.0, 26.6, false}}) {
            // A structured binding cannot be captured directly in C++17, so its value is copied
            // into p. As above, the timer has to be queued before the modal window opens.
            QTimer::singleShot(0, [p = percent] {
                auto* d = qobject_cast<TPercentDlg*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                d->P1()->SetValue(p);
                // The value is set from code and no focus leaves the edit, so the exit handler is
                // called by hand.
                d->P1Exit();
                d->accept();
            });
            // Both ways of opening the window are tried with different slopes, so the second
            // result cannot be a leftover of the first: 45 by the button, then 26.6 by the double
            // click.
            if (click)
                emit e->ButtonClicked();
            else
                QTest::mouseDClick(e, Qt::LeftButton);
            // The tolerance is far below the rounding, so the element must hold the rounded 26.6
            // and not 26.565.
            const double stored =
                c.SideB ? double(Element().Extra2.SlopeB) : double(Element().Params.RoofSlope);
            EXPECT_NEAR(stored, degrees, 1e-9) << c.Edit;
            EXPECT_EQ(e->Value(), degrees) << c.Edit;
        }
    }
    // The slope reached the other roof pages.
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("alfak1")->Value(), 26.6);
}

TEST_F(EllipsisButtons, ReinforcedBeamCoefficientFromTheDialogOfTheSectionDesign)
{
    // Stands in for the library: it reports itself available and answers at once with a fixed
    // coefficient and description, opening no window, so no timer is needed here.
    struct Lib final : DeflectionCoefficientLibrary {
        bool Available() const override { return true; }
        double ShowBexor(QWidget*, int, double, double, std::string& Description) override
        {
            Description = "belka swobodnie podparta";
            return 1.25;
        }
    } lib;
    // The setting belongs to the page class and not to one window, and lib is a local of this
    // test. It is installed before the page is filled and taken back after the click.
    TSectionLoadPage::SetDeflectionCoefficientLibrary(&lib);
    ShowKind(KindReinforcedBeam);
    Find<QComboBox>("SGNTyp2")->setCurrentIndex(1);
    Find<QTabWidget>("PageControl1")->setCurrentIndex(TabObciazenia);
    auto* a = Find<TSpinSpeedRealEdit>("alfa_k1");
    ASSERT_TRUE(ButtonShown(*a));
    emit a->ButtonClicked();
    TSectionLoadPage::SetDeflectionCoefficientLibrary(nullptr);
    EXPECT_EQ(double(Element().Extra.AlphaK), 1.25);
    EXPECT_EQ(Element().Extra2.AlphaKText.Get(), "belka swobodnie podparta");
    // The second edit was not touched, so it shows 1.25 only if the answer was passed on to it as
    // well.
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("alfa_k2")->Value(), 1.25);
}
