// Pictures of the column and fastener joint pages and of the buckling-length window for
// people to look at: build/gallery/columns/*.png.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>

#include "ui/app/dialogs/WspWybSlupDrDlg.h"

#include "AppFixture.h"

namespace {

// Makes the folder first because QImage::save does not create missing directories. mkpath also
// succeeds when the folder is already there, so calling this for each picture does no harm.
QString GalleryFile(const QString& Name)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/columns");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + Name + QStringLiteral(".png");
}

// True only when the PNG was written and the picture is not one flat colour. Every third pixel of
// every third row is compared with the top left one, so a widget that painted nothing fails even
// though its file was saved.
bool Save(QWidget& W, const QString& Name)
{
    QApplication::processEvents();
    const QImage img = W.grab().toImage();
    if (img.isNull() || !img.save(GalleryFile(Name))) return false;
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first) return true;
    return false;
}

class ColumnsGallery : public AppFixture {};

TEST_F(ColumnsGallery, ColumnPagesAndTheBucklingWindow)
{
    Find<QComboBox>("tryb1")->setCurrentIndex(6);
    auto* tabs = Find<QTabWidget>("PageControl1");
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(Save(*win_, "page-column-geometry"));
    tabs->setCurrentIndex(3);
    EXPECT_TRUE(Save(*win_, "page-column-loads"));
    TWspWybSlupDrDlg dlg;
    dlg.ColumnHeight = 4.5;
    dlg.show();
    EXPECT_TRUE(Save(dlg, "buckling-window-known"));
    dlg.findChild<QListWidget*>("PretTyp2")->setCurrentRow(4);
    EXPECT_TRUE(Save(dlg, "buckling-window-picture-4"));
    dlg.Scheme.KnownScheme = 0;
    dlg.Scheme.TrussCase = 1;
    dlg.Scheme.BracingSpacing = 1.5;
    // Scheme was changed while the window was already open, so FormShow is called by hand before
    // the next picture is taken.
    dlg.FormShow();
    EXPECT_TRUE(Save(dlg, "buckling-window-braced-chord"));
}

TEST_F(ColumnsGallery, FastenerPagesOfEachKindAndJoint)
{
    Find<QComboBox>("tryb1")->setCurrentIndex(7);
    auto* tabs = Find<QTabWidget>("PageControl1");
    const char* kinds[] = {"bolt", "screw", "nail", "ringnail"};
    for (int k = 0; k < 4; ++k)
        for (int t = 0; t < 4; ++t) {
            Find<QComboBox>("LacznikTyp1")->setCurrentIndex(k);
            Find<QComboBox>("ZlaczeTyp1")->setCurrentIndex(t);
            // Set again in each pass, because for kinds 0 and 2 the previous pass left tab 5 open.
            tabs->setCurrentIndex(4);
            EXPECT_TRUE(
                Save(*win_, QStringLiteral("page-fastener-%1-joint%2").arg(kinds[k]).arg(t)));
            // Only "bolt" and "nail" get joint pictures: 2 kinds times 4 joints gives 8, beside
            // the 16 fastener pictures.
            if (k == 0 || k == 2) {
                tabs->setCurrentIndex(5);
                EXPECT_TRUE(
                    Save(*win_, QStringLiteral("page-joint-%1-joint%2").arg(kinds[k]).arg(t)));
            }
        }
    tabs->setCurrentIndex(6);
    EXPECT_TRUE(Save(*win_, "page-conditions-axial-steel"));
}

} // namespace
