// The welcome window's rows, its check box and the splash's rule.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

#include "model/text/Platform.h"

#include "ui/app/dialogs/AboutWindow.h"

#include "AppFixture.h"

// Drives the welcome window and the splash through their named child widgets, clicks and public
// handlers. The welcome window reports a choice through callbacks that the caller assigns, so the
// first test fills them with log entries and the second leads the example callback to the main
// window, with a fake message box catching the refusal. The last test takes one splash object
// through its states, where the same click is ignored or obeyed depending on what was called
// before it.
TEST(Welcome, RowsCarryTheirCaptionsAndActions)
{
    TWelcomeDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Witamy"));
    const std::pair<const char*, const char*> labels[] = {{"Label4", "Nowe obliczenia"},
                                                          {"Label8", "Przykład nr 1"},
                                                          {"Label7", "Przykład nr 2"},
                                                          {"Label6", "Przeglądnij plik pomocy"}};
    for (const auto& [name, text] : labels) {
        auto* l = dlg.findChild<QLabel*>(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->text(), QString::fromUtf8(text));
    }
    // The version is the build's own (the project version compiled in).
    EXPECT_EQ(dlg.findChild<QLabel*>("Label10")->text(),
              QStringLiteral("Lumora  v.") + QString::fromStdString(GetVersionText(true)));
    EXPECT_EQ(dlg.findChild<QLabel*>("Label5")->text(), dlg.findChild<QLabel*>("Label9")->text());
    EXPECT_EQ(dlg.findChild<QCheckBox*>("CheckBox1")->text(),
              QStringLiteral("nie pokazuj więcej tego okna"));
    EXPECT_EQ(dlg.findChild<QAbstractButton*>("CancelBtn")->text(), QStringLiteral("Zamknij"));

    std::vector<std::string> log;
    // Visibility is read inside the callback, so the log tells the order of closing and calling:
    // "new, closed" means the window was hidden before the call, "example 1, open" that it was
    // still showing during it.
    dlg.OnNewProject = [&] { log.push_back(dlg.isVisible() ? "new, open" : "new, closed"); };
    dlg.OnOpenExample = [&](int n) {
        log.push_back("example " + std::to_string(n) + (dlg.isVisible() ? ", open" : ", closed"));
    };
    dlg.OnShowHelp = [&] { log.push_back("help"); };
    for (const char* b : {"SpeedButton4", "SpeedButton1", "SpeedButton2", "SpeedButton5"}) {
        // Shown again for each button, because an earlier choice closes the window. Help comes
        // last, so the visibility check after the loop speaks for help alone.
        dlg.show();
        QTest::mouseClick(dlg.findChild<QAbstractButton*>(b), Qt::LeftButton);
    }
    const std::vector<std::string> expected = {"new, closed", "example 1, open", "example 2, open",
                                               "help"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(dlg.isVisible()); // the help keeps it open
    EXPECT_EQ(dlg.result(), 2);

    dlg.Highlight(12);
    EXPECT_TRUE(dlg.findChild<QLabel*>("Label9")->styleSheet().contains("blue"));
    EXPECT_FALSE(dlg.findChild<QLabel*>("Label8")->styleSheet().contains("blue"));
}

TEST_F(AppFixture, AMissingExampleSaysSoAndTheWelcomeWindowStillCloses)
{
    // A program folder without the examples.
    QTemporaryDir empty;
    *paths_ = FixedProgramPaths(empty.path().toStdString() + "/", paths_->UserDataDir(),
                                paths_->TempDir());
    // Joins the button to the main window's own OpenExample, so the click runs the whole way to
    // the message box. SpeedButton1 passes 1, hence the name "Przykład 1.tmbd" below.
    welcome_->OnOpenExample = [this](int n) { win_->OpenExample(n); };
    welcome_->show();
    welcome_->SpeedButton1Click();
    // Stops the test here if no message came, since Last() is read next.
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Brak pliku.");
    EXPECT_NE(box_.Last().Content.find("Przykład 1.tmbd"), std::string::npos);
    EXPECT_FALSE(welcome_->isVisible());
}

TEST(About, TheSplashCannotBeClosedUntilItEnds)
{
    TAbout2 about;
    about.show();
    // Shown by plain show(), the window ignores this click; after ShowAbout() the same call hides
    // it.
    about.ImageClick();
    EXPECT_TRUE(about.isVisible());
    about.EndSplash();
    EXPECT_FALSE(about.isVisible());
    about.ShowAbout();
    EXPECT_TRUE(about.isVisible());
    about.ImageClick();
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(about.findChild<QLabel*>("Label2")->text().startsWith("v."));
    EXPECT_TRUE(about.findChild<QLabel*>("Label8")->text().startsWith(QStringLiteral("wersja ")));
}
