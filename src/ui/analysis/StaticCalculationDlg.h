#pragma once
// TStaticCalculationDlg, "Obliczenia - statyka": the window of the continuous-beam engine.
// It runs the engine for the beam the main window hands over, lists the engine's trace,
// draws a load scheme or the envelope from the engine's slots and reads values off the
// envelope at a position chosen with the mouse or typed in. It computes nothing itself.

#include <cstdint>
#include <memory>

#include <QDialog>
#include <QWidget>

#include "analysis/statics/StaticsTypes.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QRadioButton;
class QStatusBar;
class QToolButton;
class TIntegerSpinEdit;
class TSpinRealEdit;
class StaticsEngine;

// The paint box of the window: the drawing and the read-out line, mouse moves reported.
class StaticsPicture : public QWidget {
    Q_OBJECT
public:
    explicit StaticsPicture(QWidget* Parent = nullptr);
    // The x of the read-out line; -1 for none.
    int LineX = -1;

signals:
    void Painting(QPainter& Painter);
    void MouseMovedTo(int X);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
};

class TStaticCalculationDlg : public QDialog {
    Q_OBJECT
public:
    // Engine: the program's one statics engine; its slots are what the window shows.
    explicit TStaticCalculationDlg(StaticsEngine& Engine, QWidget* Parent = nullptr);
    ~TStaticCalculationDlg() override;

    // Written by the caller before the window is shown.
    std::int32_t NSpans = 1;
    double LSpan = 0;
    double Gk = 0, GkGammaF = 0;
    double Qk = 0, QkGammaF = 0;
    double StiffnessEJ = 0; // GPa·cm⁴; 0: deflections per unit stiffness
    double KdefG = 0, KdefQ = 0;
    TCommonColors Colors = DefaultDrawColors();

    // Handlers.
    void Start1Click();
    void Button1Click();
    void MouseMove(int X);
    void x1Exit();

    const TEnvelope& Envelope() const { return *envelope_; }
    // The status bar's panel 0..6.
    QString Panel(int Index) const;

    // The drawing into a canvas of Size (what the paint box shows).
    void Draw(Canvas& C, TSize Size) const;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Paint(QPainter& Painter);
    void SetPanel(int Index, const QString& Text);
    QString ShearText(const char* Max, const TXValue& Pair) const;

    StaticsEngine& engine_;
    std::unique_ptr<TEnvelope> envelope_;

    StaticsPicture* PB3a = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QListWidget* k1 = nullptr;
    QToolButton* Rysuj1 = nullptr;
    QRadioButton *SBMo1 = nullptr, *SBST1 = nullptr, *SBUG1 = nullptr, *SBMk1 = nullptr,
                 *SBMkd1 = nullptr;
    QCheckBox* SBRP1 = nullptr;
    QRadioButton *Obwiednia1 = nullptr, *Schematy1 = nullptr;
    TIntegerSpinEdit* schm1 = nullptr;
    QCheckBox* show1 = nullptr;
    TSpinRealEdit* x1 = nullptr;
    QLabel* Label1 = nullptr;
    QStatusBar* Status1 = nullptr;
    QLabel* panels_[7] = {};
};
