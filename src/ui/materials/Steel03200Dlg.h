#pragma once
// The steel grade windows: the grades window (the table of the grades service, new,
// edited, copied and removed user grades; OK stores the user's grades in
// "stal_03200.def" in the user's data folder), the grade editor and its copy dialog.
//
//   TSteel03200Dlg dlg(service, settings, mainWindow);   // the run's one service
//   connect(&dlg, &TSteel03200Dlg::helpRequested, ...);  // topic "Charakterystykastali"
//   if (dlg.exec() == QDialog::Accepted) {
//       // the service's table and lists hold the edited grades and the file is written;
//       // refill the steel grade boxes from service.SteelList1
//   }
//
// Showing the window runs the service's Initialize (the table read afresh; a damaged
// file is reported there). The window edits a copy of the table: Cancel leaves the
// service as it was. OK without changes closes without writing. A user file that failed
// to read is never overwritten: OK after changes reports it and keeps the window open. A failed write reports the error, keeps the window open and the service's
// table as it was. The placement is stored under "Steel03200".

#include <array>
#include <string>
#include <vector>

#include <QDialog>

#include "materials/steel/Stal03200.h"
#include "materials/steel/Steel03200.h"

class MarkupGrid;
class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class SettingsStore;

// One range as the editor's grid holds it: bound (mm), R_e,min, R_m, f_d (MPa).
using TSteelRangeTexts = std::array<std::string, 4>;

// "Kopiuj właściwości ...": picks a grade (not a steel for pipes) of a table.
class TStell03200EditorExtDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStell03200EditorExtDlg(QWidget* Parent = nullptr);

    // The table the grades come from (SteelList1 and getStal03200); set before showing.
    const Steel03200Service* Grades = nullptr;
    TStal03200 SelectedGrade; // after OK

    void accept() override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QComboBox* list_;
};

class TSteel03200EditorDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSteel03200EditorDlg(QWidget* Parent = nullptr);

    static constexpr int MaxRanges = 10;

    int IsNewGrade = 1;               // 1: a new grade (the grid starts with one empty range)
    std::vector<std::string> Steels1; // names the grade may not take
    const Steel03200Service* Grades = nullptr; // for "Kopiuj właściwości ..."

    void SetName(const std::string& Name);
    std::string Name() const;
    void SetRanges(const std::vector<TSteelRangeTexts>& Ranges);
    std::vector<TSteelRangeTexts> Ranges() const;

    // The grid commands.
    void AddLine();    // "Dodaj linię": an empty range after the current one
    void RemoveLine(); // "Usuń linie"
    void ClearTable(); // "Wyczyść tabelę"
    void CopyProperties();

    // The checks of closing; closes only when they pass.
    void accept() override;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool CheckRow(int Row);
    bool CheckCell(int Row, int Column);
    void CellLeft(int Row, int Column, int PreviousRow, int PreviousColumn);
    void InsertEmptyRow(int At);
    void UpdateLabels();
    std::string Text(int Row, int Column) const;

    QLineEdit* name_;  // Znak1
    MarkupGrid* grid_; // SG1
    TStell03200EditorExtDlg* copy_;
    bool suspended_ = false;
};

class TSteel03200Dlg : public QDialog {
    Q_OBJECT
public:
    TSteel03200Dlg(Steel03200Service& Service, SettingsStore& Settings, QWidget* Parent = nullptr);

    // The table being edited (row 0 the titles).
    const std::vector<TSteelRow>& Table() const { return working_.Rows; }
    TSteel03200EditorDlg& Editor() { return *editor_; }

    // The commands of the buttons and the pop-up menu, on the selected row.
    void NewGrade();
    void EditGrade();
    void CopyGrade();
    void RemoveGrade();

    void accept() override;
    void done(int Result) override;

signals:
    void helpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Fill();
    void UpdateButtons();
    int SelectedRow() const; // table row (1..), 0 when none
    std::vector<std::string> Names(int ExceptRow) const;
    std::vector<TSteelRangeTexts> RangesOf(int Row) const;
    TSteelRow RowFromEditor() const;

    Steel03200Service& service_;
    SettingsStore& settings_;
    Steel03200Service working_;
    bool changed_ = false;
    TSteel03200EditorDlg* editor_;
    MarkupGrid* grid_;
    QPushButton *new_, *edit_, *remove_;
    QAction *newItem_, *copyItem_, *editItem_, *removeItem_;
};
