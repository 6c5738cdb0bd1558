/*
 * Builds the main window, keeps its settings and runs its start and close. The constructor makes
 * the menus, the panels and the input pages that serve every element kind; BuildPagesOfKind builds
 * the others when needed and puts them in place of empty widgets. The first show event sets the
 * window's bounds, fills the controls from the document and calculates. Two one-second timers end
 * the splash and may open the welcome window. Closing asks about unsaved changes before it stores
 * the settings.
 */
#include "ui/app/TarnworkDlg.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "model/record/ElementTexts.h"
#include "model/text/MessageBox.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"
#include "ui/materials/Timber03150Dlg.h"

#include "analysis/statics/ContinuousBeam.h"

#include "project/ProgramPaths.h"
#include "project/Settings.h"
#include "ui/project/CalculateSts.h"
#include "ui/platform/HintPause.h"
#include "ui/platform/ProgramWindows.h"
#include "ui/project/HelpTopics.h"

#include "ui/controls/MTabControl.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/dialogs/AboutWindow.h"
#include "ui/app/ElementKinds.h"
#include "ui/app/Panes.h"
#include "ui/app/RoofLoadWindows.h"
#include "ui/app/ToolBarIcons.h"
#include "ui/app/dialogs/WelcomeDlg.h"
#include "ui/app/WhatsThis.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/app/input/PageTabKeys.h"
#include "ui/app/pages/LoadInputs.h"
#include "ui/app/pages/RafterPage.h"
#include "ui/app/pages/ReinforcedPage.h"
#include "ui/app/pages/TimberPage.h"

namespace {

// The window's own settings, section "FormState" of the product key. The bounds'
// defaults depend on the screen and are given where they are read.
constexpr std::string_view kFormState = "FormState";
constexpr TFlagSetting kSettingWelcomeForm{kProductKey, kFormState, "WelcomeForm", true};
constexpr TFlagSetting kSettingMaximized{kProductKey, kFormState, "Maximized", false};
constexpr TFlagSetting kSettingMdo{kProductKey, kFormState, "MDO", true};
// The default is a parameter because the height and width defaults are worked out from the screen
// at run time.
TIntegerSetting BoundSetting(const char* Name, int Default)
{
    return {kProductKey, kFormState, Name, Default};
}

// The handler is copied into the connection, which ends when Ctx is destroyed. The checked flag of
// the signal is dropped, so an item that needs it must be connected separately, as calculate11_
// is.
template <class F>
QAction* AddAction(QMenu* Menu, const char* Name, const char* Caption, QObject* Ctx, F Handler)
{
    QAction* a = Menu->addAction(QString::fromUtf8(Caption));
    a->setObjectName(QLatin1String(Name));
    QObject::connect(a, &QAction::triggered, Ctx, Guarded([Handler](bool) { Handler(); }));
    return a;
}

// A page's index is its position in the list, so callers must pass the pages in index order. The
// stacked widget becomes their owner.
QStackedWidget* Notebook(const char* Name, const std::vector<QWidget*>& Pages)
{
    auto* nb = new QStackedWidget;
    nb->setObjectName(QLatin1String(Name));
    for (QWidget* p : Pages) nb->addWidget(p);
    return nb;
}

} // namespace

TTarnworkDlg::TTarnworkDlg(TTarnworkEnv Env, QWidget* Parent)
    : QMainWindow(Parent), env_(Env), statics_(std::make_unique<StaticsEngine>()),
      doc_(Env.Settings), FStatusIcon(IDI_EXCLAMATION)
{
    setObjectName(QStringLiteral("TarnworkDlg"));
    setWindowTitle(QStringLiteral("Lumora"));
    FUpdating = false;
    SetHintPause(100);
    binder_ = std::make_unique<InputBinder>(*this, *this);
    roofLoads_ = std::make_unique<RoofLoadWindows>(env_.Paths, this);
    // The redraw callback uses pb2_, which BuildPanels makes only later, so a page must not call
    // it while being constructed.
    inputPages_ = MakeInputPages({*this, *this, env_.Timber, env_.Settings, *statics_, FDrawColors,
                                  env_.Paths.ProgramDir(), &roofLoads_->Calculators(),
                                  [this] { pb2_->update(); }, [this] { ElementToControls(); },
                                  [this] { ShowElementTypePages(); }});
    timberPage_ = FindPage<TTimberPage>(inputPages_);
    rafterPage_ = FindPage<TRafterPage>(inputPages_);
    // The order is fixed: the menus make mdo1_, which ReadFormSettings sets, and the panels make
    // pages_, which BuildPages fills with tabs.
    BuildMenus();
    BuildPanels();
    BuildPages();
    // Taken after the pages exist so that their controls are included; BuildPagesOfKind takes it
    // again after adding pages.
    controls_ = WindowControls(*this);
    BuildElementCommands();
    tryb1_->setCurrentIndex(0);

    ReadFormSettings();
    ReadDrawColors(env_.Settings, FDrawColors);
    // Pages not yet built are skipped here and get their colours in BuildPagesOfKind.
    for (std::size_t i = 0; i < inputPages_.size(); ++i)
        if (pageBuilt_[i]) inputPages_[i]->ColorsChanged(false);
    if (auto* bar = findChild<QToolBar*>(QStringLiteral("ToolBar1")))
        SetToolBarIcons(*bar, FDrawColors[csDWypelnienie]);
    SetMainWindowWhatsThis(*this);
    ReadReportFont(env_.Settings, FResultsFontName, FResultsFontSize);
    // Chooses where the file dialogs start: 1 is the program folder, 2 the directory from the
    // common parameters, and another value leaves the choice to SetDialogDirectory.
    const int dirTyp = ReadSetting(env_.Settings, kSettingOpenDirTyp);
    if (dirTyp == 1) {
        dialogDir_ = env_.Paths.ProgramDir();
    } else if (dirTyp == 2) {
        TCommonParams common;
        ReadCommonParams(env_.Settings, env_.Paths.ProgramDir(), common);
        dialogDir_ = common.Directory;
    } else {
        SetDialogDirectory(env_.Settings, env_.Paths.ProgramDir(), dialogDir_);
    }

    FFirstStart = true;
    // Set only now, when the widgets that the document's notices may touch exist.
    doc_.SetListener(this);

    // Installed on the application, so events of its other windows pass through eventFilter too;
    // that is why the filter checks which window a key belongs to.
    qApp->installEventFilter(this);
    timer1_ = new QTimer(this);
    timer1_->setInterval(1000);
    timer2_ = new QTimer(this);
    timer2_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, Guarded([this] { Timer1Timer(); }));
    connect(timer2_, &QTimer::timeout, this, Guarded([this] { Timer2Timer(); }));
    if (env_.StartTimers) timer1_->start();
}

TTarnworkDlg::~TTarnworkDlg()
{
    if (qApp) qApp->removeEventFilter(this);
}

// Menu items hold the actions and the toolbar repeats some of them. The File menu comes first
// because it also fills the front of the toolbar.
void TTarnworkDlg::BuildMenus()
{
    QToolBar* bar = addToolBar(QStringLiteral("Narzędzia"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Plik"));
    BuildFileMenu(file, bar);
    QAction* quit = AddAction(file, "Zakocz1", "Zakończ", this, [this] { close(); });

    QMenu* calc = menuBar()->addMenu(QStringLiteral("&Obliczanie"));
    calculate11_ = AddAction(calc, "Calculate11", "Przeliczanie", this,
                             [this] { SetContinuous(!calculate11_->isChecked()); });
    calculate11_->setCheckable(true);
    calculate11_->setChecked(true);
    // The menu item's own toggle is undone: SetContinuous sets both from one state.
    disconnect(calculate11_, &QAction::triggered, this, nullptr);
    // Qt has already flipped the check mark when the signal arrives, so checked is the wanted new
    // state.
    connect(calculate11_, &QAction::triggered, this,
            Guarded([this](bool checked) { SetContinuous(checked); }));
    AddAction(calc, "Pto1", "Podgląd toku obliczeń", this, [this] {
        // Read before show(), which would make the answer false every time.
        const bool wasHidden = !env_.Trace.isVisible();
        env_.Trace.show();
        KeepOnScreen(env_.Trace);
        env_.Trace.raise();
        // Hidden, the trace kept only the outcome: the steps are calculated again for it.
        if (wasHidden && shown_ && Continuous()) Recalculate();
    });

    // "Op&cje": Alt+P belongs to "Plik" alone.
    QMenu* options = menuBar()->addMenu(QStringLiteral("Op&cje"));
    // The handler is empty because the check mark itself is the setting; ReadFormSettings and
    // WriteFormSettings carry it to and from the store.
    mdo1_ = AddAction(options, "Mdo1", "Korzystaj z Modułu Definicji Obciążeń", this, [] {});
    mdo1_->setCheckable(true);
    mdo1_->setChecked(true);
    mdo1_->setVisible(false); // the load-definition library is never present here
    AddAction(options, "Charakterystykadrewna1", "Charakterystyka drewna", this,
              [this] { Charakterystykadrewna1Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Po&moc"));
    BuildHelpItems(help, bar);
    oprogramie1_ = AddAction(help, "Oprogramie1", "O programie", this, [this] {
        if (env_.About) env_.About->ShowAbout();
    });
    // Timer2Timer enables the item once the splash is over, as both use the same window.
    oprogramie1_->setEnabled(false);

    calculate1_ = bar->addAction(QStringLiteral("Przeliczanie"));
    calculate1_->setObjectName(QStringLiteral("Calculate1"));
    calculate1_->setToolTip(QStringLiteral("Włącz ciągłe przeliczanie"));
    calculate1_->setCheckable(true);
    calculate1_->setChecked(true);
    // The toolbar button and the menu item lead to the same SetContinuous call, so neither keeps a
    // state of its own.
    connect(calculate1_, &QAction::triggered, this,
            Guarded([this](bool checked) { SetContinuous(checked); }));
    QAction* quitButton = bar->addAction(QStringLiteral("Zakończ"));
    quitButton->setObjectName(QStringLiteral("ToolButtonQuit"));
    quitButton->setToolTip(QStringLiteral("Zakończ pracę z programem"));
    connect(quitButton, &QAction::triggered, quit, &QAction::trigger);
}

// Lays out the inputs on the left and, on the right, the caption, the drawing and the results row.
// The right side's resizes are watched so that eventFilter can adjust the height of the results.
void TTarnworkDlg::BuildPanels()
{
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("Splitter1"));

    auto* left = new QWidget(split);
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(4, 4, 4, 4);
    tryb1_ = new QComboBox(left);
    tryb1_->setObjectName(QStringLiteral("tryb1"));
    QFont bold = tryb1_->font();
    bold.setBold(true);
    tryb1_->setFont(bold);
    // The list follows kKindListOrder, so an index in the box is a position in that order and not
    // a kind number. It is filled before the signal is connected, which keeps tryb1Change from
    // running during the build.
    for (int k : kKindListOrder) tryb1_->addItem(ToQt(KindName(k)));
    connect(tryb1_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            Guarded([this](int) { tryb1Change(); }));
    lv->addWidget(tryb1_);
    tabs_ = new TMTabControl(left);
    tabs_->setObjectName(QStringLiteral("TabControl1"));
    pages_ = new QTabWidget(left);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    lv->addWidget(pages_, 1);
    lv->addWidget(tabs_);

    auto* right = new QWidget(split);
    right->setObjectName(QStringLiteral("Panel10"));
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(0);
    panel9_ = new QLabel(right);
    panel9_->setObjectName(QStringLiteral("Panel9"));
    panel9_->setFont(bold);
    panel9_->setFrameShape(QFrame::Panel);
    panel9_->setMinimumHeight(24);
    rv->addWidget(panel9_);
    pb2_ = new DrawingPane(right);
    pb2_->SetPainter([this](QPainter& p, const QSize& s) { PaintDrawing(p, s); });
    rv->addWidget(pb2_, 1);
    BuildPaneMenus();

    panel111_ = new QWidget(right);
    panel111_->setObjectName(QStringLiteral("Panel111"));
    auto* bh = new QHBoxLayout(panel111_);
    bh->setContentsMargins(0, 0, 0, 0);
    bh->setSpacing(0);
    pb1b_ = new StatusPane(panel111_);
    bh->addWidget(pb1b_);
    redit1_ = new QTextEdit(panel111_);
    redit1_->setObjectName(QStringLiteral("REdit1"));
    redit1_->setReadOnly(true);
    redit1_->setFocusPolicy(Qt::ClickFocus); // a report to read: Tab passes it by
    redit1_->setFrameShape(QFrame::NoFrame);
    redit1_->setBackgroundRole(QPalette::Button);
    redit1_->viewport()->setBackgroundRole(QPalette::Button);
    // The report's colours are fixed: the pane keeps its light ground under any desktop
    // palette, as the drawing does.
    redit1_->setPalette(ResultsPanePalette(redit1_->palette()));
    pb1b_->setPalette(ResultsPanePalette(pb1b_->palette()));
    redit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    redit1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(redit1_, &QWidget::customContextMenuRequested, this,
            Guarded([this](const QPoint& p) { ShowResultsMenu(p); }));
    bh->addWidget(redit1_, 1);
    // A starting height only; UpdateResultsHeight runs whenever the right side is resized.
    panel111_->setFixedHeight(150);
    rv->addWidget(panel111_);
    right->installEventFilter(this);
    right_ = right;

    // Extra width goes to the drawing's side when the window grows.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    // Once the user has dragged the split, SetDefaultSplit leaves it alone.
    connect(split, &QSplitter::splitterMoved, this, [this] { splitMoved_ = true; });
    setCentralWidget(split);
}

namespace {

// The number of pages of each notebook over every kind.
std::array<int, kNotebookCount> NotebookPageCounts()
{
    std::array<int, kNotebookCount> n{};
    for (int k = 0; k < kKindCount; ++k) {
        const TKindPages p = PagesOfKind(k);
        // Page numbers start at 0, so the count is the highest number plus one: kinds using pages
        // 0, 2 and 5 need 6 places.
        n[NotebookSection] = std::max(n[NotebookSection], p.Notebook11 + 1);
        n[NotebookGeometry] = std::max(n[NotebookGeometry], p.Notebook4 + 1);
        n[NotebookLoads] = std::max(n[NotebookLoads], p.Notebook12 + 1);
    }
    return n;
}

} // namespace

void TTarnworkDlg::BuildPages()
{
    // The pages of every kind now, the others on the first showing of one of their kinds;
    // until then an empty page keeps their place in the notebooks and tabs.
    TPageSlots placed;
    // Runs parallel to inputPages_: the same index means the same page in both.
    pageBuilt_.assign(inputPages_.size(), false);
    for (std::size_t i = 0; i < inputPages_.size(); ++i) {
        // The inner loop stops at the first kind the page does not serve, and such a page waits
        // for BuildPagesOfKind.
        bool everyKind = true;
        for (int k = 0; k < kKindCount && everyKind; ++k) everyKind = inputPages_[i]->ServesKind(k);
        if (!everyKind) continue;
        inputPages_[i]->Build(placed);
        pageBuilt_[i] = true;
    }
    const std::array<int, kNotebookCount> counts = NotebookPageCounts();
    const auto notebook = [&](const char* Name, TPageNotebook N) {
        std::vector<QWidget*> list;
        for (int i = 0; i < counts[N]; ++i) {
            const auto it = placed.Notebooks[N].find(i);
            // An empty widget fills each gap so that later pages keep their index and
            // BuildPagesOfKind has something to replace.
            list.push_back(it != placed.Notebooks[N].end() ? it->second : new QWidget);
        }
        return Notebook(Name, list);
    };
    const auto sheet = [](const char* Name, QWidget* Inner) {
        auto* tab = new QWidget;
        tab->setObjectName(QLatin1String(Name));
        (new QVBoxLayout(tab))->addWidget(Inner);
        return tab;
    };
    // Each notebook is kept twice: by number for the loop in BuildPagesOfKind, and under its own
    // name.
    notebooks_[NotebookSection] = notebook11_ = notebook("Notebook11", NotebookSection);
    notebooks_[NotebookGeometry] = notebook4_ = notebook("Notebook4", NotebookGeometry);
    notebooks_[NotebookLoads] = notebook12_ = notebook("Notebook12", NotebookLoads);
    // The three notebook tabs must be entered before the loop below, which gives an empty widget
    // to each tab still unset.
    placed.Tabs[TabPrzekroj] = sheet("TabSheet1", notebook11_);
    placed.Tabs[TabGeometria] = sheet("TabSheet2", notebook4_);
    placed.Tabs[TabObciazenia] = sheet("TabSheet4", notebook12_);
    // The titles are read by tab index, so their order must follow the Tab constants.
    const char* const titles[kTabCount] = {"Przekrój",
                                           "Drewno",
                                           "Geometria",
                                           "Obciążenia",
                                           "Łącznik",
                                           "Charakterystyka złącza",
                                           "Warunki środowiskowe"};
    // Each tab scrolls where the window is lower (or narrower) than its page; the pages
    // keep their own names inside.
    int widest = 0;
    for (int t = 0; t < kTabCount; ++t) {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("TabScroll%1").arg(t + 1));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidgetResizable(true);
        scroll->setWidget(placed.Tabs[t] ? placed.Tabs[t] : new QWidget);
        widest = std::max(widest, scroll->widget()->sizeHint().width());
        pages_->addTab(scroll, QString::fromUtf8(titles[t]));
        tabScrolls_[t] = scroll;
    }
    // The inputs' side as wide as the widest page, whatever the kind shown.
    inputsWidth_ = widest + pages_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    SendTabIntoPage(*pages_);

    // Binding waits until the pages sit in the window's tabs and notebooks.
    for (std::size_t i = 0; i < inputPages_.size(); ++i)
        if (pageBuilt_[i]) inputPages_[i]->Bind(*binder_);
    binder_->AddDeclared(*this);
}

// Builds the missing pages that serve this kind, swaps them in for the empty ones and binds them.
// Returns true when something was built; the new controls are not filled here, so the callers then
// run ElementToControls.
bool TTarnworkDlg::BuildPagesOfKind(int Kind)
{
    // The new indices are collected first because pageBuilt_ changes in the loop, and the later
    // steps must still tell new pages from older ones.
    std::vector<std::size_t> built;
    for (std::size_t i = 0; i < inputPages_.size(); ++i)
        if (!pageBuilt_[i] && inputPages_[i]->ServesKind(Kind)) built.push_back(i);
    if (built.empty()) return false;
    int widest = 0;
    for (std::size_t i : built) {
        TPageSlots placed;
        inputPages_[i]->Build(placed);
        pageBuilt_[i] = true;
        for (int n = 0; n < kNotebookCount; ++n)
            for (const auto& [index, page] : placed.Notebooks[n]) {
                QStackedWidget* nb = notebooks_[n];
                QWidget* empty = nb->widget(index);
                // Inserting pushes the empty page to the next index, and removing that one brings
                // the following pages back to their numbers. removeWidget does not delete, hence
                // the delete.
                nb->insertWidget(index, page);
                if (empty) {
                    nb->removeWidget(empty);
                    delete empty;
                }
                // The notebook's parent is measured rather than the page, so the margins of the
                // tab around it are counted.
                widest = std::max(widest, nb->parentWidget()->sizeHint().width());
            }
        for (int t = 0; t < kTabCount; ++t)
            if (placed.Tabs[t]) {
                // The scroll area deletes the empty widget it held before.
                tabScrolls_[t]->setWidget(placed.Tabs[t]);
                widest = std::max(widest, placed.Tabs[t]->sizeHint().width());
            }
    }
    // The new pages bound, their controls made known to the pages and lists built before.
    LoadInputs::FindTwins(*this);
    for (std::size_t i : built) inputPages_[i]->Bind(*binder_);
    binder_->AddDeclared(*this);
    // Only pages built earlier are told of the addition; the new ones have just been bound with
    // everything in place.
    for (std::size_t i = 0; i < inputPages_.size(); ++i)
        if (pageBuilt_[i] && std::find(built.begin(), built.end(), i) == built.end())
            inputPages_[i]->PageAdded();
    controls_ = WindowControls(*this);
    for (std::size_t i : built) inputPages_[i]->ColorsChanged(false);
    const int width = widest + pages_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    // The width only grows, so the split does not jump back and forth as kinds change. Before the
    // first show it is just stored, and FirstShow applies it.
    if (width > inputsWidth_) {
        inputsWidth_ = width;
        if (shown_) SetDefaultSplit();
    }
    return true;
}

// Builds whatever is still missing and fills the controls once at the end, not after each kind.
void TTarnworkDlg::BuildEveryPage()
{
    bool built = false;
    // The call stands before "|| built" on purpose: the other way round, the first success would
    // skip the remaining kinds.
    for (int k = 0; k < kKindCount; ++k) built = BuildPagesOfKind(k) || built;
    if (built) ElementToControls();
}

// The page object exists from the start, but its controls may not. They are built and filled here
// before a caller gets the page.
TRafterPage& TTarnworkDlg::RafterPage()
{
    if (BuildPagesOfKind(KindRafter)) ElementToControls();
    return *rafterPage_;
}

void TTarnworkDlg::Charakterystykadrewna1Click()
{
    // Made on first use and then kept, with this window as its owner.
    if (!timberDlg_) {
        timberDlg_ = new TTimber03150Dlg(env_.Timber, env_.Settings, this);
        connect(
            timberDlg_, &TTimber03150Dlg::helpRequested, this,
            Guarded([this](const QString& topic) { ShowHelpTopic(timberDlg_, FromQt(topic)); }));
    }
    if (timberDlg_->exec() != QDialog::Accepted) return;
    // The classes are loaded again before the lists and edits that show them are filled.
    env_.Timber.LoadUserClasses();
    // FUpdating is set only while the program itself fills the lists and edits, and is cleared
    // before the calculation.
    FUpdating = true;
    FillTimberLists();
    UpdateTimberEdits();
    FUpdating = false;
    doc_.SetModified(true);
    Recalculate();
}

// Only reads the values; FirstShow applies the bounds. With no stored size, a free screen area of
// 1920 by 1080 gives 1880 by 1040 at 20, 20. Without a primary screen, 1024 by 768 is assumed.
void TTarnworkDlg::ReadFormSettings()
{
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    const SettingsStore& st = env_.Settings;
    FShowWelcome = ReadSetting(st, kSettingWelcomeForm);
    FMaximized = ReadSetting(st, kSettingMaximized);
    FSavedHeight = ReadSetting(st, BoundSetting("Height", screen.height() - 40));
    FSavedWidth = ReadSetting(st, BoundSetting("Width", screen.width() - 40));
    FSavedLeft = ReadSetting(st, BoundSetting("Left", 20));
    FSavedTop = ReadSetting(st, BoundSetting("Top", 20));
    mdo1_->setChecked(ReadSetting(st, kSettingMdo));
}

void TTarnworkDlg::WriteFormSettings()
{
    const bool welcomeHidden = env_.Welcome && env_.Welcome->DontShowAgain();
    // The welcome window's own box decides; without that window the value read at the start is
    // written back unchanged.
    const bool showWelcome = env_.Welcome ? !welcomeHidden : FShowWelcome;
    SettingsStore& st = env_.Settings;
    WriteSetting(st, kSettingWelcomeForm, showWelcome);
    WriteSetting(st, kSettingMaximized, isMaximized());
    const QRect g = geometry();
    WriteSetting(st, BoundSetting("Height", 0), g.height());
    WriteSetting(st, BoundSetting("Width", 0), g.width());
    WriteSetting(st, BoundSetting("Left", 0), g.x());
    WriteSetting(st, BoundSetting("Top", 0), g.y());
    WriteSetting(st, kSettingMdo, mdo1_->isChecked());
}

void TTarnworkDlg::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (!shown_) {
        // Set before FirstShow, which resizes or maximizes the window: resizeEvent then already
        // treats the window as shown, and a further show event cannot start it again.
        shown_ = true;
        // This is an override and not a slot wrapped in Guarded, so exceptions are caught here and
        // do not travel through Qt's event code.
        try {
            FirstShow();
        } catch (const std::exception& e) {
            ReportHandlerException(e.what());
        }
    }
}

// Applies the stored bounds, then fills the tabs, buttons and controls, and calculates last. The
// steel grades are handed to the reinforced page before ElementToControls runs.
void TTarnworkDlg::FirstShow()
{
    SetHelpFolder(env_.Paths.ProgramDir() + "help");
    mdo1_->setVisible(false);
    env_.Steel.Initialize();
    if (auto* reinforced = FindPage<TReinforcedPage>(inputPages_))
        reinforced->SetSteelGrades(env_.Steel.SteelList1);
    if (FMaximized) {
        showMaximized();
    } else {
        // A stored size never exceeds the screen, and the window stays reachable on it.
        const QRect screen = QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 1024, 768);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. A stored height of 1040 on a screen 768 high becomes 768.
        const int h = std::clamp(FSavedHeight, 200, std::max(200, screen.height()));
        const int w = std::clamp(FSavedWidth, 320, std::max(320, screen.width()));
        // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1023, a window
        // 800 wide may start at 224 at most. If the window is wider than the screen, the left edge
        // wins.
        const int x =
            std::clamp(FSavedLeft, screen.left(), std::max(screen.left(), screen.right() - w + 1));
        const int y =
            std::clamp(FSavedTop, screen.top(), std::max(screen.top(), screen.bottom() - h + 1));
        resize(w, h);
        move(x, y);
    }
    SetDefaultSplit();
    FillElementTabs();
    UpdateElementButtons();
    UpdateCaption();
    ElementToControls();
    Recalculate();
}

// Gives the inputs their wanted width, but at most three fifths of the room: with 1000 pixels to
// share and 700 wanted, they get 600 and the drawing 400.
void TTarnworkDlg::SetDefaultSplit()
{
    auto* split = qobject_cast<QSplitter*>(centralWidget());
    if (!split || splitMoved_) return;
    const int total = std::max(0, width() - split->handleWidth());
    const int left = std::min(inputsWidth_, total * 3 / 5);
    // Blocked so that the program's own change is not taken for the user moving the split.
    const QSignalBlocker quiet(split);
    split->setSizes({left, total - left});
}

void TTarnworkDlg::resizeEvent(QResizeEvent* Event)
{
    QMainWindow::resizeEvent(Event);
    // Until the user moves the split, the inputs take the width their widest page needs.
    if (shown_) SetDefaultSplit();
}

void TTarnworkDlg::FillElementTabs()
{
    QStringList names;
    const TTarnList& elements = doc_.Elements();
    names.reserve(doc_.ElementCount());
    for (int i = 0; i < doc_.ElementCount(); ++i) names << ToQt(elements[i].Name.Get());
    tabs_->SetTabs(names, doc_.ActiveIndex());
}

// The timers repeat by default, so each is stopped by its own handler. Run one after the other,
// they end the splash about two seconds after the first was started.
void TTarnworkDlg::Timer1Timer()
{
    timer2_->start();
    timer1_->stop();
}

void TTarnworkDlg::Timer2Timer()
{
    // Stopped first because exec() below runs its own event loop, in which the timer would fire
    // again.
    timer2_->stop();
    if (env_.About) env_.About->EndSplash();
    oprogramie1_->setEnabled(true);
    if (env_.Welcome) {
        // The box is set from the stored choice even when the window is not opened, because
        // WriteFormSettings reads it at the end.
        env_.Welcome->SetDontShowAgain(!FShowWelcome);
        // FFirstStart is false once a project opening was tried, and then the welcome window stays
        // away.
        if (FShowWelcome && FFirstStart) env_.Welcome->exec();
    }
}

bool TTarnworkDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == right_ && Event->type() == QEvent::Resize) UpdateResultsHeight();
    // Enter moves the focus on, as Tab does, except in a multi-line text.
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // Null for watched objects that are not widgets. The tests below limit the rule to the
        // focused widget of this window, so dialogs keep their own use of Enter, and a key passed
        // on to a parent widget does not move the focus twice.
        auto* w = qobject_cast<QWidget*>(Watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && w &&
            w->window() == this && !qobject_cast<QPlainTextEdit*>(w) &&
            !qobject_cast<QTextEdit*>(w) && w == QApplication::focusWidget()) {
            focusNextChild();
            // The key ends here, so the focused control does not act on Enter as well.
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

// Refusing the question, or cancelling the save it leads to, keeps the window open with nothing
// stored or closed. The settings are written before the other windows are closed.
void TTarnworkDlg::closeEvent(QCloseEvent* Event)
{
    try {
        if (!ConfirmDiscard()) {
            Event->ignore();
            return;
        }
        WriteFormSettings();
        doc_.SetComments({});
        env_.Trace.close();
        if (env_.About) env_.About->close();
        // Help and every other window of the run end with the program.
        CloseOtherWindows(this);
        Event->accept();
    } catch (const std::exception& e) {
        ReportHandlerException(e.what());
        // After an error the window stays open, although steps before the failing one may already
        // have been done.
        Event->ignore();
    }
}
