#pragma once
// TWspWybSlupDrDlg, "Współczynnik długości wyboczeniowej": the buckling-length coefficient
// of a column from the scheme of its end supports or from its place in a truss. The caller
// writes Scheme and ColumnHeight, runs the window and, when OK is 1, reads Mu and Scheme.

#include <QDialog>

#include "model/record/SubRecords.h"

class QLabel;
class QListWidget;
class QRadioButton;
class TSpinRealEdit;

class TWspWybSlupDrDlg : public QDialog {
    Q_OBJECT
public:
    explicit TWspWybSlupDrDlg(QWidget* Parent = nullptr);

    // Public fields.
    int OK = 0;
    double Mu = 1.0;
    double ColumnHeight = 1.0; // m
    TBucklingScheme Scheme{};

    // The description of an end scheme 0..4 ("" for any other).
    static QString SchemeDescription(int Index);

    void FormShow();
    void OKBtnClick();
    void UpdateBucklingControls();
    void ComputeBucklingFactor();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void PretTyp2Change();

    QRadioButton* prety1_;
    QRadioButton* element_kratownicy1_;
    QListWidget* PretTyp2_;
    QLabel* Label1_;
    QRadioButton* pas1_;
    QRadioButton* pas2_;
    QRadioButton* slupek1_;
    QRadioButton* slupek2_;
    QLabel* Label2_;
    QLabel* Label3_;
    TSpinRealEdit* a1_;
    QRadioButton* polaczenie1_;
    QRadioButton* polaczenie2_;
    QWidget* PB1_;
};
