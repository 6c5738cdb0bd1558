#pragma once
// The sawn timber sizes window: the table of sawn softwood sizes of PN-75/D-96000, the
// chosen size turned or not, its section properties and its drawing. The caller writes h
// and b in mm (-1: no section) before showing it and reads them after OK.

#include <QDialog>

#include "render/drawing/CommonColors.h"

class QCheckBox;
class QLabel;
class QPushButton;
class SettingsStore;
class TMCoolGrid;

class TTarcicaDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 17;
    static constexpr int kCols = 15;
    // The table as shown: row 0 the heights, column 0 the widths (mm), the letters of the
    // kinds, "X" where no size is made.
    static const char* TableCell(int Row, int Col);

    // Settings: where the drawing colours are read from on every showing (none: defaults).
    explicit TTarcicaDlg(const SettingsStore* Settings = nullptr, QWidget* Parent = nullptr);

    double h = -1;
    double b = -1;

    // Looks the caller's section up and shows it (what showing the window does).
    void FindSection();
    // Selects a cell as a click does; a cell holding "X" is refused.
    bool SelectCell(int Row, int Col);
    int SelectedRow() const { return row_; }
    int SelectedCol() const { return col_; }
    QString SectionName() const;
    QString PropertiesText(int K) const; // 0..4: A, I_y, I_z, W_y, W_z as formula markup
    const TCommonColors& Colors() const { return colors_; }

protected:
    void showEvent(QShowEvent* E) override;

private:
    void Recompute();

    const SettingsStore* settings_;
    TCommonColors colors_;
    TMCoolGrid* grid_ = nullptr;
    QCheckBox* obrot_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* props_[5] = {};
    QString propsText_[5];
    QWidget* pb2_ = nullptr;
    QPushButton* ok_ = nullptr;
    int row_ = 1, col_ = 1;
    bool filling_ = false;
};
