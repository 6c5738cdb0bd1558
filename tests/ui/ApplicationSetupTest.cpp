// The application's names and Qt's Polish texts, and the version the windows, the note
// and the AppStream file show.
#include "ui/platform/ApplicationSetup.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <gtest/gtest.h>

#include "render/pages/PrintSettings.h"
#include "ui/app/dialogs/AboutWindow.h"
#include "ui/app/dialogs/WelcomeDlg.h"

TEST(ApplicationSetup, NoDisplayNameIsAppendedToTheTitles)
{
    SetApplicationNames();
    EXPECT_EQ(QCoreApplication::applicationName(), "Lumora");
    EXPECT_EQ(QCoreApplication::organizationName(), "Brenlow");
    // A display name of its own would be set apart from the application name; without
    // one Qt follows the name and adds nothing to a window's caption.
    QCoreApplication::setApplicationName(QStringLiteral("Probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Probe");
    SetApplicationNames();
}

TEST(ApplicationSetup, QtSpeaksPolishUnderAPolishLocale)
{
    auto& app = *QCoreApplication::instance();
    EXPECT_EQ(InstallQtTranslations(app, QLocale(QLocale::English, QLocale::UnitedKingdom)),
              nullptr);
    QTranslator* pl = InstallQtTranslations(app, QLocale(QLocale::Polish, QLocale::Poland));
    ASSERT_NE(pl, nullptr) << "qtbase_pl.qm is not in Qt's translations folder";
    // Texts of Qt's own buttons and file windows.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Anuluj");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Szukaj w:");
    QCoreApplication::removeTranslator(pl);
    delete pl;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST(VersionTexts, WelcomeAboutNoteHeaderAndAppStreamAgree)
{
    TWelcomeDlg welcome;
    auto* head = welcome.findChild<QLabel*>(QStringLiteral("Label10"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->text(), "Lumora  v.2.2");
    TAbout2 about;
    about.show();
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label2"))->text(), "v.2.2.0.0");
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label8"))->text(), "wersja 2.2 ");
    // The about window stands in the middle of its screen, not at its foot.
    const QRect area = about.screen()->availableGeometry();
    EXPECT_LE(std::abs(about.geometry().center().y() - area.center().y()), 2);
    EXPECT_LE(std::abs(about.geometry().center().x() - area.center().x()), 2);
    about.close();
    EXPECT_EQ(MakeHeaderTexts(1, 1, "", "", "", "", "").Texts[2], "Lumora v.2.2");
    QFile appstream(QStringLiteral(LUMORA_GALLERY_DIR "/../desktop/pl.brenlow.Lumora.metainfo.xml"));
    ASSERT_TRUE(appstream.open(QIODevice::ReadOnly));
    EXPECT_TRUE(appstream.readAll().contains("<release version=\"2.2.0\""));
}
