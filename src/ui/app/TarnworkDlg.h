#pragma once
// TTarnworkDlg: the program's main window, a view of the project document. It holds the
// controls, the commands, the input pages and the result panes; every input change ends in
// Recalculate.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFont>
#include <QMainWindow>

#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/StaticsTypes.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/DrawMath.h"
#include "render/pages/PageComposer.h"

#include "project/ProjectDocument.h"

#include "ui/app/WindowControls.h"
#include "ui/app/input/InputBinder.h"
#include "ui/app/pages/InputPage.h"
#include "ui/report/ReroraLibrary.h"

class QAction;
class QComboBox;
class QDialog;
class QToolBar;
class Canvas;
class Picture;
class TAddPosDlg;
struct TDrawingOptions;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QTimer;
class ProgramPaths;
class SettingsStore;
class TCalculateSts;
class DrawingPane;
class TMTabControl;
class StaticsEngine;
class StatusPane;
class Steel03200Service;
class Timber03150Service;
class TWelcomeDlg;
class TAbout2;
class TTimberPage;
class TRafterPage;
class RoofLoadWindows;
class TTimber03150Dlg;

// What the print and export forms get of one element: the project's print parameters,
// the counts and the element with a calculation of its own.
struct TElementOutput {
    TParametryWydruku Print;
    int Count = 0;
    int Active = 0;
    TElementRec Element;
    TWynikiObliczen Result;
    TEnvelope Envelope;
};

// The display name of a project file: its name without folder and extension.
std::string ProjectDisplayName(const std::string& FileName);
// The caption of recent-file item Number: "&n " and the display name, a name longer than
// 30 characters cut to 28 and "...".
std::string RecentFileCaption(int Number, const std::string& FileName);

struct TTarnworkEnv {
    SettingsStore& Settings;
    const ProgramPaths& Paths;
    Timber03150Service& Timber;
    Steel03200Service& Steel;
    TCalculateSts& Trace;
    ReroraLibrary& Rerora;    // the font and colour dialogs
    TAbout2* About = nullptr; // the splash, closed by the second timer
    TWelcomeDlg* Welcome = nullptr;
    bool StartTimers = true; // tests drive the timers' ticks themselves
};

class TTarnworkDlg : public QMainWindow, public InputHost, private DocumentListener {
    Q_OBJECT
public:
    explicit TTarnworkDlg(TTarnworkEnv Env, QWidget* Parent = nullptr);
    ~TTarnworkDlg() override;

    // InputHost
    TElementRec& ActiveElement() override { return doc_.ActiveElement(); }
    bool Updating() const override { return FUpdating; }
    void MarkModified() override { doc_.SetModified(true); }
    void Recalculate() override;

    // Window life cycle.
    void ReadFormSettings();
    void WriteFormSettings();
    // What showing the window does the first time (bounds, controls, recalculation).
    void FirstShow();
    void Timer1Timer();
    void Timer2Timer();

    // Kinds and controls.
    void ShowElementTypePages();
    void ElementToControls();
    void FillTimberLists();
    void UpdateTimberEdits();
    void tryb1Change();
    // "Charakterystyka drewna": the timber classes window; after OK the user's classes are
    // read again and the timber lists refilled.
    void Charakterystykadrewna1Click();

    // Project commands.
    void NewProject();
    void Nowy1Click();
    void ToolButton5Click(); // open by dialog
    bool OpenProject(const std::string& FileName);
    bool SaveProject(); // to FFileName, or through "Zapisz jako ..." without a name
    bool SaveProjectAs();
    void Zapisz1Click();
    void FileSaveAsClick();
    void OpenExample(int Number);
    void plik1Click(int Number); // recent file n, the newest 1
    void FileMenu3Popup();
    void AddRecentFile(const std::string& FileName);
    void BuildRecentFilesMenu();
    void Opisprojektu1Click();
    void SetProjectCaption(const std::string& Name);
    // The save question; true when the command may go on.
    bool ConfirmDiscard();
    // Before the project's own file is overwritten: when it changed on disk since it was
    // opened or saved here, the user is asked; true when the save may go on.
    bool ConfirmOverwriteChanged();

    // Element commands.
    void ToolButton7Click();  // add
    void ToolButton8Click();  // delete
    void ToolButton11Click(); // copy
    void ToolButton12Click(); // previous
    void ToolButton13Click(); // next
    void TabControl1Change(int Index);
    void TabControl1DblClick(); // rename
    void Menaderelementw1Click();
    void Dodajelementyzpliku1Click();
    void UpdateElementButtons();

    // Output commands.
    void DoWorda1Click(int Tag); // 0 print, 1 into the word processor
    void Podgldwydruku1Click();
    void Ustawianiadrukarki1Click();
    void CopySchemeToClipboard();
    // The active element's drawing at its clipboard size.
    Picture ClipboardPicture();
    // Element Index calculated into the caller's buffers; the window's own result and
    // envelope stay as they are.
    bool CalcElementCopy(int Index, TElementRec& Element, TWynikiObliczen& Results,
                         TEnvelope& Envelope)
    {
        return doc_.CalcElementCopy(Index, Element, Results, Envelope, Services());
    }
    bool PrepareElementOutput(int Index, TElementOutput& Output);
    // The note of the project as the output commands hand it to the composer.
    TNoteInput NoteInput();
    // The print job: Comment becomes the project's description lines.
    void PrintProject(const std::vector<std::string>& Comment);

    // The drawing pane's menu items shown for the kind and the switch.
    void UpdateDrawingMenu();
    // The bottom panel takes the results' height within its limits.
    void UpdateResultsHeight();

    // Results pane.
    void ShowResults();
    void RefreshResultsKeepScroll();
    void ChooseResultsFont();
    // "Kolorystyka": the drawing colours through the dialog library.
    void ChooseDrawColors();
    void SetContinuous(bool On);
    bool Continuous() const;

    // State the tests look at.
    ProjectDocument& Document() { return doc_; }
    bool Modified() const { return doc_.Modified(); }
    void SetModified(bool On) { doc_.SetModified(On); }
    int StatusIcon() const { return FStatusIcon; }
    const TWynikiObliczen& CalcResult() const { return doc_.Result(); }
    const std::string& ResultsFontName() const { return FResultsFontName; }
    int ResultsFontSize() const { return FResultsFontSize; }
    bool ShowWelcome() const { return FShowWelcome; }
    InputBinder& Binder() { return *binder_; }
    // The rafter's page, built when it is not yet.
    TRafterPage& RafterPage();
    // The pages of every kind built (a test of every input row needs them all).
    void BuildEveryPage();
    Timber03150Service& Timber() { return env_.Timber; }
    int ElementCount() const { return doc_.ElementCount(); }
    int ActiveIndex() const { return doc_.ActiveIndex(); }
    const TTarnList& Elements() const { return doc_.Elements(); }
    const std::string& FileName() const { return doc_.FileName(); }
    const std::vector<std::string>& Comments() const { return doc_.Comments(); }
    // The name "Zapisz jako ..." proposed last (the print title of an unnamed project).
    const std::string& ProposedSaveName() const { return proposedSaveName_; }
    // The recent files, the newest last.
    std::vector<std::string> FileList;
    // A test's answer to the save dialog ("" cancels); unset, the real dialog asks.
    std::function<std::string()> SaveFileNameChooser;
    // The same for the open dialogs.
    std::function<std::string()> OpenFileNameChooser;
    // Runs a modal dialog of the commands; unset, exec().
    std::function<int(QDialog&)> DialogRunner;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // DocumentListener
    void ElementsReset() override;
    void ElementAppended(int Index) override;
    void ElementRemoved(int Index) override;
    void ElementRenamed(int Index) override;
    void ActiveElementChanged() override;
    void FileNameChanged() override;

    TCalcServices Services() const { return {*statics_, env_.Timber, env_.Steel}; }
    void BuildMenus();
    void BuildPanels();
    void BuildPages();
    // The pages of Kind not built yet built, bound and known to the others (the caller
    // fills them); false when there were none.
    bool BuildPagesOfKind(int Kind);
    void SetDefaultSplit();
    void PaintDrawing(QPainter& P, const QSize& Size);
    void BuildPaneMenus();
    void ShowDrawingMenu(const QPoint& At);
    void ShowResultsMenu(const QPoint& At);
    void UpdateCaption();
    void FillElementTabs();
    void BuildFileMenu(QMenu* File, QToolBar* Bar);
    void BuildHelpItems(QMenu* Help, QToolBar* Bar);
    void BuildOutputCommands(QMenu* File, QToolBar* Bar);
    void BuildElementCommands();
    void PrepareElementDialog(TAddPosDlg& Dlg, bool Rename);
    int RunModal(QDialog& Dialog);
    bool CheckCalculatedForOutput();
    // The drawing menu's options and the colours, for every use of the element drawing.
    TDrawingOptions CurrentDrawingOptions() const;

    TTarnworkEnv env_;

    std::unique_ptr<StaticsEngine> statics_;
    ProjectDocument doc_;
    int FStatusIcon;
    int FSavedHeight = 0, FSavedWidth = 0, FSavedLeft = 20, FSavedTop = 20;
    bool FMaximized = false;
    TCommonColors FDrawColors;
    TDialogPos FFontDlgPos, FColorDlgPos;
    bool FShowWelcome = true;
    bool FFirstStart = true;
    std::string FResultsFontName = "Arial";
    int FResultsFontSize = 20;
    bool FUpdating = false;
    bool shown_ = false;
    int inputsWidth_ = 0;     // the inputs' side of the split, the widest page's width
    bool splitMoved_ = false; // by the user: the split stays where it was put
    std::string dialogDir_;

    std::unique_ptr<InputBinder> binder_;
    std::unique_ptr<RoofLoadWindows> roofLoads_;
    TInputPages inputPages_;
    std::vector<bool> pageBuilt_; // of inputPages_
    std::array<QStackedWidget*, kNotebookCount> notebooks_{};
    std::array<QScrollArea*, kTabCount> tabScrolls_{};
    TTimberPage* timberPage_ = nullptr; // the timber lists' commands
    TRafterPage* rafterPage_ = nullptr; // its dialogs, which tests answer

    // Controls.
    QComboBox* tryb1_ = nullptr;
    TMTabControl* tabs_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QStackedWidget* notebook11_ = nullptr;
    QStackedWidget* notebook4_ = nullptr;
    QStackedWidget* notebook12_ = nullptr;
    QLabel* panel9_ = nullptr;
    DrawingPane* pb2_ = nullptr;
    StatusPane* pb1b_ = nullptr;
    QTextEdit* redit1_ = nullptr;
    QAction* calculate1_ = nullptr;  // tool button
    QAction* calculate11_ = nullptr; // menu item
    QAction* oprogramie1_ = nullptr;
    QAction* mdo1_ = nullptr;
    QWidget* right_ = nullptr;
    QWidget* panel111_ = nullptr;
    QMenu* popupMenu1_ = nullptr;
    QAction* charPrzekroju1_ = nullptr;
    QAction* reakcje1_ = nullptr;
    std::vector<QAction*> beamDiagrams_; // SBMo1, SBMk1, SBMkd1, SBST1, SBUG1: one choice
    QAction* sbrp1_ = nullptr;
    QAction* n4_ = nullptr;
    QAction* kopiuj1_ = nullptr;
    TTimber03150Dlg* timberDlg_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* recent_[9] = {};
    QAction* n7_ = nullptr;
    QAction* examples_[2] = {};     // "Przykład 1" and "Przykład 2" of the File menu
    QAction* menuExamples_[2] = {}; // and of the open button's drop-down
    QMenu* fileMenu3_ = nullptr;
    std::unique_ptr<TNoteElementOutput> noteActive_;
    WindowControls controls_; // found once the pages are built
    std::string proposedSaveName_;
};
