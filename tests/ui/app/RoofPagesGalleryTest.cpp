// Pictures of the rafter and batten pages and the rafter's dialogs for people to look at:
// build/gallery/rafters/*.png.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QStackedWidget>
#include <QTabWidget>

#include "ui/controls/RealEdit.h"

#include "ui/app/dialogs/KrokiewObcRangeDlg.h"
#include "ui/app/dialogs/ZaciosDlg.h"

#include "AppFixture.h"

namespace {

// Saves pictures of the rafter and batten pages and of two dialogs, failing when one cannot be
// written or is a single colour. For the main window, Page selects the kind and the tab and passes
// the window to Save, which asks GalleryFile for the path. The dialogs are created without the
// main window, so the test fills their fields itself before showing them.
QString GalleryFile(const char* Name)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/rafters");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(Name) + QStringLiteral(".png");
}

bool Save(QWidget& W, const char* Name)
{
    QApplication::processEvents();
    const QImage img = W.grab().toImage();
    if (img.isNull() || !img.save(GalleryFile(Name))) return false;
    // Samples a grid of every third pixel and stops at the first one unlike the corner.
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first) return true;
    return false;
}

class RoofGallery : public AppFixture {
protected:
    void Page(int KindEntry, const char* Tab, const char* Name)
    {
        Find<QComboBox>("tryb1")->setCurrentIndex(KindEntry);
        auto* tabs = win_->findChild<QTabWidget*>();
        // Tabs are found by caption, not by index; the caption is decoded as UTF-8 because names
        // such as "Obciążenia" have Polish letters.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QString::fromUtf8(Tab)) tabs->setCurrentIndex(i);
        EXPECT_TRUE(Save(*win_, Name)) << Name;
    }
};

} // namespace

TEST_F(RoofGallery, RafterAndBattenPages)
{
    Page(2, "Geometria", "okno-krokiew-geometria");
    // Entry 4 enables the insulation range panel, so the picture of the loads shows it in use.
    Find<QComboBox>("ociep_range1")->setCurrentIndex(4);
    Page(2, "Obciążenia", "okno-krokiew-obciazenia");
    Page(2, "Przekrój", "okno-krokiew-przekroj");
    Page(1, "Geometria", "okno-laty-geometria");
    Page(1, "Obciążenia", "okno-laty-obciazenia");
}

TEST(RoofDialogsGallery, NotchAndRangeDialogs)
{
    TZaciosDlg notch;
    notch.h = 18;
    notch.t = 4;
    notch.show();
    EXPECT_TRUE(Save(notch, "okno-zacios"));
    notch.t = 0;
    // The dialog takes up t when it is shown, so it is hidden and shown again to display the state
    // without a notch.
    notch.hide();
    notch.show();
    EXPECT_TRUE(Save(notch, "okno-zacios-bez"));

    for (const bool plan : {false, true}) {
        TKrokiewObcRangeDlg range;
        range.setWindowTitle(QStringLiteral("Zasięg obciążenia ociepleniem na krokwi"));
        range.P.CantileverLength = 0.8;
        range.P.MiddleLength = 4;
        range.P.UpperLength = 2;
        range.P.RoofSlope = 35;
        range.P.DimensionsInPlan = plan ? 1 : 0;
        range.q = 0.35;
        // The range is given as fractions of the rafter: with 0.8 + 4 + 2 = 6.8 m in all, 0.2 and
        // 0.75 lie at 1.36 m and 5.1 m.
        range.oc_a1->SetValue(0.2);
        range.oc_b1->SetValue(0.75);
        range.resize(640, 360);
        range.show();
        EXPECT_TRUE(Save(range, plan ? "okno-zasieg-rzut" : "okno-zasieg-polac"));
    }
}
