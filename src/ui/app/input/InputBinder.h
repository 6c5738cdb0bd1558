#pragma once
// The binding of the main window's input controls to the fields of the active element.
// A page declares one row per input: the control it made, the record field from the field
// table, and what the control adds (a list index in place of the number, an after-hook).
// One handler runs the common pattern for every row: read the control, return while the
// window fills its controls or when the value equals the field, store, show the field in
// every other row of the same field (without running their handlers), run the row's own
// after-hook, mark the project modified, recalculate.
//
// The binder keeps the controls' pointers: nothing on the road of an edit, a filling or a
// recalculation looks a control up by its name.
//
// Controls: the numeric edits (Value; handled on leaving and on every step), combo boxes
// (item index), check boxes and radio buttons (1 checked, 0 not).

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <QObject>
#include <QString>

#include "model/record/ElementRec.h"
#include "model/record/RecordFields.h"

class QWidget;

// What the binder needs of the window that owns the element.
class InputHost {
public:
    virtual ~InputHost() = default;
    virtual TElementRec& ActiveElement() = 0;
    virtual bool Updating() const = 0;
    virtual void MarkModified() = 0;
    virtual void Recalculate() = 0;
};

// How a control that does not show its field as the number maps the two (both or neither).
struct TFieldView {
    std::function<double(const TElementRec&)> Get;
    std::function<void(TElementRec&, double)> Set;
};

// The range a numeric input was declared with and the messages of its refusal (the edit
// refuses a value outside it on leaving; a page's rules may narrow it for the element).
struct TInputRange {
    double Min = 0, Max = 0;
    QString MinMessage, MaxMessage;
};

struct TInputRow {
    QWidget* Control = nullptr;
    const TRecordField* Field = nullptr;
    TFieldView View;             // empty: the field's number as it is
    std::function<void()> After; // what the control adds to the pattern (may be empty)
    TInputRange Range;           // numeric edits: as declared; others: empty

    double Get(const TElementRec& E) const;
    void Set(TElementRec& E, double V) const;
};

class InputBinder : public QObject {
    Q_OBJECT
public:
    // Root: the window whose children the rows name.
    InputBinder(InputHost& Host, QWidget& Root);

    // Adds a row and connects its control. Field: a field of the field table
    // ("Params.Width"). A control or field that does not exist is a programming error:
    // it throws.
    TInputRow& Add(QWidget* Control, std::string_view Field, std::function<void()> After = {});
    TInputRow& Add(QWidget* Control, std::string_view Field, TFieldView View,
                   std::function<void()> After = {});
    // The same for the control of that name under the root, looked up once here.
    TInputRow& Add(const QString& Control, std::string_view Field,
                   std::function<void()> After = {});
    TInputRow& Add(const QString& Control, std::string_view Field, TFieldView View,
                   std::function<void()> After = {});

    // The rows of the inputs declared with their field under Under (TEditSpec::Field), in
    // the order they were built; each declaration is used once, so a second call adds only
    // what was declared since.
    void AddDeclared(QWidget& Under);

    // Every row's field into its control; call with the host's updating flag set.
    void Fill();
    // Every row of Field shows the element's value (results written back into inputs).
    void ShowField(std::string_view Field);

    // The pattern for the row of Control (what the connected signals run).
    void Handle(QWidget* Control);
    void Handle(const TInputRow& Row);

    // The value a control shows, and writing one into it without firing its handler.
    static double ReadControl(QWidget* Control);
    static void WriteControl(QWidget* Control, double Value);

    // The control of that name under the root, or nullptr (for building, not for edits).
    QWidget* Find(const QString& Name) const;
    const TInputRow* RowOf(const QWidget* Control) const;
    // The rows of a field, in the order they were added.
    std::vector<const TInputRow*> RowsOf(const TRecordField& Field) const;
    const std::vector<std::unique_ptr<TInputRow>>& Rows() const { return rows_; }

private:
    InputHost& host_;
    QWidget& root_;
    std::vector<std::unique_ptr<TInputRow>> rows_;
};
