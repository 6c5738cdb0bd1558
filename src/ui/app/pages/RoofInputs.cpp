/*
 * Builds the numeric rows and factor combos that the roof-member pages share, and wires the
 * calculators behind their buttons. The Add functions only create a control and place it in the
 * given grid, so a page calls the Connect functions afterwards to give it behaviour. A slope
 * window's answer is written into the edit and then handed to the InputBinder; a load window's
 * answer arrives as a TCalcOutcome, which ApplyOutcome turns into refilling, marking and
 * recalculating. FactorIndex and FactorAt convert between a stored factor and its place in a fixed
 * list.
 */
#include "ui/app/pages/RoofInputs.h"

#include <cmath>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>

#include "model/text/NumberFormat.h"

#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/InputBinder.h"
#include "ui/materials/RoofLoadCalculators.h"
#include "ui/materials/SmallCalculators.h"

namespace RoofInputs {

TSpinSpeedRealEdit* AddSlopeEdit(QGridLayout* Grid, int Row, const char* Name, const char* Field,
                                 std::function<void()> After)
{
    auto* e = AddRow<TSpinSpeedRealEdit>(Grid, Row, "Kąt nachylenia połaci dachowej",
                                         {Name, "@a@ [!0!] =", 0, 80, "Minimalny kąt 0 st.",
                                          "Maksymalny kąt 80 st.", 1, Field, std::move(After)});
    e->SetIncrement(1);
    return e;
}

namespace {

// Double clicks on a slope edit open the slope window as its "..." button does.
class DoubleClickFilter final : public QObject {
public:
    DoubleClickFilter(QObject* Parent, std::function<void()> Run)
        : QObject(Parent), run_(std::move(Run))
    {
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Returning true ends the event here, so the watched edit does not handle the double click
        // as well once the window has closed.
        if (Event->type() == QEvent::MouseButtonDblClick) {
            run_();
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> run_;
};

} // namespace

void ConnectSlopeWindow(TSpinSpeedRealEdit* Edit, InputBinder& Binder)
{
    if (!Edit) return;
    Edit->SetSpeedButtonVisible(true);
    InputBinder* binder = &Binder;
    const auto open = Guarded([Edit, binder] {
        double alpha = Edit->Value();
        // Cancelling, a result that is not finite and an unchanged slope all leave here: opening
        // the window at 35 and confirming 35 does not touch the project.
        if (!ShowPercentDlg(Edit->window(), alpha) || !std::isfinite(alpha) ||
            alpha == Edit->Value())
            return;
        // The new slope must be in the edit before its handler runs.
        Edit->SetValue(alpha);
        binder->Handle(Edit);
    });
    QObject::connect(Edit, &TSpinSpeedRealEdit::ButtonClicked, Edit, open);
    // The filter and the connection belong to the edit and go with it; the binder is held by
    // address and must outlive the edit.
    Edit->installEventFilter(new DoubleClickFilter(Edit, open));
}

TSpinSpeedRealEdit* AddLoadEdit(QGridLayout* Grid, int Row, const char* Caption, const char* Name,
                                const char* Label, double Min, double Max, const char* MinMessage,
                                const char* MaxMessage, const char* Field,
                                std::function<void()> After)
{
    auto* e = AddRow<TSpeedRealEdit>(
        Grid, Row, Caption,
        {Name, Label, Min, Max, MinMessage, MaxMessage, 3, Field, std::move(After)});
    e->SetSpeedButtonVisible(false);
    return e;
}

TSpinSpeedRealEdit* AddFactorEdit(QGridLayout* Grid, int Row, const char* Name, const char* Field)
{
    auto* e = AddRow<TSpinRealEdit>(Grid, Row, "", {Name, "@g@_f_ = ", 0.9, 2.0, "", "", 2, Field});
    e->SetIncrement(0.01);
    return e;
}

QComboBox* AddFactorCombo(QGridLayout* Grid, int Row, const char* Name,
                          std::initializer_list<double> Factors)
{
    QWidget* parent = Grid->parentWidget();
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(Name));
    for (const double f : Factors) combo->addItem(ToQt(FormatFloat("0.00", f)));
    Grid->addWidget(new TMathLabel(QStringLiteral("@g@_f_ = "), parent), Row, 1);
    Grid->addWidget(combo, Row, 2);
    return combo;
}

double FactorIndex(double Factor, std::initializer_list<double> Factors)
{
    int i = 0;
    for (const double f : Factors) {
        // Comparing the two-decimal texts lets a stored 1.4999999 match a listed 1.5, since both
        // read "1.50"; with the list {1.2, 1.5} the result is 1. Of two equal entries the first
        // wins.
        if (FormatFloat("0.00", f) == FormatFloat("0.00", Factor)) return i;
        ++i;
    }
    return -1;
}

double FactorAt(double Index, std::initializer_list<double> Factors, double Current)
{
    int i = 0;
    for (const double f : Factors) {
        if (i == int(Index)) return f;
        ++i;
    }
    // An index outside the list keeps the current factor, so the -1 that FactorIndex gives for an
    // unlisted factor does not overwrite it.
    return Current;
}

void ApplyOutcome(TCalcOutcome Outcome, InputHost& Host, const std::function<void()>& Refill)
{
    if (Outcome == TCalcOutcome::Cancelled) return;
    if (Outcome == TCalcOutcome::Changed && Refill) Refill();
    Host.MarkModified();
    if (Outcome == TCalcOutcome::Changed) Host.Recalculate();
}

void ConnectLoadButton(QWidget& Root, const char* Name, QObject* Context,
                       std::function<void()> Handler)
{
    ConnectLoadButton(Root.findChild<TSpinSpeedRealEdit*>(QLatin1String(Name)), Context,
                      std::move(Handler));
}

void ConnectLoadButton(TSpinSpeedRealEdit* Edit, QObject* Context, std::function<void()> Handler)
{
    if (!Edit) return;
    Edit->SetSpeedButtonVisible(true);
    // Context bounds the connection: once it or the edit is destroyed, Handler is no longer
    // called.
    QObject::connect(Edit, &TSpinSpeedRealEdit::ButtonClicked, Context,
                     Guarded(std::move(Handler)));
}

} // namespace RoofInputs
