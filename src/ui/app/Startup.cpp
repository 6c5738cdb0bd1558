#include "ui/app/Startup.h"

#include <memory>

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "ui/report/ReroraLibrary.h"

#include "ui/project/CalculateSts.h"
#include "ui/project/HelpTopics.h"

#include "ui/platform/ApplicationSetup.h"
#include "ui/platform/QtMessageBox.h"
#include "ui/platform/QtProgramPaths.h"
#include "ui/platform/QtSettingsStore.h"
#include "ui/platform/QtText.h"

#include "ui/app/dialogs/AboutWindow.h"
#include "ui/app/TarnworkDlg.h"
#include "ui/app/dialogs/WelcomeDlg.h"

int RunLumora(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetApplicationNames();
    InstallQtTranslations(app, QLocale());
    const QString sep = QLocale().decimalPoint();
    SetDecimalSeparator(sep == QStringLiteral(".") ? '.' : ',');

    QtMessageBox messages;
    InstallMessageBox(&messages);
    QtSettingsStore settings;
    QtProgramPaths paths(QCoreApplication::applicationDirPath());
    SetHelpFolder(paths.ProgramDir() + "help");
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.brenlow.Lumora"));
    QApplication::setWindowIcon(QIcon(ToQt(paths.ProgramDir() + "pl.brenlow.Lumora.svg")));

    // The splash: on top, shown and painted at once.
    auto about = std::make_unique<TAbout2>();
    about->show();
    about->repaint();
    QApplication::processEvents();

    // The services of the whole run; a damaged user file says so and the program goes on.
    Timber03150Service& timber = Timber03150Dlg;
    timber.SetFolders(paths.UserDataDir(), paths.ProgramDir());
    timber.LoadUserClasses();
    Steel03200Service& steel = Steel03200Dlg;
    steel.SetFolders(paths.UserDataDir(), paths.ProgramDir());

    // The windows of the run, the main window first.
    QtReroraLibrary rerora(settings);
    TCalculateSts trace(settings, &rerora);
    TWelcomeDlg welcome;
    TTarnworkDlg main(
        TTarnworkEnv{settings, paths, timber, steel, trace, rerora, about.get(), &welcome});
    messages.SetOwner(&main);
    welcome.setParent(&main, welcome.windowFlags());
    trace.setParent(&main, trace.windowFlags());
    welcome.OnNewProject = [&main] { main.NewProject(); };
    welcome.OnOpenExample = [&main](int n) { main.OpenExample(n); };
    welcome.OnShowHelp = [&welcome] { ShowHelpContents(&welcome); };
    main.show();

    // The installation test: open the named project of the program folder (a plain file
    // name, no path) once the window is up, and end with 0 when it opened.
    const QString openAndQuit = qEnvironmentVariable("LUMORA_OPEN_AND_QUIT");
    if (!openAndQuit.isEmpty()) {
        QTimer::singleShot(0, &main, [&main, &paths, openAndQuit] {
            const bool plainName =
                !openAndQuit.contains(QLatin1Char('/')) && openAndQuit != QStringLiteral("..");
            const bool ok = plainName && main.OpenProject(paths.ProgramDir() + FromQt(openAndQuit));
            QCoreApplication::exit(ok ? 0 : 1);
        });
    }

    const int rc = app.exec();
    trace.setParent(nullptr);
    welcome.setParent(nullptr);
    InstallMessageBox(nullptr);
    return rc;
}
