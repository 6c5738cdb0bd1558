// The program's road measured: one recalculation of the default element (calculation,
// write-back, status, results pane, pane repaint) and start-up to the main window shown.
#include <memory>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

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

// A project of 500 elements of the offered kinds opened in the window: read, every tab
// made, the active element filled in and recalculated, the panes shown.
void BM_Open500ElementProject(benchmark::State& state)
{
    Env env;
    auto w = env.Window();
    if (!w) {
        state.SkipWithError("the window was not shown");
        return;
    }
    MemorySettingsStore defaults;
    TTarnList elements(500);
    const int kinds[] = {0, 1, 2, 3, 4, 5, 9, 8};
    for (int i = 0; i < 500; ++i) {
        SetElementDefaults(defaults, elements[i]);
        elements[i].Params.Kind = kinds[i % 8];
        elements[i].Name.Set("Element " + std::to_string(i + 1));
    }
    const std::string file = env.user.filePath("500.tmbd").toStdString();
    if (!SaveProjectFile({"500 elementów"}, file, elements, 500, 250)) {
        state.SkipWithError("the project was not written");
        return;
    }
    for (auto _ : state) {
        w->SetModified(false);
        if (!w->OpenProject(file) || w->ElementCount() != 500) {
            state.SkipWithError("the project did not open");
            break;
        }
        QCoreApplication::processEvents();
    }
    w->SetModified(false);
}
BENCHMARK(BM_Open500ElementProject)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakeMessageBox box;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
