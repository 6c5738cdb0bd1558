#pragma once
// What the purlin and hip rafter pages add to the roof pages' shared inputs: the
// partial-factor combos of snow and wind by value, clearing a load description, a page
// in a scroll box and the colour of an edit that is switched off.

#include <functional>

#include <QString>
#include <QStringList>

#include "model/record/DllString.h"
#include "model/record/ElementRec.h"
#include "model/record/Unaligned.h"

class QComboBox;
class QWidget;
class InputHost;

// The slot becomes an empty text.
void ClearLoadText(TDllString& Slot);

// A partial-factor combo: shown "0.00"; on leaving, a number is stored into the
// field and shown in the same-named combos, anything else is refused with the
// combo's message.
void ShowFactor(QComboBox* Combo, double Value);
void ConnectFactorCombo(QWidget& Root, InputHost& Host, const char* Name,
                        std::function<Unaligned<double>&(TElementRec&)> Field);
// The same for the combo itself (nothing when it is nullptr); After runs once a new factor
// is stored.
void ConnectFactorCombo(QComboBox* Combo, InputHost& Host,
                        std::function<Unaligned<double>&(TElementRec&)> Field,
                        std::function<void()> After = {});

// Page in a scroll box, so a tall page never makes the window taller.
QWidget* InScrollBox(QWidget* Page);

// clWindow while enabled, clBtnFace while disabled.
void SetWindowColour(QWidget& W, bool Enabled);
