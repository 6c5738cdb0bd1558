/*
 * Keeps input controls and the fields of the active element in step through a table of rows. Add
 * checks a row and connects its control to Handle, which carries an edit from the control into the
 * element and on to other rows of the same field. Fill and ShowField go the other way and write
 * the element's values into the controls. The element is asked of the host each time, so rows hold
 * no pointer to a record and the active element may change between edits.
 */
#include "ui/app/input/InputBinder.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/PageBuilder.h"

namespace {

// The control's value into the field: integers cut toward zero, as a control of codes
// and flags holds whole numbers anyway.
void StoreNumber(TElementRec& E, const TRecordField& F, double V)
{
    SetRecordNumber(E, F, IsIntegerField(F.Type) ? std::trunc(V) : V);
}

} // namespace

double TInputRow::Get(const TElementRec& E) const
{
    // View.Get and View.Set are both present or both empty, which Add enforces, so reading and
    // storing use the same mapping.
    return View.Get ? View.Get(E) : GetRecordNumber(E, *Field);
}

void TInputRow::Set(TElementRec& E, double V) const
{
    if (View.Set)
        View.Set(E, V);
    else
        StoreNumber(E, *Field, V);
}

InputBinder::InputBinder(InputHost& Host, QWidget& Root) : host_(Host), root_(Root) {}

QWidget* InputBinder::Find(const QString& Name) const
{
    // findChild searches descendants only, so the root itself is tested first.
    if (root_.objectName() == Name) return &root_;
    return root_.findChild<QWidget*>(Name);
}

const TInputRow* InputBinder::RowOf(const QWidget* Control) const
{
    for (const auto& r : rows_)
        if (r->Control == Control) return r.get();
    return nullptr;
}

std::vector<const TInputRow*> InputBinder::RowsOf(const TRecordField& Field) const
{
    std::vector<const TInputRow*> out;
    // Fields are compared by address: Field must be the entry FindRecordField returns, as a copy
    // of it would match no row.
    for (const auto& r : rows_)
        if (r->Field == &Field) out.push_back(r.get());
    return out;
}

TInputRow& InputBinder::Add(const QString& Control, std::string_view Field,
                            std::function<void()> After)
{
    return Add(Control, Field, TFieldView{}, std::move(After));
}

TInputRow& InputBinder::Add(const QString& Control, std::string_view Field, TFieldView View,
                            std::function<void()> After)
{
    QWidget* w = Find(Control);
    if (!w) throw std::logic_error("no control " + FromQt(Control));
    return Add(w, Field, std::move(View), std::move(After));
}

TInputRow& InputBinder::Add(QWidget* Control, std::string_view Field, std::function<void()> After)
{
    return Add(Control, Field, TFieldView{}, std::move(After));
}

TInputRow& InputBinder::Add(QWidget* Control, std::string_view Field, TFieldView View,
                            std::function<void()> After)
{
    if (!Control) throw std::logic_error("no control for " + std::string(Field));
    const TRecordField* f = FindRecordField(Field);
    if (!f || !IsNumberField(f->Type))
        throw std::logic_error("no number field " + std::string(Field));
    if (static_cast<bool>(View.Get) != static_cast<bool>(View.Set))
        throw std::logic_error("a view needs both ways " + std::string(Field));
    // RowOf returns the first row of a control, so a second one could not be reached through it.
    if (RowOf(Control)) throw std::logic_error("a second row for " + std::string(Field));
    // Rows are held by pointer because the handler below captures the row's address, which has to
    // stay valid when the vector grows.
    rows_.push_back(
        std::make_unique<TInputRow>(TInputRow{Control, f, std::move(View), std::move(After), {}}));
    TInputRow* row = rows_.back().get();
    if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(Control))
        row->Range = {e->MinValue(), e->MaxValue(), e->MinMessage(), e->MaxMessage()};
    DescribeInput(Control);
    auto handle = Guarded([this, row] { Handle(*row); });
    if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(Control)) {
        connect(e, &TSpinSpeedRealEdit::Exited, this, handle);
        connect(e, &TSpinSpeedRealEdit::UpClicked, this, handle);
        connect(e, &TSpinSpeedRealEdit::DownClicked, this, handle);
    } else if (auto* c = qobject_cast<QComboBox*>(Control)) {
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, handle);
    } else if (auto* b = qobject_cast<QAbstractButton*>(Control)) {
        // Choosing another radio button of a group toggles two buttons, so the handler also runs
        // for the one that loses its check, with the value 0.
        connect(b, &QAbstractButton::toggled, this, handle);
    } else {
        throw std::logic_error("control of no bindable kind " + FromQt(Control->objectName()));
    }
    return *rows_.back();
}

void InputBinder::AddDeclared(QWidget& Under)
{
    // findChildren returns a finished list, so deleting a declaration inside the loop does not
    // disturb it. The declaration's parent is the control it describes.
    for (TInputDeclaration* d : Under.findChildren<TInputDeclaration*>()) {
        auto* control = static_cast<QWidget*>(d->parent());
        TInputRow& row = Add(control, d->Field, std::move(d->After));
        row.Range = d->Range;
        delete d;
    }
}

double InputBinder::ReadControl(QWidget* Control)
{
    if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(Control)) return e->Value();
    if (auto* c = qobject_cast<QComboBox*>(Control)) return c->currentIndex();
    if (auto* b = qobject_cast<QAbstractButton*>(Control)) return b->isChecked() ? 1 : 0;
    return 0;
}

void InputBinder::WriteControl(QWidget* Control, double Value)
{
    // The block covers this control alone. Checking a radio button also unchecks its neighbour,
    // whose toggled signal still gets out; during Fill the host's updating flag stops it in
    // Handle.
    const QSignalBlocker block(Control);
    if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(Control)) {
        e->SetValue(Value);
    } else if (auto* c = qobject_cast<QComboBox*>(Control)) {
        const int i = static_cast<int>(Value);
        // An index outside the list clears the selection: with 3 entries, 3 gives -1, and
        // ReadControl then returns -1.
        c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
    } else if (auto* b = qobject_cast<QAbstractButton*>(Control)) {
        b->setChecked(Value != 0);
    }
}

void InputBinder::Fill()
{
    const TElementRec& e = host_.ActiveElement();
    for (const auto& r : rows_) WriteControl(r->Control, r->Get(e));
}

void InputBinder::ShowField(std::string_view Field)
{
    const TRecordField* f = FindRecordField(Field);
    if (!f) throw std::logic_error("no field " + std::string(Field));
    const TElementRec& e = host_.ActiveElement();
    for (const auto& r : rows_)
        if (r->Field == f) WriteControl(r->Control, r->Get(e));
}

void InputBinder::Handle(QWidget* Control)
{
    if (const TInputRow* row = RowOf(Control)) Handle(*row);
}

void InputBinder::Handle(const TInputRow& Row)
{
    if (host_.Updating()) return;
    const double v = ReadControl(Row.Control);
    TElementRec& e = host_.ActiveElement();
    // An edit left without a change ends here, so it neither marks the project modified nor starts
    // a recalculation.
    if (Row.Get(e) == v) return;
    Row.Set(e, v);
    // The other rows read the field back through their own views, since each may show the same
    // number differently.
    for (const auto& r : rows_)
        if (r->Field == Row.Field && r.get() != &Row) WriteControl(r->Control, r->Get(e));
    // The hook runs after the store and before the recalculation, so it sees the new value and
    // what it changes in the element is there when Recalculate runs.
    if (Row.After) Row.After();
    host_.MarkModified();
    host_.Recalculate();
}
