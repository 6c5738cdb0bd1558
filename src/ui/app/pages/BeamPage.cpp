/*
 * Builds the beam's geometry and load pages, ties their controls to the active element and opens
 * the statics window with the values they show. Build creates the controls without keeping
 * pointers to them, so Bind finds them by object name under the root, where the pages must stand
 * by then. Bind also sets the pointers to the scheme's label and the shared combo boxes, and Fill
 * needs the latter. The scheme's picture is redrawn from the record after a change of scheme and
 * when the beam's pages show.
 */
#include "ui/app/pages/BeamPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/record/DllString.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/BeamSchemePicture.h"

#include "ui/controls/RealEdit.h"
#include "ui/platform/SlotGuard.h"

#include "ui/analysis/StaticCalculationDlg.h"
#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/app/pages/LoadInputs.h"

namespace {

QWidget* Page(const char* Name, const char* Title)
{
    QWidget* p = MakeNotebookPage(QString::fromUtf8(Title));
    p->setObjectName(QLatin1String(Name));
    return p;
}

// The page's title takes position 0, so 1 puts W right below it. The cast relies on the page
// having a box layout.
void Insert(QWidget* Page, int At, QWidget* W)
{
    static_cast<QBoxLayout*>(Page->layout())->insertWidget(At, W);
}

template <class Edit>
Edit* Spin(QGridLayout* G, int Row, const TEditSpec& Spec, double Step)
{
    Edit* e = AddEditRow<Edit>(G, Row, Spec);
    e->SetIncrement(Step);
    return e;
}

// The combo box takes its entries in this order and is bound to the duration field, so reordering
// them would change what a stored choice means.
const char* const kDurations[5] = {"stałe", "długotrwałe", "średniotrwałe", "krótkotrwałe",
                                   "chwilowe"};

// The picture of the two loads: g along the whole beam, q over a part of it.
QPixmap LoadsPicture()
{
    QPixmap pix(160, 60);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(Qt::black);
    p.drawLine(10, 50, 150, 50);
    p.drawRect(10, 38, 140, 8);
    p.drawRect(60, 20, 60, 14);
    p.drawText(152, 46, QStringLiteral("g"));
    p.drawText(124, 30, QStringLiteral("q"));
    return pix;
}

} // namespace

// Host, root, statics engine and colours are held by reference and must outlive the page. Repaint
// may be empty and is tested before each call.
TBeamPage::TBeamPage(InputHost& Host, QWidget& Root, StaticsEngine& Statics,
                     const TCommonColors& Colors, std::function<void()> Repaint)
    : host_(Host), root_(Root), statics_(Statics), colors_(Colors), repaint_(std::move(Repaint))
{
}

// Defined here, where the dialog's type is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
TBeamPage::~TBeamPage() = default;

QPixmap TBeamPage::SchemePicture(int Index)
{
    // The beam drawing's own scheme (beam, lettered blocks, span dimensions) on a box whose
    // empty upper half is cut off.
    QImage img(150, 90, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is filled before painting.
    img.fill(QColor(240, 240, 240));
    {
        // The inner block ends the painter before the image is copied.
        QPainter p(&img);
        QPainterCanvas c(p);
        PaintBeamSchemePicture(c, {150, 90}, Index, DefaultDrawColors());
    }
    // Keeps rows 38 to 89 of the 90, which gives a picture of 150 by 52, the icon size set for the
    // scheme list.
    return QPixmap::fromImage(img.copy(0, 38, 150, 52));
}

QWidget* TBeamPage::BuildGeometria()
{
    QWidget* page = Page("belka", "Belka");
    auto* box = new QGroupBox(QStringLiteral(" Geometria "), page);
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("Schemat statyczny"), box), 0, 0);
    auto* scheme = new QComboBox(box);
    scheme->setObjectName(QStringLiteral("Bl_typ1"));
    scheme->setIconSize({150, 52});
    // Index i stands for i + 1 spans, so the five entries run from one span to five. They have a
    // picture and no text, so the index is set as accessible text.
    for (int i = 0; i <= 4; ++i) {
        scheme->addItem(QIcon(SchemePicture(i)), QString());
        scheme->setItemData(i, QString::number(i), Qt::AccessibleTextRole);
    }
    g->addWidget(scheme, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Rozpiętość przesła"), box), 1, 0, 1, 2);
    // Tests repaint_ when called, not when built. Both edits below get a copy as their after-edit
    // hook.
    const auto repaint = [this] {
        if (repaint_) repaint_();
    };
    Spin<TSpinRealEdit>(
        g, 2, {"leff1", "l_eff_ [m] =", 0.5, 20, "", "", 2, "Params.EffectiveSpan", repaint}, 0.1);
    g->addWidget(new QLabel(QStringLiteral("Szerokość podpór"), box), 3, 0, 1, 2);
    // Precision -1 keeps the edit's own number of decimals; AddEditRow sets it only from 0
    // upwards.
    AddEditRow<TTimberEdit>(g, 4,
                            {"t_podp1", "b [cm] =", 5, 100,
                             "Minimalna szerokość podpory  -  5,0 cm", "Maksymalna wartość 100 cm.",
                             -1, "Params.SupportWidth", repaint});
    auto* renov = new QCheckBox(QStringLiteral("belka w remontowanym obiekcie starym"), box);
    renov->setObjectName(QStringLiteral("elmn_remont5"));
    g->addWidget(renov, 5, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Ugięcie graniczne"), box), 6, 0, 1, 2);
    g->addWidget(new TMathLabel(QStringLiteral("u_net,fin_ = "), box), 7, 0);
    g->addWidget(LoadInputs::MakeDeflectionLimitCombo(QStringLiteral("ug2"), box), 7, 1);
    auto* statics = new QPushButton(QStringLiteral("Statyka ..."), box);
    statics->setObjectName(QStringLiteral("Button1"));
    g->addWidget(statics, 8, 0, 1, 2);
    Insert(page, 1, box);
    return page;
}

QWidget* TBeamPage::BuildObciazenia()
{
    QWidget* page = Page("belka", "Belka");
    auto* box = new QGroupBox(QStringLiteral(" Obciążenia "), page);
    auto* v = new QVBoxLayout(box);
    v->addWidget(new QLabel(QStringLiteral(" [kN/m]"), box));
    auto* pictures = new QHBoxLayout;
    auto* image7 = new QLabel(box);
    image7->setObjectName(QStringLiteral("Image7"));
    image7->setPixmap(LoadsPicture());
    // Stays empty here. UpdateBeamSchemeControls gives it the scheme's picture once Bind has found
    // it by this name.
    auto* image1 = new QLabel(box);
    image1->setObjectName(QStringLiteral("Image1"));
    pictures->addWidget(image7);
    pictures->addWidget(image1);
    v->addLayout(pictures);

    auto* dead = new QGroupBox(QStringLiteral(" Stałe "), box);
    auto* gd = new QGridLayout(dead);
    // A typed load no longer matches a definition of the load library: its description goes.
    auto* gk = Spin<TSpinSpeedRealEdit>(
        gd, 0,
        {"Qk_blk1", "g_k_ = ", 0, 1000, "", "", 2, "Params.BeamDeadLoad",
         [this] {
             host_.ActiveElement().Extra.LoadTexts[LoadText::BeamDeadDesc] = StrToDllStr("");
         }},
        1);
    Spin<TSpinRealEdit>(
        gd, 1, {"Q_gf_blk1", "@g@_f_ = ", 0.9, 2.0, "", "", 2, "Params.BeamDeadGammaF"}, 0.01);
    auto* self =
        new QCheckBox(QStringLiteral("uwzględnij automatycznie ciężar własny belki"), dead);
    self->setObjectName(QStringLiteral("uwzg_ciezar_blk1"));
    gd->addWidget(self, 2, 0, 1, 2);
    v->addWidget(dead);

    auto* variable = new QGroupBox(QStringLiteral(" Zmienne "), box);
    auto* gv = new QGridLayout(variable);
    // The object names run crosswise to the symbols: Gk_blk1 is the variable load q_k and Qk_blk1
    // above the dead load g_k, and their factors G_gf_blk1 and Q_gf_blk1 follow the same pattern.
    // PrepareStaticsWindow reads them by these names, so go by the bound field when changing
    // either.
    auto* qk = Spin<TSpinSpeedRealEdit>(
        gv, 0,
        {"Gk_blk1", "q_k_ = ", 0, 1000, "", "", 2, "Params.BeamVariableLoad",
         [this] {
             host_.ActiveElement().Extra.LoadTexts[LoadText::BeamVariableDesc] = StrToDllStr("");
         }},
        1);
    Spin<TSpinRealEdit>(
        gv, 1, {"G_gf_blk1", "@g@_f_ = ", 0.9, 2.0, "", "", 2, "Params.BeamVariableGammaF"}, 0.01);
    gv->addWidget(new QLabel(QStringLiteral("Klasa trwania obciążenia zmiennego"), variable), 2, 0,
                  1, 2);
    auto* duration = new QComboBox(variable);
    duration->setObjectName(QStringLiteral("bl_klasa_obciazenia1"));
    for (const char* d : kDurations) duration->addItem(QString::fromUtf8(d));
    gv->addWidget(duration, 3, 0, 1, 2);
    gv->addWidget(new QLabel(QStringLiteral("Poziom przyłożenia obciążenia"), variable), 4, 0, 1,
                  2);
    QComboBox* level = LoadInputs::MakeLoadLevelPicker(QStringLiteral("ao3"), variable);
    // The pictures are drawn in the present fill colour; ColorsChanged draws them again when it
    // changes.
    LoadInputs::ShowLoadLevelPictures(level, "POLOZENIE_OBC_", colors_[csDWypelnienie]);
    gv->addWidget(level, 5, 0, 1, 2);
    v->addWidget(variable);
    // Without the load-definition library the load edits step with their spin buttons.
    for (TSpinSpeedRealEdit* e : {gk, qk}) {
        e->SetSpeedButtonVisible(false);
        e->SetUpDownVisible(true);
    }
    Insert(page, 1, box);
    return page;
}

void TBeamPage::Build(TPageSlots& Slots)
{
    Slots.Notebooks[NotebookGeometry][6] = BuildGeometria();
    Slots.Notebooks[NotebookLoads][6] = BuildObciazenia();
}

void TBeamPage::Bind(InputBinder& B)
{
    auto repaint = [this] {
        if (repaint_) repaint_();
    };
    // The scheme is a combo box without a declaration, so it is added by name with its own hook,
    // which renews the picture on the load page and then the drawing.
    B.Add(QStringLiteral("Bl_typ1"), "Params.BeamScheme", [this, repaint] {
        UpdateBeamSchemeControls();
        repaint();
    });
    // The pages are not kept as members, so the search for declared edits starts at the root.
    B.AddDeclared(root_);
    B.Add(QStringLiteral("elmn_remont5"), "Params.Renovation");
    B.Add(QStringLiteral("uwzg_ciezar_blk1"), "Params.BeamSelfWeight");
    B.Add(QStringLiteral("bl_klasa_obciazenia1"), "Params.BeamVariableDuration");
    LoadInputs::ConnectDeflectionLimit(host_, root_,
                                       root_.findChild<QComboBox*>(QStringLiteral("ug2")));
    LoadInputs::ConnectLoadLevel(host_, root_, root_.findChild<QComboBox*>(QStringLiteral("ao3")));
    image_ = root_.findChild<QLabel*>(QStringLiteral("Image1"));
    // Keeps the address of the object that Twins returns by reference. Fill uses it without a
    // test, so Bind must come first.
    twins_ = &LoadInputs::Twins(root_);
    auto* button = root_.findChild<QPushButton*>(QStringLiteral("Button1"));
    QObject::connect(button, &QPushButton::clicked, button, Guarded([this] { Button1Click(); }));
}

void TBeamPage::ColorsChanged(bool /*Shown*/)
{
    // Runs whether the page shows or not, since the combo box would otherwise keep pictures in the
    // old colour.
    LoadInputs::ShowLoadLevelPictures(root_.findChild<QComboBox*>(QStringLiteral("ao3")),
                                      "POLOZENIE_OBC_", colors_[csDWypelnienie]);
}

void TBeamPage::Fill()
{
    // The scheme's picture is drawn when the beam's pages show (ShowKind).
    const TElementRec& e = host_.ActiveElement();
    // Both calls set the combo boxes of every built page from the record, not only the two of the
    // beam.
    LoadInputs::FillDeflectionLimits(twins_->Limits, e.Params.DeflectionLimit);
    LoadInputs::FillLoadLevels(twins_->Levels, e.Params.LoadLevel);
}

void TBeamPage::ShowKind(int Kind)
{
    if (Kind == KindBeam) UpdateBeamSchemeControls();
}

void TBeamPage::UpdateBeamSchemeControls()
{
    // The picture comes from the record, not from the combo box, so the record must hold the new
    // scheme before this is called. Until Bind has found the label, nothing happens.
    if (image_) image_->setPixmap(SchemePicture(host_.ActiveElement().Params.BeamScheme));
}

TStaticCalculationDlg& TBeamPage::PrepareStaticsWindow()
{
    // Created at the first call and used again later, so the values below are set afresh each
    // time.
    if (!statics1_) statics1_ = std::make_unique<TStaticCalculationDlg>(statics_);
    // Reads what the edit shows, not the record. A name that is not found gives 0.
    auto value = [this](const char* Name) {
        auto* e = root_.findChild<TSpinSpeedRealEdit*>(QLatin1String(Name));
        return e ? e->Value() : 0.0;
    };
    auto* scheme = root_.findChild<QComboBox*>(QStringLiteral("Bl_typ1"));
    // The list counts from 0 and the window needs the number of spans: entry 2 gives 3 spans.
    // Without the combo box it is one span.
    statics1_->NSpans = (scheme ? scheme->currentIndex() : 0) + 1;
    statics1_->LSpan = value("leff1");
    statics1_->Gk = value("Qk_blk1");
    statics1_->GkGammaF = value("Q_gf_blk1");
    statics1_->Qk = value("Gk_blk1");
    statics1_->QkGammaF = value("G_gf_blk1");
    // Handed over at each call, so a change of the drawing colours reaches a window created
    // earlier.
    statics1_->Colors = colors_;
    return *statics1_;
}

void TBeamPage::Button1Click() { PrepareStaticsWindow().exec(); }
