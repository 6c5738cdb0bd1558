// Pictures of the program's windows for people to look at: build/gallery/app/*.png.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTextBrowser>

#include "ui/project/HelpTopics.h"

#include "ui/app/dialogs/AboutWindow.h"

#include "AppFixture.h"

namespace {

// Makes the folder on each call, since saving a picture would fail without it.
QString GalleryFile(const char* Name)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/app");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(Name) + QStringLiteral(".png");
}

// Saves the widget's picture; true when it was written and is not one flat colour.
bool Save(QWidget& W, const char* Name)
{
    QApplication::processEvents(); // pending layouts first
    const QImage img = W.grab().toImage();
    if (img.isNull() || !img.save(GalleryFile(Name))) return false;
    const QRgb first = img.pixel(0, 0);
    // Every third pixel in both directions is compared with the top left corner, and the first
    // difference settles it. An empty window gives one colour and so returns false, although its
    // file has been written.
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first) return true;
    return false;
}

class Gallery : public AppFixture {};

} // namespace

TEST(GalleryWindows, SplashAndWelcome)
{
    TAbout2 about;
    about.show();
    EXPECT_TRUE(Save(about, "splash"));
    TWelcomeDlg welcome;
    welcome.show();
    EXPECT_TRUE(Save(welcome, "welcome"));
}

TEST_F(Gallery, MainWindowOfEveryKind)
{
    win_->resize(1100, 760);
    // The names follow the order of the combo, not the kind numbers: entry 6 is kind 9 and entry 7
    // is kind 8.
    const char* names[] = {"main-0-section", "main-1-battens", "main-2-rafter", "main-3-hip",
                           "main-4-purlin",  "main-5-beam",    "main-9-column", "main-8-fastener"};
    auto* tryb = Find<QComboBox>("tryb1");
    for (int i = 0; i < tryb->count(); ++i) {
        tryb->setCurrentIndex(i);
        // The last entry, the fastener joint, is pictured on tab 4, the others on the first tab.
        Find<QTabWidget>("PageControl1")->setCurrentIndex(i == 7 ? 4 : 0);
        EXPECT_TRUE(Save(*win_, names[i])) << names[i];
    }
    // A kind-7 element read from a file.
    Element().Params.Kind = 7;
    // Kind 7 has no entry in the combo, so it is set in the element, and the refill and the
    // calculation are called here by hand.
    win_->ElementToControls();
    win_->Recalculate();
    EXPECT_TRUE(Save(*win_, "main-7-reinforced"));
}

TEST_F(Gallery, TimberPageTraceAndNotCalculated)
{
    win_->resize(1100, 760);
    Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_TRUE(Save(*win_, "main-timber"));
    auto* kinds = Find<QComboBox>("typ_drewna1");
    kinds->showPopup();
    QApplication::processEvents();
    // The open list is a top-level window of its own and would not appear in a picture of the main
    // window, so the view's window is grabbed.
    EXPECT_TRUE(Save(*kinds->view()->window(), "timber-kinds-list"));
    kinds->hidePopup();
    trace_->show();
    EXPECT_TRUE(Save(*trace_, "trace"));
    Find<QAction>("Calculate1")->trigger();
    EXPECT_TRUE(Save(*win_, "main-not-calculated"));
    // The folder has to be set before a topic is asked for, as topics are looked up in it.
    SetHelpFolder(paths_->ProgramDir() + "help");
    ASSERT_TRUE(ShowHelpTopic(win_.get(), "elementy"));
    EXPECT_TRUE(Save(*HelpWindow(), "help"));
    HelpWindow()->close();
}
