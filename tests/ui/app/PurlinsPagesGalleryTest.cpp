// Pictures of the purlin and hip or valley rafter pages and of the supports
// window: build/gallery/purlins/*.png, for people to look at.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QTabWidget>

#include "ui/app/dialogs/PodKrkoszDlg.h"

#include "AppFixture.h"

namespace {

// Puts the main window, an open list and the supports window into chosen states and saves a
// picture of each, failing when a picture cannot be written or looks blank. Save grabs the widget
// as it stands, so the tests set the kind, the type and the tab before calling it. The pictures
// are not compared with stored ones.
bool Save(QWidget& W, const std::string& Name)
{
    QApplication::processEvents();
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/purlins");
    QDir().mkpath(dir);
    const QImage img = W.grab().toImage();
    if (img.isNull() ||
        !img.save(dir + QLatin1Char('/') + QString::fromStdString(Name) + QStringLiteral(".png")))
        return false;
    // Every third pixel in both directions is compared with the corner and the first difference is
    // enough. A picture of one colour fails, but its file is already written and can be looked at.
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first) return true;
    return false;
}

class PurlinsPagesGallery : public AppFixture {};

} // namespace

TEST_F(PurlinsPagesGallery, PurlinPages)
{
    Find<QComboBox>("tryb1")->setCurrentIndex(4);
    auto* tabs = Find<QTabWidget>("PageControl1");
    for (int type = 1; type <= 6; ++type) {
        Find<QComboBox>("pltyp1")->setCurrentIndex(type - 1);
        tabs->setCurrentIndex(2);
        EXPECT_TRUE(Save(*win_, "strona_platew_typ" + std::to_string(type)));
    }
    QTest::mouseClick(Find<QCheckBox>("obc_dod1"), Qt::LeftButton);
    tabs->setCurrentIndex(3);
    EXPECT_TRUE(Save(*win_, "strona_platew_obciazenia"));
    // The type list open with its pictures.
    tabs->setCurrentIndex(2);
    auto* types = Find<QComboBox>("pltyp1");
    types->showPopup();
    QApplication::processEvents();
    // The open list is a top-level window of its own, so a grab of the main window would not
    // contain it.
    EXPECT_TRUE(Save(*types->view()->window(), "lista_typow_platwi"));
    types->hidePopup();
}

TEST_F(PurlinsPagesGallery, HipPagesAndSupportsWindow)
{
    Find<QComboBox>("tryb1")->setCurrentIndex(3);
    auto* tabs = Find<QTabWidget>("PageControl1");
    for (const char* kind : {"krnar1", "krkosz1"}) {
        QTest::mouseClick(Find<QRadioButton>(kind), Qt::LeftButton);
        // Making a std::string compares the characters; two const char pointers would compare
        // addresses.
        const std::string name = kind == std::string("krnar1") ? "narozna" : "koszowa";
        tabs->setCurrentIndex(2);
        EXPECT_TRUE(Save(*win_, "strona_" + name + "_geometria"));
        QTest::mouseClick(Find<QCheckBox>("krkosz_rozne_polacie1"), Qt::LeftButton);
        EXPECT_TRUE(Save(*win_, "strona_" + name + "_geometria_rozne"));
        tabs->setCurrentIndex(3);
        EXPECT_TRUE(Save(*win_, "strona_" + name + "_obciazenia_rozne"));
        // The second click undoes the first, so the pass for krkosz1 starts with the box as this
        // one found it.
        QTest::mouseClick(Find<QCheckBox>("krkosz_rozne_polacie1"), Qt::LeftButton);

        TPodKrkoszDlg d;
        d.Params = Element().Params;
        // Set after the whole of Params is assigned, which would otherwise overwrite these two
        // values.
        d.Params.UpperLength = 2;
        d.Params.HipRafterOption = 0b010000;
        d.Extra = Element().Extra;
        d.Extra2 = Element().Extra2;
        d.Colors[csDWypelnienie] = 0x4EAFDE;
        d.Colors[csObciazenieCiagle] = clBlue;
        // show() returns at once, so the window can be grabbed; exec() would block here.
        d.show();
        EXPECT_TRUE(Save(d, "okno_podparcia_" + name));
    }
}
