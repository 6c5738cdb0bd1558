#pragma once
// What the load windows share: Enter moving the focus on, the dialog buttons, number edits
// that read back what they show, and the guard that keeps an exception from leaving a
// handler.

#include <functional>
#include <string>

#include <QString>

#include "controls/RealEdit.h"

class QDialog;
class QObject;
class QDoubleSpinBox;
class QPushButton;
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
