/*
 * Shows the characteristic values of timber classes on two pages: the built-in classes of the type
 * picked in the box, and the user's own classes, which can be added, edited, removed and
 * reordered. The user page works on the list user_: the commands change it, mark that in
 * userChanged_ and call FillUser, which rebuilds the grid and the state of the buttons. showEvent
 * reloads the list from the file, so edits ended by Cancel are dropped at the next showing. accept
 * writes the list back through the service, except when nothing changed or when the file to be
 * written could not be read.
 */
#include "ui/materials/Timber03150Dlg.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "materials/timber/Timber03150.h"
#include "materials/timber/UserClassesFile.h"
#include "ui/materials/MarkupGrid.h"
#include "ui/materials/MaterialText.h"
#include "ui/materials/TimberlEditorDlg.h"

#include "project/Settings.h"

#include "ui/controls/DialogButtons.h"
#include "ui/platform/QtFormPlacement.h"

namespace {

constexpr const char* kPlacementKey = "Timber03150";
constexpr const char* kNone = "(brak)";
// The records hold stresses and moduli in Pa; dividing by these gives the MPa and GPa of the
// titles. Densities are shown as stored.
constexpr double kMPa = 1e6;
constexpr double kGPa = 1e9;

// The order is that of ValueTexts, and both pages pair the two by index, so a value added to one
// must be added to the other at the same place. The mean density has to stay last, because the
// glulam tables drop it by having one column fewer.
const std::vector<std::string>& ValueTitles()
{
    static const std::vector<std::string> t = {
        "f%Dm,k%N@@[MPa]",    "f%Dt,0,k%N@@[MPa]",       "f%Dt,90,k%N@@[MPa]",
        "f%Dc,0,k%N@@[MPa]",  "f%Dc,90,k%N@@[MPa]",      "f%Dv,k%N@@[MPa]",
        "E%D0,mean%N@@[GPa]", "E%D0,05%N@@[GPa]",        "E%D90,mean%N@@[GPa]",
        "G%Dmean%N@@[GPa]",   "%Sr%N%Dk%N@@[kg/m%I3%N]", "%Sr%N%Dmean%N@@[kg/m%I3%N]"};
    return t;
}

// The position in this list is the type number that FillStandard passes to the service and tests
// for glulam, so reordering the texts would change which table is shown under which name.
constexpr const char* kTypeItems[] = {"Drewno lite iglaste wg PN-EN 338:2004",
                                      "Jednorodne drewno klejone warstwowo wg PN-EN 1194:2000",
                                      "Kombinowane drewno klejone warstwowo wg PN-EN 1194:2000",
                                      "Drewno lite - topola wg PN-EN 338:2004",
                                      "Drewno lite liściaste wg PN-EN 338:2004",
                                      "Drewno klejone z drewna litego iglastego wg PN-B-03150",
                                      "Drewno użytkownika"};
constexpr int kUserItem = 6;

// The twelve value texts of a class. Built-in: the table's patterns (FormatFloatMin for
// E_0,mean and, for the EN 1194 glulam, f_t,0,k, f_t,90,k and f_c,0,k). User: as many
// decimals as the value needs, never fewer than the pattern, as the file stores it.
std::vector<std::string> ValueTexts(const TKlasaDrewna& c, bool User, bool Glulam1194)
{
    // Both helpers treat a user's class alike, so Glulam1194 matters only for built-in ones. An
    // fmk of 14e6 Pa is divided to 14 and printed with 0 decimals.
    auto v = [User](double x, int decimals) {
        return User ? FormatValueMin(x, decimals)
                    : FloatToStrDec(static_cast<unsigned char>(decimals), x);
    };
    auto min = [User](double x, int decimals) {
        return User ? FormatValueMin(x, decimals) : FormatFloatMin(x);
    };
    return {v(c.fmk / kMPa, 0),
            Glulam1194 ? min(c.ft0k / kMPa, 0) : v(c.ft0k / kMPa, 0),
            Glulam1194 ? min(c.ft90k / kMPa, 1) : v(c.ft90k / kMPa, 1),
            Glulam1194 ? min(c.fc0k / kMPa, 0) : v(c.fc0k / kMPa, 0),
            v(c.fc90k / kMPa, 1),
            v(c.fvk / kMPa, 1),
            min(c.E0mean / kGPa, 0),
            v(c.E005 / kGPa, 1),
            v(c.E90mean / kGPa, 2),
            v(c.Gmean / kGPa, 2),
            v(c.qk, 0),
            v(c.qmean, 0)};
}

QToolButton* MakeTool(const char* Name, const QString& Text, const char* Hint, QWidget* Parent)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setText(Text);
    b->setToolTip(Qs(Hint));
    b->setAutoRaise(true);
    b->setFixedSize(28, 28);
    return b;
}

void SetupGrid(MarkupGrid* Grid)
{
    Grid->SetBoldColumn(0);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

} // namespace

// Builds both pages, connects the commands and fills the tables. The editor is created once as a
// child of the window and reused: AddClass and EditClass set its fields before each exec and take
// Record back after it.
TTimber03150Dlg::TTimber03150Dlg(Timber03150Service& Service, SettingsStore& Settings,
                                 QWidget* Parent)
    : QDialog(Parent), service_(Service), settings_(Settings),
      editor_(new TTimberlEditorDlg(Service, this))
{
    setObjectName(QStringLiteral("TTimber03150Dlg"));
    const QString caption =
        QStringLiteral("Klasy wytrzymałości drewna - wartości charakterystyczne");
    setWindowTitle(caption);
    setToolTip(caption);
    setSizeGripEnabled(true);
    resize(1080, 500);

    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("typ_drewna1"));
    type_->setToolTip(QStringLiteral("Rodzaj drewna"));
    for (const char* item : kTypeItems) type_->addItem(Qs(item));

    notebook_ = new QStackedWidget(this);
    notebook_->setObjectName(QStringLiteral("Notebook1"));

    // Page "wg normy".
    auto* standard = new QWidget;
    standard->setObjectName(QStringLiteral("wg normy"));
    sg1_ = new MarkupGrid(standard);
    sg1_->setObjectName(QStringLiteral("SG1"));
    std::vector<std::string> titles = {"Klasa@@drewna"};
    titles.insert(titles.end(), ValueTitles().begin(), ValueTitles().end());
    sg1_->SetTitles(titles);
    SetupGrid(sg1_);
    notePanel_ = new QWidget(standard);
    note_ = new QLabel(notePanel_);
    note_->setObjectName(QStringLiteral("Note1"));
    note_->setWordWrap(true);
    auto* noteLayout = new QVBoxLayout(notePanel_);
    noteLayout->setContentsMargins(4, 4, 4, 4);
    noteLayout->addWidget(note_);
    auto* standardLayout = new QVBoxLayout(standard);
    standardLayout->setContentsMargins(0, 0, 0, 0);
    standardLayout->addWidget(sg1_, 1);
    standardLayout->addWidget(notePanel_);
    notebook_->addWidget(standard);

    // Page "użytkownika".
    auto* user = new QWidget;
    user->setObjectName(QStringLiteral("użytkownika"));
    sg2_ = new MarkupGrid(user);
    sg2_->setObjectName(QStringLiteral("SG2"));
    std::vector<std::string> userTitles = {"Klasa@@drewna", "Rodzaj"};
    userTitles.insert(userTitles.end(), ValueTitles().begin(), ValueTitles().end());
    userTitles.emplace_back();
    sg2_->SetTitles(userTitles);
    SetupGrid(sg2_);
    sg2_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    sg2_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    sg2_->setColumnHidden(14, true);
    add_ = MakeTool("DodajBtn", QStringLiteral("+"), "Dodaj nową klasę drewna", user);
    remove_ = MakeTool("UsunBtn", QStringLiteral("−"), "Usuń zaznaczoną klasę drewna", user);
    edit_ = MakeTool("EdytujBtn", QStringLiteral("✎"), "Edytuj zaznaczoną klasę drewna", user);
    clear_ = MakeTool("WyczyscBtn", QStringLiteral("✕"), "Wyczyść tabelę", user);
    up_ = MakeTool("GoraBtn", QStringLiteral("▲"), "Przesuń w górę", user);
    down_ = MakeTool("DolBtn", QStringLiteral("▼"), "Przesuń w dół", user);
    auto* tools = new QVBoxLayout;
    for (QToolButton* b : {add_, remove_, edit_, clear_, up_, down_}) tools->addWidget(b);
    tools->addStretch();
    auto* userLayout = new QHBoxLayout(user);
    userLayout->setContentsMargins(0, 0, 0, 0);
    userLayout->addWidget(sg2_, 1);
    userLayout->addLayout(tools);
    notebook_->addWidget(user);

    addItem_ = new QAction(QStringLiteral("Dodaj pozycję"), sg2_);
    addItem_->setObjectName(QStringLiteral("DodajPozycje"));
    editItem_ = new QAction(QStringLiteral("Edytuj pozycję"), sg2_);
    editItem_->setObjectName(QStringLiteral("EdytujPozycje"));
    removeItem_ = new QAction(QStringLiteral("Usuń pozycję"), sg2_);
    removeItem_->setObjectName(QStringLiteral("UsunPozycje"));
    sg2_->addActions({addItem_, editItem_, removeItem_});
    sg2_->setContextMenuPolicy(Qt::ActionsContextMenu);

    const TOkCancelRow buttons = MakeOkCancelRow(*this);
    auto* help = MakeButton("HelpBtn", QStringLiteral("Pomoc"), this);
    buttons.Row->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(type_);
    layout->addWidget(notebook_, 1);
    layout->addLayout(buttons.Row);

    connect(type_, &QComboBox::currentIndexChanged, this, &TTimber03150Dlg::ChooseType);
    connect(add_, &QToolButton::clicked, this, &TTimber03150Dlg::AddClass);
    connect(addItem_, &QAction::triggered, this, &TTimber03150Dlg::AddClass);
    connect(edit_, &QToolButton::clicked, this, &TTimber03150Dlg::EditClass);
    connect(editItem_, &QAction::triggered, this, &TTimber03150Dlg::EditClass);
    // A double click on the placeholder row of an empty list adds a class, because EditClass falls
    // back to AddClass.
    connect(sg2_, &QTableWidget::cellDoubleClicked, this, &TTimber03150Dlg::EditClass);
    connect(remove_, &QToolButton::clicked, this, &TTimber03150Dlg::RemoveClass);
    connect(removeItem_, &QAction::triggered, this, &TTimber03150Dlg::RemoveClass);
    connect(clear_, &QToolButton::clicked, this, &TTimber03150Dlg::ClearTable);
    connect(up_, &QToolButton::clicked, this, &TTimber03150Dlg::MoveUp);
    connect(down_, &QToolButton::clicked, this, &TTimber03150Dlg::MoveDown);
    connect(sg2_, &QTableWidget::currentCellChanged, this, &TTimber03150Dlg::UpdateButtons);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("Charakterystyka_drewna")); });

    TFormPlacement placement;
    ReadFormPlacement(settings_, kPlacementKey, placement);
    ApplyFormPlacement(*this, placement);

    type_->setCurrentIndex(0);
    // The box took index 0 when its first item was added, before the signal was connected, so
    // setCurrentIndex(0) emits nothing and the first table needs this direct call.
    ChooseType(0);
    FillUser();
}

TTimber03150Dlg::~TTimber03150Dlg() = default;

void TTimber03150Dlg::ChooseType(int Index)
{
    // FillUser has already filled the user page, so only the buttons are refreshed. The warning
    // about an unreadable file waits until this page is opened.
    if (Index == kUserItem) {
        notebook_->setCurrentIndex(1);
        UpdateButtons();
        WarnUnreadable();
        return;
    }
    notebook_->setCurrentIndex(0);
    FillStandard(Index);
}

void TTimber03150Dlg::FillStandard(int Index)
{
    std::vector<std::string> names;
    service_.GetTimberClassList(Index, names);
    const bool glulam = Index == 1 || Index == 2 || Index == 5;
    sg1_->setColumnCount(glulam ? 12 : 13);
    if (glulam) {
        // The column count dropped the title of the mean density; the rest stay.
    } else {
        // Shrinking to 12 columns deletes the header item of column 12, so it has to be made again
        // when a type with 13 columns follows.
        sg1_->setHorizontalHeaderItem(12, new QTableWidgetItem(Qs(ValueTitles()[11])));
    }
    sg1_->setRowCount(static_cast<int>(names.size()));
    for (int r = 0; r < static_cast<int>(names.size()); ++r) {
        TKlasaDrewna c;
        GetTimberClass(names[static_cast<std::size_t>(r)], c);
        sg1_->SetCell(r, 0, c.Klasa);
        const std::vector<std::string> v = ValueTexts(c, false, Index == 1 || Index == 2);
        // The loop follows the column count, so for glulam the twelfth text, the mean density, is
        // left out.
        for (int k = 0; k < sg1_->columnCount() - 1; ++k)
            sg1_->SetCell(r, k + 1, v[static_cast<std::size_t>(k)]);
    }
    sg1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch); // fit the new count
    const bool note = Index == 0 || Index == 3;
    note_->setText(note ? QStringLiteral("Właściwości zamieszczone w tablicy są określone dla "
                                         "wilgotności drewna odpowiadającej temperaturze 20st.C "
                                         "i wilgotności powietrza 65%.")
                        : QString());
    notePanel_->setVisible(note);
    sg1_->FitRows();
}

void TTimber03150Dlg::FillUser()
{
    // The row is remembered before the row count changes, as removing rows can move the current
    // one. After the last of three classes is removed, keep is 2 and is clamped to 1; with no
    // current row, -1 becomes 0.
    const int keep = sg2_->currentRow();
    sg2_->setRowCount(user_.empty() ? 1 : static_cast<int>(user_.size()));
    // An empty list still gets one row, with "(brak)" and dashes. It is not a class, and
    // CurrentUserRow tells it apart by comparing with the size of user_, not of the grid.
    if (user_.empty()) {
        sg2_->SetCell(0, 0, kNone);
        for (int c = 1; c <= 13; ++c) sg2_->SetCell(0, c, "--");
        sg2_->SetCell(0, 14, "");
    }
    for (int r = 0; r < static_cast<int>(user_.size()); ++r) {
        const TKlasaDrewna& c = user_[static_cast<std::size_t>(r)];
        std::string kind;
        TimberKindName(c.typ, kind);
        sg2_->SetCell(r, 0, c.Klasa);
        sg2_->SetCell(r, 1, kind);
        const std::vector<std::string> v = ValueTexts(c, true, false);
        for (int k = 0; k < 12; ++k) sg2_->SetCell(r, k + 2, v[static_cast<std::size_t>(k)]);
        sg2_->SetCell(r, 14, "");
    }
    sg2_->setCurrentCell(std::clamp(keep, 0, sg2_->rowCount() - 1), 0);
    sg2_->FitRows();
    // Called directly because setCurrentCell signals nothing when the current cell stays the same,
    // though the list may have changed.
    UpdateButtons();
}

// Turns the grid's row into an index of user_, or -1 for no row or the placeholder. The commands
// rely on this check before they index the list.
int TTimber03150Dlg::CurrentUserRow() const
{
    const int r = sg2_->currentRow();
    return r >= 0 && r < static_cast<int>(user_.size()) ? r : -1;
}

void TTimber03150Dlg::UpdateButtons()
{
    const int r = CurrentUserRow();
    const bool some = r >= 0;
    remove_->setEnabled(some);
    removeItem_->setEnabled(some);
    edit_->setEnabled(some);
    editItem_->setEnabled(some);
    // The first class cannot go up and the last cannot go down; with a single class both are off.
    // The add and clear buttons are not touched here and stay enabled.
    up_->setEnabled(some && r > 0);
    down_->setEnabled(some && r + 1 < static_cast<int>(user_.size()));
}

// Collects the built-in names and the user's other names for the editor. The edited row is left
// out so that a class does not clash with itself; -1 leaves out none, as a new class needs.
std::vector<std::string> TTimber03150Dlg::TakenNames(int ExceptRow) const
{
    std::vector<std::string> names;
    Timber03150Service::FillAllClassNames(names);
    for (int r = 0; r < static_cast<int>(user_.size()); ++r)
        if (r != ExceptRow) names.push_back(user_[static_cast<std::size_t>(r)].Klasa);
    return names;
}

void TTimber03150Dlg::AddClass()
{
    editor_->setWindowTitle(QStringLiteral("Nowa klasa drewna użytkownika"));
    editor_->NewClass = true;
    editor_->Record = TKlasaDrewna{};
    GetTimberClass("C14", editor_->Record);
    editor_->TakenNames = TakenNames(-1);
    // The editor works on its own Record, so unless it is accepted the list and userChanged_ stay
    // untouched.
    if (editor_->exec() != QDialog::Accepted) return;
    user_.push_back(editor_->Record);
    userChanged_ = true;
    FillUser();
    // FillUser goes back to the former row, so the new last one has to be selected after it.
    sg2_->setCurrentCell(static_cast<int>(user_.size()) - 1, 0);
}

void TTimber03150Dlg::EditClass()
{
    const int r = CurrentUserRow();
    if (r < 0) return AddClass();
    editor_->setWindowTitle(QStringLiteral("Edycja klasy drewna użytkownika"));
    editor_->NewClass = false;
    editor_->Record = user_[static_cast<std::size_t>(r)];
    editor_->TakenNames = TakenNames(r);
    if (editor_->exec() != QDialog::Accepted) return;
    user_[static_cast<std::size_t>(r)] = editor_->Record;
    userChanged_ = true;
    FillUser();
}

void TTimber03150Dlg::RemoveClass()
{
    const int r = CurrentUserRow();
    if (r < 0) return;
    if (TaskMessageDlg("Usunąć pozycję?",
                       "Czy na pewno chcesz usunąć klasę drewna: " +
                           user_[static_cast<std::size_t>(r)].Klasa + "?",
                       mkConfirmation, mbYesNo) != mrYes)
        return;
    user_.erase(user_.begin() + r);
    userChanged_ = true;
    FillUser();
}

void TTimber03150Dlg::ClearTable()
{
    if (TaskMessageDlg("Usunąć wszystko?",
                       "Czy na pewno chcesz usunąć wszystkie zdefiniowane klasy drewna?",
                       mkConfirmation, mbYesNo) != mrYes)
        return;
    // Clearing a list that is already empty counts as no change, so it does not by itself make OK
    // write the file.
    if (!user_.empty()) userChanged_ = true;
    user_.clear();
    FillUser();
    sg2_->setCurrentCell(0, 0);
}

void TTimber03150Dlg::MoveUp()
{
    const int r = CurrentUserRow();
    if (r <= 0) return;
    std::swap(user_[static_cast<std::size_t>(r)], user_[static_cast<std::size_t>(r - 1)]);
    userChanged_ = true;
    FillUser();
    // FillUser keeps the row number, which now holds the neighbour. Moving the selection along
    // lets repeated clicks carry the same class further: from row 2 it goes to row 1 and stays
    // selected.
    sg2_->setCurrentCell(r - 1, 0);
}

void TTimber03150Dlg::MoveDown()
{
    const int r = CurrentUserRow();
    if (r < 0 || r + 1 >= static_cast<int>(user_.size())) return;
    std::swap(user_[static_cast<std::size_t>(r)], user_[static_cast<std::size_t>(r + 1)]);
    userChanged_ = true;
    FillUser();
    sg2_->setCurrentCell(r + 1, 0);
}

void TTimber03150Dlg::showEvent(QShowEvent* Event)
{
    // The user table is read from the file afresh at every showing.
    user_.clear();
    userChanged_ = false;
    warned_ = false;
    // A failure the service met earlier is taken over first; a failed read below replaces it with
    // the path tried now. A file that is merely missing is no failure and just leaves the list
    // empty.
    unreadableFile_ = service_.UserClassesReadFailed ? service_.FailedFile : std::string();
    if (service_.UserClassesExist) {
        std::vector<TKlasaDrewna> classes;
        bool missing = false;
        std::string error;
        const std::string path = service_.UserClassesReadPath();
        if (ReadKlasyDrewnaFile(path, classes, missing, error))
            user_ = std::move(classes);
        else if (!missing)
            unreadableFile_ = path;
    }
    FillUser();
    sg2_->setCurrentCell(0, 0);
    // If the user type is still chosen from an earlier showing, ChooseType does not run, so the
    // warning has to be given here.
    if (type_->currentIndex() == kUserItem) WarnUnreadable();
    QDialog::showEvent(Event);
}

void TTimber03150Dlg::WarnUnreadable()
{
    // Warns at most once for a showing, and not while the window is hidden. The flag is set before
    // the message opens, so a further call made meanwhile returns at once.
    if (unreadableFile_.empty() || warned_ || !isVisible()) return;
    warned_ = true;
    TaskMessageDlg("Błąd odczytu pliku.",
                   "Plik klas drewna użytkownika " + unreadableFile_ +
                       " nie został poprawnie odczytany. Tabela klas użytkownika jest pusta, a "
                       "plik nie zostanie nadpisany.",
                   mkError, mbOK);
}

void TTimber03150Dlg::accept()
{
    if (!userChanged_) return QDialog::accept(); // nothing to save; the file stays
    if (!unreadableFile_.empty()) {
        // Saving is refused only if the unreadable file is UserClassesFile itself; if another file
        // failed to read, saving goes on.
        if (unreadableFile_ == service_.UserClassesFile) {
            TaskMessageDlg("Błąd zapisu pliku.",
                           "Plik klas drewna użytkownika " + unreadableFile_ +
                               " nie został poprawnie odczytany, więc nie zostanie nadpisany. "
                               "Popraw lub usuń ten plik.",
                           mkError, mbOK);
            return;
        }
    }
    std::string error;
    // On failure the window stays open with the list and userChanged_ kept, so the next OK tries
    // again.
    if (!service_.SaveUserClasses(user_, error)) {
        TaskMessageDlg("Błąd zapisu pliku.", error, mkError, mbOK);
        return;
    }
    userChanged_ = false;
    QDialog::accept();
}

// QDialog ends both accept and reject here, so the placement is stored after Cancel too. It is
// taken before the base call hides the window.
void TTimber03150Dlg::done(int Result)
{
    WriteFormPlacement(settings_, kPlacementKey, CurrentFormPlacement(*this));
    QDialog::done(Result);
}
