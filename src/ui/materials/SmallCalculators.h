#pragma once
// Three small dialogs that fill one input of the main window: the stress from a force on
// an area (TSigmaCalcDlg), a roof slope in percent as degrees (TPercentDlg) and the
// project's description (TDescription).

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class TMathLabel;
class TSpinSpeedRealEdit;

// σ = F · 1000 / (a · b / 10⁴) / 10⁶ in MPa (F in kN, a and b in cm), or Previous when
// a · b is 0.
double StressOfForce(double FkN, double ACm, double BCm, double Previous);

class TSigmaCalcDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSigmaCalcDlg(QWidget* Parent = nullptr);
    double Sigma = 0; // MPa
    TSpinSpeedRealEdit* F1() const { return f1_; }
    // Leaving an edit or a spin click: σ again when a · b is not 0, and the paint box.
    void Recompute();
    // The text of the paint box (%-markup).
    std::string ResultText() const;

private:
    TSpinSpeedRealEdit* f1_;
    TSpinSpeedRealEdit* a1_;
    TSpinSpeedRealEdit* b1_;
    QWidget* box_;
};

class TPercentDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPercentDlg(QWidget* Parent = nullptr);
    double Alpha = 0; // degrees
    std::string Pattern = "0.0";
    // Showing: the label from α and P1 from tan α.
    void FormShow();
    // Leaving P1 or a spin click: α from the percent.
    void P1Exit();
    TSpinSpeedRealEdit* P1() const { return p1_; }
    TMathLabel* Label() const { return label_; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void ShowAlpha();
    TSpinSpeedRealEdit* p1_;
    TMathLabel* label_;
};

// The slope window as the load windows take it (LoadWindows::SlopeFromPercent): shown
// with Alpha in degrees; on OK true and the new slope in Alpha, else Alpha unchanged.
// Runner runs the dialog in place of exec() (tests answer it).
bool ShowPercentDlg(QWidget* Parent, double& Alpha,
                    const std::function<int(QDialog&)>& Runner = {});
// The stress window for a compressive-stress input: F1 preset with AxialForce (kN) when it
// shows 0; on OK true and σ in MPa in Sigma.
bool ShowSigmaCalcDlg(TSigmaCalcDlg& Dlg, double AxialForce, double& Sigma,
                      const std::function<int(QDialog&)>& Runner = {});

class TDescription : public QDialog {
    Q_OBJECT
public:
    explicit TDescription(QWidget* Parent = nullptr);
    void SetTexts(const std::string& Author, const std::string& Title, const std::string& Object,
                  const std::string& ProjectNumber, const std::vector<std::string>& Comments);
    std::string Author() const;
    std::string Title() const;
    std::string Object() const;
    std::string ProjectNumber() const;
    std::vector<std::string> Comments() const;

private:
    QLineEdit* author1_;
    QLineEdit* title1_;
    QLineEdit* object1_;
    QLineEdit* designNo1_;
    QPlainTextEdit* memo1_;
};
