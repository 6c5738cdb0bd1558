#pragma once
// The buttons at the foot of a dialog, built one way everywhere.

#include <QString>

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

// A push button with its object name (the name the tests and the placements find it by).
QPushButton* MakeButton(const char* Name, const QString& Caption, QWidget* Parent);

// The row of "OK" and "Anuluj" in a button box, connected to the dialog's accept and
// reject; OK is the default button when OkDefault. Further buttons go into Box.
struct TOkCancelButtons {
    QDialogButtonBox* Box = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};
TOkCancelButtons MakeOkCancel(QDialog& Dialog, const char* OkName, const char* CancelName,
                           bool OkDefault = true);

// The same two buttons, "OKBtn" and "CancelBtn", at the right of a row of a dialog laid out
// by hand: a stretch, OK, "Anuluj", clicked connected to accept and reject. A control
// left of them is inserted at 0, one right of them added after.
struct TOkCancelRow {
    QHBoxLayout* Row = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};
TOkCancelRow MakeOkCancelRow(QDialog& Dialog, bool OkDefault = true);
