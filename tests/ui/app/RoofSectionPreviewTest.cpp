// The section preview of the roof members' section page: what it draws for each kind, that
// b, h and the double section repaint it, "Z listy" beside b and h; and its pictures for
// people to look at (build/gallery/sections/podglad-*.png).
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>

#include "model/record/ElementTexts.h"

#include "ui/controls/RealEdit.h"

#include "ui/app/ElementKinds.h"
#include "ui/materials/TarcicaDlg.h"
#include "ui/materials/WindowTestSupport.h"

#include "AppFixture.h"

namespace {

class RoofSectionPreview : public AppFixture {
protected:
    // The kind's section page shown, b x h of the element.
    QWidget* Show(int Kind, double B, double H)
    {
        Element().Params.Kind = Kind;
        Element().Params.Width = B;
        Element().Params.Height = H;
        win_->ElementToControls();
        Find<QTabWidget>("PageControl1")->setCurrentIndex(TabPrzekroj);
        QApplication::processEvents();
        return Find<QWidget>("PaintBox1");
    }
    static QImage Picture(QWidget* W)
    {
        QApplication::processEvents();
        return W->grab().toImage();
    }
    // The bounding box of the timber fill, its colour taken just off the section's centre.
    static QRect Filled(const QImage& I)
    {
        const QRgb fill = I.pixel(I.width() / 2 + 4, I.height() / 2 + 4);
        QRect r;
        for (int y = 0; y < I.height(); ++y)
            for (int x = 0; x < I.width(); ++x)
                if (I.pixel(x, y) == fill) r |= QRect(x, y, 1, 1);
        return r;
    }
};

// Counts the paint events of a widget.
class Paints final : public QObject {
public:
    explicit Paints(QWidget* W) { W->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* E) override
    {
        if (E->type() == QEvent::Paint) ++Count;
        return false;
    }
};

void SaveToGallery(const QImage& I, const char* Name)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/sections");
    QDir().mkpath(dir);
    EXPECT_TRUE(
        I.save(dir + QStringLiteral("/podglad-") + QLatin1String(Name) + QStringLiteral(".png")));
}

} // namespace

TEST_F(RoofSectionPreview, DrawsEachRoofMemberAndTheBeam)
{
    // The rectangle b x h of battens, rafters, purlins and beams, fitted into the box: its
    // fill keeps the proportion 8 : 18 within the pixels of its outline.
    for (int kind : {KindBattens, KindRafter, KindPurlin, KindBeam}) {
        QWidget* box = Show(kind, 8, 18);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible()) << kind;
        const QRect r = Filled(Picture(box));
        ASSERT_GT(r.height(), 50) << kind;
        EXPECT_NEAR(double(r.width()) / r.height(), 8.0 / 18.0, 0.03) << kind;
    }
    // The hip rafter: its roof planes cut the top corners away, the fill reaches the full
    // width only below them. The valley rafter is a whole rectangle under the planes.
    Element().Params.RoofSlope = 45;
    QWidget* box = Show(KindHipRafter, 8, 18);
    const QImage hip = Picture(box);
    const QRect r = Filled(hip);
    const QRgb fill = hip.pixel(hip.width() / 2 + 4, hip.height() / 2 + 4);
    EXPECT_NE(hip.pixel(r.left() + 1, r.top() + 1), fill);
    EXPECT_EQ(hip.pixel(r.left() + 1, r.bottom() - 1), fill);
    Element().Params.ValleyRafter = 1;
    Show(KindHipRafter, 8, 18);
    const QImage valley = Picture(box);
    const QRect v = Filled(valley);
    EXPECT_EQ(valley.pixel(v.left() + 1, v.top() + 1), fill);
}

TEST_F(RoofSectionPreview, WidthHeightAndDoubleSectionRepaintIt)
{
    QWidget* box = Show(KindRafter, 8, 18);
    const QRect before = Filled(Picture(box));
    Paints paints(box);
    auto* h = Find<TTimberEdit>("hk2");
    h->SetValue(9);
    emit h->Exited();
    EXPECT_EQ(double(Element().Params.Height), 9.0);
    QApplication::processEvents();
    EXPECT_GT(paints.Count, 0);
    // 8 x 9 is nearly square.
    const QRect squat = Filled(Picture(box));
    EXPECT_NEAR(double(squat.width()) / squat.height(), 8.0 / 9.0, 0.05);
    EXPECT_NE(squat, before);
    auto* b = Find<TTimberEdit>("bk2");
    b->SetValue(6.3);
    emit b->Exited();
    const QRect narrow = Filled(Picture(box));
    EXPECT_NEAR(double(narrow.width()) / narrow.height(), 6.3 / 9.0, 0.05);

    Show(KindHipRafter, 8, 18);
    const QImage single = Picture(box);
    paints.Count = 0;
    Find<QCheckBox>("pr_dbl1")->setChecked(true);
    QApplication::processEvents();
    EXPECT_GT(paints.Count, 0);
    EXPECT_EQ(int(Element().Params.DoubleSection), 1);
    EXPECT_NE(Picture(box), single);
}

// Another element shown on the same page (a hip rafter, then a rafter: one section page)
// paints the preview again; it used to keep the last element's section until something
// else repainted it.
TEST_F(RoofSectionPreview, AnotherElementOnTheSamePageRepaintsIt)
{
    QWidget* box = Show(KindHipRafter, 12, 24);
    QApplication::processEvents();
    Paints paints(box);
    Show(KindRafter, 8, 18);
    EXPECT_GT(paints.Count, 0);
}

TEST_F(RoofSectionPreview, SawnSizesBesideWidthAndHeight)
{
    Show(KindPurlin, 8, 18);
    auto* list = Find<QPushButton>("Button2");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->text(), QStringLiteral("Z listy"));
    auto outcome = OnNextModal([](QDialog& d) {
        auto& dlg = static_cast<TTarcicaDlg&>(d);
        ASSERT_TRUE(dlg.SelectCell(11, 11)); // Bal 100/200
        dlg.accept();
    });
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_TRUE(outcome->Ran);
    EXPECT_EQ(double(Element().Params.Height), 20.0);
    EXPECT_EQ(double(Element().Params.Width), 10.0);
    EXPECT_EQ(Find<TTimberEdit>("hk1")->Value(), 20.0);
    EXPECT_TRUE(win_->Modified());
}

TEST_F(RoofSectionPreview, Gallery)
{
    struct Shot {
        int Kind;
        double B, H;
        const char* Name;
    };
    Element().Params.RoofSlope = 40;
    for (const Shot s : {Shot{KindBattens, 3.8, 5, "laty"}, Shot{KindRafter, 8, 18, "krokiew"},
                         Shot{KindHipRafter, 10, 22, "krokiew-narozna"},
                         Shot{KindPurlin, 14, 20, "platew"}, Shot{KindBeam, 12, 24, "belka"}})
        SaveToGallery(Picture(Show(s.Kind, s.B, s.H)), s.Name);
    Element().Params.ValleyRafter = 1;
    SaveToGallery(Picture(Show(KindHipRafter, 10, 22)), "krokiew-koszowa");
    Element().Params.ValleyRafter = 0;
    Find<QCheckBox>("pr_dbl1")->setChecked(true);
    SaveToGallery(Picture(Find<QWidget>("PaintBox1")), "krokiew-narozna-podwojna");
    SaveToGallery(win_->grab().toImage(), "okno-krokiew-narozna");
}
