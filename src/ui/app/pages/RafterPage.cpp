/*
 * Builds the rafter's two input pages, ties their controls to the active element and keeps the
 * dependent captions, enabled states and ranges in step. Build creates the controls,
 * SetLoadCalculators hands over the load windows, and Bind then looks the controls up by object
 * name and adds rows and handlers, so it needs the built pages and the calculators first. Fill
 * runs on each refill to bring in what plain rows cannot express. The notch depth and the
 * insulation range have their own path: a dialog or an edit supplies the value, the element is
 * changed, and the host is told to mark it modified and recalculate.
 */
#include "ui/app/pages/RafterPage.h"

#include <algorithm>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"

#include "render/drawing/QPainterCanvas.h"

#include "ui/controls/MathLabel.h"
#include "ui/controls/RealEdit.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/dialogs/KrokiewObcRangeDlg.h"
#include "ui/app/dialogs/ZaciosDlg.h"
#include "ui/app/input/InputBinder.h"
#include "ui/app/pages/RoofInputs.h"
#include "ui/materials/RoofLoadCalculators.h"

using namespace RoofInputs;

namespace {

// One list serves both the combo's items and the index conversion in Bind, so the two cannot drift
// apart. Item 0 of the snow list is 1.4 and item 1 is 1.5.
const std::initializer_list<double> kSnowFactors = {1.4, 1.5};
const std::initializer_list<double> kWindFactors = {1.3, 1.5};

// The picture of an insulation range item: a rafter on three supports, the range over it.
QPixmap RangePicture(int Item, const TCommonColors& Colors)
{
    QImage img(64, 33, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    QPainterCanvas c(painter);
    // The rafter from the eaves (left) to the ridge; supports at 0.15 (A) and 0.65 (B).
    auto at = [](double f) { return TPoint{RoundI(4 + 56 * f), RoundI(29 - 20 * f)}; };
    c.Pen().Color = clBlack;
    c.Brush().SetColor(Colors[csDWypelnienie]);
    // A fraction of the rafter maps to pixels with y growing downwards, so the ends are e = (4,
    // 29) and r = (60, 9). The polygon repeats both 3 pixels lower to give the rafter its
    // thickness.
    const TPoint e = at(0), r = at(1);
    c.Polygon({e, r, {r.X, r.Y + 3}, {e.X, e.Y + 3}});
    for (const double f : {0.15, 0.65, 1.0}) {
        const TPoint p = at(f);
        c.Rectangle(p.X - 2, p.Y + 3, p.X + 2, p.Y + 7);
    }
    // One row per item of ociep_range1, in the same order; Item must be 0 to 4. For item 0 the
    // line runs from (12, 26) to (60, 9), then is raised by 4 pixels to clear the rafter.
    const double ranges[5][2] = {{0.15, 1}, {0.15, 0.65}, {0.65, 1}, {0, 1}, {0.3, 0.8}};
    const TPoint a = at(ranges[Item][0]), b = at(ranges[Item][1]);
    c.Pen().Color = Colors[csObciazenieCiagle];
    c.Pen().Width = 2;
    c.MoveTo(a.X, a.Y - 4);
    c.LineTo(b.X, b.Y - 4);
    return QPixmap::fromImage(img);
}

QWidget* Page(const char* Name, const char* Title)
{
    QWidget* page = MakeNotebookPage(QString::fromUtf8(Title));
    page->setObjectName(QString::fromUtf8(Name));
    return page;
}

// Returns the box and hands its grid back through Grid. The page's layout has to be a box layout,
// because the cast is unchecked; column 3 takes the spare width.
QGroupBox* Frame(QWidget* Page, int At, const char* Title, QGridLayout*& Grid)
{
    auto* box = new QGroupBox(QString::fromUtf8(Title), Page);
    Grid = new QGridLayout(box);
    Grid->setColumnStretch(3, 1);
    static_cast<QBoxLayout*>(Page->layout())->insertWidget(At, box);
    return box;
}

QCheckBox* Check(QGridLayout* Grid, int Row, const char* Name, const char* Caption)
{
    auto* c = new QCheckBox(QString::fromUtf8(Caption), Grid->parentWidget());
    c->setObjectName(QLatin1String(Name));
    Grid->addWidget(c, Row, 0, 1, 4);
    return c;
}

void NameLabel(QGridLayout* Grid, int Row, const char* Name)
{
    // Column 1 of the row holds the symbol label. It gets a name so that Bind can find it and
    // UpdateRafterLengthLabels can change its caption.
    if (QLayoutItem* item = Grid->itemAtPosition(Row, 1))
        item->widget()->setObjectName(QLatin1String(Name));
}

TSpinSpeedRealEdit* Length(QGridLayout* Grid, int Row, const char* Caption, const char* Name,
                           const char* Label, double Min, const char* Field,
                           std::function<void()> After = {})
{
    auto* e = AddRow<TSpinRealEdit>(Grid, Row, Caption,
                                    {Name, Label, Min, 100, "", "", 2, Field, std::move(After)});
    e->SetIncrement(0.05);
    return e;
}

} // namespace

TRafterPage::TRafterPage(InputHost& Host, QWidget& Root, const TCommonColors& Colors)
    : host_(Host), root_(Root), colors_(Colors)
{
    // Both hooks are filled here so that they can be called without a test; whatever replaces them
    // must return true only for an accepted dialog.
    RunZaciosDlg = [](TZaciosDlg& D) { return D.exec() == QDialog::Accepted; };
    RunRangeDlg = [](TKrokiewObcRangeDlg& D) { return D.exec() == QDialog::Accepted; };
}

QWidget* TRafterPage::Find(const char* Name) const
{
    return root_.findChild<QWidget*>(QLatin1String(Name));
}

QWidget* TRafterPage::BuildGeometry()
{
    QWidget* page = Page("krokiew", "Krokiew");
    QGridLayout* g = nullptr;
    Frame(page, 1, " Geometria ", g);
    slope_ = AddSlopeEdit(g, 0, "alfak1");
    auto* a = AddRow<TSpinRealEdit>(g, 1, "Rozstaw krokwi ",
                                    {"a1", "a [m] =", 0, 10, "Minimalny rozstaw 0 m.",
                                     "Maksymalny rozstaw 10 m.", 2, "Params.Spacing"});
    a->SetIncrement(0.05);
    auto* lengths = new QLabel(QStringLiteral("Długości odcinków krokwi"), g->parentWidget());
    lengths->setObjectName(QStringLiteral("Label120"));
    g->addWidget(lengths, 2, 0, 1, 4);
    Length(g, 3, "odcinek wspornika", "lkw1", "l_w_ [m] =", 0, "Params.CantileverLength");
    NameLabel(g, 3, "MathLabel119");
    Length(g, 4, "odcinek środkowy", "lkd1", "l_d_ [m] =", 0.5, "Params.MiddleLength");
    NameLabel(g, 4, "MathLabel120");
    // The top end can only be left free when there is an upper segment, so each change of this
    // length re-evaluates the check boxes.
    Length(g, 5, "odcinek górny", "lkg1", "l_g_ [m] =", 0, "Params.UpperLength",
           [this] { UpdateTopEndBox(); });
    NameLabel(g, 5, "MathLabel121");
    Check(g, 6, "wym_rzut1", "podaj wymiary krokwi wg długości wzdłuż połaci dachowej");
    Check(g, 7, "krokiew_wspornik1", "górny koniec krokwi nie podparty");
    Check(g, 8, "elmn_remont2", "element w remontowanym obiekcie starym");
    return page;
}

QWidget* TRafterPage::BuildLoads()
{
    QWidget* page = Page("Krokiew", "Krokiew");
    // A load typed by hand counts as typed: a slope change leaves it, the note writes it so.
    InputHost* host = &host_;
    QGridLayout* g = nullptr;
    Frame(page, 1, "Obciążenia połaci dachowej [kN/m²]", g);
    g->addWidget(new QLabel(QStringLiteral(" Stałe"), g->parentWidget()), 0, 0);
    AddLoadEdit(g, 1, "", "gk2", "g_k_= ", 0, 1000, "", "", "Params.RoofDeadLoad",
                [host] { host->ActiveElement().Params.DeadLoadByHand = 1; });
    AddFactorEdit(g, 2, "g_gamma_f2", "Params.DeadLoadGammaF");
    Check(g, 3, "uwzg_ciezar_krokwi1", "uwzględnij automatycznie ciężar  własny krokwi");
    g->addWidget(new QLabel(QStringLiteral(" Śnieg"), g->parentWidget()), 4, 0);
    AddLoadEdit(g, 5, "", "skl2", "S_k_= ", 0, 1000, "", "", "Params.SnowLoad",
                [host] { host->ActiveElement().Params.SnowByHand = 1; });
    AddFactorCombo(g, 6, "s_gammaf1", kSnowFactors);
    Check(g, 7, "snieg_s_trwaly2", "obciążenie śniegiem traktuj jako obciążenie średniotrwałe");
    g->addWidget(new QLabel(QStringLiteral(" Wiatr"), g->parentWidget()), 8, 0);
    AddLoadEdit(g, 9, "parcie (+)", "pkp2", "p_k_=", 0, 1000, "", "Podaj wartość dodatnią.",
                "Params.WindPressure", [host] { host->ActiveElement().Params.WindByHand = 1; });
    // Suction is entered as zero or a negative number, hence the limits -1000 to 0, while pressure
    // above is kept at zero or more.
    auto* suction = AddLoadEdit(g, 10, "ssanie (-)", "pkpmin2", "p_k_=", -1000, 0, "",
                                "Podaj wartość ujemną.", "Extra.WindSuction",
                                [host] { host->ActiveElement().Extra.WindSuctionByHand = 1; });
    suction->setProperty("Tag", 1);
    AddFactorCombo(g, 11, "w_gammaf3", kWindFactors);

    QGridLayout* o = nullptr;
    Frame(page, 2, "Obciążenia ociepleniem [kN/m²] ", o);
    AddLoadEdit(o, 0, "", "gwk1", "g_kk_= ", 0, 1000, "", "", "Params.InsulationLoad",
                [host] { host->ActiveElement().Params.InsulationByHand = 1; });
    AddFactorEdit(o, 1, "gw_gamma_f1", "Params.InsulationGammaF");
    o->addWidget(new QLabel(QStringLiteral("Zasięg obciążenia ociepleniem"), o->parentWidget()), 2,
                 0, 1, 4);
    auto* range = new QComboBox(o->parentWidget());
    range->setObjectName(QStringLiteral("ociep_range1"));
    // The item's position is what Params.InsulationRange stores. RangePicture's table and the test
    // for 4 in UpdateInsulationRangePanel depend on this order, so a new item must be matched in
    // both.
    range->addItems({QStringLiteral("na całej krokwi bez wspornika"),
                     QStringLiteral("na środkowym odcinku krokwi"),
                     QStringLiteral("na górnym odcinku krokwi"), QStringLiteral("na całej krokwi"),
                     QStringLiteral("zdefiniowany przez użytkownika")});
    range->setIconSize(QSize(64, 33));
    for (int i = 0; i < range->count(); ++i) range->setItemIcon(i, QIcon(RangePicture(i, colors_)));
    o->addWidget(range, 3, 0, 1, 4);
    auto* panel = new QWidget(o->parentWidget());
    panel->setObjectName(QStringLiteral("Panel17"));
    auto* pg = new QGridLayout(panel);
    pg->setContentsMargins(0, 0, 0, 0);
    // Stored as they are: their order is the range window's concern.
    for (const auto& [row, name, label, field] :
         {std::tuple{0, "oc_a1", "a/l =", "Extra2.InsulationFrom"},
          std::tuple{1, "oc_b1", "b/l =", "Extra2.InsulationTo"}}) {
        auto* e = AddRow<TSpinSpeedRealEdit>(pg, row, "",
                                             {name, label, 0, 1, "Minimalna wartość  równa 0",
                                              "Maksymalna wartość  równa 1", 3, field});
        e->SetIncrement(0.05);
    }
    o->addWidget(panel, 4, 0, 1, 4);
    return page;
}

void TRafterPage::SetLoadCalculators(RoofLoadCalculators* Calc, std::function<void()> Refill)
{
    // Bind tests this pointer once when it wires the load buttons; a calculator set later would
    // serve the slope handler but leave the buttons unconnected.
    calc_ = Calc;
    refill_ = std::move(Refill);
}

void TRafterPage::Build(TPageSlots& Slots)
{
    Slots.Notebooks[NotebookGeometry][2] = BuildGeometry();
    Slots.Notebooks[NotebookLoads][2] = BuildLoads();
}

void TRafterPage::Bind(InputBinder& Binder)
{
    // Every page is built: the controls the rules below use, found once.
    tk_ = qobject_cast<TSpinSpeedRealEdit*>(Find("tk1"));
    // The first three labels belong to this page and the last three to the hip rafter's, each
    // group in the order cantilever, middle, upper. UpdateRafterLengthLabels relies on that order.
    const char* const labels[] = {"MathLabel119", "MathLabel120", "MathLabel121",
                                  "MathLabel122", "MathLabel126", "MathLabel127"};
    for (int i = 0; i < 6; ++i) lengthLabels_[i] = qobject_cast<TMathLabel*>(Find(labels[i]));
    topEnd_ = Find("krokiew_wspornik1");
    hipTopEnd_ = Find("krokiew_wspornik2");
    hipFolded_ = qobject_cast<QCheckBox*>(Find("krkosz_skl1"));
    rangePanel_ = Find("Panel17");
    rangeFrom_ = qobject_cast<TSpinSpeedRealEdit*>(Find("oc_a1"));
    rangeTo_ = qobject_cast<TSpinSpeedRealEdit*>(Find("oc_b1"));
    selfWeight_ = qobject_cast<QCheckBox*>(Find("uwzg_ciezar_krokwi1"));
    insulation_ = qobject_cast<TSpinSpeedRealEdit*>(Find("gwk1"));
    auto mirrored = [&](const char* Control, const char* Field, std::function<void()> After = {}) {
        Binder.Add(QLatin1String(Control), Field, std::move(After));
    };
    // Edits such as lkw1 and gk2 got their field names when they were built, so they have no Add
    // of their own below.
    Binder.AddDeclared(root_);
    // A new slope can change the snow and wind loads. The controls are refilled only when
    // SnowWindFromSlope reports true, since the element then holds values the edits do not show
    // yet.
    TInputRow& slope = Binder.Add(slope_, "Params.RoofSlope", [this] {
        if (calc_ &&
            RoofLoadCalculators::SnowWindFromSlope(host_.ActiveElement(), calc_->LibraryInUse()) &&
            refill_)
            refill_();
    });
    ConnectSlopeWindow(static_cast<TSpinSpeedRealEdit*>(slope.Control), Binder);
    // Checked means lengths along the slope.
    Binder.Add(
        QStringLiteral("wym_rzut1"), "Params.DimensionsInPlan",
        TFieldView{[](const TElementRec& e) { return e.Params.DimensionsInPlan == 0 ? 1.0 : 0.0; },
                   [](TElementRec& e, double v) { e.Params.DimensionsInPlan = v != 0 ? 0 : 1; }},
        [this] { UpdateRafterLengthLabels(); });
    mirrored("krokiew_wspornik1", "Extra.TopEndFree");
    mirrored("elmn_remont2", "Params.Renovation");

    Binder.Add(QStringLiteral("uwzg_ciezar_krokwi1"), "Params.RafterSelfWeight");
    // The combo works with an index while the element keeps the factor itself, so the view
    // converts both ways: 1.5 shows as item 1, and choosing item 0 stores 1.4.
    Binder.Add(QStringLiteral("s_gammaf1"), "Params.SnowGammaF",
               TFieldView{[](const TElementRec& e) {
                              return FactorIndex(e.Params.SnowGammaF, kSnowFactors);
                          },
                          [](TElementRec& e, double v) {
                              e.Params.SnowGammaF = FactorAt(v, kSnowFactors, e.Params.SnowGammaF);
                          }});
    mirrored("snieg_s_trwaly2", "Params.SnowMediumTerm");
    Binder.Add(QStringLiteral("w_gammaf3"), "Buckling.WindGammaF",
               TFieldView{[](const TElementRec& e) {
                              return FactorIndex(e.Buckling.WindGammaF, kWindFactors);
                          },
                          [](TElementRec& e, double v) {
                              e.Buckling.WindGammaF =
                                  FactorAt(v, kWindFactors, e.Buckling.WindGammaF);
                          }});
    mirrored("ociep_range1", "Params.InsulationRange", [this] { UpdateInsulationRangePanel(); });

    if (calc_) {
        // Wraps a calculation into a click handler. The active element is fetched at the click,
        // not here, so the buttons follow a change of element; ApplyOutcome then gets the result
        // together with the host and the refill callback.
        auto run = [this](auto Calc) {
            return [this, Calc] { ApplyOutcome(Calc(host_.ActiveElement()), host_, refill_); };
        };
        ConnectLoadButton(root_, "gk2", this, run([this](TElementRec& E) {
                              return calc_->CoveringRafters(
                                  E, true, selfWeight_ && selfWeight_->isChecked());
                          }));
        // Takes the number standing in the edit, which may differ from the stored load, and falls
        // back to the element only when the edit was not found.
        ConnectLoadButton(root_, "gwk1", this, run([this](TElementRec& E) {
                              return calc_->Insulation(E, insulation_
                                                              ? insulation_->Value()
                                                              : double(E.Params.InsulationLoad));
                          }));
        ConnectLoadButton(root_, "skl2", this,
                          run([this](TElementRec& E) { return calc_->Snow(E, false); }));
        ConnectLoadButton(root_, "pkp2", this,
                          run([this](TElementRec& E) { return calc_->Wind(E, false, false); }));
        ConnectLoadButton(root_, "pkpmin2", this,
                          run([this](TElementRec& E) { return calc_->Wind(E, false, true); }));
    }
    for (TSpinSpeedRealEdit* e : {rangeFrom_, rangeTo_})
        if (e)
            connect(e, &TSpinSpeedRealEdit::ButtonClicked, this,
                    Guarded([this] { OcRangeButtonClick(); }));
    // Dropping the links from tk1 to the binder only affects those already made, so the section
    // page must be bound before this one. Otherwise the plain row would store a depth that tk1Exit
    // refuses.
    if (TSpinSpeedRealEdit* tk = tk_) {
        // The notch has a rule of its own: the section page's plain row only fills it.
        QObject::disconnect(tk, nullptr, &Binder, nullptr);
        tk->SetSpeedButtonVisible(true);
        tk->SetEnabled(true);
        tk->installEventFilter(this);
        connect(tk, &TSpinSpeedRealEdit::Exited, this, Guarded([this] { tk1Exit(); }));
        connect(tk, &TSpinSpeedRealEdit::ButtonClicked, this,
                Guarded([this] { tk1ButtonClick(); }));
    }
    // The natural height is measured before UpdateInsulationRangePanel first squeezes the panel,
    // as it is the height restored later.
    if (rangePanel_) panel17Height_ = rangePanel_->sizeHint().height();
}

bool TRafterPage::eventFilter(QObject* Watched, QEvent* Event)
{
    // The section height may have changed since the last visit, so the notch limit is renewed on
    // focus. Returning false lets the edit handle the event as usual.
    if (Event->type() == QEvent::FocusIn && Watched == tk_) Guarded([this] { tk1Enter(); })();
    return false;
}

void TRafterPage::Fill()
{
    if (tk_) {
        // The limit is moved to the new element first, so its depth is not written against the
        // limit of the previous one.
        tk1Enter();
        InputBinder::WriteControl(tk_, host_.ActiveElement().Params.NotchDepth);
    }
    UpdateRafterLengthLabels();
    UpdateTopEndBox();
    UpdateInsulationRangePanel();
}

void TRafterPage::UpdateRafterLengthLabels()
{
    const bool plan = host_.ActiveElement().Params.DimensionsInPlan == 1;
    const char* const captions[2][3] = {{"l_w_ [m] =", "l_d_ [m] =", "l_g_ [m] ="},
                                        {"l_w,x_ [m] =", "l_d,x_ [m] =", "l_g,x_ [m] ="}};
    // Index modulo 3 gives both label groups the same captions: label 4 is the hip rafter's middle
    // length and takes caption 1, "l_d_" or "l_d,x_". A label that was not found is skipped.
    for (int i = 0; i < 6; ++i)
        if (TMathLabel* l = lengthLabels_[i])
            l->SetCaption(QString::fromUtf8(captions[plan ? 1 : 0][i % 3]));
}

void TRafterPage::UpdateTopEndBox()
{
    // Only the boxes are greyed; the stored flag for a free top end is left alone. The hip
    // rafter's box also needs the folded option to be off.
    const bool upper = double(host_.ActiveElement().Params.UpperLength) > 0;
    if (topEnd_) topEnd_->setEnabled(upper);
    if (hipTopEnd_) hipTopEnd_->setEnabled(upper && !(hipFolded_ && hipFolded_->isChecked()));
}

void TRafterPage::UpdateInsulationRangePanel()
{
    QWidget* panel = rangePanel_;
    if (!panel) return;
    // 4 is the last item of ociep_range1, the range defined by the user.
    const bool user = host_.ActiveElement().Params.InsulationRange == 4;
    // The panel is squeezed to one pixel instead of hidden, and disabling it keeps its edits out
    // of reach meanwhile.
    panel->setFixedHeight(user ? std::max(panel17Height_, 1) : 1);
    panel->setEnabled(user);
}

void TRafterPage::tk1Enter()
{
    // The notch may take a third of the height but the limit does not drop below 3, the smallest
    // depth tk1Exit accepts besides 0. Height 18 gives 6, while height 6 gives 3 instead of 2.
    if (tk_) tk_->SetMaxValue(std::max(double(host_.ActiveElement().Params.Height) / 3, 3.0));
}

void TRafterPage::tk1Exit()
{
    TSpinSpeedRealEdit* tk = tk_;
    if (!tk || host_.Updating()) return;
    TElementRec& e = host_.ActiveElement();
    const double v = tk->Value();
    // Either no notch or at least 3 cm: 0 and 3 pass, 2.5 falls through to the warning. An
    // accepted value equal to the stored one triggers no recalculation, so merely leaving the edit
    // does not mark the document modified.
    if (v == 0 || v >= 3) {
        if (v != double(e.Params.NotchDepth)) {
            e.Params.NotchDepth = v;
            host_.MarkModified();
            host_.Recalculate();
        }
        return;
    }
    TaskMessageDlg("Wartość niepoprawna!", "Wartość zaciosu nie mniejsza od 3 cm lub równa 0 cm.",
                   mkWarning, mbOK);
    // The refused value is replaced by the stored depth and the focus goes back, so the user can
    // try again.
    tk->SetValue(e.Params.NotchDepth);
    tk->setFocus();
}

void TRafterPage::tk1ButtonClick()
{
    TSpinSpeedRealEdit* tk = tk_;
    if (!tk) return;
    tk1Enter();
    TZaciosDlg dlg(&root_);
    dlg.h = host_.ActiveElement().Params.Height;
    dlg.t = tk->Value();
    dlg.Colors = colors_;
    if (!RunZaciosDlg(dlg)) return;
    tk->SetValue(dlg.t);
    // A depth from the dialog passes the same check as a typed one, and storing and recalculating
    // happen there.
    tk1Exit();
}

// Serves the buttons of both edits. The dialog starts from the numbers in the edits and works on
// copies of the element's parameters, so cancelling changes nothing.
void TRafterPage::OcRangeButtonClick()
{
    TSpinSpeedRealEdit *a = rangeFrom_, *b = rangeTo_;
    if (!a || !b) return;
    TElementRec& e = host_.ActiveElement();
    TKrokiewObcRangeDlg dlg(&root_);
    dlg.setWindowTitle(QStringLiteral("Zasięg obciążenia ociepleniem na krokwi"));
    dlg.q = e.Params.InsulationLoad;
    dlg.P = e.Params;
    dlg.X = e.Extra;
    dlg.Colors = colors_;
    dlg.oc_a1->SetValue(a->Value());
    dlg.oc_b1->SetValue(b->Value());
    if (!RunRangeDlg(dlg)) return;
    a->SetValue(dlg.oc_a1->Value());
    b->SetValue(dlg.oc_b1->Value());
    // Read back from the edits rather than the dialog, so the element holds exactly what the
    // controls hold. The order of the two ends is not checked here.
    e.Extra2.InsulationFrom = a->Value();
    e.Extra2.InsulationTo = b->Value();
    host_.MarkModified();
    host_.Recalculate();
}
