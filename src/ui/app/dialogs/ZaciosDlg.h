#pragma once
// "Oparcie krokwi": the depth of the notch by which the rafter sits on its supports, or a
// support without notch (t = 0) on additional stop pieces.
//
//   TZaciosDlg dlg;
//   dlg.h = 16; dlg.t = tk; dlg.Colors = colors;
//   if (dlg.exec() == QDialog::Accepted) tk = dlg.t;

#include <QDialog>
#include <QImage>

#include "render/drawing/CommonColors.h"

class TSpinRealEdit;
class QLabel;
class QRadioButton;

class TZaciosDlg : public QDialog {
    Q_OBJECT
public:
    explicit TZaciosDlg(QWidget* Parent = nullptr);

    double h = 0; // section height, cm
    double t = 0; // notch depth, cm; 0 without notch
    TCommonColors Colors = DefaultDrawColors();

    // The scheme: "ZACIOS_MURLATA_0" (no notch) or "_1", timber in the fill colour.
    static QImage SchemePicture(bool Notch, const TCommonColors& Colors);

signals:
    void HelpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void UpdateState();
    void OkClick();

    QLabel* image_;
    QRadioButton* zacios1_;
    QRadioButton* zacios0_;
    QLabel* label3_;
    TSpinRealEdit* t1_;
};
