#include "ui/app/pages/ColumnPage.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "ui/controls/RealEdit.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/dialogs/WspWybSlupDrDlg.h"
#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"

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
    if (Label) G->addWidget(new QLabel(QString::fromUtf8(Label), parent), R++, 0, 1, 3);
    auto* e = AddEditRow<Edit>(G, R, Spec);
    if (Unit) G->addWidget(new QLabel(QString::fromUtf8(Unit), parent), R, 2);
    return e;
}

// The mirrors of a field that exist in the window (the pages that show them may be absent).
QStringList Existing(const InputBinder& Binder, const QStringList& Names)
{
    QStringList out;
    for (const QString& n : Names)
        if (Binder.Find(n)) out << n;
    return out;
}

} // namespace

namespace ColumnPage {

void BuildGeometry(QWidget* Page)
{
    QGridLayout* g = Group(Page, " Geometria ", 1);
    auto* l12 =
        Row<TSpinRealEdit>(g, 0, "Wysokość słupa",
                           {"l12", "l_col_ [m] = ", 0.1, 100, "Minimalna wysokość słupa 0,1 m.",
                            "Maksymalna wysokość słupa 100 m", 2});
    l12->SetIncrement(0.2);
    QGridLayout* m = Group(Page, " Współczynniki długości wyboczeniowej ", 2);
    Row<TSpeedRealEdit>(m, 0, "względem osi y ", {"miy1", "@m@_y_=", 0, 10, "", "", 2});
    Row<TSpeedRealEdit>(m, 2, "względem osi z ", {"miz1", "@m@_z_=", 0, 10, "", "", 2});
}

void BuildLoads(QWidget* Page)
{
    QGridLayout* g = Group(Page, " Obciążenia ", 1);
    Row<TSpinRealEdit>(g, 0, " Siła ściskająca", {"Nc4", "N_c_ =", 0, 100000, "", "", 2}, "kN");
    Row<TSpinRealEdit>(g, 2, " Moment zginający", {"My5", "M_y_ =", 0, 10000, "", "", 2}, "kNm");
    Row<TSpinRealEdit>(g, 4, " Moment zginający", {"Mz5", "M_z_ =", 0, 10000, "", "", 2}, "kNm");
}

void Connect(InputBinder& Binder, InputHost& Host, QWidget& Root)
{
    Binder.Add(QStringLiteral("l12"), Existing(Binder, {"l11"}), LUMORA_FIELD(Params.Span),
               [&Host, &Root] {
                   // The fastener spacing of a built-up section stays within the length.
                   TElementRec& e = Host.ActiveElement();
                   const double max = 1000 * e.Params.Span;
                   if (auto* s11 = Root.findChild<TSpinSpeedRealEdit*>(QStringLiteral("s11"))) {
                       s11->SetMaxValue(max);
                       if (e.Params.FastenerSpacing > max) {
                           e.Params.FastenerSpacing = max;
                           s11->SetValue(max);
                       }
                   }
                   if (auto* pane = Root.findChild<QWidget*>(QStringLiteral("PB2"))) pane->update();
               });
    Binder.Add(QStringLiteral("miy1"), {}, LUMORA_FIELD(Buckling.MuY));
    Binder.Add(QStringLiteral("miz1"), {}, LUMORA_FIELD(Buckling.MuZ));
    Binder.Add(QStringLiteral("Nc4"), Existing(Binder, {"Nc1", "Nc2", "Nc3"}),
               LUMORA_FIELD(Params.Nc));
    Binder.Add(QStringLiteral("My5"), Existing(Binder, {"My1", "My2", "My3", "My4"}),
               LUMORA_FIELD(Params.My));
    Binder.Add(QStringLiteral("Mz5"), Existing(Binder, {"Mz1", "Mz2", "Mz3", "Mz4"}),
               LUMORA_FIELD(Params.Mz));
    for (const bool y : {true, false}) {
        auto* edit = Root.findChild<TSpinSpeedRealEdit*>(y ? QStringLiteral("miy1")
                                                           : QStringLiteral("miz1"));
        QObject::connect(edit, &TSpinSpeedRealEdit::ButtonClicked, &Root,
                         Guarded([&Host, &Root, y] { MuButtonClick(Host, Root, y); }));
    }
}

void MuButtonClick(InputHost& Host, QWidget& Root, bool Y)
{
    auto* dlg = Root.findChild<TWspWybSlupDrDlg*>();
    if (!dlg) dlg = new TWspWybSlupDrDlg(&Root);
    TElementRec& e = Host.ActiveElement();
    TBucklingScheme& scheme = Y ? e.Buckling.SchemeY : e.Buckling.SchemeZ;
    dlg->Scheme = scheme;
    auto* l12 = Root.findChild<TSpinSpeedRealEdit*>(QStringLiteral("l12"));
    dlg->ColumnHeight = l12 ? l12->Value() : double(e.Params.Span);
    dlg->exec();
    if (dlg->OK != 1) return;
    scheme = dlg->Scheme;
    auto* edit =
        Root.findChild<TSpinSpeedRealEdit*>(Y ? QStringLiteral("miy1") : QStringLiteral("miz1"));
    edit->SetValue(dlg->Mu);
    (Y ? e.Buckling.MuY : e.Buckling.MuZ) = edit->Value();
    Host.MarkModified();
    Host.Recalculate();
}

} // namespace ColumnPage
