#pragma once
// What the load windows share: Enter moving the focus on, the dialog buttons, number edits
// that read back what they show, and the guard that keeps an exception from leaving a
// handler.

#include <functional>
#include <string>

#include <QString>

class QDialog;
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

// Runs F; an exception shows the message box instead of leaving the event handler.
void Guarded(const std::function<void()>& F);

// The value an edit shows, as the user sees it (rounded to its decimals).
double ShownValue(const QDoubleSpinBox& Edit);
