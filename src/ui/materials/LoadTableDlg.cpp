/*
 * Runs the covering and insulation load windows over one or two grids of names and weights. Each
 * showing reads the user's file again and then looks for the caller's Name to choose the page and
 * row. The commands take a copy of the user rows, change it, put the whole table back and set
 * changed_, which accept() uses to decide whether to write the file. The public fields get the
 * chosen row only at the end of accept(). A non-empty unreadable_ blocks both the commands and the
 * writing.
 */
#include "ui/materials/LoadTableDlg.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "ui/materials/LoadDialogSupport.h"
#include "ui/materials/MarkupGrid.h"
#include "ui/materials/MaterialText.h"

#include "project/ProgramPaths.h"

#include "render/drawing/DrawMath.h"

namespace {

constexpr const char* kEmptyValue = "Wskazane pole jest wartością pustą.";

MarkupGrid* MakeGrid(const char* Name, const char* FirstTitle, QWidget* Parent)
{
    auto* g = new MarkupGrid(Parent);
    g->setObjectName(Name);
    // The titles create the columns, so they come before setColumnWidth, which has no effect on a
    // column that does not exist.
    g->SetTitles({FirstTitle, "Ciężar [kN/m%G2%N]"});
    g->SetWrapColumn(0);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    const int th = g->fontMetrics().height();
    // Sizes follow the font, measured against a text height of 13: there a row is 16 + 4 = 20
    // pixels high and the first column 342 wide; at a height of 26 they are 36 and 684.
    g->verticalHeader()->setDefaultSectionSize(RoundI(th * 16.0 / 13.0) + 4);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setColumnWidth(0, RoundI(th * 342.0 / 13.0));
    return g;
}

void Fill(MarkupGrid& G, const std::vector<TLoadTableRow>& Rows)
{
    // Set first, because SetCell needs the row to exist; shrinking also drops the surplus rows of
    // an earlier, longer table.
    G.setRowCount(static_cast<int>(Rows.size()));
    for (int r = 0; r < G.rowCount(); ++r) {
        G.SetCell(r, 0, Rows[std::size_t(r)].Name);
        G.SetCell(r, 1, Rows[std::size_t(r)].Value);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------

TNewDlg::TNewDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TNewDlg");
    setWindowTitle(QStringLiteral("Dodaj nowe obciążenie"));
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName("NameEdit");
    name_->setMaxLength(255);
    // The range includes 0 because AddRow opens the window with it; accept() is what refuses it.
    value_ =
        MakeRealEdit("ValueEdit", TSpinSpeedRealEdit::Kind::Real, 0, kMaxTableLoad, 3, 0.01, this);
    form->addRow(QStringLiteral("Nazwa:"), name_);
    form->addRow(MakeFormulaLabel("Ciężar [kN/m!2!]:", this), value_);
    lay->addLayout(form);
    const TDialogButtons b = MakeDialogButtons(*this);
    // The shared button row brings a help button, and this window connects nothing to it.
    b.Help->hide();
    // Enter moves on through the edits; on a button, Return presses it.
    b.Ok->setAutoDefault(true);
    b.Ok->setDefault(true);
    b.Cancel->setAutoDefault(true);
    lay->addWidget(b.Row);
    EnterMovesFocus(*this);
}

void TNewDlg::accept()
{
    // The checks stop at the first failure and move the focus to the edit at fault, so one message
    // is shown for each press of OK. The name is not trimmed here.
    const std::string name = Std(name_->text());
    if (name.empty()) {
        TaskMessageDlg("Popraw", "Nazwa obciążenia nie może być wartością pustą!", mkError, mbOK);
        name_->setFocus();
        return;
    }
    const std::string why = LoadTableNameError(name);
    if (!why.empty()) {
        TaskMessageDlg("Popraw", why, mkError, mbOK);
        name_->setFocus();
        return;
    }
    if (value_->Value() == 0) {
        TaskMessageDlg("Popraw", "Wartość obciążenia nie może być równa 0!", mkError, mbOK);
        value_->setFocus();
        return;
    }
    QDialog::accept();
}

// ---------------------------------------------------------------------------------------

TLoadTableDlg::TLoadTableDlg(Kind K, const ProgramPaths& Paths, QWidget* Parent)
    : QDialog(Parent), kind_(K), paths_(Paths)
{
    const bool insulation = K == Kind::Insulation;
    setObjectName(K == Kind::Coverings         ? "TNormaObciazen"
                  : K == Kind::BattenCoverings ? "TNormaObcStalych2"
                                               : "TObciazenieOciepDlg");
    setWindowTitle(insulation ? QStringLiteral("Obciążenia ociepleniem")
                              : QStringLiteral("Obciążenia pokryciem dachowym"));
    // Only the file name is chosen here; paths_ supplies the folder at each read or write. It is
    // kept as a reference, so the ProgramPaths object must outlive the window.
    fileName_ = std::string(insulation ? UserInsulationFileName : UserCoveringsFileName);
    // One instance serves both adding and editing, so AddRow and EditRow set its title and both
    // edits before each use.
    newDlg_ = new TNewDlg(this);

    auto* lay = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("Notebook1");
    // Insulation has no built-in table: builtIn_ stays null and the user page gets index 0 instead
    // of 1. Code that picks a page or grid has to allow for this.
    if (!insulation) {
        builtIn_ = MakeGrid("StringGrid1", "Rodzaj pokrycia:", pages_);
        Fill(*builtIn_, BuiltInCoverings(K == Kind::BattenCoverings));
        builtIn_->setCurrentCell(0, 0);
        pages_->addTab(builtIn_, QStringLiteral("wg PN-82/B-02001"));
    }
    auto* userPage = new QWidget(pages_);
    auto* userLay = new QVBoxLayout(userPage);
    user_ = MakeGrid("StringGrid2", insulation ? "Opis obciążenia:" : "Rodzaj pokrycia:", userPage);
    userLay->addWidget(user_);
    auto* cmds = new QHBoxLayout;
    add_ = new QPushButton(QStringLiteral("Nowy"), userPage);
    add_->setObjectName("NewBtn");
    edit_ = new QPushButton(QStringLiteral("Modyfikuj"), userPage);
    edit_->setObjectName("EditBtn");
    remove_ = new QPushButton(QStringLiteral("Usuń"), userPage);
    remove_->setObjectName("DeleteBtn");
    for (QPushButton* b : {add_, edit_, remove_}) {
        b->setAutoDefault(false);
        cmds->addWidget(b);
    }
    cmds->addStretch(1);
    userLay->addLayout(cmds);
    pages_->addTab(userPage, QStringLiteral("wg użytkownika"));
    lay->addWidget(pages_);
    // Puts in the placeholder row until the first showing reads the file. It must follow the
    // creation of the three buttons, which UpdateButtons switches.
    SetUserRows({});

    if (K == Kind::BattenCoverings) {
        auto* note = new QWidget(this);
        auto* noteLay = new QVBoxLayout(note);
        noteLay->setContentsMargins(0, 0, 0, 0);
        noteLay->addWidget(new QLabel(QStringLiteral("Uwaga:"), note));
        for (const char* t :
             {"Wynikowy ciężar pokrycia zostanie zmniejszony o 0,05 kN/m!2!, jak dla",
              "pokryć bezkrokwiowych  (zgodnie z PN-82/B-02001)"}) {
            QLabel* l = MakeFormulaLabel(t, note);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            noteLay->addWidget(l);
        }
        lay->addWidget(note);
    }
    const TDialogButtons b = MakeDialogButtons(*this);
    lay->addWidget(b.Row);
    const QString topic = K == Kind::Coverings         ? QStringLiteral("obc_pokryciem")
                          : K == Kind::BattenCoverings ? QStringLiteral("norma3")
                                                       : QStringLiteral("obc_ociepleniem");
    connect(b.Help, &QPushButton::clicked, this, [this, topic] { emit helpRequested(topic); });
    connect(add_, &QPushButton::clicked, this, [this] { Guarded([this] { AddRow(); }); });
    connect(edit_, &QPushButton::clicked, this, [this] { Guarded([this] { EditRow(); }); });
    connect(remove_, &QPushButton::clicked, this, [this] { Guarded([this] { RemoveRow(); }); });
    connect(user_, &QTableWidget::cellDoubleClicked, this,
            [this] { Guarded([this] { EditRow(); }); });
    // Called last so that the controls made above get the filter. It also reaches the edits of
    // newDlg_, whose key presses the filter ignores because they belong to another window.
    EnterMovesFocus(*this);
    resize(560, 420);
}

std::vector<TLoadTableRow> TLoadTableDlg::UserRows() const
{
    // Returns a copy without the placeholder. When the table is not empty, its indexes equal the
    // grid's rows, which EditRow and RemoveRow rely on.
    std::vector<TLoadTableRow> rows;
    if (UserEmpty()) return rows;
    for (int r = 0; r < user_->rowCount(); ++r)
        rows.push_back({user_->Cell(r, 0), user_->Cell(r, 1)});
    return rows;
}

bool TLoadTableDlg::UserEmpty() const
{
    // The placeholder counts only as a single row with an empty value; a row of the same name that
    // has a weight is a real entry.
    return user_->rowCount() == 0 ||
           (user_->rowCount() == 1 && user_->Cell(0, 0) == EmptyLoadTableName &&
            user_->Cell(0, 1).empty());
}

void TLoadTableDlg::SetUserRows(const std::vector<TLoadTableRow>& Rows)
{
    if (Rows.empty())
        Fill(*user_, {{std::string(EmptyLoadTableName), ""}});
    else
        Fill(*user_, Rows);
    // Refilling moves the selection to the first row, so callers that want another row select it
    // afterwards.
    user_->setCurrentCell(0, 0);
    UpdateButtons();
}

void TLoadTableDlg::UpdateButtons()
{
    // Add stays available on an empty table, while edit and remove need a real row. All three are
    // off while the file is unreadable.
    const bool usable = unreadable_.empty();
    add_->setEnabled(usable);
    edit_->setEnabled(usable && !UserEmpty());
    remove_->setEnabled(usable && !UserEmpty());
}

void TLoadTableDlg::LoadUserTable()
{
    // Read before SetUserRows resets the current row to 0.
    const int lastRow = user_->currentRow();
    const std::string path = paths_.UserFileToRead(fileName_);
    std::vector<TLoadTableRow> rows;
    bool missing = false;
    std::string error;
    // The table is read afresh, so changes left unsaved by a cancelled window are dropped along
    // with both flags.
    unreadable_.clear();
    changed_ = false;
    // A missing file is no error: the window shows an empty table that can be filled and saved.
    if (!ReadLoadTableFile(path, rows, missing, error) && !missing) {
        // Must be set before SetUserRows, whose UpdateButtons call reads it to disable the
        // commands.
        unreadable_ = path;
        rows.clear();
        SetUserRows(rows);
        TaskMessageDlg("Błąd odczytu pliku.",
                       "Plik " + path + " nie został poprawnie odczytany (" + error +
                           "). Tabela użytkownika jest pusta, a plik nie zostanie nadpisany.",
                       mkError, mbOK);
        return;
    }
    SetUserRows(rows);
    // The row of the last close stays chosen while the table still has it.
    if (lastRow >= 0 && lastRow < user_->rowCount()) user_->setCurrentCell(lastRow, 0);
}

int TLoadTableDlg::LastMatch(const MarkupGrid& Grid, const std::string& Match) const
{
    // Searches from the bottom, so of several equal names the last wins: with matches in rows 2
    // and 5 it returns 5. Names are compared exactly, and -1 means no match. AddRow appends
    // without looking for duplicates, so equal names can occur.
    for (int r = Grid.rowCount() - 1; r >= 0; --r)
        if (Grid.Cell(r, 0) == Match) return r;
    return -1;
}

void TLoadTableDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // Comes before the search for Name, since it replaces the rows, clears changed_ and sets the
    // fallback selection that stays when nothing matches.
    LoadUserTable();
    const int userPage = HasUserPage() ? 1 : 0;
    if (kind_ == Kind::Insulation || (kind_ == Kind::Coverings && UserFlag)) {
        pages_->setCurrentIndex(userPage);
        int row = UserEmpty() ? -1 : LastMatch(*user_, Name);
        if (row < 0 && !Name.empty() && unreadable_.empty()) {
            // The caller's earlier choice survives a lost file.
            std::vector<TLoadTableRow> rows = UserRows();
            rows.push_back({Name, LoadTableValueText(Value)});
            SetUserRows(rows);
            changed_ = true; // written back on OK
            row = user_->rowCount() - 1;
        }
        if (row >= 0) user_->setCurrentCell(row, 0);
        return;
    }
    const int inBuiltIn = LastMatch(*builtIn_, Name);
    if (inBuiltIn >= 0) {
        pages_->setCurrentIndex(0);
        builtIn_->setCurrentCell(inBuiltIn, 0);
    }
    // Runs after the built-in search, so a name found in both tables ends on the user page. If
    // neither has it, the page and selection stay as they are.
    const int inUser = UserEmpty() ? -1 : LastMatch(*user_, Name);
    if (inUser >= 0) {
        pages_->setCurrentIndex(userPage);
        user_->setCurrentCell(inUser, 0);
    }
}

void TLoadTableDlg::AddRow()
{
    // Checked here as well as through the disabled button, because the command is public. A
    // cancelled entry leaves the rows and changed_ untouched.
    if (!unreadable_.empty()) return;
    newDlg_->setWindowTitle(kind_ == Kind::Insulation
                                ? QStringLiteral("Dodaj nowe obciążenie")
                                : QStringLiteral("Dodaj nowy rodzaj pokrycia"));
    newDlg_->NameEdit()->clear();
    newDlg_->ValueEdit()->SetValue(0);
    if (newDlg_->exec() != QDialog::Accepted) return;
    std::vector<TLoadTableRow> rows = UserRows();
    rows.push_back(
        {Std(newDlg_->NameEdit()->text()), LoadTableValueText(newDlg_->ValueEdit()->Value())});
    SetUserRows(rows);
    changed_ = true;
    user_->setCurrentCell(user_->rowCount() - 1, 0);
}

void TLoadTableDlg::EditRow()
{
    const int row = user_->currentRow();
    // A double click on the grid also leads here, even when the edit button is disabled, so every
    // condition is tested again.
    if (!unreadable_.empty() || UserEmpty() || row < 0) return;
    newDlg_->setWindowTitle(kind_ == Kind::Insulation ? QStringLiteral("Edytuj obciążenie")
                                                      : QStringLiteral("Edytuj pokrycie"));
    newDlg_->NameEdit()->setText(Qs(user_->Cell(row, 0)));
    newDlg_->ValueEdit()->SetValue(StrToFloatDef0(user_->Cell(row, 1)));
    if (newDlg_->exec() != QDialog::Accepted) return;
    std::vector<TLoadTableRow> rows = UserRows();
    rows[std::size_t(row)] = {Std(newDlg_->NameEdit()->text()),
                              LoadTableValueText(newDlg_->ValueEdit()->Value())};
    SetUserRows(rows);
    changed_ = true;
    user_->setCurrentCell(row, 0);
}

void TLoadTableDlg::RemoveRow()
{
    const int row = user_->currentRow();
    if (!unreadable_.empty() || UserEmpty() || row < 0) return;
    std::vector<TLoadTableRow> rows = UserRows();
    rows.erase(rows.begin() + row);
    SetUserRows(rows);
    changed_ = true;
    // Keeps the selection near the removed row: removing row 2 of 3 selects row 1, removing row 0
    // keeps row 0. After the last entry goes, SetUserRows has already selected the placeholder.
    if (!rows.empty()) user_->setCurrentCell(std::min(row, user_->rowCount() - 1), 0);
}

std::string TLoadTableDlg::RefusalTitle() const
{
    return kind_ == Kind::Coverings ? "Popraw" : "Popraw!";
}

void TLoadTableDlg::accept()
{
    // Only a table the user changed is written: one read wrongly is never rewritten.
    if (unreadable_.empty() && changed_) {
        std::string error;
        const std::string path = paths_.UserFileToWrite(fileName_);
        // On failure changed_ stays true, so the next OK tries again. After a success it is
        // cleared, and an OK refused below for its choice does not cause a second write.
        if (!WriteLoadTableFile(path, UserRows(), error)) {
            TaskMessageDlg("Błąd zapisu pliku.", "Nie można zapisać pliku " + path + ": " + error,
                           mkError, mbOK);
            return;
        }
        changed_ = false;
    }
    // HasUserPage() is false for Insulation, whose only page is the user table at index 0. Testing
    // it first keeps the null builtIn_ from being used.
    const bool onUser = !HasUserPage() || pages_->currentIndex() == 1;
    MarkupGrid& grid = onUser ? *user_ : *builtIn_;
    const int row = grid.currentRow();
    double value = 0;
    // Refuses a missing selection, the placeholder, and a row whose weight text is not a number.
    if (row < 0 || (onUser && UserEmpty()) || !TryStrToFloat(grid.Cell(row, 1), value)) {
        TaskMessageDlg(RefusalTitle(), kEmptyValue, mkError, mbOK);
        return;
    }
    // Assigned after the last check, so a refused OK leaves the caller's fields as they were.
    Value = value;
    Name = grid.Cell(row, 0);
    UserFlag = onUser;
    QDialog::accept();
}

TLoadTableDlg::~TLoadTableDlg() { DetachChildren(*this); }
