/*
 * Builds the column's geometry and load pages and binds them to the active element. Build keeps
 * pointers to the height and buckling-factor edits, which Bind and MuButtonClick use, so it must
 * run first. The height is bound by hand because its change also limits the fastener spacing; the
 * other edits go through AddDeclared. A buckling factor can be typed or taken from a dialog, whose
 * result MuButtonClick writes to both the edit and the record.
 */
#include "ui/app/pages/ColumnPage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/controls/RealEdit.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/dialogs/WspWybSlupDrDlg.h"
#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/app/pages/TimberPage.h"

namespace {

QGridLayout* Group(QWidget* Page, const char* Title, int At)
{
    auto* box = new QGroupBox(QString::fromUtf8(Title), Page);
    auto* g = new QGridLayout(box);
    g->setColumnStretch(3, 1);
    static_cast<QBoxLayout*>(Page->layout())->insertWidget(At, box);
    return g;
}

// Caption, edit and unit on one row.
template <class Edit>
Edit* Row(QGridLayout* G, int R, const char* Label, const TEditSpec& Spec,
          const char* Unit = nullptr)
{
    QWidget* parent = G->parentWidget();
    // A label takes a row of its own and moves the edit one down: called with R = 2, the label
    // stands in row 2 and the edit in row 3. Callers therefore advance by two.
    if (Label) G->addWidget(new QLabel(QString::fromUtf8(Label), parent), R++, 0, 1, 3);
    auto* e = AddEditRow<Edit>(G, R, Spec);
    if (Unit) G->addWidget(new QLabel(QString::fromUtf8(Unit), parent), R, 2);
    return e;
}

} // namespace

TColumnPage::TColumnPage(const TPageContext& Context) : ctx_(Context) {}

void TColumnPage::Build(TPageSlots& Slots)
{
    QWidget* Page = MakeNotebookPage("slup", "Słup");
    Slots.Notebooks[NotebookGeometry][7] = Page;
    QGridLayout* g = Group(Page, " Geometria ", 1);
    // Names no record field, so AddDeclared passes it over and Bind adds it with its hook.
    auto* l12 =
        Row<TSpinRealEdit>(g, 0, "Wysokość słupa",
                           {"l12", "l_col_ [m] = ", 0.1, 100, "Minimalna wysokość słupa 0,1 m.",
                            "Maksymalna wysokość słupa 100 m", 2});
    l12->SetIncrement(0.2);
    height_ = l12;
    QGridLayout* m = Group(Page, " Współczynniki długości wyboczeniowej ", 2);
    mu_[0] = Row<TSpeedRealEdit>(m, 0, "względem osi y ",
                                 {"miy1", "@m@_y_=", 0, 10, "", "", 2, "Buckling.MuY"});
    mu_[1] = Row<TSpeedRealEdit>(m, 2, "względem osi z ",
                                 {"miz1", "@m@_z_=", 0, 10, "", "", 2, "Buckling.MuZ"});

    QWidget* loads = MakeNotebookPage("slup", "Słup");
    auto* v = static_cast<QBoxLayout*>(loads->layout());
    v->insertWidget(1, new QLabel(QStringLiteral("Klasa trwania obciążenia"), loads));
    v->insertWidget(2, TTimberPage::MakeDurationPicker(3, loads));
    v->insertWidget(3, TTimberPage::MakeDescriptionLabel(QStringLiteral("Label163"), loads));
    // Inserted last at position 1, so the loads stand above the duration picker and the
    // description.
    QGridLayout* gl = Group(loads, " Obciążenia ", 1);
    Row<TSpinRealEdit>(gl, 0, " Siła ściskająca",
                       {"Nc4", "N_c_ =", 0, 100000, "", "", 2, "Params.Nc"}, "kN");
    Row<TSpinRealEdit>(gl, 2, " Moment zginający",
                       {"My5", "M_y_ =", 0, 10000, "", "", 2, "Params.My"}, "kNm");
    Row<TSpinRealEdit>(gl, 4, " Moment zginający",
                       {"Mz5", "M_z_ =", 0, 10000, "", "", 2, "Params.Mz"}, "kNm");
    Slots.Notebooks[NotebookLoads][8] = loads;
}

void TColumnPage::Bind(InputBinder& Binder)
{
    InputHost& Host = ctx_.Host;
    QWidget& Root = ctx_.Root;
    auto* s11 = Root.findChild<TSpinSpeedRealEdit*>(QStringLiteral("s11"));
    auto* pane = Root.findChild<QWidget*>(QStringLiteral("PB2"));
    Binder.Add(QStringLiteral("l12"), "Params.Span", [&Host, s11, pane] {
        // The fastener spacing of a built-up section stays within the length.
        TElementRec& e = Host.ActiveElement();
        // Span is in metres and the spacing in millimetres: a column of 3.5 m allows 3500, and a
        // spacing of 4000 is cut to 3500 in both record and edit.
        const double max = 1000 * e.Params.Span;
        if (s11) {
            s11->SetMaxValue(max);
            if (e.Params.FastenerSpacing > max) {
                e.Params.FastenerSpacing = max;
                s11->SetValue(max);
            }
        }
        if (pane) pane->update();
    });
    Binder.AddDeclared(Root);
    for (const bool y : {true, false})
        QObject::connect(mu_[y ? 0 : 1], &TSpinSpeedRealEdit::ButtonClicked, &Root,
                         Guarded([this, y] { MuButtonClick(y); }));
}

void TColumnPage::MuButtonClick(bool Y)
{
    InputHost& Host = ctx_.Host;
    QWidget& Root = ctx_.Root;
    // One dialog serves both axes. It is a child of the root and is found there again at the next
    // click.
    auto* dlg = Root.findChild<TWspWybSlupDrDlg*>();
    if (!dlg) dlg = new TWspWybSlupDrDlg(&Root);
    TElementRec& e = Host.ActiveElement();
    TBucklingScheme& scheme = Y ? e.Buckling.SchemeY : e.Buckling.SchemeZ;
    // The dialog gets its own scheme to work on. The record takes it back only when OK is 1, so
    // cancelling changes nothing.
    dlg->Scheme = scheme;
    dlg->ColumnHeight = height_->Value();
    dlg->exec();
    if (dlg->OK != 1) return;
    scheme = dlg->Scheme;
    TSpinSpeedRealEdit* edit = mu_[Y ? 0 : 1];
    // The record takes the value read back from the edit, so the two agree even if the edit
    // adjusts what it is given.
    edit->SetValue(dlg->Mu);
    (Y ? e.Buckling.MuY : e.Buckling.MuZ) = edit->Value();
    Host.MarkModified();
    Host.Recalculate();
}
