// The project commands: new, open, save, save as, the recent files, the example projects,
// the caption, the project description, help, "Co to jest?" and the web link.
#include <algorithm>

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWhatsThis>

#include "model/text/MessageBox.h"

#include "ui/materials/SmallCalculators.h"

#include "project/ProgramPaths.h"
#include "project/Settings.h"
#include "ui/project/CalculateSts.h"
#include "ui/project/HelpTopics.h"

#include "ui/controls/SmallControls.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/TarnworkDlg.h"

namespace {

constexpr const char* kMakerUrl = "https://www.brenlow.pl/";
constexpr int kRecentShown = 9;

QString TmbdFilter() { return QStringLiteral("Pliki programu Lumora (*.tmbd)"); }

// Upper-casing first makes the test ignore case, so "dach.Tmbd" passes as well.
bool HasTmbdExtension(const std::string& Name)
{
    return ToQt(Name).toUpper().endsWith(QStringLiteral(".TMBD"));
}

} // namespace

// Cuts four characters, enough for a dot and three letters, then one more for the longer
// extension: "dach.tmbd" becomes "dach." and then "dach". The lower bound of 0 matters because
// QString::left returns the whole string for a negative length; a shorter name gives an empty
// caption.
std::string ProjectDisplayName(const std::string& FileName)
{
    const QString name = QFileInfo(ToQt(FileName)).fileName();
    QString shown = name.left(std::max<qsizetype>(0, name.size() - 4));
    if (name.toUpper().endsWith(QStringLiteral(".TMBD"))) shown.chop(1);
    return FromQt(shown);
}

// Up to 30 characters are shown whole; a longer name keeps its first 28 and three dots. The
// ampersand makes the digit the menu's access key, so file 3 gives "&3 dach".
std::string RecentFileCaption(int Number, const std::string& FileName)
{
    QString shown = ToQt(ProjectDisplayName(FileName));
    if (shown.size() > 30) shown = shown.left(28) + QStringLiteral("...");
    std::string caption = "&";
    caption += std::to_string(Number);
    caption += ' ';
    caption += FromQt(shown);
    return caption;
}

// Fills the File menu first and then the open button's drop-down and the toolbar, whose items only
// trigger the menu's actions. That order is needed: the drop-down connects to recent_, and the
// toolbar connects to actions that must already exist.
void TTarnworkDlg::BuildFileMenu(QMenu* File, QToolBar* Bar)
{
    // The handler is a member function pointer copied into the connection, which outlives this
    // call.
    auto add = [&](const char* Name, const char* Caption, auto Handler) {
        QAction* a = File->addAction(QString::fromUtf8(Caption));
        a->setObjectName(QLatin1String(Name));
        connect(a, &QAction::triggered, this, Guarded([this, Handler] { (this->*Handler)(); }));
        return a;
    };
    QAction* nowy = add("Nowy1", "Nowy", &TTarnworkDlg::Nowy1Click);
    QAction* open = add("Otwrz1", "Otwórz ...", &TTarnworkDlg::ToolButton5Click);
    QAction* save = add("Zapisz1", "Zapisz", &TTarnworkDlg::Zapisz1Click);
    add("FileSaveAs", "Zapisz jako ...", &TTarnworkDlg::FileSaveAsClick);
    File->addSeparator();
    add("Opisprojektu1", "Opis projektu", &TTarnworkDlg::Opisprojektu1Click);
    File->addSeparator();
    // Must run before the toolbar part below, which looks up "Wdrukuj1" and "DoWorda1" by object
    // name and uses the result without a null check.
    BuildOutputCommands(File, nullptr);
    File->addSeparator()->setObjectName(QStringLiteral("N1"));
    // The nine actions are made once, hidden, and reused. BuildRecentFilesMenu gives them text and
    // shows as many as there are files; n is captured by value so each keeps its own number.
    for (int n = 1; n <= kRecentShown; ++n) {
        QAction* a = File->addAction(QStringLiteral("&%1").arg(n));
        a->setObjectName(QStringLiteral("plik%1").arg(n));
        a->setData(n);
        a->setVisible(false);
        connect(a, &QAction::triggered, this, Guarded([this, n] { plik1Click(n); }));
        recent_[n - 1] = a;
    }
    QAction* ex1 = File->addAction(QStringLiteral("&1 Przykład 1"));
    ex1->setObjectName(QStringLiteral("N1Przyklad"));
    connect(ex1, &QAction::triggered, this, Guarded([this] { OpenExample(1); }));
    QAction* ex2 = File->addAction(QStringLiteral("&2 Przykład 2"));
    ex2->setObjectName(QStringLiteral("N2Przyklad"));
    connect(ex2, &QAction::triggered, this, Guarded([this] { OpenExample(2); }));
    // This separator closes the recent files and is visible only while there are some.
    n7_ = File->addSeparator();
    n7_->setObjectName(QStringLiteral("N7"));
    n7_->setVisible(false);

    // The open button's drop-down mirrors the recent files and offers the examples.
    fileMenu3_ = new QMenu(this);
    fileMenu3_->setObjectName(QStringLiteral("FileMenu3"));
    for (int n = 1; n <= kRecentShown; ++n) {
        QAction* a = fileMenu3_->addAction(QStringLiteral("&%1").arg(n));
        a->setObjectName(QStringLiteral("menuplik%1").arg(n));
        a->setVisible(false);
        // Triggering the File menu's action keeps one path for opening, so the missing-file
        // handling in plik1Click serves both menus.
        connect(a, &QAction::triggered, recent_[n - 1], &QAction::trigger);
    }
    fileMenu3_->addSeparator();
    QAction* m1 = fileMenu3_->addAction(ex1->text());
    m1->setObjectName(QStringLiteral("N1PrzykladM"));
    connect(m1, &QAction::triggered, ex1, &QAction::trigger);
    QAction* m2 = fileMenu3_->addAction(ex2->text());
    m2->setObjectName(QStringLiteral("N2PrzykladM"));
    connect(m2, &QAction::triggered, ex2, &QAction::trigger);
    // The texts are copied just before the menu appears, so a change of the recent files need not
    // update this menu.
    connect(fileMenu3_, &QMenu::aboutToShow, this, Guarded([this] { FileMenu3Popup(); }));

    // The button's text is the menu's without the access key mark and the dots: "Otwórz ..."
    // becomes "Otwórz". Target must not be null.
    auto button = [&](QAction* Target, const char* Name, const char* Hint) {
        QAction* b =
            Bar->addAction(Target->text().remove(QLatin1Char('&')).remove(QStringLiteral(" ...")));
        b->setObjectName(QLatin1String(Name));
        b->setToolTip(QString::fromUtf8(Hint));
        connect(b, &QAction::triggered, Target, &QAction::trigger);
        return b;
    };
    button(nowy, "ToolButton4", "Nowy projekt");
    QAction* openButton = button(open, "ToolButton5", "Otwórz istniejący projekt");
    openButton->setMenu(fileMenu3_);
    // With this mode a click on the button opens the file dialog and only its arrow drops the menu
    // down.
    if (auto* tb = qobject_cast<QToolButton*>(Bar->widgetForAction(openButton)))
        tb->setPopupMode(QToolButton::MenuButtonPopup);
    button(save, "ToolButton6", "Zapisz projekt");
    Bar->addSeparator();
    button(findChild<QAction*>(QStringLiteral("Wdrukuj1")), "Druk", "Drukuj");
    button(findChild<QAction*>(QStringLiteral("DoWorda1")), "Word1", "Wstaw do edytora");
    Bar->addSeparator();
}

// The menu items do the work; the toolbar buttons, made only when a toolbar is given, trigger
// them.
void TTarnworkDlg::BuildHelpItems(QMenu* Help, QToolBar* Bar)
{
    QAction* contents = Help->addAction(QStringLiteral("Pomoc"));
    contents->setObjectName(QStringLiteral("Spistreci1"));
    connect(contents, &QAction::triggered, this, Guarded([this] { ShowHelpContents(this); }));
    QAction* whatsThis = Help->addAction(QStringLiteral("Co to jest?"));
    whatsThis->setObjectName(QStringLiteral("mnu_whatsthis"));
    whatsThis->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(whatsThis, &QAction::triggered, this,
            Guarded([] { QWhatsThis::enterWhatsThisMode(); }));
    QAction* web = Help->addAction(QStringLiteral("BRENLOW w Internecie"));
    web->setObjectName(QStringLiteral("BRENLOWwInternecie1"));
    connect(web, &QAction::triggered, this,
            Guarded([] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMakerUrl))); }));
    Help->addSeparator();
    if (Bar) {
        QAction* b = Bar->addAction(QStringLiteral("Pomoc"));
        b->setObjectName(QStringLiteral("ToolButtonHelp"));
        b->setToolTip(QStringLiteral("Pomoc"));
        connect(b, &QAction::triggered, contents, &QAction::trigger);
        QAction* w = Bar->addAction(QStringLiteral("?"));
        w->setObjectName(QStringLiteral("btn_whatsthis"));
        w->setToolTip(QStringLiteral("Co to jest?"));
        connect(w, &QAction::triggered, whatsThis, &QAction::trigger);
    }
}

// The fixed name of an unsaved project has no extension and bypasses ProjectDisplayName, which
// would shorten "Nowy Projekt" to "Nowy Pro".
void TTarnworkDlg::SetProjectCaption(const std::string& Name)
{
    const std::string shown = Name == "Nowy Projekt" ? Name : ProjectDisplayName(Name);
    const QString title = QStringLiteral("Lumora - ") + ToQt(shown);
    setWindowTitle(title);
}

// An empty file name means that the project has not been saved under a name yet.
void TTarnworkDlg::UpdateCaption()
{
    SetProjectCaption(doc_.FileName().empty() ? "Nowy Projekt" : doc_.FileName());
}

void TTarnworkDlg::FileNameChanged() { UpdateCaption(); }

// True means that the caller may drop the open project. "Yes" counts only when the save succeeds,
// so a cancelled file dialog or a failed write keeps the project; an answer other than yes or no
// also gives false.
bool TTarnworkDlg::ConfirmDiscard()
{
    if (!doc_.Modified()) return true;
    const int answer = AskSaveChanges(doc_.FileName());
    if (answer == mrYes) return SaveProject();
    return answer == mrNo;
}

void TTarnworkDlg::Nowy1Click() { NewProject(); }

void TTarnworkDlg::NewProject()
{
    // A changed project is offered for saving first, as every command that drops it.
    if (!ConfirmDiscard()) return;
    // The trace lines belong to the old project, so they are cleared before the new one is
    // calculated.
    doc_.Reset();
    env_.Trace.Lines().Clear();
    env_.Trace.ShowLines();
    Recalculate();
}

// OpenFileNameChooser, when set, replaces the dialog. An empty name means that nothing was chosen;
// a name with another extension is passed over without a message.
void TTarnworkDlg::ToolButton5Click()
{
    std::string name;
    if (OpenFileNameChooser) {
        name = OpenFileNameChooser();
    } else {
        TMOpenDialog dlg(this);
        dlg.setWindowTitle(QStringLiteral("Otwórz"));
        dlg.setDirectory(ToQt(dialogDir_));
        dlg.setNameFilter(TmbdFilter());
        if (dlg.Execute() && !dlg.selectedFiles().isEmpty())
            name = FromQt(dlg.selectedFiles().first());
    }
    if (!name.empty() && HasTmbdExtension(name)) OpenProject(name);
}

bool TTarnworkDlg::OpenProject(const std::string& FileName)
{
    // Cleared before the question and the read, so even a refused or failed opening keeps
    // Timer2Timer from bringing up the welcome window.
    FFirstStart = false;
    if (!ConfirmDiscard()) return false;
    // A failed read leaves the open project, its description and its modified flag.
    if (!doc_.Open(FileName)) return false;
    // The last folder and the recent files change only after a successful read.
    StoreLastDirectory(env_.Settings, FileName);
    dialogDir_ = FromQt(QFileInfo(ToQt(FileName)).absolutePath());
    AddRecentFile(FileName);
    SetContinuous(true);
    return true;
}

// The number goes straight into the file name, 2 giving "Przykład 2.tmbd". No separator is added,
// so ProgramDir must end with one.
void TTarnworkDlg::OpenExample(int Number)
{
    const std::string name =
        env_.Paths.ProgramDir() + "Przykład " + std::to_string(Number) + ".tmbd";
    if (!QFileInfo(ToQt(name)).isFile()) {
        TaskMessageDlg("Brak pliku.", name, mkError, mbOK);
        return;
    }
    OpenProject(name);
}

void TTarnworkDlg::Zapisz1Click() { SaveProject(); }
void TTarnworkDlg::FileSaveAsClick() { SaveProjectAs(); }

// True means that writing may go on; the question is asked only when the file has changed on disk.
bool TTarnworkDlg::ConfirmOverwriteChanged()
{
    if (!doc_.ChangedOnDisk()) return true;
    std::string text = "Plik ";
    text += doc_.FileName();
    text += " został zmieniony na dysku od chwili otwarcia lub zapisu projektu. Zastąpić go?";
    return TaskMessageDlg("Plik został zmieniony.", text, mkConfirmation, mbYesNo) == mrYes;
}

// Returns true only when the project was really written. ConfirmDiscard relies on this to decide
// whether the project may be dropped.
bool TTarnworkDlg::SaveProject()
{
    if (doc_.FileName().empty()) return SaveProjectAs();
    // Another program or window may have written the file since: its work is not dropped
    // without a word.
    if (!ConfirmOverwriteChanged()) return false;
    return doc_.Save();
}

// Gets a name from SaveFileNameChooser or the dialog, forces the extension, asks before replacing
// a file, and writes. A name from either source passes the same checks. False covers a cancelled
// choice, a refused question and a failed write.
bool TTarnworkDlg::SaveProjectAs()
{
    proposedSaveName_.clear();
    // Only a project without a file gets a proposed name, taken from its title.
    if (doc_.FileName().empty()) proposedSaveName_ = doc_.PrintParams().Title.Get();
    std::string name;
    if (SaveFileNameChooser) {
        name = SaveFileNameChooser();
    } else {
        TMSaveDialog dlg(this);
        dlg.setWindowTitle(QStringLiteral("Zapisz jako"));
        dlg.setDirectory(ToQt(dialogDir_));
        dlg.setNameFilter(TmbdFilter());
        dlg.setDefaultSuffix(QStringLiteral("tmbd"));
        // The question about an existing file is asked below, for the name really written.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!proposedSaveName_.empty()) dlg.selectFile(ToQt(proposedSaveName_));
        if (dlg.Execute() && !dlg.selectedFiles().isEmpty())
            name = FromQt(dlg.selectedFiles().first());
    }
    if (name.empty()) return false;
    // The project is always written as *.tmbd: "dach.txt" becomes "dach.tmbd".
    const QFileInfo chosen(ToQt(name));
    // Only the last suffix is replaced, so "dach.v2.txt" becomes "dach.v2.tmbd".
    const QString final =
        chosen.dir().filePath(chosen.completeBaseName() + QStringLiteral(".tmbd"));
    name = FromQt(final);
    // Copied before the save, because doc_.Save(name) may change the document's file name.
    const std::string old = doc_.FileName();
    // Comparing file infos rather than strings lets two spellings of one path count as the same
    // file. Saving over the project's own file skips the general question about replacing and asks
    // only if the file changed on disk.
    const bool own = QFileInfo(final) == QFileInfo(ToQt(old));
    if (QFileInfo::exists(final) && !own &&
        TaskMessageDlg("Plik już istnieje.", "Zastąpić plik " + name + " ?", mkConfirmation,
                       mbYesNo) != mrYes)
        return false;
    if (own && !ConfirmOverwriteChanged()) return false;
    if (!doc_.Save(name)) return false;
    // The name being left joins the recent files, and only after the new file is written, so a
    // failed save leaves the list as it was.
    if (!old.empty() && old != name) AddRecentFile(old);
    return true;
}

// Removing an equal name before appending keeps entries unique: A, B, C with A added again becomes
// B, C, A. Names are compared as exact text. The list may grow beyond the nine entries the menu
// shows.
void TTarnworkDlg::AddRecentFile(const std::string& FileName)
{
    if (FileName.empty()) return;
    // One entry a file, the newest last.
    FileList.erase(std::remove(FileList.begin(), FileList.end(), FileName), FileList.end());
    FileList.push_back(FileName);
    BuildRecentFilesMenu();
}

// Walks the list from its end, so the newest file becomes number 1. Hiding all the actions first
// keeps a shortened list from leaving old entries visible.
void TTarnworkDlg::BuildRecentFilesMenu()
{
    n7_->setVisible(false);
    for (QAction* a : recent_) a->setVisible(false);
    int n = 0;
    for (auto it = FileList.rbegin(); it != FileList.rend() && n < kRecentShown; ++it, ++n) {
        QAction* a = recent_[n];
        a->setText(ToQt(RecentFileCaption(n + 1, *it)));
        a->setToolTip(QStringLiteral("Otwórz projekt ") + ToQt(*it));
        a->setStatusTip(a->toolTip());
        a->setVisible(true);
    }
    n7_->setVisible(n > 0);
}

// Turns a menu number into a list index counted from the end: with 12 files, number 3 is index 9.
// A file that no longer exists is reported, removed from the list and the menu is rebuilt.
void TTarnworkDlg::plik1Click(int Number)
{
    if (Number < 1 || Number > static_cast<int>(FileList.size())) return;
    const std::size_t at = FileList.size() - static_cast<std::size_t>(Number);
    // A copy is needed: OpenProject reaches AddRecentFile, which erases from and appends to
    // FileList while the name is still in use.
    const std::string name = FileList[at];
    if (QFileInfo(ToQt(name)).isFile()) {
        OpenProject(name);
        return;
    }
    TaskMessageDlg("Brak pliku.", name, mkError, mbOK);
    FileList.erase(FileList.begin() + static_cast<std::ptrdiff_t>(at));
    BuildRecentFilesMenu();
}

// Copies text, hint and visibility by number from the File menu's actions, which hold the current
// state.
void TTarnworkDlg::FileMenu3Popup()
{
    for (int n = 1; n <= kRecentShown; ++n) {
        QAction* m = fileMenu3_->findChild<QAction*>(QStringLiteral("menuplik%1").arg(n));
        if (!m) continue;
        m->setText(recent_[n - 1]->text());
        m->setToolTip(recent_[n - 1]->toolTip());
        m->setVisible(recent_[n - 1]->isVisible());
    }
}

void TTarnworkDlg::Opisprojektu1Click()
{
    TDescription dlg(this);
    // A reference into the document, so the Set calls below change the project itself.
    TParametryWydruku& print = doc_.PrintParams();
    dlg.SetTexts(print.Author.Get(), print.Title.Get(), print.Object.Get(),
                 print.ProjectNumber.Get(), doc_.Comments());
    if (RunModal(dlg) != QDialog::Accepted) return;
    // Accepting the dialog marks the project as modified even when no text differs.
    doc_.SetModified(true);
    doc_.SetComments(dlg.Comments());
    print.Author.Set(dlg.Author());
    print.Title.Set(dlg.Title());
    print.Object.Set(dlg.Object());
    print.ProjectNumber.Set(dlg.ProjectNumber());
}
