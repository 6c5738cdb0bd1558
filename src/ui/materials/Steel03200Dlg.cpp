/*
 * The window lists the steel grades and lets the user add, copy, edit and remove grades of his
 * own. Each showing takes a copy of the service into working_, and all changes go there until OK
 * writes them back, so Cancel simply drops them. To change a grade, the window loads the editor
 * dialog with a name, thickness ranges and the names already taken, runs it and packs the result
 * into a table row. The editor checks cells as the cursor leaves them and the whole table again on
 * OK; a third small dialog lets it copy the values of an existing grade. After each change the
 * lists are rebuilt before the grid is filled again.
 */
#include "ui/materials/Steel03200Dlg.h"

#include <functional>

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "materials/steel/SteelTable.h"
#include "ui/materials/MarkupGrid.h"
#include "ui/materials/MaterialText.h"

#include "project/Settings.h"

#include "ui/controls/DialogButtons.h"
#include "ui/platform/QtFormPlacement.h"

namespace {

constexpr const char* kPlacementKey = "Steel03200";
// Upper limit for the numbers in the editor's grid. A strength of exactly 1000 passes, but a
// thickness must stay below it, because CheckCell tests thicknesses against an open interval.
constexpr double kLimit = 1000;

// Adding the action to the owner is what puts it in the owner's context menu, given the
// ActionsContextMenu policy set on the grids.
QAction* MakeAction(const char* Name, const char* Caption, QWidget* Owner)
{
    auto* a = new QAction(Qs(Caption), Owner);
    a->setObjectName(QString::fromLatin1(Name));
    Owner->addAction(a);
    return a;
}

// Built-in grades are told from the user's by name alone; UpdateButtons locks editing and removal
// on this answer.
bool IsBuiltInName(const std::string& Name) { return FindBuiltInSteel(Name) != nullptr; }

// Packs the values of all ranges into one table cell: "16" and "40" become "16@@40". No parts give
// an empty text, and empty parts keep their place.
std::string JoinParts(const std::vector<std::string>& Parts)
{
    std::string s;
    for (std::size_t i = 0; i < Parts.size(); ++i) s += (i ? "@@" : "") + Parts[i];
    return s;
}

// The cells of the editor's grid take whole numbers only; Enter and the arrow keys go to
// the dialog, which moves through the grid its own way.
class DigitsDelegate final : public QStyledItemDelegate {
public:
    DigitsDelegate(QObject* Parent, std::function<bool(int)> Key)
        : QStyledItemDelegate(Parent), key_(std::move(Key))
    {
    }

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* e = new QLineEdit(Parent);
        // The pattern accepts an empty text too, so a cell can be cleared while typing. It
        // restrains typed text only; values put in by SetCell do not pass through it.
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        e->setAlignment(Qt::AlignCenter);
        e->setFrame(false);
        return e;
    }

protected:
    bool eventFilter(QObject* Editor, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(Event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
                key == Qt::Key_Down || key == Qt::Key_Insert) {
                // The typed text has to be in the grid before the key handler runs, because the
                // handler checks cells by reading the grid and not this editor.
                if (auto* w = qobject_cast<QWidget*>(Editor))
                    emit const_cast<DigitsDelegate*>(this)->commitData(w);
                // When the handler takes the key, the delegate's own treatment of it is skipped;
                // otherwise the event goes on to the base class.
                if (key_(key)) return true;
            }
        }
        return QStyledItemDelegate::eventFilter(Editor, Event);
    }

private:
    std::function<bool(int)> key_;
};

} // namespace

// ---- copy dialog ----

TStell03200EditorExtDlg::TStell03200EditorExtDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("TStell03200EditorExtDlg"));
    setWindowTitle(QStringLiteral("Kopiuj właściwości ..."));
    setToolTip(QStringLiteral("Kopiuj własności ..."));
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("SteelList1"));
    list_->setToolTip(QStringLiteral("Gatunek stali"));
    list_->setMaxVisibleItems(12);
    const TOkCancelRow buttons = MakeOkCancelRow(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral(" Wstaw właściwości jak stali .... ")));
    layout->addWidget(list_);
    layout->addLayout(buttons.Row);
}

// The list is filled afresh on each showing, since grades may have been added or removed in
// between. The earlier choice is found again by its name; if that is gone the first grade is
// chosen, and -1 is set when there are none.
void TStell03200EditorExtDlg::showEvent(QShowEvent* Event)
{
    const QString before = list_->currentText();
    list_->clear();
    if (Grades)
        for (const std::string& n : Grades->SteelList1) list_->addItem(Qs(n));
    const int i = list_->findText(before);
    list_->setCurrentIndex(i >= 0 ? i : (list_->count() ? 0 : -1));
    QDialog::showEvent(Event);
}

// Without a grade to take, OK does nothing and the dialog stays open. SelectedGrade is a fresh
// lookup made before closing, so it is ready when exec() returns Accepted.
void TStell03200EditorExtDlg::accept()
{
    if (!Grades || list_->currentIndex() < 0) return;
    SelectedGrade = Grades->getStal03200(Std(list_->currentText()));
    QDialog::accept();
}

// ---- grade editor ----

TSteel03200EditorDlg::TSteel03200EditorDlg(QWidget* Parent)
    : QDialog(Parent), copy_(new TStell03200EditorExtDlg(this))
{
    setObjectName(QStringLiteral("TSteel03200EditorDlg"));
    setToolTip(QStringLiteral("Nowa charakterystyka stali"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Znak1"));
    name_->setToolTip(QStringLiteral("Gatunek stali"));
    name_->setMaxLength(static_cast<int>(MaxSteelNameChars));
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);

    grid_ = new MarkupGrid(this);
    grid_->setObjectName(QStringLiteral("SG1"));
    grid_->SetTitles({"Grubości", "[mm]", "R%De min%N [MPa]", "R%Dm%N [MPa]", "f%Dd%N [MPa]"});
    // Keys pressed inside a cell editor are repacked as an event of the grid and sent through
    // eventFilter, so moving and checking follow one path whether or not a cell is being edited.
    grid_->setItemDelegate(new DigitsDelegate(grid_, [this](int Key) {
        QKeyEvent e(QEvent::KeyPress, Key, Qt::NoModifier);
        return eventFilter(grid_, &e);
    }));
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                           QAbstractItemView::DoubleClicked);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grid_->installEventFilter(this);
    grid_->setMinimumWidth(440);

    auto makeTool = [this](const char* Name, const QString& Text, const char* Hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setText(Text);
        b->setToolTip(Qs(Hint));
        b->setAutoRaise(true);
        b->setFixedSize(28, 28);
        return b;
    };
    auto* addLine = makeTool("DodajLinieBtn", QStringLiteral("+"), "Dodaj linię");
    auto* removeLine = makeTool("UsunLinieBtn", QStringLiteral("−"), "Usuń linie");
    auto* clear = makeTool("WyczyscBtn", QStringLiteral("✕"), "Wyczyść tabelę");
    auto* addItem = MakeAction("DodajLinie", "Dodaj linie", grid_);
    auto* removeItem = MakeAction("UsunLinie", "Usuń linie", grid_);
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* copyBtn = MakeButton("KopiujBtn", QStringLiteral("Kopiuj właściwości ..."), this);
    const TOkCancelRow buttons = MakeOkCancelRow(*this, false);
    // With auto-default off, QDialog does not pick this button by itself as the one that Enter
    // presses.
    buttons.Ok->setAutoDefault(false);

    auto* tools = new QVBoxLayout;
    for (QToolButton* b : {addLine, removeLine, clear}) tools->addWidget(b);
    tools->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addLayout(tools);
    QHBoxLayout* bottom = buttons.Row;
    bottom->insertWidget(0, copyBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Gatunek stali:")));
    layout->addWidget(name_);
    layout->addWidget(new QLabel(QStringLiteral("Właściwości mechaniczne:")));
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    resize(520, 360);

    connect(addLine, &QToolButton::clicked, this, &TSteel03200EditorDlg::AddLine);
    connect(addItem, &QAction::triggered, this, &TSteel03200EditorDlg::AddLine);
    connect(removeLine, &QToolButton::clicked, this, &TSteel03200EditorDlg::RemoveLine);
    connect(removeItem, &QAction::triggered, this, &TSteel03200EditorDlg::RemoveLine);
    connect(clear, &QToolButton::clicked, this, &TSteel03200EditorDlg::ClearTable);
    connect(copyBtn, &QPushButton::clicked, this, &TSteel03200EditorDlg::CopyProperties);
    connect(grid_, &QTableWidget::currentCellChanged, this, &TSteel03200EditorDlg::CellLeft);

    // Starts with the single empty row that SetRanges makes from an empty list. The signals are
    // already connected here, and suspended_ keeps CellLeft quiet meanwhile.
    SetRanges({});
}

void TSteel03200EditorDlg::SetName(const std::string& Name) { name_->setText(Qs(Name)); }
std::string TSteel03200EditorDlg::Name() const { return Std(name_->text()); }

std::string TSteel03200EditorDlg::Text(int Row, int Column) const
{
    return Std(Qs(grid_->Cell(Row, Column)).trimmed());
}

// Rebuilds the grid from at least one and at most MaxRanges rows: an empty list gives one blank
// row, and surplus ranges are dropped. suspended_ is held throughout, because resizing the grid
// and moving the cursor emit currentCellChanged, and CellLeft would then check half-filled rows.
void TSteel03200EditorDlg::SetRanges(const std::vector<TSteelRangeTexts>& Ranges)
{
    suspended_ = true;
    grid_->setRowCount(0);
    const int n = std::clamp(static_cast<int>(Ranges.size()), 1, MaxRanges);
    grid_->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        grid_->SetCell(r, 0, "");
        // Column 0 is a computed label, so it can be neither selected nor edited.
        grid_->item(r, 0)->setFlags(Qt::ItemIsEnabled);
        for (int c = 1; c <= 4; ++c) {
            grid_->SetCell(
                r, c,
                r < static_cast<int>(Ranges.size())
                    ? Ranges[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)]
                    : "");
            grid_->item(r, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                        Qt::ItemIsEditable);
            grid_->item(r, c)->setTextAlignment(Qt::AlignCenter);
        }
    }
    UpdateLabels();
    grid_->setCurrentCell(0, 1);
    suspended_ = false;
}

std::vector<TSteelRangeTexts> TSteel03200EditorDlg::Ranges() const
{
    std::vector<TSteelRangeTexts> out;
    for (int r = 0; r < grid_->rowCount(); ++r)
        out.push_back({Text(r, 1), Text(r, 2), Text(r, 3), Text(r, 4)});
    return out;
}

// Each label repeats the thickness of the row above: with 16 and 40 in column 1, the labels read
// "t <=" and "16 < t <=". It has to run after any change to column 1 or to the order of rows.
void TSteel03200EditorDlg::UpdateLabels()
{
    for (int r = 0; r < grid_->rowCount(); ++r) {
        grid_->SetCell(r, 0, r == 0 ? "t <=" : Text(r - 1, 1) + " < t <=");
        grid_->item(r, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TSteel03200EditorDlg::showEvent(QShowEvent* Event)
{
    // A new grade starts blank at each showing, which wipes whatever ranges the caller set.
    // Callers that preload ranges must therefore set IsNewGrade to 0.
    if (IsNewGrade == 1) SetRanges({});
    copy_->Grades = Grades;
    UpdateLabels();
    name_->setFocus();
    QDialog::showEvent(Event);
}

// Tests that a row is complete: all four cells filled, and thickness and first strength within the
// limit. It does not compare the row with its neighbours; CheckCell does that. A row outside the
// grid counts as correct, so callers need not test for it.
bool TSteel03200EditorDlg::CheckRow(int Row)
{
    if (Row < 0 || Row >= grid_->rowCount()) return true;
    for (int c = 1; c <= 4; ++c)
        if (Text(Row, c).empty()) {
            TaskMessageDlg("Popraw!", "Niewypełnione pole tabeli właściwości mechanicznych!",
                           mkWarning, mbOK);
            return false;
        }
    double bound = 0, re = 0;
    TryStrToFloat(Text(Row, 1), bound);
    TryStrToFloat(Text(Row, 2), re);
    if (bound > kLimit || re > kLimit) {
        TaskMessageDlg("Wartość za duża!", "Dopuszczalna wartość " + FormatFloat("0.00", kLimit),
                       mkWarning, mbOK);
        return false;
    }
    return true;
}

// Checks one cell when it is left. An empty cell is read as 0, which passes in the strength
// columns, so the user can walk through a row before filling it. Thicknesses must also rise
// strictly from row to row.
bool TSteel03200EditorDlg::CheckCell(int Row, int Column)
{
    if (Row < 0 || Row >= grid_->rowCount() || Column < 1 || Column > 4) return true;
    std::string text = Text(Row, Column);
    if (text.empty()) text = "0";
    double v = 0;
    if (!TryStrToFloat(text, v)) {
        TaskMessageDlg("Popraw!", "Błąd w zapisie liczby.", mkWarning, mbOK);
        return false;
    }
    if (v > kLimit) {
        TaskMessageDlg("Wartość za duża!", "Dopuszczalna wartość " + FormatFloat("0.00", kLimit),
                       mkWarning, mbOK);
        return false;
    }
    if (Column != 1) return true;
    // The neighbouring rows narrow the interval: between rows of 16 and 63, a thickness of 40
    // passes while 16 and 63 themselves are refused. The first row is bounded below by 0, so an
    // empty or zero thickness fails there. A blank row below is skipped and leaves the limit of
    // 1000.
    double lower = 0, upper = kLimit;
    if (Row > 0) TryStrToFloat(Text(Row - 1, 1), lower);
    if (Row + 1 < grid_->rowCount() && !Text(Row + 1, 1).empty())
        TryStrToFloat(Text(Row + 1, 1), upper);
    if (!(v > lower && v < upper)) {
        TaskMessageDlg("Wartość niepoprawna.",
                       "Wartość musi zawierać się w przedziale (" + FormatFloat("0", lower) +
                           " , " + FormatFloat("0", upper) + " )",
                       mkWarning, mbOK);
        return false;
    }
    // The label of the next row contains this thickness, so it is refreshed once the value is
    // accepted.
    UpdateLabels();
    return true;
}

// The signal arrives after the cursor has moved, so a refused cell is handled by moving back to
// it. That move emits the signal again, and suspended_ stops a second check and message. Nothing
// is checked when there was no previous cell or it was a label.
void TSteel03200EditorDlg::CellLeft(int Row, int Column, int PreviousRow, int PreviousColumn)
{
    (void)Row;
    (void)Column;
    if (suspended_ || PreviousRow < 0 || PreviousColumn < 1) return;
    if (CheckCell(PreviousRow, PreviousColumn)) return;
    suspended_ = true;
    grid_->setCurrentCell(PreviousRow, PreviousColumn);
    suspended_ = false;
}

// Puts a blank row at At and the cursor in its first editable cell. At MaxRanges rows it does
// nothing. The signals are held back because the cursor jumps while the new row is still unfilled.
void TSteel03200EditorDlg::InsertEmptyRow(int At)
{
    if (grid_->rowCount() >= MaxRanges) return;
    suspended_ = true;
    grid_->insertRow(At);
    grid_->SetCell(At, 0, "");
    grid_->item(At, 0)->setFlags(Qt::ItemIsEnabled);
    for (int c = 1; c <= 4; ++c) {
        grid_->SetCell(At, c, "");
        grid_->item(At, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        grid_->item(At, c)->setTextAlignment(Qt::AlignCenter);
    }
    UpdateLabels();
    grid_->setCurrentCell(At, 1);
    suspended_ = false;
}

void TSteel03200EditorDlg::AddLine()
{
    // The new row goes below the current one, or below the first when no cell is current. The
    // current row has to be complete first, so blank rows do not pile up.
    const int r = std::max(grid_->currentRow(), 0);
    if (grid_->rowCount() >= MaxRanges || !CheckRow(r)) return;
    InsertEmptyRow(r + 1);
}

void TSteel03200EditorDlg::RemoveLine()
{
    const int r = grid_->currentRow();
    if (r < 0) return;
    suspended_ = true;
    // The last remaining row is reset to zeros instead of being removed, so the grid always keeps
    // a row to type in.
    if (grid_->rowCount() == 1) {
        for (int c = 1; c <= 4; ++c) grid_->SetCell(0, c, "0");
    } else {
        grid_->removeRow(r);
        // The cursor stays at the same index, or moves to the new last row: removing row 2 of rows
        // 0 to 2 leaves it on row 1.
        grid_->setCurrentCell(std::min(r, grid_->rowCount() - 1), 1);
    }
    UpdateLabels();
    suspended_ = false;
}

void TSteel03200EditorDlg::ClearTable() { SetRanges({}); }

void TSteel03200EditorDlg::CopyProperties()
{
    if (copy_->exec() != QDialog::Accepted) return;
    const TStal03200& g = copy_->SelectedGrade;
    std::vector<TSteelRangeTexts> ranges;
    // The grade holds its strengths in Pa, while the grid shows MPa: 235e6 becomes 235.
    // Thicknesses are taken over without conversion.
    for (int i = 0; i < std::min<int>(g.RangeCount, MaxRanges); ++i) {
        const auto k = static_cast<std::size_t>(i);
        ranges.push_back({FormatSteelValue(g.Thicknesses[k]), FormatSteelValue(g.ReMin[k] / 1e6),
                          FormatSteelValue(g.RmByRange[k] / 1e6), FormatSteelValue(g.Fd[k] / 1e6)});
    }
    SetRanges(ranges);
    // A name the user has already typed is kept; only an empty field gets the proposed one.
    if (name_->text().isEmpty()) SetName("[kopia] " + g.Name);
}

// Moves through the grid by keyboard, for keys sent to the grid itself and for those passed on by
// the cell editor. Each handled key returns true even when a check refuses the move, so the table
// widget and the dialog's buttons never act on it as well.
bool TSteel03200EditorDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != grid_ || Event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Watched, Event);
    const int key = static_cast<QKeyEvent*>(Event)->key();
    const int r = grid_->currentRow();
    const int c = std::max(grid_->currentColumn(), 1);
    const int last = grid_->rowCount() - 1;
    // The cell has already been checked at this point; without suspended_, CellLeft would check it
    // a second time.
    auto moveTo = [this](int Row, int Column) {
        suspended_ = true;
        grid_->setCurrentCell(Row, Column);
        suspended_ = false;
    };
    // Leaves the current row up or down. A wholly blank row is dropped without any message, while
    // a filled one must pass both checks first. It is called only when a neighbouring row exists,
    // so dropping a row never empties the grid.
    auto otherRow = [&](int Target) {
        if (Text(r, 1).empty() && Text(r, 2).empty() && Text(r, 3).empty() && Text(r, 4).empty()) {
            suspended_ = true;
            grid_->removeRow(r);
            grid_->setCurrentCell(std::min(r, grid_->rowCount() - 1), c);
            UpdateLabels();
            suspended_ = false;
        } else if (CheckCell(r, c) && CheckRow(r)) {
            moveTo(Target, c);
        }
    };
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter goes round within one row: after column 4 it returns to column 1 of the same row.
        // Only the arrow keys change rows.
        if (CheckCell(r, c)) moveTo(r, c == 4 ? 1 : c + 1);
        return true;
    case Qt::Key_Down:
        if (r == last) {
            // Down on the last row adds a new one, but only if the current row is complete, so
            // pressing it repeatedly does not create several blank rows. Up on the first row works
            // the same way and inserts at the top.
            if (CheckCell(r, c) && CheckRow(r)) InsertEmptyRow(r + 1);
        } else {
            otherRow(r + 1);
        }
        return true;
    case Qt::Key_Up:
        if (r == 0) {
            if (CheckCell(r, c) && CheckRow(r)) InsertEmptyRow(0);
        } else {
            otherRow(r - 1);
        }
        return true;
    case Qt::Key_Insert:
        if (CheckRow(r)) InsertEmptyRow(r);
        return true;
    default:
        return QDialog::eventFilter(Watched, Event);
    }
}

// Checks in order the name, each row and its cells, and last whether the name is taken. The first
// failure shows its message and leaves the dialog open, with the focus on the name or on the
// faulty row.
void TSteel03200EditorDlg::accept()
{
    auto refuseName = [this](const char* Content) {
        TaskMessageDlg("Popraw!", Content, mkError, mbOK);
        name_->setFocus();
    };
    const std::string name = Name();
    if (name.empty()) return refuseName("Znak stali nie może być wartością pustą!");
    if (!NameFitsUserFile(name))
        return refuseName("Znak stali nie może zawierać znaku \"@\", tabulatora ani znaków spoza "
                          "strony kodowej Windows-1250!");
    suspended_ = true;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        // CheckRow runs first because CheckCell reads an empty cell as 0 and would let a missing
        // strength through.
        bool ok = CheckRow(r);
        for (int c = 1; ok && c <= 4; ++c) ok = CheckCell(r, c);
        if (!ok) {
            grid_->setCurrentCell(r, 1);
            grid_->setFocus();
            suspended_ = false;
            return;
        }
    }
    suspended_ = false;
    // The comparison is exact, so names that differ only in letter case count as different. The
    // caller decides which names are in Steels1 and leaves out the grade being edited.
    for (const std::string& taken : Steels1)
        if (taken == name) return refuseName("Znak stali już istnieje!");
    QDialog::accept();
}

// ---- grades window ----

TSteel03200Dlg::TSteel03200Dlg(Steel03200Service& Service, SettingsStore& Settings,
                               QWidget* Parent)
    : QDialog(Parent), service_(Service), settings_(Settings),
      editor_(new TSteel03200EditorDlg(this))
{
    setObjectName(QStringLiteral("TSteel03200Dlg"));
    setWindowTitle(QStringLiteral("Charakterystyka stali"));
    setToolTip(QStringLiteral("Charakterystyka stali wg PN-90/B-03200"));
    resize(620, 520);

    grid_ = new MarkupGrid(this);
    grid_->setObjectName(QStringLiteral("SG1"));
    const TSteelRow& titles = SteelTitleRow();
    grid_->SetTitles(std::vector<std::string>(titles.begin(), titles.end()));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Changes only how a cell is drawn. A thickness cell with the parts 16 and 40 appears as the
    // two lines "t =< 16" and "16 < t =< 40"; names are set in bold, and pipe steels get the mark
    // that the note at the bottom explains.
    grid_->SetFormatter([](int Column, const std::string& Text) {
        if (Column == 0)
            return "%B" + SteelRowName(Text) + "%N" + (SteelRowIsPipe(Text) ? "%I*)%N" : "");
        if (Column != 1) return Text;
        const std::vector<std::string> parts = SplitCellParts(Text);
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < parts.size(); ++i)
            lines.push_back(i == 0 ? "t =< " + parts[0] : parts[i - 1] + " < t =< " + parts[i]);
        return JoinParts(lines);
    });

    new_ = MakeButton("NewBtn1", QStringLiteral("Nowa"), this);
    edit_ = MakeButton("EditBtn1", QStringLiteral("Edytuj"), this);
    remove_ = MakeButton("RemoveBtn1", QStringLiteral("Usuń"), this);
    newItem_ = MakeAction("NowaStal", "Wprowadź nową stal", grid_);
    copyItem_ = MakeAction("KopiujStal", "Skopiuj jako nową stal", grid_);
    editItem_ = MakeAction("EdytujStal", "Edytuj stal", grid_);
    removeItem_ = MakeAction("UsunStal", "Usuń stal", grid_);
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);

    const TOkCancelRow buttons = MakeOkCancelRow(*this);
    auto* help = MakeButton("HelpBtn", QStringLiteral("Pomoc"), this);

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {new_, edit_, remove_}) side->addWidget(b);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(grid_, 1);
    top->addLayout(side);
    QHBoxLayout* bottom = buttons.Row;
    bottom->insertWidget(0, new QLabel(QStringLiteral("*)  stal do produkcji rur ")));
    bottom->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    connect(new_, &QPushButton::clicked, this, &TSteel03200Dlg::NewGrade);
    connect(newItem_, &QAction::triggered, this, &TSteel03200Dlg::NewGrade);
    connect(copyItem_, &QAction::triggered, this, &TSteel03200Dlg::CopyGrade);
    connect(edit_, &QPushButton::clicked, this, &TSteel03200Dlg::EditGrade);
    connect(editItem_, &QAction::triggered, this, &TSteel03200Dlg::EditGrade);
    connect(remove_, &QPushButton::clicked, this, &TSteel03200Dlg::RemoveGrade);
    connect(removeItem_, &QAction::triggered, this, &TSteel03200Dlg::RemoveGrade);
    connect(grid_, &QTableWidget::currentCellChanged, this, &TSteel03200Dlg::UpdateButtons);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] {
        // A double click obeys the same lock as the button, so built-in grades do not open in the
        // editor.
        if (edit_->isEnabled()) EditGrade();
    });
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("Charakterystykastali")); });

    // Comes last so that the stored placement is applied after the default size; done() writes it
    // under the same key.
    TFormPlacement placement;
    ReadFormPlacement(settings_, kPlacementKey, placement);
    ApplyFormPlacement(*this, placement);
}

// Each showing starts again from the service, which discards changes left from a cancelled run.
// The cursor is cleared after Fill, because Fill tries to keep the current row.
void TSteel03200Dlg::showEvent(QShowEvent* Event)
{
    service_.Initialize();
    working_ = service_;
    changed_ = false;
    Fill();
    grid_->setCurrentCell(-1, -1);
    UpdateButtons();
    QDialog::showEvent(Event);
}

void TSteel03200Dlg::Fill()
{
    const int keep = grid_->currentRow();
    const auto& rows = working_.Rows;
    // Row 0 of the table holds the titles, so grid row r shows table row r + 1 and the grid is one
    // row shorter.
    grid_->setRowCount(static_cast<int>(rows.size()) - 1);
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (int c = 0; c < 5; ++c)
            grid_->SetCell(static_cast<int>(r) - 1, c, rows[r][static_cast<std::size_t>(c)]);
    grid_->FitRows();
    if (keep >= 0 && keep < grid_->rowCount()) grid_->setCurrentCell(keep, 0);
    // Called outright because the current cell may keep its index while a different grade moves
    // into it, and then no signal reports a change.
    UpdateButtons();
}

// Gives an index into working_.Rows, not into the grid: grid row 3 is table row 4. The title row
// can never be chosen, so 0 serves as "nothing selected".
int TSteel03200Dlg::SelectedRow() const
{
    const int r = grid_->currentRow();
    return r >= 0 && r + 1 < static_cast<int>(working_.Rows.size()) ? r + 1 : 0;
}

// Editing and removal are open only for the user's own grades; copying is open for any selected
// grade, which is how a built-in one can serve as a starting point.
void TSteel03200Dlg::UpdateButtons()
{
    const int r = SelectedRow();
    const bool user =
        r > 0 && !IsBuiltInName(SteelRowName(working_.Rows[static_cast<std::size_t>(r)][0]));
    for (QPushButton* b : {edit_, remove_}) b->setEnabled(user);
    for (QAction* a : {editItem_, removeItem_}) a->setEnabled(user);
    copyItem_->setEnabled(r > 0);
}

// Pass 0 to get all names, since the loop starts after the title row. Passing a grade's own row
// leaves its name out, so it can be saved again unchanged.
std::vector<std::string> TSteel03200Dlg::Names(int ExceptRow) const
{
    std::vector<std::string> names;
    for (std::size_t r = 1; r < working_.Rows.size(); ++r)
        if (static_cast<int>(r) != ExceptRow) names.push_back(SteelRowName(working_.Rows[r][0]));
    return names;
}

// Turns the packed cells of one table row into ranges for the editor, the reverse of
// RowFromEditor. Row must be a valid index into working_.Rows.
std::vector<TSteelRangeTexts> TSteel03200Dlg::RangesOf(int Row) const
{
    const TSteelRow& row = working_.Rows[static_cast<std::size_t>(Row)];
    std::array<std::vector<std::string>, 4> parts;
    for (int c = 0; c < 4; ++c)
        parts[static_cast<std::size_t>(c)] = SplitCellParts(row[static_cast<std::size_t>(c + 1)]);
    // The second column, the first strength, sets the number of ranges. Columns with fewer parts
    // are filled with empty texts: one thickness and two strengths give a second range whose
    // thickness is blank.
    std::vector<TSteelRangeTexts> ranges(parts[1].size());
    for (std::size_t i = 0; i < ranges.size(); ++i)
        for (std::size_t c = 0; c < 4; ++c) ranges[i][c] = i < parts[c].size() ? parts[c][i] : "";
    return ranges;
}

// Collects the ranges by column: {16, 235, ...} and {40, 225, ...} become "16@@40" and "235@@225".
// The cells stay aligned because each range adds one part to every column, even an empty one.
TSteelRow TSteel03200Dlg::RowFromEditor() const
{
    TSteelRow row;
    row[0] = editor_->Name();
    const std::vector<TSteelRangeTexts> ranges = editor_->Ranges();
    for (std::size_t c = 0; c < 4; ++c) {
        std::vector<std::string> parts;
        for (const TSteelRangeTexts& r : ranges) parts.push_back(r[c]);
        row[c + 1] = JoinParts(parts);
    }
    return row;
}

void TSteel03200Dlg::NewGrade()
{
    editor_->setWindowTitle(QStringLiteral("Charakterystyka nowej stali"));
    editor_->IsNewGrade = 1;
    editor_->SetName("");
    editor_->Steels1 = Names(0);
    // The editor looks grades up in the working copy, so its copy dialog also offers grades added
    // in this session and not yet saved.
    editor_->Grades = &working_;
    if (editor_->exec() != QDialog::Accepted) return;
    working_.Rows.push_back(RowFromEditor());
    // The lists are derived from Rows and have to follow each change, as the copy dialog reads its
    // names from them.
    working_.RebuildLists();
    changed_ = true;
    Fill();
}

void TSteel03200Dlg::EditGrade()
{
    const int r = SelectedRow();
    // The menu action and the double click lead here as well, so the lock for built-in grades is
    // tested again.
    if (r == 0 || !edit_->isEnabled()) return;
    editor_->setWindowTitle(QStringLiteral("Edycja charakterystyki stali"));
    editor_->IsNewGrade = 0;
    editor_->SetName(SteelRowName(working_.Rows[static_cast<std::size_t>(r)][0]));
    editor_->SetRanges(RangesOf(r));
    editor_->Steels1 = Names(r);
    editor_->Grades = &working_;
    if (editor_->exec() != QDialog::Accepted) return;
    working_.Rows[static_cast<std::size_t>(r)] = RowFromEditor();
    working_.RebuildLists();
    changed_ = true;
    Fill();
}

void TSteel03200Dlg::CopyGrade()
{
    const int r = SelectedRow();
    if (r == 0) return;
    editor_->setWindowTitle(QStringLiteral("Charakterystyka nowej stali"));
    // Although this makes a new grade, the flag stays 0: with 1 the editor would clear the ranges
    // set below when it is shown.
    editor_->IsNewGrade = 0;
    editor_->SetName("kopia " + SteelRowName(working_.Rows[static_cast<std::size_t>(r)][0]));
    editor_->SetRanges(RangesOf(r));
    // All names count as taken, the source's too, because the copy is added beside it.
    editor_->Steels1 = Names(0);
    editor_->Grades = &working_;
    if (editor_->exec() != QDialog::Accepted) return;
    working_.Rows.push_back(RowFromEditor());
    working_.RebuildLists();
    changed_ = true;
    Fill();
}

void TSteel03200Dlg::RemoveGrade()
{
    const int r = SelectedRow();
    if (r == 0 || !remove_->isEnabled()) return;
    // SelectedRow already counts the title row, so r is used as it is. Only the working copy loses
    // the grade; Cancel brings it back.
    working_.Rows.erase(working_.Rows.begin() + r);
    working_.RebuildLists();
    changed_ = true;
    Fill();
}

void TSteel03200Dlg::accept()
{
    // Only a table the user changed is written: one read wrongly is never rewritten.
    if (!changed_) return QDialog::accept();
    // Saving works on the service's own rows, so they are replaced first and put back if it fails.
    // The window then stays open with working_ untouched, and the user can try again or cancel.
    const std::vector<TSteelRow> before = service_.Rows;
    service_.Rows = working_.Rows;
    std::string error;
    if (!service_.SaveUserSteels(error)) {
        service_.Rows = before;
        TaskMessageDlg("Błąd zapisu pliku.", error, mkError, mbOK);
        return;
    }
    service_.RebuildLists();
    QDialog::accept();
}

// QDialog ends both OK and Cancel through done(), so the placement is stored either way,
// regardless of whether the grades were saved.
void TSteel03200Dlg::done(int Result)
{
    WriteFormPlacement(settings_, kPlacementKey, CurrentFormPlacement(*this));
    QDialog::done(Result);
}
