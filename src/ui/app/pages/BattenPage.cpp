/*
 * Builds two pages of batten inputs and ties them to the active element's record. Build must run
 * before Bind, which works on the pages and controls that Build stored. Numeric edits carry their
 * field names and are bound together through AddDeclared, while the check boxes and factor lists
 * are added one by one. The scheme's radio buttons bypass the binder: SchemeChanged writes their
 * choice to the record and Fill reads it back.
 */
#include "ui/app/pages/BattenPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/controls/RealEdit.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/app/pages/RoofInputs.h"
#include "ui/materials/RoofLoadCalculators.h"

using namespace RoofInputs;

namespace {

// The same list fills the combo box and serves both conversions in Bind, so positions and factors
// stay in step.
const std::initializer_list<double> kSnowFactors = {1.4, 1.5};
const std::initializer_list<double> kWindFactors = {1.3, 1.5};

// At counts from the page's title, which takes position 0. The cast is unchecked, so the page's
// layout must be a box layout. Column 3 takes the spare width and keeps captions and edits
// together on the left.
QGridLayout* Frame(QWidget* Page, int At, const char* Title)
{
    auto* box = new QGroupBox(QString::fromUtf8(Title), Page);
    auto* g = new QGridLayout(box);
    g->setColumnStretch(3, 1);
    static_cast<QBoxLayout*>(Page->layout())->insertWidget(At, box);
    return g;
}

template <class W>
W* Button(QGridLayout* Grid, int Row, const char* Name, const char* Caption)
{
    auto* b = new W(QString::fromUtf8(Caption), Grid->parentWidget());
    b->setObjectName(QLatin1String(Name));
    Grid->addWidget(b, Row, 0, 1, 4);
    return b;
}

void SchemeChanged(InputHost& Host, const QRadioButton* Two)
{
    // While the host updates its controls, a toggle is no edit and must not mark the record as
    // modified.
    if (Host.Updating()) return;
    // The second button alone decides: checked gives 1, otherwise 0. An unchanged value returns
    // below without a recalculation.
    const std::uint8_t v = Two && Two->isChecked() ? 1 : 0;
    TElementRec& e = Host.ActiveElement();
    if (v == e.Params.BattenScheme) return;
    e.Params.BattenScheme = v;
    Host.MarkModified();
    Host.Recalculate();
}

} // namespace

TBattenPage::TBattenPage(const TPageContext& Context) : ctx_(Context) {}

QWidget* TBattenPage::BuildGeometry()
{
    QWidget* page = MakeNotebookPage(QStringLiteral("Łaty"));
    page->setObjectName(QStringLiteral("laty"));
    QGridLayout* g = Frame(page, 1, " Geometria ");
    // The hook runs long after this method has returned, so it holds copies of the pointers and of
    // the refill function instead of references to locals.
    InputHost* host = &ctx_.Host;
    RoofLoadCalculators* calc = ctx_.LoadCalculators;
    const std::function<void()> refill = ctx_.Refill;
    // A new slope may change the snow and wind the load windows derive from it.
    slope_ = AddSlopeEdit(g, 0, "alfak2", "Params.RoofSlope", [host, calc, refill] {
        // Refill runs only when the calculators report a change, so a slope that leaves snow and
        // wind alone does not refill the controls.
        if (calc &&
            RoofLoadCalculators::SnowWindFromSlope(host->ActiveElement(), calc->LibraryInUse()) &&
            refill)
            refill();
    });
    auto* a1 = AddRow<TSpinRealEdit>(
        g, 1, "Rozstaw łat", {"a_lat1", "a_1_ [m] =", 0, 100, "", "", 2, "Params.BattenSpacing"});
    a1->SetIncrement(0.05);
    auto* a2 = AddRow<TSpinRealEdit>(g, 2, "Rozstaw podparć",
                                     {"a2", "a [m] =", 0, 100, "", "", 2, "Params.Spacing"});
    a2->SetIncrement(0.05);
    QGridLayout* s = Frame(page, 2, " Schemat obliczeniowy ");
    scheme_[0] = Button<QRadioButton>(s, 0, "laty_schemat0", "belka jednoprzęsłowa");
    // Both buttons have the frame's box as parent, which makes them exclusive. One is checked from
    // the start, so there is a choice even before Fill runs.
    scheme_[0]->setChecked(true);
    scheme_[1] = Button<QRadioButton>(s, 1, "laty_schemat1", "belka dwuprzęsłowa");
    stability_ = Button<QCheckBox>(s, 2, "statecznosc3", "sprawdź warunek stateczności");
    renovation_ = Button<QCheckBox>(s, 3, "elmn_remont1", "element w remontowanym obiekcie starym");
    return page;
}

QWidget* TBattenPage::BuildLoads()
{
    QWidget* page = MakeNotebookPage(QStringLiteral("Łaty"));
    // Differs from the geometry page's "laty" only in the capital letter. Qt compares object names
    // case-sensitively, so a search by name tells the two pages apart.
    page->setObjectName(QStringLiteral("Laty"));
    QGridLayout* g = Frame(page, 1, "Obciążenia połaci dachowej [kN/m²]");
    // A load typed by hand counts as typed: a slope change leaves it, the note writes it so.
    InputHost* host = &ctx_.Host;
    g->addWidget(new QLabel(QStringLiteral(" Stałe"), g->parentWidget()), 0, 0);
    loadEdits_[0] = AddLoadEdit(g, 1, "", "gk1", "g_k_= ", 0, 1000, "", "", "Params.BattenDeadLoad",
                                [host] { host->ActiveElement().Params.DeadLoadByHand = 1; });
    AddFactorEdit(g, 2, "g_gamma_f1", "Params.DeadLoadGammaF");
    g->addWidget(new QLabel(QStringLiteral(" Śnieg"), g->parentWidget()), 3, 0);
    loadEdits_[1] = AddLoadEdit(g, 4, "", "skl1", "S_k_= ", 0, 1000, "", "", "Params.SnowLoad",
                                [host] { host->ActiveElement().Params.SnowByHand = 1; });
    snowFactor_ = AddFactorCombo(g, 5, "s_gammaf4", kSnowFactors);
    snowMedium_ = Button<QCheckBox>(g, 6, "snieg_s_trwaly1",
                                    "obciążenie śniegiem traktuj jako obciążenie średniotrwałe");
    g->addWidget(new QLabel(QStringLiteral(" Wiatr"), g->parentWidget()), 7, 0);
    loadEdits_[2] =
        AddLoadEdit(g, 8, "parcie (+)", "pkp1", "p_k_=", 0, 1000, "", "Podaj wartość dodatnią",
                    "Params.WindPressure", [host] { host->ActiveElement().Params.WindByHand = 1; });
    // Suction is entered as a negative number from -1000 to 0. It is stored in Extra with a
    // by-hand flag of its own, so typing it leaves the flag of the pressure alone.
    auto* suction = AddLoadEdit(g, 9, "ssanie (-)", "pkpmin1", "p_k_=", -1000, 0, "",
                                "Podaj wartość ujemną.", "Extra.WindSuction",
                                [host] { host->ActiveElement().Extra.WindSuctionByHand = 1; });
    suction->setProperty("Tag", 1);
    loadEdits_[3] = suction;
    windFactor_ = AddFactorCombo(g, 10, "w_gammaf2", kWindFactors);

    QGridLayout* f = Frame(page, 2, "Siła skupiona (obc. montażowe)");
    auto* pk = AddRow<TSpinRealEdit>(
        f, 0, "", {"Pk1", " F_k_ [kN] =", 0, 10, "", "", 2, "Params.AssemblyForce"});
    pk->SetIncrement(0.1);
    AddFactorEdit(f, 1, "Pk_gamma_f1", "Params.AssemblyForceGammaF");
    auto* nc = AddRow<TRealEdit>(
        f, 2, "", {"Nc3", "Siła ściskająca         N_c_ [kN] =", 0, 1000, "", "", 2, "Params.Nc"});
    // The edit and the widget in column 1 of its row are hidden together. The position is fixed,
    // so it must follow if the row moves: itemAtPosition returns null for an empty cell.
    nc->setVisible(false);
    f->itemAtPosition(2, 1)->widget()->setVisible(false);
    return page;
}

void TBattenPage::Build(TPageSlots& Slots)
{
    geometry_ = BuildGeometry();
    loads_ = BuildLoads();
    Slots.Notebooks[NotebookGeometry][1] = geometry_;
    Slots.Notebooks[NotebookLoads][1] = loads_;
}

void TBattenPage::Bind(InputBinder& Binder)
{
    InputHost& Host = ctx_.Host;
    RoofLoadCalculators* Calc = ctx_.LoadCalculators;
    const std::function<void()> Refill = ctx_.Refill;
    // The search is limited to these two pages, so edits declared elsewhere are not touched here.
    for (QWidget* page : {geometry_, loads_}) Binder.AddDeclared(*page);
    ConnectSlopeWindow(slope_, Binder);
    Binder.Add(stability_, "Params.CheckStability");
    Binder.Add(renovation_, "Params.Renovation");
    // The record holds the factor itself, the combo box a position. With 1.4 and 1.5 in the list,
    // a stored 1.5 corresponds to position 1, and choosing position 0 stands for 1.4.
    Binder.Add(snowFactor_, "Params.SnowGammaF",
               TFieldView{[](const TElementRec& e) {
                              return FactorIndex(e.Params.SnowGammaF, kSnowFactors);
                          },
                          [](TElementRec& e, double v) {
                              e.Params.SnowGammaF = FactorAt(v, kSnowFactors, e.Params.SnowGammaF);
                          }});
    Binder.Add(snowMedium_, "Params.SnowMediumTerm");
    Binder.Add(windFactor_, "Buckling.WindGammaF",
               TFieldView{[](const TElementRec& e) {
                              return FactorIndex(e.Buckling.WindGammaF, kWindFactors);
                          },
                          [](TElementRec& e, double v) {
                              e.Buckling.WindGammaF =
                                  FactorAt(v, kWindFactors, e.Buckling.WindGammaF);
                          }});

    if (Calc) {
        QWidget* root = &ctx_.Root;
        // Turns one calculation into a button handler. The active element is fetched at the click,
        // not here, so the handler works on whichever element is active then.
        auto run = [&Host, Calc, Refill](auto F) {
            return [&Host, Calc, Refill, F] {
                ApplyOutcome(F(*Calc, Host.ActiveElement()), Host, Refill);
            };
        };
        // The order of loadEdits_ counts from here on: 0 covering, 1 snow, 2 wind pressure, 3 wind
        // suction. The two wind calls differ only in their last argument, which is true for
        // suction.
        ConnectLoadButton(loadEdits_[0], root, run([](RoofLoadCalculators& C, TElementRec& E) {
                              return C.CoveringBattens(E);
                          }));
        ConnectLoadButton(loadEdits_[1], root, run([](RoofLoadCalculators& C, TElementRec& E) {
                              return C.Snow(E, false);
                          }));
        ConnectLoadButton(loadEdits_[2], root, run([](RoofLoadCalculators& C, TElementRec& E) {
                              return C.Wind(E, false, false);
                          }));
        ConnectLoadButton(loadEdits_[3], root, run([](RoofLoadCalculators& C, TElementRec& E) {
                              return C.Wind(E, false, true);
                          }));
    }
    for (QRadioButton* b : scheme_)
        QObject::connect(b, &QRadioButton::toggled, b, Guarded([this](bool on) {
                             // One switch toggles both buttons. Only the one going on is handled,
                             // so the change is processed once.
                             if (on) SchemeChanged(ctx_.Host, scheme_[1]);
                         }));
}

void TBattenPage::Fill()
{
    // A value other than 1 shows as the single-span scheme.
    const bool two = ctx_.Host.ActiveElement().Params.BattenScheme == 1;
    for (int i = 0; i < 2; ++i) {
        // The blocker covers only the button being set. Checking it unchecks its partner, whose
        // signal can still get out, but the handler in Bind ignores buttons going off.
        const QSignalBlocker block(scheme_[i]);
        scheme_[i]->setChecked(i == 1 ? two : !two);
    }
}
