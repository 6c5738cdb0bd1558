#pragma once
// TPodKrkoszDlg: "Definiowanie podparć liniowych połaci dachowych". The plan of
// the hip or valley rafter with one check box on each of its roof sides'
// support lines: a checked box keeps the support, an unchecked one removes it
// (its bit in HipRafterOption is set).

#include <QDialog>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/DrawMath.h"

class QCheckBox;
class QPushButton;

class TPodKrkoszDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPodKrkoszDlg(QWidget* Parent = nullptr);

    // In and out (HipRafterOption lies in it); the other two are read only.
    TParametryObliczen Params{};
    TDaneDodatkowe Extra{};
    TDaneDodatkowe2 Extra2{};
    TCommonColors Colors{};

    // What showing the window does: the boxes from the bits, their visibility and
    // places.
    void Prepare();

signals:
    void helpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void BoxClicked(int Bit);
    void Paint(QWidget& Target);

    QWidget* pb1_ = nullptr;
    QCheckBox* boxes_[6]{}; // by bit: AM, AP, AK, BM, BP, BK
    bool filling_ = false;
    TPoint ridge_{}, purlin_{}, plate_{};

public:
    // The support points of the last layout, in the coordinates of PB1.
    TPoint RidgePoint() const { return ridge_; }
    TPoint PurlinPoint() const { return purlin_; }
    TPoint PlatePoint() const { return plate_; }
};
