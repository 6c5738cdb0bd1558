#pragma once
// The calculation trace window "Podgląd toku obliczeń": one for the whole run. Every
// calculation writes its steps into Lines(); ShowLines puts them into the memo.

#include <QWidget>

#include "model/record/CalcTrace.h"

class QPlainTextEdit;
class SettingsStore;

class TCalculateSts : public QWidget {
    Q_OBJECT
public:
    TCalculateSts(SettingsStore& Settings, QWidget* Parent = nullptr);

    // The lines the calculations write into.
    CalcTrace& Lines() { return lines_; }
    // The memo shows Lines() (after a calculation).
    void ShowLines();
    // The trace holds the one line "Podgląd toku obliczeń...." (no calculation made).
    void SetIdle();

    QPlainTextEdit* Memo() const { return memo_; }
    // The trace font of the settings into the memo.
    void ApplyTraceFont();

private:
    void ShowMenu(const QPoint& At);

    SettingsStore& settings_;
    CalcTrace lines_;
    QPlainTextEdit* memo_;
};
