#pragma once
// The binding of the main window's input controls to the fields of the active element.
// A page declares one row per input; one handler runs the common pattern for every row:
// read the control, return while the window fills its controls or when the value equals
// the field, store, show the value in the mirrors (without running their handlers), run
// the row's own after-hook, mark the project modified, recalculate.
//
// Controls: the numeric edits (Value; handled on leaving and on every step), combo boxes
// (item index), check boxes and radio buttons (1 checked, 0 not).

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "model/record/ElementRec.h"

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

struct TInputRow {
    QString Control;     // object name of the control
    QStringList Mirrors; // the other controls that show the same field
    std::function<double(const TElementRec&)> Get;
    std::function<void(TElementRec&, double)> Set;
    std::function<void()> After; // what the control adds to the pattern (may be empty)
};

// Stores V into a record field of any arithmetic type.
template <class F>
void AssignField(F& Field, double V)
{
    using T = std::remove_cvref_t<decltype(static_cast<F&>(Field).Get())>;
    Field = static_cast<T>(V);
}
inline void AssignField(std::uint8_t& Field, double V) { Field = static_cast<std::uint8_t>(V); }

// The getter and the setter of a field, for a row: LUMORA_FIELD(Params.Width).
#define LUMORA_FIELD(path)                                                                         \
    [](const TElementRec& e) { return static_cast<double>(e.path); },                              \
        [](TElementRec& e, double v) { AssignField(e.path, v); }

class InputBinder : public QObject {
    Q_OBJECT
public:
    // Root: the window whose children the rows name.
    InputBinder(InputHost& Host, QWidget& Root);

    // Adds a row and connects its control (and the mirrors that are rows of their own are
    // added by the page as rows too). A control that does not exist is a programming
    // error: it throws.
    void Add(TInputRow Row);
    void Add(const QString& Control, const QStringList& Mirrors,
             std::function<double(const TElementRec&)> Get,
             std::function<void(TElementRec&, double)> Set, std::function<void()> After = {});

    // Every row's field into its control; call with the host's updating flag set.
    void Fill();

    // The pattern for the row of Control (what the connected signals run).
    void Handle(const QString& Control);

    // The value a control shows, and writing one into it without firing its handler.
    static double ReadControl(QWidget* Control);
    static void WriteControl(QWidget* Control, double Value);

    QWidget* Find(const QString& Name) const;
    const TInputRow* RowOf(const QString& Control) const;

private:
    InputHost& host_;
    QWidget& root_;
    std::vector<std::unique_ptr<TInputRow>> rows_;
};
