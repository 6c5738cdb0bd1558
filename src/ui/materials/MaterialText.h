#pragma once
// Texts of the material windows: the formula markup of input labels as Qt rich text, the
// number edits of the dialogs, and the check of the names that the user files store.

#include <string>
#include <string_view>

#include <QString>

class QDoubleSpinBox;
class QLabel;
class QWidget;

inline QString Qs(std::string_view S)
{
    return QString::fromUtf8(S.data(), static_cast<int>(S.size()));
}
inline std::string Std(const QString& S) { return S.toStdString(); }

// Formula-label markup as rich text: "_x_" subscript, "!x!" superscript, "@x@" Symbol
// font; a doubled marker stands for itself.
QString FormulaToHtml(std::string_view Formula);

// A label that shows a formula caption.
QLabel* MakeFormulaLabel(std::string_view Formula, QWidget* Parent);

// A number edit with its range, step and decimals, showing the program's decimal
// separator; ObjectName and Hint as the dialogs name them.
QDoubleSpinBox* MakeNumberEdit(const char* ObjectName, double Min, double Max, double Step,
                               int Decimals, std::string_view Hint, QWidget* Parent);

// Why a name cannot be stored in a user file ("" when it can): "@" and TAB separate the
// fields of the files, CR and LF end lines, and the files are Windows-1250.
bool NameFitsUserFile(std::string_view Name);

// X with at least MinDecimals decimals and as many more as it needs (up to ten), with the
// program's separator: the user's values shown as they are stored, 16.5 never as 17.
std::string FormatValueMin(double X, int MinDecimals);
