// The program's road measured: one recalculation of the default element, start-up to the
// main window shown, and the figures a large project must reach, each printed with its
// ratio to its limit ("of_limit" below 1 meets it):
// - switching the active element of a 2,000-element project: at most 8 ms;
// - a full repaint of the main window with 2,000 elements: at most 8 ms;
// - opening a project into a window that holds one element: linear, 2,000 elements in at
//   most 100 ms;
// - the first frame of the main window after the process starts, splash aside: at most
//   1.5 times the first frame of a plain Qt Widgets window, both measured in this run.
#include <algorithm>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include "model/text/FakeMessageBox.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "ui/report/ReroraLibrary.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProgramPaths.h"
#include "project/ProjectFile.h"
#include "ui/project/CalculateSts.h"

#include "ui/platform/QtSettingsStore.h"

#include "ui/app/TarnworkDlg.h"
#include "ui/app/dialogs/WelcomeDlg.h"

namespace {

struct Env {
    QTemporaryDir config, user;
    QtSettingsStore settings{config.path()};
    FixedProgramPaths paths{LUMORA_PROGRAM_DATA_DIR, user.path().toStdString(),
                            user.path().toStdString()};
    MissingReroraLibrary rerora;
    TCalculateSts trace{settings};
    TWelcomeDlg welcome;
    Env()
    {
        Timber03150Dlg.SetFolders(paths.UserDataDir(), paths.ProgramDir());
        Timber03150Dlg.LoadUserClasses();
        Steel03200Dlg.SetFolders(paths.UserDataDir(), paths.ProgramDir());
    }
    std::unique_ptr<TTarnworkDlg> Window()
    {
        auto w = std::make_unique<TTarnworkDlg>(TTarnworkEnv{settings, paths, Timber03150Dlg,
                                                             Steel03200Dlg, trace, rerora, nullptr,
                                                             &welcome, false});
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
        return w;
    }
};

// A project of Count elements of the offered kinds, the middle one active.
std::string WriteProject(Env& E, int Count)
{
    MemorySettingsStore defaults;
    TTarnList elements(static_cast<std::size_t>(Count));
    const int kinds[] = {0, 1, 2, 3, 4, 5, 9, 8};
    for (int i = 0; i < Count; ++i) {
        SetElementDefaults(defaults, elements[i]);
        elements[i].Params.Kind = kinds[i % 8];
        elements[i].Name.Set("Element " + std::to_string(i + 1));
    }
    const std::string file =
        E.user.filePath(QStringLiteral("%1.tmbd").arg(Count)).toStdString();
    if (!SaveProjectFile({"projekt"}, file, elements, Count, Count / 2)) return {};
    return file;
}

// The window with the project of Count elements open.
std::unique_ptr<TTarnworkDlg> WindowWithProject(benchmark::State& State, Env& E, int Count)
{
    auto w = E.Window();
    const std::string file = WriteProject(E, Count);
    if (!w || file.empty() || !w->OpenProject(file) || w->ElementCount() != Count) {
        State.SkipWithError("no window or no project");
        return nullptr;
    }
    QCoreApplication::processEvents();
    return w;
}

// The wall time of the measured steps, for the ratio to a limit.
class Stopwatch {
public:
    void Start() { t_.start(); }
    void Stop() { ns_ += t_.nsecsElapsed(); }
    // The mean time a step over LimitMs, as counters of State.
    void Report(benchmark::State& State, double LimitMs) const
    {
        if (State.iterations() == 0) return;
        const double mean = ns_ / 1e6 / static_cast<double>(State.iterations());
        State.counters["mean_ms"] = mean;
        State.counters["limit_ms"] = LimitMs;
        State.counters["of_limit"] = mean / LimitMs;
    }

private:
    QElapsedTimer t_;
    qint64 ns_ = 0;
};

void BM_RecalculateDefaultElement(benchmark::State& state)
{
    Env env;
    auto w = env.Window();
    if (!w) {
        state.SkipWithError("the window was not shown");
        return;
    }
    for (auto _ : state) {
        w->Recalculate();
        QCoreApplication::processEvents();
    }
    w->SetModified(false);
}
BENCHMARK(BM_RecalculateDefaultElement)->Unit(benchmark::kMillisecond);

void BM_StartupToMainWindowShown(benchmark::State& state)
{
    Env env;
    for (auto _ : state) {
        auto w = env.Window();
        benchmark::DoNotOptimize(w.get());
        if (w) w->close();
    }
}
BENCHMARK(BM_StartupToMainWindowShown)->Unit(benchmark::kMillisecond);

// Opening into a window that holds the one element of a new project: the file read, every
// tab made, the active element filled in and recalculated, the panes painted.
void BM_OpenProject(benchmark::State& state)
{
    Env env;
    auto w = env.Window();
    const int n = static_cast<int>(state.range(0));
    const std::string file = WriteProject(env, n);
    if (!w || file.empty()) {
        state.SkipWithError("no window or no project");
        return;
    }
    Stopwatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        w->SetModified(false);
        w->NewProject();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        watch.Start();
        if (!w->OpenProject(file) || w->ElementCount() != n) {
            state.SkipWithError("the project did not open");
            break;
        }
        QCoreApplication::processEvents();
        watch.Stop();
    }
    w->SetModified(false);
    state.SetComplexityN(n);
    watch.Report(state, 100);
}
BENCHMARK(BM_OpenProject)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The next element by its tab: its inputs shown, recalculated, the window repainted. The
// pages of a kind are built on the first showing of that kind; that is measured apart
// below, the switches here show pages built before.
void BM_SwitchActiveElement(benchmark::State& state)
{
    Env env;
    const int n = static_cast<int>(state.range(0));
    auto w = WindowWithProject(state, env, n);
    if (!w) return;
    for (int k = 0; k < std::min(n, 8); ++k) w->TabControl1Change(k);
    QCoreApplication::processEvents();
    int i = 0;
    Stopwatch watch;
    for (auto _ : state) {
        i = (i + 1) % n;
        watch.Start();
        w->TabControl1Change(i);
        QCoreApplication::processEvents();
        watch.Stop();
    }
    w->SetModified(false);
    watch.Report(state, 8);
}
BENCHMARK(BM_SwitchActiveElement)->Arg(10)->Arg(2000)->Unit(benchmark::kMillisecond);

// The first showing of each kind in a new window: its pages built, bound and filled, the
// element recalculated, the window repainted; the mean time of one kind.
void BM_FirstShowingOfKind(benchmark::State& state)
{
    Env env;
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = WindowWithProject(state, env, 8);
        state.ResumeTiming();
        if (!w) return;
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < 8; ++k) {
            w->TabControl1Change(k);
            QCoreApplication::processEvents();
        }
        ms += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        w->SetModified(false);
        w.reset();
        state.ResumeTiming();
    }
    if (state.iterations() > 0) state.counters["per_kind_ms"] = ms / 8 / state.iterations();
}
BENCHMARK(BM_FirstShowingOfKind)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RepaintMainWindow(benchmark::State& state)
{
    Env env;
    const int n = static_cast<int>(state.range(0));
    auto w = WindowWithProject(state, env, n);
    if (!w) return;
    Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        w->repaint();
        watch.Stop();
    }
    w->SetModified(false);
    watch.Report(state, 8);
}
BENCHMARK(BM_RepaintMainWindow)->Arg(10)->Arg(2000)->Unit(benchmark::kMillisecond);

// The first frame: a process of this program started with the flag below builds one
// window, shows it, and prints a line once its first frame is painted; the time is from
// the process start to that line.
constexpr const char* kFirstFrameFlag = "--first-frame=";

double FirstFrameMs(const QString& Which)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.setReadChannel(QProcess::StandardOutput);
    p.start(QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(kFirstFrameFlag) + Which});
    if (!p.waitForReadyRead(30000)) return -1;
    const double ms = t.nsecsElapsed() / 1e6;
    p.waitForFinished(30000);
    return ms;
}

void BM_FirstFrame(benchmark::State& state)
{
    double plain = 0, main = 0;
    for (auto _ : state) {
        const double p = FirstFrameMs(QStringLiteral("plain"));
        const double m = FirstFrameMs(QStringLiteral("main"));
        if (p <= 0 || m <= 0) {
            state.SkipWithError("a window did not show");
            break;
        }
        plain += p;
        main += m;
        state.SetIterationTime(m / 1000.0);
    }
    if (plain > 0) {
        state.counters["plain_ms"] = plain / state.iterations();
        state.counters["ratio"] = main / plain;
        state.counters["of_limit"] = main / plain / 1.5;
    }
}
BENCHMARK(BM_FirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Sets Painted once Watched has had its first paint.
class FirstPaint : public QObject {
public:
    bool Painted = false;
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) Painted = true;
        return QObject::eventFilter(Watched, Event);
    }
};

int ShowFirstFrame(QApplication& App, const QString& Which)
{
    std::unique_ptr<Env> env;
    std::unique_ptr<QWidget> w;
    if (Which == QStringLiteral("main")) {
        env = std::make_unique<Env>();
        w = std::make_unique<TTarnworkDlg>(TTarnworkEnv{env->settings, env->paths,
                                                        Timber03150Dlg, Steel03200Dlg,
                                                        env->trace, env->rerora, nullptr,
                                                        &env->welcome, false});
    } else {
        // A plain main window of the same size: a menu, a tool bar and a text.
        auto m = std::make_unique<QMainWindow>();
        m->menuBar()->addMenu(QStringLiteral("&Plik"))->addAction(QStringLiteral("Zakończ"));
        m->addToolBar(QStringLiteral("Narzędzia"))->addAction(QStringLiteral("Zakończ"));
        m->setCentralWidget(new QLabel(QStringLiteral("Lumora")));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        m->resize(screen.width() - 40, screen.height() - 40);
        w = std::move(m);
    }
    FirstPaint paint;
    w->installEventFilter(&paint);
    w->show();
    while (!paint.Painted) App.processEvents(QEventLoop::AllEvents, 10);
    App.processEvents();
    std::fputs("frame\n", stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakeMessageBox box;
    const QByteArray flag(kFirstFrameFlag);
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith(flag))
            return ShowFirstFrame(app, QString::fromLatin1(argv[i] + flag.size()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
