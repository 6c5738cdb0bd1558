/*
 * Builds the geometry and loads pages of the hip or valley rafter, binds their controls to the
 * active element and keeps dependent controls in step with it. The order of calls counts:
 * SetLoadCalculators, then Build, then Bind, because Bind connects the load buttons to the
 * calculators it finds at that moment. After that Fill and the Update methods read the record and
 * set visibility, captions and enabling from it. A slope change can rewrite the loads derived from
 * it, and a load typed by hand sets a flag in the record. The supports dialog works on copies and
 * writes back when accepted.
 */
#include "ui/app/pages/HipRafterPage.h"

#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "render/drawing/CommonColors.h"

#include "ui/controls/MathLabel.h"
#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/dialogs/PodKrkoszDlg.h"
#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/app/pages/RoofInputs.h"
#include "ui/app/pages/RoofPageSupport.h"
#include "ui/materials/RoofLoadCalculators.h"
#include "ui/project/HelpTopics.h"

namespace {

const char* const kLengthLabels[] = {"MathLabel122", "MathLabel126", "MathLabel127"};

// Places its widgets on the grid's parent widget, so the grid must already be installed on a
// panel, as Panel does. The list is editable, so factors outside the two offered can be typed.
QComboBox* FactorCombo(QGridLayout* G, int Row, const char* Name, const QStringList& Items)
{
    auto* c = new QComboBox(G->parentWidget());
    c->setObjectName(QLatin1String(Name));
    c->setEditable(true);
    c->addItems(Items);
    G->addWidget(new TMathLabel(QStringLiteral("@g@_f_ = "), G->parentWidget()), Row, 0);
    G->addWidget(c, Row, 1);
    return c;
}

QCheckBox* Box(QGridLayout* G, int Row, const char* Name, const char* Caption)
{
    auto* b = new QCheckBox(QString::fromUtf8(Caption), G->parentWidget());
    b->setObjectName(QLatin1String(Name));
    G->addWidget(b, Row, 0, 1, 3);
    return b;
}

// A null title gives a plain widget without a frame. The grid is returned rather than the panel;
// callers reach the panel through parentWidget(), for instance to hide it.
QGridLayout* Panel(QVBoxLayout* V, QWidget* Parent, const char* Name, const char* Title)
{
    QWidget* p = Title ? new QGroupBox(QString::fromUtf8(Title), Parent) : new QWidget(Parent);
    p->setObjectName(QLatin1String(Name));
    V->addWidget(p);
    // One column of edits down the page: the captions' column as wide in every panel, the
    // room left over right of the edits.
    auto* g = new QGridLayout(p);
    g->setColumnMinimumWidth(0, 220);
    g->setColumnStretch(2, 1);
    return g;
}

const QStringList kSnowFactors{QStringLiteral("1,40"), QStringLiteral("1,50")};
const QStringList kWindFactors{QStringLiteral("1,30"), QStringLiteral("1,50")};

} // namespace

// Opening the supports dialog goes through the replaceable function ExecSupports, which by default
// runs it modally. EditSupports looks only at the result code, so a replacement may fill the
// dialog's fields and return Accepted without showing a window.
THipRafterPage::THipRafterPage(InputHost& Host, SettingsStore& Settings, QWidget& Root,
                               std::function<void()> ShowKindPages)
    : host_(Host), settings_(Settings), root_(Root), showKindPages_(std::move(ShowKindPages))
{
    ExecSupports = [](TPodKrkoszDlg& D) { return D.exec(); };
}

// The calculators are kept as a plain pointer and not owned, so they must outlive the page. The
// button handlers use calc_ at the click without testing it again; once Bind has connected them,
// it must not be set to null.
void THipRafterPage::SetLoadCalculators(RoofLoadCalculators* Calc, std::function<void()> Refill)
{
    calc_ = Calc;
    refill_ = std::move(Refill);
}

QWidget* THipRafterPage::BuildGeometry()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("krokiew koszowa"));
    auto* v = new QVBoxLayout(page);

    QGridLayout* g = Panel(v, page, "GroupBox_krkosz", " Geometria ");
    auto* krnar = new QRadioButton(QStringLiteral("krokiew narożna"), g->parentWidget());
    krnar->setObjectName(QStringLiteral("krnar1"));
    krnar->setChecked(true);
    auto* krkosz = new QRadioButton(QStringLiteral("krokiew koszowa"), g->parentWidget());
    krkosz->setObjectName(QStringLiteral("krkosz1"));
    // The two radio buttons share a parent, so Qt makes them exclude each other. That is why Bind
    // needs to attach only the valley button.
    hip_ = krnar;
    valley_ = krkosz;
    g->addWidget(krnar, 0, 0, 1, 2);
    g->addWidget(krkosz, 1, 0, 1, 2);
    differentSlopes_ = Box(g, 2, "krkosz_rozne_polacie1", "połacie o różnych kątach nachylenia");

    // A new slope may change the loads the load windows derive from it.
    const TEditSpec slope{
        "", "", 0, 80, "Minimaliny kąt 0 st.", "Maksymalny kąt 80 st.", 1, nullptr, [this] {
            SlopeChanged();
        }};
    // Copies the common specification and sets what differs, so the three slope edits share the
    // range 0 to 80, the messages and the call to SlopeChanged.
    auto slopeEdit = [&](QGridLayout* G, int Row, const char* Name, const char* Caption,
                         const char* Field) {
        TEditSpec s = slope;
        s.Name = Name;
        s.Caption = Caption;
        s.Field = Field;
        auto* e = AddEditRow<TSpinSpeedRealEdit>(G, Row, s);
        e->SetIncrement(1);
        return e;
    };
    QGridLayout* p5 = Panel(v, page, "Panel5", " Kąt nachylenia połaci dachowych ");
    p5->addWidget(new QLabel(QStringLiteral("połać A"), p5->parentWidget()), 0, 0, 1, 2);
    slopes_[0] = slopeEdit(p5, 1, "alfak5", "@a@_A_ [!0!] =", "Params.RoofSlope");
    p5->addWidget(new QLabel(QStringLiteral("połać B"), p5->parentWidget()), 2, 0, 1, 2);
    slopes_[1] = slopeEdit(p5, 3, "alfa_kB1", "@a@_B_ [!0!] =", "Extra2.SlopeB");
    QGridLayout* p6 = Panel(v, page, "Panel6", nullptr);
    p6->addWidget(new QLabel(QStringLiteral("Kąt nachylenia połaci dachowych"), p6->parentWidget()),
                  0, 0, 1, 2);
    // Writes the same field as the edit for side A. UpdateRoofSlopePanels shows one of the two
    // panels at a time, so the user meets one edit for this slope.
    slopes_[2] = slopeEdit(p6, 1, "alfak3", "@a@ [!0!] =", "Params.RoofSlope");
    // An assignment, which empties the list first. BuildLoads appends its own panels later, so it
    // has to run after this method or they would be lost from the list.
    slopePanels_ = {p5->parentWidget()};
    sameSlopePanel_ = p6->parentWidget();

    QGridLayout* p1 = Panel(v, page, "Panel1", " Długości odcinków dachu ");
    auto* side = new QComboBox(p1->parentWidget());
    side->setObjectName(QStringLiteral("polac_wym1"));
    side->addItems({QStringLiteral("dla połaci A"), QStringLiteral("dla połaci B")});
    side_ = side;
    p1->addWidget(side, 0, 0, 1, 2);
    struct Len {
        const char* Name;
        const char* Title;
        const char* Label;
        double Min;
        const char* Field;
        std::function<void()> After;
    };
    // Just the upper length has a follow-up, because the box for the unsupported top end depends
    // on it being above zero.
    const Len lens[] = {
        {"lkw2", "odcinek wspornika", kLengthLabels[0], 0, "Params.CantileverLength", {}},
        {"lkd2", "odcinek środkowy", kLengthLabels[1], 0.5, "Params.MiddleLength", {}},
        {"lkg2", "odcinek górny", kLengthLabels[2], 0, "Params.UpperLength",
         [this] { UpdateTopEndBox(); }}};
    int row = 1;
    // Each length takes two grid rows, a title and the edit under it. Starting from 1, the edits
    // land in rows 2, 4 and 6, and the boxes below continue from row 7.
    for (int i = 0; i < 3; ++i) {
        const Len& l = lens[i];
        p1->addWidget(new QLabel(QString::fromUtf8(l.Title), p1->parentWidget()), row++, 0, 1, 2);
        AddEditRow<TSpinRealEdit>(p1, row, {l.Name, "", l.Min, 100, "", "", 2, l.Field, l.After})
            ->SetIncrement(0.05);
        // The edit row is made with an empty caption, and its label is fetched back from column 0
        // so that UpdateLengthLabels can write the text later. If the widget there were not a
        // TMathLabel the cast would give null, which that method skips.
        QWidget* caption = p1->itemAtPosition(row++, 0)->widget();
        caption->setObjectName(QLatin1String(l.Label));
        lengthLabels_[i] = qobject_cast<TMathLabel*>(caption);
    }
    inPlan_ = Box(p1, row++, "wym_rzut2", "podaj wymiary dachu wg długości wzdłuż połaci dachowej");
    folded_ = Box(p1, row++, "krkosz_skl1", "krokiew składana na podporze");
    topEnd_ = Box(p1, row++, "krokiew_wspornik2", "górny koniec krokwi nie podparty");
    auto* supports =
        new QPushButton(QStringLiteral("Podparcia liniowe połaci dachowych"), p1->parentWidget());
    supports->setObjectName(QStringLiteral("DefPodKrkoszBtn1"));
    supports_ = supports;
    p1->addWidget(supports, row++, 0, 1, 3);
    renovation_ = Box(p1, row++, "elmn_remont3", "element w remontowanym obiekcie starym");
    p1->setColumnStretch(2, 1);
    v->addStretch(1);
    return InScrollBox(page);
}

QWidget* THipRafterPage::BuildLoads()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Krokiew koszowa"));
    auto* v = new QVBoxLayout(page);
    auto edit = [](QGridLayout* G, int Row, const TEditSpec& S) {
        return AddEditRow<TSpeedRealEdit>(G, Row, S);
    };

    QGridLayout* p10 = Panel(v, page, "Panel10", "Obciążenia połaci dachowej [kN/m²]");
    p10->addWidget(new QLabel(QStringLiteral(" Stałe"), p10->parentWidget()), 0, 0, 1, 2);
    // A load typed by hand counts as typed: a slope change leaves it, the note writes it so.
    deadLoad_ = edit(p10, 1, {"gk3", "g_k_= ", 0, 1000, "", "", 3, "Params.RoofDeadLoad", [this] {
                                  host_.ActiveElement().Params.DeadLoadByHand = 1;
                              }});
    AddEditRow<TSpinRealEdit>(
        p10, 2, {"g_gamma_f3", "@g@_f_ = ", 0.9, 2.0, "", "", 2, "Params.DeadLoadGammaF"})
        ->SetIncrement(0.01);
    selfWeight_ =
        Box(p10, 3, "uwzg_ciezar_krkosz1", "uwzględnij automatycznie ciężar  własny krokwi");

    // This heading is a separate label outside Panel7 so that it can be hidden alone. With equal
    // slopes the loads in Panel7 stay visible and apply without the mention of side A.
    auto* p15 = new QLabel(QStringLiteral("Obciążenia połaci dachowej A [kN/m²]"), page);
    p15->setObjectName(QStringLiteral("Panel15"));
    v->addWidget(p15);
    QGridLayout* p7 = Panel(v, page, "Panel7", nullptr);
    p7->addWidget(new QLabel(QStringLiteral(" Śnieg "), p7->parentWidget()), 0, 0, 1, 2);
    // The positions in slopeLoads_ are fixed: 0 to 2 are snow, pressure and suction of side A, 3
    // to 5 the same for side B. SlopeChanged and the load buttons in Bind rely on this order.
    slopeLoads_[0] = edit(p7, 1, {"skl3", "S_k_= ", 0, 1000, "", "", 3, "Params.SnowLoad", [this] {
                                      host_.ActiveElement().Params.SnowByHand = 1;
                                  }});
    snowFactors_[0] = FactorCombo(p7, 2, "s_gammaf2", kSnowFactors);
    snowMedium_ =
        Box(p7, 3, "snieg_s_trwaly3", "obciążenie śniegiem traktuj jako obciążenie średniotrwałe");
    p7->addWidget(new QLabel(QStringLiteral(" Wiatr "), p7->parentWidget()), 4, 0, 1, 2);
    slopeLoads_[1] =
        edit(p7, 5,
             {"pkp3", "parcie (+) p_k_=", 0, 1000, "Podaj wartość dodatnią", "", 3,
              "Params.WindPressure", [this] { host_.ActiveElement().Params.WindByHand = 1; }});
    // Suction is entered as a negative number, from -1000 to 0, while pressure runs from 0 to
    // 1000. The message therefore belongs to the upper limit here and to the lower one for
    // pressure.
    slopeLoads_[2] =
        edit(p7, 6,
             {"pkpmin3", "ssanie (-) p_k_=", -1000, 0, "", "Podaj wartość ujemną.", 3,
              "Extra.WindSuction", [this] { host_.ActiveElement().Extra.WindSuctionByHand = 1; }});
    windFactors_[0] = FactorCombo(p7, 7, "w_gammaf4", kWindFactors);

    // Side B's loads typed by hand are kept as typed.
    QGridLayout* p14 = Panel(v, page, "Panel14", "Obciążenia połaci dachowej B [kN/m²]");
    p14->addWidget(new QLabel(QStringLiteral(" Śnieg "), p14->parentWidget()), 0, 0, 1, 2);
    slopeLoads_[3] = edit(p14, 1,
                          {"skB1", "S_k_= ", 0, 1000, "", "", 3, "Extra2.SnowLoadB",
                           [this] { host_.ActiveElement().Extra2.SnowBByHand = 1; }});
    snowFactors_[1] = FactorCombo(p14, 2, "s_gammaf5", kSnowFactors);
    // Disabled because side B has no snow factor of its own: the list repeats the one stored for
    // side A.
    snowFactors_[1]->setEnabled(false);
    p14->addWidget(new QLabel(QStringLiteral(" Wiatr "), p14->parentWidget()), 3, 0, 1, 2);
    slopeLoads_[4] = edit(p14, 4,
                          {"pkBmax1", "parcie (+) p_k_=", 0, 1000, "Podaj wartość dodatnią", "", 3,
                           "Extra2.WindPressureB",
                           [this] { host_.ActiveElement().Extra2.WindPressureBByHand = 1; }});
    slopeLoads_[5] = edit(p14, 5,
                          {"pkBmin1", "ssanie (-) p_k_=", -1000, 0, "", "Podaj wartość ujemną.", 3,
                           "Extra2.WindSuctionB",
                           [this] { host_.ActiveElement().Extra2.WindSuctionBByHand = 1; }});
    windFactors_[1] = FactorCombo(p14, 6, "w_gammaf5", kWindFactors);
    windFactors_[1]->setEnabled(false);
    // Joins the panels shown for different slopes, together with the heading of side A below.
    slopePanels_.push_back(p14->parentWidget());
    slopePanels_.push_back(p15);

    QGridLayout* p13 = Panel(v, page, "Panel13", "Obciążenia ociepleniem [kN/m²] ");
    insulation_ = edit(p13, 0,
                       {"gwk2", "g_kk_= ", 0, 1000, "", "", 3, "Params.InsulationLoad",
                        [this] { host_.ActiveElement().Params.InsulationByHand = 1; }});
    AddEditRow<TSpinRealEdit>(
        p13, 1, {"gw_gamma_f2", "@g@_f_ = ", 0.9, 2.0, "", "", 2, "Params.InsulationGammaF"})
        ->SetIncrement(0.01);
    p13->addWidget(new QLabel(QStringLiteral("Zasięg obciążenia ociepleniem"), p13->parentWidget()),
                   2, 0, 1, 2);
    auto* range = new QComboBox(p13->parentWidget());
    range->setObjectName(QStringLiteral("ociep_range2"));
    range->addItems({QStringLiteral("na całej krokwi bez wspornika"),
                     QStringLiteral("na środkowym odcinku krokwi"),
                     QStringLiteral("na górnym odcinku krokwi"),
                     QStringLiteral("na całej krokwi")});
    insulationRange_ = range;
    p13->addWidget(range, 3, 0, 1, 3);
    v->addStretch(1);
    return InScrollBox(page);
}

// Geometry must be built before loads, since the first starts the list of slope-dependent panels
// and the second extends it.
void THipRafterPage::Build(TPageSlots& Slots)
{
    geometry_ = BuildGeometry();
    loads_ = BuildLoads();
    Slots.Notebooks[NotebookGeometry][3] = geometry_;
    Slots.Notebooks[NotebookLoads][3] = loads_;
}

void THipRafterPage::Bind(InputBinder& Binder)
{
    for (QWidget* page : {geometry_, loads_}) Binder.AddDeclared(*page);
    Binder.Add(differentSlopes_, "Params.DifferentSlopes", [this] { UpdateRoofSlopePanels(); });
    // All three slope edits get the slope window, including the two that share a field, because
    // either of them can be the visible one.
    for (TSpinSpeedRealEdit* slope : slopes_) RoofInputs::ConnectSlopeWindow(slope, Binder);
    Binder.Add(side_, "Extra2.DimensionsSide");
    // Checked: the lengths run along the roof plane.
    Binder.Add(
        inPlan_, "Params.DimensionsInPlan",
        TFieldView{[](const TElementRec& e) { return e.Params.DimensionsInPlan == 0 ? 1.0 : 0.0; },
                   [](TElementRec& e, double v) { e.Params.DimensionsInPlan = v != 0 ? 0 : 1; }},
        [this] { UpdateLengthLabels(); });
    // A folded rafter rules out the choice of a free top end, so the box for it is enabled or
    // disabled again after each change.
    Binder.Add(folded_, "Params.FoldedRafter", [this] { UpdateTopEndBox(); });
    Binder.Add(topEnd_, "Extra.TopEndFree");
    Binder.Add(renovation_, "Params.Renovation");
    // The root widget is the context of the connection, so Qt drops it when the root is destroyed.
    QObject::connect(supports_, &QPushButton::clicked, &root_,
                     Guarded([this](bool) { EditSupports(); }));

    Binder.Add(selfWeight_, "Params.HipRafterSelfWeight");
    Binder.Add(snowMedium_, "Params.SnowMediumTerm");
    Binder.Add(insulationRange_, "Params.InsulationRange");
    // Without calculators the load buttons stay unconnected; the edits still work through their
    // declared rows.
    if (calc_) {
        // Wraps a calculation into a click handler. The active element is asked for at the click
        // and not now, so the handler works on whichever element is active then. The calculation
        // is captured by value because the parameter is gone by that time.
        auto run = [this](std::function<TCalcOutcome(TElementRec&)> Calc) {
            return [this, Calc] {
                RoofInputs::ApplyOutcome(Calc(host_.ActiveElement()), host_, refill_);
            };
        };
        RoofInputs::ConnectLoadButton(deadLoad_, &root_, run([this](TElementRec& E) {
                                          return calc_->CoveringRafters(
                                              E, false, selfWeight_ && selfWeight_->isChecked());
                                      }));
        // Passes the number standing in the edit at the click, and falls back to the stored load
        // if there is no edit.
        RoofInputs::ConnectLoadButton(insulation_, &root_, run([this](TElementRec& E) {
                                          return calc_->Insulation(
                                              E, insulation_ ? insulation_->Value()
                                                             : double(E.Params.InsulationLoad));
                                      }));
        RoofInputs::ConnectLoadButton(
            slopeLoads_[0], &root_, run([this](TElementRec& E) { return calc_->Snow(E, false); }));
        RoofInputs::ConnectLoadButton(slopeLoads_[3], &root_,
                                      run([this](TElementRec& E) { return calc_->Snow(E, true); }));
        // The first flag chooses side B and the second suction. Thus position 1 calls Wind with
        // false, false, and position 5 with true, true.
        RoofInputs::ConnectLoadButton(slopeLoads_[1], &root_, run([this](TElementRec& E) {
                                          return calc_->Wind(E, false, false);
                                      }));
        RoofInputs::ConnectLoadButton(slopeLoads_[2], &root_, run([this](TElementRec& E) {
                                          return calc_->Wind(E, false, true);
                                      }));
        RoofInputs::ConnectLoadButton(slopeLoads_[4], &root_, run([this](TElementRec& E) {
                                          return calc_->Wind(E, true, false);
                                      }));
        RoofInputs::ConnectLoadButton(slopeLoads_[5], &root_, run([this](TElementRec& E) {
                                          return calc_->Wind(E, true, true);
                                      }));
    }
    // Side B's lists show side A's factors.
    ConnectFactorCombo(
        snowFactors_[0], host_, [](TElementRec & e) -> auto& { return e.Params.SnowGammaF; },
        [this] { ShowFactor(snowFactors_[1], host_.ActiveElement().Params.SnowGammaF); });
    // The accessor returns a reference, so the factor can be written as well as read through it.
    // The declared auto& is essential: a plain auto would return a copy. The follow-up then
    // repeats the new factor in side B's disabled list.
    ConnectFactorCombo(
        windFactors_[0], host_, [](TElementRec & e) -> auto& { return e.Buckling.WindGammaF; },
        [this] { ShowFactor(windFactors_[1], host_.ActiveElement().Buckling.WindGammaF); });
    // Switching between hip and valley may call for other pages, so the owner's callback is run if
    // one was given.
    Binder.Add(valley_, "Params.ValleyRafter", [this] {
        if (showKindPages_) showKindPages_();
    });
}

// Reads everything from the record, so it can be called again whenever the active element changes.
// The Update methods are run here because setting up the controls does not by itself bring the
// dependent ones in line.
void THipRafterPage::Fill()
{
    const TElementRec& e = host_.ActiveElement();
    for (QComboBox* c : snowFactors_) ShowFactor(c, e.Params.SnowGammaF);
    for (QComboBox* c : windFactors_) ShowFactor(c, e.Buckling.WindGammaF);
    UpdateLengthLabels();
    UpdateTopEndBox();
    UpdateRoofSlopePanels();
    // A zero in ValleyRafter selects the hip button, anything else the valley button. The button
    // being set has its signals blocked, so that its own change is not taken for the user's
    // choice.
    for (const auto& [b, on] : {std::pair{hip_, e.Params.ValleyRafter == 0},
                                std::pair{valley_, e.Params.ValleyRafter != 0}}) {
        const QSignalBlocker block(b);
        b->setChecked(on);
    }
}

// With DifferentSlopes at 0, the two-slope panel, side B's loads, the heading of side A and the
// side list disappear and the single-slope panel appears. Hidden panels are disabled too, so their
// edits cannot take input.
void THipRafterPage::UpdateRoofSlopePanels()
{
    const bool different = host_.ActiveElement().Params.DifferentSlopes != 0;
    for (QWidget* w : slopePanels_) {
        w->setVisible(different);
        w->setEnabled(different);
    }
    if (QWidget* w = sameSlopePanel_) {
        w->setVisible(!different);
        w->setEnabled(!different);
    }
    if (side_) side_->setVisible(different);
}

void THipRafterPage::UpdateLengthLabels()
{
    // The flag doubles as the row index: false takes the first row, for lengths along the roof
    // plane, and true the second, with the ",x" captions for lengths in plan. The box inPlan_ is
    // inverted against the field, so checking it stores 0 and gives the first row.
    const bool plan = host_.ActiveElement().Params.DimensionsInPlan == 1;
    const char* const captions[2][3] = {{"l_w_ [m] =", "l_d_ [m] =", "l_g_ [m] ="},
                                        {"l_w,x_ [m] =", "l_d,x_ [m] =", "l_g,x_ [m] ="}};
    for (int i = 0; i < 3; ++i)
        if (TMathLabel* l = lengthLabels_[i]) l->SetCaption(QString::fromUtf8(captions[plan][i]));
}

// Needs an upper section and a rafter that is not folded: a length of 0.5 with FoldedRafter at 0
// enables the box, a length of 0 disables it. The stored TopEndFree is left as it is.
void THipRafterPage::UpdateTopEndBox()
{
    const TElementRec& e = host_.ActiveElement();
    if (QWidget* b = topEnd_)
        b->setEnabled(e.Params.FoldedRafter != 1 && double(e.Params.UpperLength) > 0);
}

void THipRafterPage::SlopeChanged()
{
    TElementRec& e = host_.ActiveElement();
    // A false result ends the method and leaves the load edits as they are. The function is
    // static, so it can run without calculators; the library flag is then false.
    if (!RoofLoadCalculators::SnowWindFromSlope(e, calc_ && calc_->LibraryInUse())) return;
    // Read after the calculation, so these are the new loads. The order must match slopeLoads_, or
    // a value would land in another load's edit.
    const double values[] = {e.Params.SnowLoad,  e.Params.WindPressure,  e.Extra.WindSuction,
                             e.Extra2.SnowLoadB, e.Extra2.WindPressureB, e.Extra2.WindSuctionB};
    for (int i = 0; i < 6; ++i)
        if (TSpinSpeedRealEdit* w = slopeLoads_[i]) InputBinder::WriteControl(w, values[i]);
}

// The reference to the active element is held while the dialog is open, so that record must stay
// in place until it closes.
void THipRafterPage::EditSupports()
{
    TElementRec& e = host_.ActiveElement();
    TPodKrkoszDlg dlg(&root_);
    // The dialog gets copies, so leaving it without accepting changes nothing in the element and
    // does not mark the project modified.
    dlg.Params = e.Params;
    dlg.Extra = e.Extra;
    dlg.Extra2 = e.Extra2;
    ReadDrawColors(settings_, dlg.Colors);
    QObject::connect(&dlg, &TPodKrkoszDlg::helpRequested, &dlg,
                     Guarded([&dlg](const QString& Topic) { ShowHelpTopic(&dlg, FromQt(Topic)); }));
    if (ExecSupports(dlg) != QDialog::Accepted) return;
    // Of the three copied parts just Params is taken back; changes the dialog makes to its Extra
    // and Extra2 end with it. The record has to be updated before Recalculate, so that the results
    // use the new supports.
    e.Params = dlg.Params;
    host_.MarkModified();
    host_.Recalculate();
}
