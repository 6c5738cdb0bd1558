#pragma once
// What the load windows share: Enter moving the focus on, the dialog buttons, number edits
// that read back what they show, the guard that keeps an exception from leaving a
// handler, the engine's load errors shown, a wind case read from its definition, and the
// snow and wind windows given an element's state and taking it back.

#include <functional>
#include <string>

#include <QString>

#include "materials/loaddefs/ObcDef.h"

#include "ui/controls/RealEdit.h"

struct TDaneWyboczenia;
struct TLoadResult;
struct TParametryObliczen;
class TNormaSniegowa;
class TNormaWiatrowa;
class QComboBox;
class QDialog;
class QObject;
class QDoubleSpinBox;
class QPushButton;
class QKeyEvent;
class QWidget;

// Enter and Return in any control of Dialog but a push button move the focus to the next
// control, as the load windows do.
void EnterMovesFocus(QDialog& Dialog);

// The button row "OK", "Anuluj", "Pomoc" (OKBtn, CancelBtn, HelpBtn); Help emits nothing
// itself: the caller connects it.
struct TDialogButtons {
    QPushButton* Ok;
    QPushButton* Cancel;
    QPushButton* Help;
    QWidget* Row;
};
TDialogButtons MakeDialogButtons(QDialog& Dialog);

// Cuts the signals and event filters that Owner's children have towards Owner: a window
// calls it first in its destructor, so a child that loses the focus while it is destroyed
// never calls into the half-destroyed window.
void DetachChildren(QObject& Owner);

// Runs F; an exception shows the message box instead of leaving the event handler.
void Guarded(const std::function<void()>& F);

// A numeric edit of the program's controls with its range, decimals and step. Leaving it
// with a value out of range shows "Wartość spoza zakresu." with MinMessage or MaxMessage
// (by default "Wartość nie może być mniejsza od …" / "… większa od …") and keeps the focus.
TSpinSpeedRealEdit* MakeRealEdit(const char* Name, TSpinSpeedRealEdit::Kind Kind, double Min,
                                 double Max, int Decimals, double Step, QWidget* Parent,
                                 const QString& MinMessage = {}, const QString& MaxMessage = {});

// Shows R's error in "Błąd w obliczeniach" and answers true; answers false when R holds a load.
bool ReportLoadError(const TLoadResult& R);

// A wind case read from a definition into the case of its standard; the other standard's
// case takes the same structure, terrain and height with the corresponding zone. A
// definition that does not parse leaves everything as it was.
void ReadWindCase(TParametryObliczen& Params, TDaneWyboczenia& Buckling, const std::string& Def);

// The snow window set to an element's snow state at the roof angle Slope; what it
// confirmed taken back (the cases, the standard, the altitude, the automatic change); and
// the definition of the confirmed case at Slope.
void SetSnowWindow(TNormaSniegowa& W, const TParametryObliczen& P, double Slope);
void TakeSnowWindow(const TNormaSniegowa& W, TParametryObliczen& P);
TObcDef SnowWindowDef(const TNormaSniegowa& W, double Slope);

// The same for the wind window, whose amendment case and standard live in the buckling block.
void SetWindWindow(TNormaWiatrowa& W, const TParametryObliczen& P, const TDaneWyboczenia& B,
                   double Slope);
void TakeWindWindow(const TNormaWiatrowa& W, TParametryObliczen& P, TDaneWyboczenia& B);
TObcDef WindWindowDef(const TNormaWiatrowa& W, double Slope);

// A factor combo takes digits, the decimal separator (a '.' typed becomes it) and the
// editing keys; answers true for a key press the combo must not receive.
bool RefuseFactorKey(QComboBox& Combo, const QKeyEvent& Key);
