#pragma once
// The calculation trace window "Podgląd toku obliczeń": one for the whole run. Every
// calculation writes its steps into Lines(); ShowLines puts them into the memo.

#include <QWidget>

#include "model/record/CalcTrace.h"

class QPlainTextEdit;
class SettingsStore;
class ReroraLibrary;

class TCalculateSts : public QWidget {
    Q_OBJECT
public:
    // Fonts: the dialog library's font dialog ("Czcionka" is disabled without one).
    TCalculateSts(SettingsStore& Settings, ReroraLibrary* Fonts = nullptr,
                  QWidget* Parent = nullptr);

    // The lines the calculations write into.
    CalcTrace& Lines() { return lines_; }
    // The memo shows Lines() (after a calculation).
    void ShowLines();
    // The trace holds the one line "Podgląd toku obliczeń...." (no calculation made).
    void SetIdle();

    // The memo, made on the first call or the first showing of the window.
    QPlainTextEdit* Memo();
    // The trace font of the settings into the memo.
    void ApplyTraceFont();

    // Folding to the title bar (what minimising does) and back (what maximising does).
    void Fold();
    void Unfold();
    bool Folded() const { return folded_; }
    int ExpandedHeight() const { return expandedHeight_; }

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void SetButtons(bool FoldedNow);
    void BuildMemo();

    void ShowMenu(const QPoint& At);

    SettingsStore& settings_;
    ReroraLibrary* fonts_;
    int fontDlgX_ = -1, fontDlgY_ = -1;
    CalcTrace lines_;
    QPlainTextEdit* memo_ = nullptr;
    int expandedHeight_ = 0;
    bool folded_ = false;
    bool resizing_ = false; // our own folding: the expanded height stays
};
