#pragma once
// The characteristic values window: a reference listing the characteristic values of one
// material at a time, a timber class of four timber types (from the timber classes
// service passed in) or a wood-based panel of a given nominal thickness.
//
//   TDrewnoCharDlg1 dlg(service, mainWindow);
//   connect(&dlg, &TDrewnoCharDlg1::helpRequested, ...);  // topic "info_ogolne"
//   dlg.exec();                                           // "Zamknij" closes it
//
// It changes nothing: no file, no setting, no element.

#include <string>
#include <vector>

#include <QDialog>

class MarkupGrid;
class QComboBox;
class QSpinBox;
class QStackedWidget;
class Timber03150Service;

class TDrewnoCharDlg1 : public QDialog {
    Q_OBJECT
public:
    explicit TDrewnoCharDlg1(const Timber03150Service& Service, QWidget* Parent = nullptr);

    // Material items: 0..3 timber types (position = timber type code), 4 the separator,
    // 5..8 board kinds 0..3, 9 OSB/3.
    static constexpr int SeparatorItem = 4;
    static constexpr int OsbItem = 9;

    int CurrentMaterial() const { return material_; }
    const std::string& CurrentClass() const { return class_; }

    // As choosing the item in the material list.
    void ChooseMaterial(int Index);

signals:
    void helpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Refill();
    void FitColumns();

    const Timber03150Service& service_;
    int material_ = 0;
    std::string class_ = "C18";
    QComboBox* type_;       // typ_drewna1a
    QStackedWidget* pages_; // "drewno" / "plyty"
    QComboBox* class_box_;  // klasa_drewna1a
    QSpinBox* t_;           // t1
    MarkupGrid* grid_;      // Wn1
};
