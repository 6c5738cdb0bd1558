#pragma once
// The range of a distributed load along a rafter, set by dragging along a drawing of the
// rafter: the left button moves the start a/l, the right button the end b/l. The caller
// fills the public fields, runs the dialog and on OK reads oc_a1 and oc_b1 back.

#include <QDialog>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"

class TSpinRealEdit;
class CanvasBox;

class TKrokiewObcRangeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TKrokiewObcRangeDlg(QWidget* Parent = nullptr);

    double q = 0.0001; // the load, kN/m²
    TParametryObliczen P{};
    TDaneDodatkowe X{};
    TCommonColors Colors = DefaultDrawColors();
    TSpinRealEdit* oc_a1;
    TSpinRealEdit* oc_b1;

    CanvasBox* PaintBox() const { return pb1_; }
    // The ends of the rafter's top edge as last drawn.
    TPoint EavesEnd() const { return p1_; }
    TPoint RidgeEnd() const { return p2_; }

    // The mouse on the drawing with the buttons held.
    void Mouse(Qt::MouseButtons Buttons, TPoint Pointer);
    void OkClick();

signals:
    void HelpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Paint(Canvas& C, TSize Size);
    void Repaint();

    CanvasBox* pb1_;
    TPoint last_{};
    TPoint p1_{}, p2_{}, p3_{}, p4_{};
    bool ok_ = false;
};
