/*
 * Builds the purlin's geometry and load inputs, ties them to the active element, and shows or
 * greys controls by the support type and the extra-load switch. Numeric edits carry their field
 * and range in the description given to AddEditRow; Bind adds them to the binder with the boxes
 * and lists, and finds by object name the controls the display rules need. SetLoadCalculators has
 * to come before Bind, or the load windows' buttons stay unconnected, and Bind before Fill, which
 * works on the pointers Bind stored. The same update methods run after filling and after an edit,
 * so both lead to the same display.
 */
#include "ui/app/pages/PurlinPage.h"

#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/text/NumberFormat.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/kinds/ProgramPictures.h"

#include "ui/controls/MathLabel.h"
#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/app/pages/RoofInputs.h"
#include "ui/app/pages/RoofPageSupport.h"
#include "ui/materials/RoofLoadCalculators.h"
#include "ui/controls/DrawnIcon.h"

namespace {

// The order is fixed by the element's type number: item i is PurlinType i + 1 and has the picture
// PL_TYP followed by i + 1. UpdatePurlinTypeControls tests those numbers too.
const char* const kPurlinTypes[] = {
    "podparta obustronnie mieczami",   "podparta jednostronnie mieczem",
    "podparta obustronnie siodełkami", "podparta jednostronnie siodełkiem",
    "podparta tylko słupami",          "wysunięta wspornikowo"};

// The labels that follow their edit's visibility.
const char* const kSpanLabels[] = {"Label70", "MathLabel85"};
// The first name is the caption above the edit, whose wording changes with the purlin type; the
// second is the symbol beside the edit.
const char* const kAmLabels[] = {"Label71", "MathLabel86"};
const char* const kLwLabels[] = {"Label189", "MathLabel191"};
const char* const kExtraLabels[] = {"MathLabel99", "MathLabel100", "MathLabel101", "MathLabel102",
                                    "Label81"};
// The two loads must stay in front of their factors, because UpdateLoadModuleButtons switches the
// buttons of the first two entries.
const char* const kExtraEdits[] = {"gk_pl_dod1", "qk_pl_dod1", "g_gamma_f_gk_pl_dod1",
                                   "g_gamma_f_qk_pl_dod1"};

} // namespace

TPurlinPage::TPurlinPage(InputHost& Host, QWidget& Root) : host_(Host), root_(Root) {}

// Colors is kept as a pointer, so a later change of the colours is seen here without another call.
// Without it the pictures use the default colours and the purlin-load window gets no buttons.
void TPurlinPage::SetLoadCalculators(RoofLoadCalculators* Calc, std::function<void()> Refill,
                                     const TCommonColors* Colors)
{
    calc_ = Calc;
    refill_ = std::move(Refill);
    colors_ = Colors;
}

// Searches the whole window below root_, not just this page, so object names must be unique there
// and the built pages must already hang under root_. The result is nullptr when no control has
// that name and type.
template <class T>
T* TPurlinPage::Find(const char* Name) const
{
    return root_.findChild<T*>(QLatin1String(Name));
}

QWidget* TPurlinPage::BuildGeometry()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("platew"));
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral(" Geometria "), page);
    v->addWidget(box);
    v->addStretch(1);
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("Typ płatwi"), box), 0, 0, 1, 2);
    auto* type = new QComboBox(box);
    type->setObjectName(QStringLiteral("pltyp1"));
    const TSize icon = ProgramPictureSize("PL_TYP1");
    type->setIconSize({icon.Cx, icon.Cy});
    for (const char* t : kPurlinTypes) type->addItem(QString::fromUtf8(t));
    // ShowTypePictures works on types_ and on the items present, so both the list and this pointer
    // have to be ready before the call.
    types_ = type;
    ShowTypePictures();
    g->addWidget(type, 1, 0, 1, 2);

    auto* spanLabel = new QLabel(QStringLiteral("Rozstaw słupów "), box);
    spanLabel->setObjectName(QLatin1String(kSpanLabels[0]));
    g->addWidget(spanLabel, 2, 0, 1, 2);
    auto* span = AddEditRow<TSpinRealEdit>(
        g, 3,
        {"pl_l1", " l [m] =", 0, 12, "Rozstaw słupów", "Rozstaw słupów", 2, "Params.PurlinSpan",
         // The brace distance is at most a third of the spacing, as soon as the spacing
         // changes.
         [this] {
             // The new limit is read from the element, so the hook relies on the spacing being
             // stored first: 3.6 m allows a brace distance of up to 1.2 m. strut_ is null until
             // Bind has found the edit.
             if (strut_) strut_->SetMaxValue(host_.ActiveElement().Params.PurlinSpan / 3);
         }});
    span->SetIncrement(0.1);
    // AddEditRow puts the row's label in column 0 without one of the names used here; naming it
    // lets Bind find it and hide it together with its edit.
    g->itemAtPosition(3, 0)->widget()->setObjectName(QLatin1String(kSpanLabels[1]));

    auto* amLabel = new QLabel(QStringLiteral("Odległość podparcia płatwi mieczem"), box);
    amLabel->setObjectName(QLatin1String(kAmLabels[0]));
    g->addWidget(amLabel, 4, 0, 1, 2);
    // The upper limit of 3 is a starting value; Fill and the spacing's hook replace it with a
    // third of the spacing.
    auto* am = AddEditRow<TSpinRealEdit>(
        g, 5, {"pl_am1", "a_m_ [m] =", 0, 3, "", "", 2, "Params.StrutDistance"});
    am->SetIncrement(0.05);
    g->itemAtPosition(5, 0)->widget()->setObjectName(QLatin1String(kAmLabels[1]));

    auto* frame = new QGroupBox(box);
    frame->setObjectName(QStringLiteral("GroupBox_pl_wspornik"));
    auto* fl = new QVBoxLayout(frame);
    auto* cant = new QCheckBox(QStringLiteral("koniec płatwi wysunięty wspornikowo"), frame);
    cant->setObjectName(QStringLiteral("pl_wspornik1"));
    fl->addWidget(cant);
    g->addWidget(frame, 6, 0, 1, 2);

    auto* lwLabel = new QLabel(QStringLiteral("Wysięg wspornika"), box);
    lwLabel->setObjectName(QLatin1String(kLwLabels[0]));
    g->addWidget(lwLabel, 7, 0, 1, 2);
    auto* lw = AddEditRow<TSpinRealEdit>(
        g, 8,
        {"pl_lw1", "l_w_ [m] =", 0, 4, "Maksymalny wysięg wspornika ",
         "Maksymalny wysięg wspornika ", 2, "Buckling.PurlinCantileverLength"});
    lw->SetIncrement(0.1);
    g->itemAtPosition(8, 0)->widget()->setObjectName(QLatin1String(kLwLabels[1]));

    auto* renov = new QCheckBox(QStringLiteral("element w remontowanym obiekcie starym"), box);
    renov->setObjectName(QStringLiteral("elmn_remont4"));
    g->addWidget(renov, 9, 0, 1, 2);
    g->setColumnStretch(2, 1);
    return InScrollBox(page);
}

QWidget* TPurlinPage::BuildLoads()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PlatewObciazenia"));
    auto* v = new QVBoxLayout(page);
    auto* scheme = new QLabel(page);
    scheme->setObjectName(QStringLiteral("Image6"));
    const TSize size = ProgramPictureSize("OBC_PL_SCHEM");
    // The label takes the picture's size at once, so the layout is settled before Fill draws the
    // picture into it.
    scheme->setFixedSize(size.Cx, size.Cy);
    v->addWidget(scheme, 0, Qt::AlignHCenter);
    scheme_ = scheme;
    auto* box = new QGroupBox(QStringLiteral(" Obciążenia  [kN/m]"), page);
    v->addWidget(box);
    v->addStretch(1);
    auto* bv = new QVBoxLayout(box);

    auto group = [&](const char* Title) {
        auto* gb = new QGroupBox(QString::fromUtf8(Title), box);
        bv->addWidget(gb);
        return new QGridLayout(gb);
    };
    // Puts a partial-factor list into a row of the group. It is editable, so a factor other than
    // the offered ones can be typed; these lists get no binder row and are connected by
    // ConnectFactorCombo and shown by ShowFactor instead.
    auto factor = [](QGridLayout* G, int Row, const char* Name, const QStringList& Items) {
        auto* c = new QComboBox(G->parentWidget());
        c->setObjectName(QLatin1String(Name));
        c->setEditable(true);
        c->addItems(Items);
        G->addWidget(new TMathLabel(QStringLiteral("@g@_f_ = "), G->parentWidget()), Row, 0);
        G->addWidget(c, Row, 1);
        return c;
    };

    // A typed load clears the description of where it came from.
    const auto load = [this](const char* Name, const char* Label, double Min, const char* Field,
                             int Desc) {
        // The row's hook runs long after this lambda has returned, so Desc is captured by value.
        // It picks the one description to clear, which leaves the origin of the other loads in
        // place.
        return TEditSpec{Name,
                         Label,
                         Min,
                         1000,
                         "",
                         "",
                         3,
                         Field,
                         [this, Desc] {
                             ClearLoadText(host_.ActiveElement().Extra.LoadTexts[Desc]); }};
    };
    QGridLayout* dead = group(" Stałe ");
    AddEditRow<TSpeedRealEdit>(
        dead, 0, load("qk_pl1", "G_k_ = ", 0, "Params.PurlinDeadLoad", LoadText::PurlinDeadDesc));
    AddEditRow<TSpinRealEdit>(
        dead, 1, {"g_gamma_f_pl1", "@g@_f_ = ", 0.9, 2.0, "", "", 2, "Params.PurlinDeadGammaF"})
        ->SetIncrement(0.01);
    auto* self = new QCheckBox(QStringLiteral("uwzględnij automatycznie ciężar  własny płatwi"),
                               dead->parentWidget());
    self->setObjectName(QStringLiteral("uwzg_ciezar_pl1"));
    dead->addWidget(self, 2, 0, 1, 3);

    QGridLayout* snow = group(" Śnieg ");
    AddEditRow<TSpeedRealEdit>(
        snow, 0, load("sk_pl1", "S_k_ = ", 0, "Params.PurlinSnowLoad", LoadText::PurlinSnowDesc));
    factor(snow, 1, "s_gammaf3", {QStringLiteral("1,40"), QStringLiteral("1,50")});
    auto* medium =
        new QCheckBox(QStringLiteral("obciążenie śniegiem traktuj jako obciążenie średniotrwałe"),
                      snow->parentWidget());
    medium->setObjectName(QStringLiteral("snieg_s_trwaly4"));
    snow->addWidget(medium, 2, 0, 1, 3);

    QGridLayout* wind = group(" Wiatr ");
    wind->addWidget(new QLabel(QStringLiteral("wariant I"), wind->parentWidget()), 0, 0, 1, 2);
    // Wind loads may be negative, hence the minimum of -1000 where the dead and snow loads start
    // at 0. The axis letters on screen and in the fields differ: W_k,z is stored in PurlinWindY
    // and W_k,y in PurlinWindZ, in both variants.
    AddEditRow<TSpeedRealEdit>(
        wind, 1,
        load("pk_ply1", "W_k,z_ = ", -1000, "Params.PurlinWindY", LoadText::PurlinWindYDesc));
    AddEditRow<TSpeedRealEdit>(
        wind, 2,
        load("pk_plz1", "W_k,y_ = ", -1000, "Params.PurlinWindZ", LoadText::PurlinWindZDesc));
    wind->addWidget(new QLabel(QStringLiteral("wariant II"), wind->parentWidget()), 3, 0, 1, 2);
    AddEditRow<TSpeedRealEdit>(wind, 4,
                               load("pk_ply_min1", "W_k,z_ = ", -1000, "Extra.PurlinWindYMin",
                                    LoadText::PurlinWindYMinDesc));
    AddEditRow<TSpeedRealEdit>(wind, 5,
                               load("pk_plz_min1", "W_k,y_ = ", -1000, "Extra.PurlinWindZMin",
                                    LoadText::PurlinWindZMinDesc));
    factor(wind, 6, "w_gammaf1", {QStringLiteral("1,30"), QStringLiteral("1,50")});

    auto* extra = new QCheckBox(QStringLiteral("Dodatkowe obciążenie płatwi "), box);
    extra->setObjectName(QStringLiteral("obc_dod1"));
    bv->addWidget(extra);
    auto* eg = new QGridLayout;
    bv->addLayout(eg);
    auto* ew = new QWidget(box);
    eg->addWidget(ew, 0, 0);
    auto* g = new QGridLayout(ew);
    auto named = [](QGridLayout* G, int Row, const char* LabelName) {
        G->itemAtPosition(Row, 0)->widget()->setObjectName(QLatin1String(LabelName));
    };
    auto* gkExtra = AddEditRow<TSpinSpeedRealEdit>(g, 0,
                                                   load("gk_pl_dod1", "stałe    G_k,z_ = ", 0,
                                                        "Params.PurlinExtraDead",
                                                        LoadText::PurlinExtraDeadDesc));
    named(g, 0, kExtraLabels[0]);
    auto* f1 = AddEditRow<TSpinRealEdit>(
        g, 1,
        {"g_gamma_f_gk_pl_dod1", "@g@_f_ = ", 0.9, 2.0, "", "", 2, "Params.PurlinExtraDeadGammaF"});
    f1->SetIncrement(0.01);
    // A starting value for the empty page; the edit has a field of its own, so filling puts the
    // element's factor in its place. The same goes for the 1.4 below.
    f1->SetValue(1.1);
    named(g, 1, kExtraLabels[1]);
    auto* qkExtra = AddEditRow<TSpinSpeedRealEdit>(g, 2,
                                                   load("qk_pl_dod1", "zmienne Q_k,z_= ", 0,
                                                        "Params.PurlinExtraVariable",
                                                        LoadText::PurlinExtraVariableDesc));
    // Spin buttons until the filling finds the load-definition library in use.
    for (TSpinSpeedRealEdit* e : {gkExtra, qkExtra}) {
        e->SetIncrement(0.01);
        e->SetSpeedButtonVisible(false);
    }
    named(g, 2, kExtraLabels[2]);
    auto* f2 = AddEditRow<TSpinRealEdit>(g, 3,
                                         {"g_gamma_f_qk_pl_dod1", "@g@_f_ = ", 0.9, 2.0, "", "", 2,
                                          "Params.PurlinExtraVariableGammaF"});
    f2->SetIncrement(0.01);
    f2->SetValue(1.4);
    named(g, 3, kExtraLabels[3]);
    auto* dl = new QLabel(QStringLiteral("Klasa trwania obciążenia zmiennego"), ew);
    dl->setObjectName(QLatin1String(kExtraLabels[4]));
    g->addWidget(dl, 4, 0, 1, 2);
    auto* dur = new QComboBox(ew);
    dur->setObjectName(QStringLiteral("pl_klasa_obciazenia1"));
    dur->addItems({QStringLiteral("stałe"), QStringLiteral("długotrwałe"),
                   QStringLiteral("średniotrwałe"), QStringLiteral("krótkotrwałe"),
                   QStringLiteral("chwilowe")});
    g->addWidget(dur, 5, 0, 1, 2);
    return InScrollBox(page);
}

void TPurlinPage::Build(TPageSlots& Slots)
{
    // Both pages sit at index 4 of their notebook. The slots are maps, so another page built with
    // the same index would replace this one.
    Slots.Notebooks[NotebookGeometry][4] = BuildGeometry();
    Slots.Notebooks[NotebookLoads][4] = BuildLoads();
}

void TPurlinPage::Bind(InputBinder& Binder)
{
    // The controls the rules below use, found once.
    const auto all = [this](const auto& Names) {
        // Names that are not found are left out, so the lists hold no null pointers and the update
        // methods can loop over them without a test.
        std::vector<QWidget*> out;
        for (const char* n : Names)
            if (auto* w = Find<QWidget>(n)) out.push_back(w);
        return out;
    };
    // Stored before any row is added, since the spacing's hook sets the limit through this
    // pointer.
    strut_ = Find<TSpinSpeedRealEdit>("pl_am1");
    span_ = all(kSpanLabels);
    // The edit joins its labels in the list, so one call shows or hides the complete row.
    if (auto* w = Find<QWidget>("pl_l1")) span_.push_back(w);
    strutParts_ = all(kAmLabels);
    if (strut_) strutParts_.push_back(strut_);
    strutCaption_ = Find<QLabel>(kAmLabels[0]);
    cantileverBox_ = Find<QCheckBox>("pl_wspornik1");
    // The list type is spelled out because a generic lambda's parameter cannot be deduced from a
    // bare braced list.
    cantileverParts_ =
        all(std::initializer_list<const char*>{"pl_wspornik1", "GroupBox_pl_wspornik"});
    cantileverLabels_ = all(kLwLabels);
    cantileverLength_ = Find<TSpinSpeedRealEdit>("pl_lw1");
    extraLabels_ = all(kExtraLabels);
    // The list is appended to and not cleared first, so Bind is meant to run once for a page; a
    // second run would enter the same edits again.
    for (const char* n : kExtraEdits)
        if (auto* e = Find<TSpinSpeedRealEdit>(n)) extraEdits_.push_back(e);
    extraDuration_ = Find<QComboBox>("pl_klasa_obciazenia1");
    snowFactor_ = Find<QComboBox>("s_gammaf3");
    windFactor_ = Find<QComboBox>("w_gammaf1");
    // The combo counts from 0 and the element from 1, so the view shifts by one each way: type 4
    // shows item 3, and choosing item 5 stores type 6.
    Binder.Add(
        QStringLiteral("pltyp1"), "Params.PurlinType",
        TFieldView{[](const TElementRec& e) { return double(e.Params.PurlinType) - 1; },
                   [](TElementRec& e, double v) { e.Params.PurlinType = std::int32_t(v) + 1; }},
        [this] { UpdatePurlinTypeControls(); });
    // Takes in the numeric edits, whose field, range and hook were given to AddEditRow while the
    // pages were built. The controls named singly around this call have no such description.
    Binder.AddDeclared(root_);
    // The tick decides whether the overhang length can be edited, so the type rules run again
    // after each change.
    Binder.Add(QStringLiteral("pl_wspornik1"), "Buckling.PurlinCantilever",
               [this] { UpdatePurlinTypeControls(); });
    Binder.Add(QStringLiteral("elmn_remont4"), "Params.Renovation");

    Binder.Add(QStringLiteral("uwzg_ciezar_pl1"), "Params.PurlinSelfWeight");
    Binder.Add(QStringLiteral("snieg_s_trwaly4"), "Params.SnowMediumTerm");
    Binder.Add(QStringLiteral("obc_dod1"), "Params.PurlinExtraLoad",
               [this] { UpdatePurlinExtraLoadControls(); });
    Binder.Add(QStringLiteral("pl_klasa_obciazenia1"), "Extra2.PurlinVariableDuration");

    if (calc_ && colors_) {
        // The purlin-load window on its dead-load, snow or wind page; the four wind
        // edits share its wind page.
        const std::pair<const char*, int> buttons[] = {{"qk_pl1", 0},      {"sk_pl1", 1},
                                                       {"pk_ply1", 2},     {"pk_plz1", 2},
                                                       {"pk_ply_min1", 2}, {"pk_plz_min1", 2}};
        for (const auto& [name, pageIndex] : buttons) {
            // A structured binding cannot be captured by a lambda before C++20, so the page index
            // is copied into a plain variable first; the copy also outlives the loop.
            const int page = pageIndex;
            RoofInputs::ConnectLoadButton(root_, name, &root_, [this, page] {
                RoofInputs::ApplyOutcome(calc_->PurlinLines(host_.ActiveElement(), page, *colors_),
                                         host_, refill_);
            });
        }
    }
    // The additional loads: the library's window while the library is in use.
    if (calc_)
        for (const auto& [name, variable] :
             {std::pair{"gk_pl_dod1", false}, std::pair{"qk_pl_dod1", true}}) {
            const bool v = variable;
            if (auto* e = Find<TSpinSpeedRealEdit>(name))
                QObject::connect(e, &TSpinSpeedRealEdit::ButtonClicked, &root_, Guarded([this, v] {
                                     // The outcome goes through the same path as that of the
                                     // purlin-load window, with refill_ at hand to show the
                                     // element's values again. The flag v tells the two edits
                                     // apart: false for the dead load, true for the variable one.
                                     RoofInputs::ApplyOutcome(
                                         calc_->PurlinExtra(host_.ActiveElement(), v), host_,
                                         refill_);
                                 }));
        }
    // The lambda returns a reference to the field, not a copy, so the same function serves for
    // reading and for storing the factor.
    ConnectFactorCombo(
        root_, host_, "s_gammaf3", [](TElementRec & e) -> auto& { return e.Params.SnowGammaF; });
    ConnectFactorCombo(
        root_, host_, "w_gammaf1", [](TElementRec & e) -> auto& { return e.Buckling.WindGammaF; });
}

// Runs after the binder has filled its rows, which matters for the cantilever box:
// UpdatePurlinTypeControls reads its tick from the control and not from the element.
void TPurlinPage::Fill()
{
    const TElementRec& e = host_.ActiveElement();
    if (strut_) {
        // The limit must belong to this element before the distance is written. The binder's
        // earlier write met whatever limit the previous element left, so the value is written
        // again: a spacing of 4.5 m gives a limit of 1.5 m, and a distance of 1.4 m then fits.
        strut_->SetMaxValue(e.Params.PurlinSpan / 3);
        InputBinder::WriteControl(strut_, e.Params.StrutDistance);
    }
    ShowFactor(snowFactor_, e.Params.SnowGammaF);
    ShowFactor(windFactor_, e.Buckling.WindGammaF);
    UpdatePurlinTypeControls();
    UpdatePurlinExtraLoadControls();
    UpdateLoadModuleButtons();
    LoadPurlinLoadBitmap();
}

TColor TPurlinPage::PictureFill() const
{
    return colors_ ? (*colors_)[csDWypelnienie] : DefaultDrawColors()[csDWypelnienie];
}

void TPurlinPage::LoadPurlinLoadBitmap()
{
    // The colour is part of the picture's key, so a changed fill gives a different key. The
    // drawing function holds its own copy of the colour.
    const TColor fill = PictureFill();
    ShowDrawnPicture(scheme_, PictureKey("OBC_PL_SCHEM", fill),
                     [fill] { return ProgramPicture("OBC_PL_SCHEM", fill); });
}

void TPurlinPage::ShowTypePictures()
{
    if (!types_) return;
    // Each icon keeps the fill colour it was made with, so a colour change needs new icons and not
    // just a repaint; ColorsChanged calls this for that reason.
    for (int i = 0; i < types_->count(); ++i)
        types_->setItemIcon(i, DrawnIcon([i, fill = PictureFill()] {
                                return ProgramPicture("PL_TYP" + std::to_string(i + 1), fill,
                                                      false, clWindow);
                            }));
}

void TPurlinPage::ColorsChanged(bool Shown)
{
    ShowTypePictures();
    // When the element's pictures are not being shown again, the load scheme is left as it is
    // until the next Fill draws it in the new colour.
    if (Shown) LoadPurlinLoadBitmap();
}

void TPurlinPage::UpdateLoadModuleButtons()
{
    // An edit has either the button that opens the library's window or the spin arrows, never
    // both. Without calculators the arrows stay.
    const bool library = calc_ && calc_->LibraryInUse();
    // The first two of the additional loads' edits: g_k and q_k.
    for (std::size_t i = 0; i < 2 && i < extraEdits_.size(); ++i) {
        extraEdits_[i]->SetSpeedButtonVisible(library);
        extraEdits_[i]->SetUpDownVisible(!library);
    }
}

void TPurlinPage::UpdatePurlinTypeControls()
{
    const TElementRec& e = host_.ActiveElement();
    const int t = e.Params.PurlinType;
    const auto show = [](const std::vector<QWidget*>& Widgets, bool On) {
        for (QWidget* w : Widgets) w->setVisible(On);
    };
    // Types 1 to 5 have a post spacing, and 1 to 4 also a brace or saddle length. Type 6 has
    // neither, and a number outside 1 to 6 hides all these rows.
    const bool span = t >= 1 && t <= 5, am = t >= 1 && t <= 4;
    // The overhang is optional for types 2, 4 and 5, so they show the tick box and the length.
    // Type 6 is itself a cantilever and shows the length without the box.
    const bool cantBox = t == 2 || t == 4 || t == 5, lw = cantBox || t == 6;
    show(span_, span);
    show(strutParts_, am);
    // Types 3 and 4 rest on saddles, so the same edit and field then take the saddle's reach and
    // the caption changes to match.
    if (strutCaption_)
        strutCaption_->setText(t == 3 || t == 4
                                   ? QStringLiteral("Długość wysięgu siodełek")
                                   : QStringLiteral("Odległość podparcia płatwi mieczem"));
    show(cantileverParts_, cantBox);
    show(cantileverLabels_, lw);
    if (cantileverLength_) cantileverLength_->setVisible(lw);
    // With type 4 the length shows greyed until the box is ticked; with type 6 it can be edited at
    // once. A tick left over under type 1 or 3 has no visible effect, as the length is hidden
    // there.
    const bool lwOn = t == 6 || (cantileverBox_ && cantileverBox_->isChecked());
    for (QWidget* w : cantileverLabels_) w->setEnabled(lwOn);
    if (cantileverLength_) cantileverLength_->SetEnabled(lwOn);
}

void TPurlinPage::UpdatePurlinExtraLoadControls()
{
    // The extra-load controls stay visible and are greyed when the switch is off, so their values
    // remain readable. The edits and the duration list also change their background, which the
    // labels do not need.
    const bool on = host_.ActiveElement().Params.PurlinExtraLoad == 1;
    for (QWidget* w : extraLabels_) w->setEnabled(on);
    for (TSpinSpeedRealEdit* edit : extraEdits_) {
        edit->SetEnabled(on);
        SetWindowColour(*edit, on);
    }
    if (QComboBox* c = extraDuration_) {
        c->setEnabled(on);
        SetWindowColour(*c, on);
    }
}
