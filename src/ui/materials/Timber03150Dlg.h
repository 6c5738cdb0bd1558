#pragma once
// The timber classes window: the characteristic values of the built-in strength classes,
// one timber type at a time, and the user's own table of classes, saved to
// "klasy_drewna.def" in the user's data folder.
//
// The window works on the timber classes service the program passes in (the run's one
// instance); it never changes the service's loaded classes, only the file:
//
//   TTimber03150Dlg dlg(service, settings, mainWindow);
//   connect(&dlg, &TTimber03150Dlg::helpRequested, ...);   // topic "Charakterystyka_drewna"
//   if (dlg.exec() == QDialog::Accepted) {   // the file has been written (or left alone
//       service.LoadUserClasses();           // when the user table was not changed)
//       ... refill the timber lists, mark the project modified, recalculate
//   }
//
// A user file that failed to read shows as the empty table and is never overwritten: OK
// after changes to the user table reports it and keeps the window open. A failed write
// reports the error and keeps the window open; the old file stays as it was. The window's
// placement is stored under "Timber03150".

#include <string>
#include <vector>

#include <QDialog>

#include "materials/timber/KlasaDrewna.h"

class MarkupGrid;
class QAction;
class QComboBox;
class QLabel;
class QStackedWidget;
class QToolButton;
class QWidget;
class SettingsStore;
class Timber03150Service;
class TTimberlEditorDlg;

class TTimber03150Dlg : public QDialog {
    Q_OBJECT
public:
    TTimber03150Dlg(Timber03150Service& Service, SettingsStore& Settings,
                    QWidget* Parent = nullptr);
    ~TTimber03150Dlg() override;

    // The user's table as it stands (empty: the "(brak)" table).
    const std::vector<TKlasaDrewna>& UserTable() const { return user_; }
    // The editor the user-table commands open (tests drive it).
    TTimberlEditorDlg& Editor() { return *editor_; }

    // The user-table commands, as the buttons and the pop-up menu run them.
    void AddClass();
    void EditClass();
    void RemoveClass();
    void ClearTable();
    void MoveUp();
    void MoveDown();

    // Writes the file, then closes with OK; stays open when it cannot.
    void accept() override;
    void done(int Result) override;

signals:
    void helpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void ChooseType(int Index);
    void FillStandard(int Index);
    void FillUser();
    void UpdateButtons();
    std::vector<std::string> TakenNames(int ExceptRow) const;
    int CurrentUserRow() const; // -1 on the "(brak)" row or without a selection
    void WarnUnreadable();

    Timber03150Service& service_;
    SettingsStore& settings_;
    TTimberlEditorDlg* editor_;
    std::vector<TKlasaDrewna> user_;
    bool userChanged_ = false;
    std::string unreadableFile_; // the user file that did not read, "" when it did
    bool warned_ = false;

    QComboBox* type_;          // typ_drewna1
    QStackedWidget* notebook_; // Notebook1
    MarkupGrid* sg1_;
    MarkupGrid* sg2_;
    QLabel* note_;
    QWidget* notePanel_;
    QToolButton *add_, *remove_, *edit_, *clear_, *up_, *down_;
    QAction *addItem_, *editItem_, *removeItem_;
};
