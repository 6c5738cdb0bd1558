#pragma once
// What the roof-member pages share: the slope edit, the load edits, the partial-factor
// combos, the renovation and snow boxes.

#include <functional>
#include <initializer_list>
#include <vector>

#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QStringList>

#include "ui/app/input/PageBuilder.h"

class InputBinder;
class InputHost;
class RoofLoadCalculators;
enum class TCalcOutcome;
class QComboBox;
class QGridLayout;
class QObject;
class QWidget;
class TSpinSpeedRealEdit;

namespace RoofInputs {

// A row of three columns: the caption (may be empty), the formula label, the edit.
template <class Edit>
Edit* AddRow(QGridLayout* Grid, int Row, const char* Caption, const TEditSpec& Spec)
{
    if (Caption && *Caption)
        Grid->addWidget(new QLabel(QString::fromUtf8(Caption), Grid->parentWidget()), Row, 0);
    return AddEditRow<Edit>(Grid, Row, Spec, 1);
}

// Field and After of the edits below: their row as declared (see TEditSpec).
// The slope edit alfakN: 0..80 degrees, step 1, one decimal.
TSpinSpeedRealEdit* AddSlopeEdit(QGridLayout* Grid, int Row, const char* Name,
                                 const char* Field = nullptr, std::function<void()> After = {});
// The slope window on the "..." button and a double click of a slope edit: on OK with
// another slope the edit shows it and its row's handler runs as on leaving the edit.
void ConnectSlopeWindow(TSpinSpeedRealEdit* Edit, InputBinder& Binder);
// A load edit of kN/m² with three decimals: its "..." button stays hidden until a load
// window is connected to it.
TSpinSpeedRealEdit* AddLoadEdit(QGridLayout* Grid, int Row, const char* Caption, const char* Name,
                                const char* Label, double Min, double Max,
                                const char* MinMessage = "", const char* MaxMessage = "",
                                const char* Field = nullptr, std::function<void()> After = {});
// A partial factor 0.9..2.0, step 0.01, two decimals.
TSpinSpeedRealEdit* AddFactorEdit(QGridLayout* Grid, int Row, const char* Name,
                                  const char* Field = nullptr);
// A combo of fixed factors, shown "0.00".
QComboBox* AddFactorCombo(QGridLayout* Grid, int Row, const char* Name,
                          std::initializer_list<double> Factors);
// The index of Factor in the combo's list (-1 when it is none of them) and back.
double FactorIndex(double Factor, std::initializer_list<double> Factors);
double FactorAt(double Index, std::initializer_list<double> Factors, double Current);

// What a load window's answer does: values changed -> the controls are filled again, the
// project is modified and recalculated; texts stored -> modified only.
void ApplyOutcome(TCalcOutcome Outcome, InputHost& Host, const std::function<void()>& Refill);
// Shows the "..." button of the load edit Name and runs Handler on it.
void ConnectLoadButton(QWidget& Root, const char* Name, QObject* Context,
                       std::function<void()> Handler);
// The same for the load edit itself (nothing when it is nullptr).
void ConnectLoadButton(TSpinSpeedRealEdit* Edit, QObject* Context, std::function<void()> Handler);

} // namespace RoofInputs
