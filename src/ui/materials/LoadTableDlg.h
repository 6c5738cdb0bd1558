#pragma once
// The covering and insulation load windows: a built-in table of roof coverings (after
// PN-82/B-02001) and the user's own table kept in a file of the user's data folder.
//
//   TNormaObciazen      "Obciążenia pokryciem dachowym": coverings of the purlin-load dialog
//                       and of the rafter inputs; user table "user.obc".
//   TNormaObcStalych2   the same for the battens input (its own text of row 26, the note on
//                       the 0,05 kN/m² of the battens, which its caller subtracts).
//   TObciazenieOciepDlg "Obciążenia ociepleniem": the user's insulation loads "ociepl.obc2".
//   TNewDlg             "Dodaj nowe obciążenie": one name and value for the user tables.
//
// The program makes each window once and keeps it for the run, so a window shows the page
// and rows it was last closed with when the caller's name is in neither table:
//
//   covering.Value = gk; covering.Name = name; covering.UserFlag = isUser;
//   if (covering.exec() == QDialog::Accepted) { gk = covering.Value; name = covering.Name; ... }
//
// OK writes the user table, when it was changed, to the user's data folder (atomically)
// before it checks the choice, and stays open when the choice is empty or the file cannot
// be written. A user
// file that does not read is reported when the window opens, shown as the empty table and
// never overwritten (its commands are disabled). Cancel leaves the public fields as the
// caller set them. Names with "@", TAB or characters Windows-1250 cannot hold are refused.

#include <string>
#include <vector>

#include <QDialog>

#include "materials/loaddefs/LoadTables.h"

class MarkupGrid;
class ProgramPaths;
class TSpinSpeedRealEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TNewDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNewDlg(QWidget* Parent = nullptr);
    QLineEdit* NameEdit() const { return name_; }            // NameEdit
    TSpinSpeedRealEdit* ValueEdit() const { return value_; } // ValueEdit: 0..100, three decimals
    // OK: refuses an empty or unstorable name and a value of 0, and stays open.
    void accept() override;

private:
    QLineEdit* name_;
    TSpinSpeedRealEdit* value_;
};

class TLoadTableDlg : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Coverings, BattenCoverings, Insulation };
    TLoadTableDlg(Kind K, const ProgramPaths& Paths, QWidget* Parent = nullptr);
    ~TLoadTableDlg() override;

    // In and out (the user flag of the battens window is out only).
    double Value = 0;
    std::string Name;
    bool UserFlag = false;

    // The user table as it stands ("(brak)" row excluded) and the one the commands use.
    std::vector<TLoadTableRow> UserRows() const;
    TNewDlg& NewDialog() { return *newDlg_; }
    QTabWidget* Pages() const { return pages_; }

    // The user-table commands as their buttons run them.
    void AddRow();
    void EditRow();
    void RemoveRow();

    void accept() override;

signals:
    void helpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool HasUserPage() const { return kind_ != Kind::Insulation; }
    void LoadUserTable();
    void SetUserRows(const std::vector<TLoadTableRow>& Rows);
    int LastMatch(const MarkupGrid& Grid, const std::string& Name) const;
    bool UserEmpty() const;
    void UpdateButtons();
    std::string RefusalTitle() const;

    Kind kind_;
    const ProgramPaths& paths_;
    std::string fileName_;
    std::string unreadable_; // the user file that did not read, "" when it did
    bool changed_ = false;   // the user table differs from its file
    TNewDlg* newDlg_;
    QTabWidget* pages_;
    MarkupGrid* builtIn_ = nullptr;
    MarkupGrid* user_;
    QPushButton *add_, *edit_, *remove_;
};

class TNormaObciazen : public TLoadTableDlg {
    Q_OBJECT
public:
    explicit TNormaObciazen(const ProgramPaths& Paths, QWidget* Parent = nullptr)
        : TLoadTableDlg(Kind::Coverings, Paths, Parent)
    {
    }
};

class TNormaObcStalych2 : public TLoadTableDlg {
    Q_OBJECT
public:
    explicit TNormaObcStalych2(const ProgramPaths& Paths, QWidget* Parent = nullptr)
        : TLoadTableDlg(Kind::BattenCoverings, Paths, Parent)
    {
    }
};

class TObciazenieOciepDlg : public TLoadTableDlg {
    Q_OBJECT
public:
    explicit TObciazenieOciepDlg(const ProgramPaths& Paths, QWidget* Parent = nullptr)
        : TLoadTableDlg(Kind::Insulation, Paths, Parent)
    {
    }
};
