#pragma once
// The dialogs of the font and word-processor library (ReroraLibrary.h). Each reads its
// values from the settings when it is made and writes them with Save after the user
// confirmed. Controls carry object names so tests and reviewers find them.

#include <array>
#include <string>

#include <QDialog>

#include "ui/report/ReroraLibrary.h"

#include "render/drawing/CommonColors.h"

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

// The font of the results pane or of the trace window: "FontCombo", "SizeEdit" (points,
// stored in half points).
class TKstFontDlg final : public QDialog {
    Q_OBJECT
public:
    TKstFontDlg(const SettingsStore& Store, TKstFont Font, QWidget* Parent = nullptr);
    bool Save(SettingsStore& Store) const;

private:
    TKstFont font_;
    QFontComboBox* family_;
    QDoubleSpinBox* size_;
};

// The drawing colours, one row a value name of section "Colors" ("Wymiary" once for its
// two slots): "ColorList"; "ChangeButton" picks the selected row's colour.
class TKstColorDlg final : public QDialog {
    Q_OBJECT
public:
    TKstColorDlg(const SettingsStore& Store, int Page, QWidget* Parent = nullptr);
    bool Save(SettingsStore& Store) const;

    // The colour of a slot as the dialog holds it (what a pick sets).
    TColor Color(int Slot) const { return colors_[Slot]; }
    void SetColor(int Slot, TColor Color);
    int Page() const { return page_; }

private:
    void PickSelected();
    void ShowRow(int Row);

    TCommonColors colors_;
    int page_;
    QListWidget* list_;
};

// The print settings of section "Printing": "HeaderType", "LogoPath", "DrawLogo",
// "DrawFrame", "ShowTotalPageNumber", "ShowObjectInfo", "ShowNumberInfo", the margins in
// mm "MarginLeft", "MarginRight", "MarginTop", "MarginBottom" (stored in tenths of a mm),
// "FontName", "FontSize", "ColorPrinting". OK refuses margins that leave no room on the
// sheet ("Popraw!" / "Błąd w definicji marginesów."). "MarginButton" opens the margin
// editor on the note's current printer.
class TKstPrintDlg final : public QDialog {
    Q_OBJECT
public:
    // SheetWidth, SheetHeight: the sheet in mm, A4 unless told.
    TKstPrintDlg(const SettingsStore& Store, QWidget* Parent = nullptr, double SheetWidth = 210,
                 double SheetHeight = 297);
    bool Save(SettingsStore& Store) const;
    void accept() override;
    // The margin editor on the four margins; OK there copies them back.
    void EditMargins();

private:
    double sheetW_, sheetH_;
    QSpinBox* headerType_;
    QLineEdit* logo_;
    QCheckBox *drawLogo_, *drawFrame_, *totalPages_, *objectInfo_, *numberInfo_, *colour_;
    std::array<QDoubleSpinBox*, 4> margins_{}; // left, right, top, bottom
    QFontComboBox* family_;
    QSpinBox* size_;
};

// The export settings of section "Word": "FontName", "FontSize" (points, stored in half
// points), "ColorPrinting", "MonochromePicture" (stored as "MonochromePicutre"); ActionTyp
// and WordDDE are written back as read.
class TKstWordDlg final : public QDialog {
    Q_OBJECT
public:
    TKstWordDlg(const SettingsStore& Store, QWidget* Parent = nullptr);
    bool Save(SettingsStore& Store) const;

private:
    QFontComboBox* family_;
    QDoubleSpinBox* size_;
    QCheckBox *colour_, *mono_;
    int actionTyp_;
    bool wordDde_;
};
