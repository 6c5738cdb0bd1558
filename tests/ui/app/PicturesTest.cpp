// Every picture name the windows ask for resolves to a drawing; the gallery of them all is
// written to build/gallery/pictures/<name>.png for people to look at.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QToolBar>

#include "render/drawing/CommonColors.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/SystemColors.h"
#include "render/drawing/kinds/PlatewObcDrawing.h"
#include "render/drawing/kinds/ProgramPictures.h"

#include "ui/app/dialogs/ZaciosDlg.h"
#include "ui/app/pages/BeamPage.h"

#include "AppFixture.h"

namespace {

struct TNamedPicture {
    std::string Name;
    std::function<QImage()> Draw;
};

// The names, each with the routine the window that shows it calls.
std::vector<TNamedPicture> ProgramPictureNames()
{
    const TCommonColors colors = DefaultDrawColors();
    const TColor fill = colors[csDWypelnienie];
    std::vector<TNamedPicture> all;
    auto byName = [&](const std::string& n) {
        all.push_back({n, [n, fill] { return ProgramPicture(n, fill); }});
    };
    for (int i = 1; i <= 10; ++i) {
        byName("PRZEKROJ_TYPE" + std::to_string(i));
        byName(std::string("D").append(std::to_string(i)));
    }
    for (const char* n :
         {"BELKA_PODP1", "BELKA_PODP2", "SC_90", "SC_ALFA", "POLOZENIE_OBC_0", "POLOZENIE_OBC_1",
          "POLOZENIE_OBC_2", "POLOZENIE_OBC_C0", "POLOZENIE_OBC_C1", "POLOZENIE_OBC_C2"})
        byName(n);
    for (const std::string& n : ListPictureNames()) byName(n);
    for (const std::string& n : ToolBarIconNames()) byName(n);
    for (int i = 0; i <= 4; ++i)
        all.push_back(
            {"BLK_TYP" + std::to_string(i), [i] { return TBeamPage::SchemePicture(i).toImage(); }});
    for (int i = 0; i <= 1; ++i)
        all.push_back({"ZACIOS_MURLATA_" + std::to_string(i),
                       [i, colors] { return TZaciosDlg::SchemePicture(i == 1, colors); }});
    // The insulation range items of the purlin load dialog, drawn by the dialog's own routine.
    auto range = [fill](int Range, bool Edge) {
        QImage img(60, 33, QImage::Format_RGB32);
        img.fill(ToQColor(clBtnFace));
        QPainter painter(&img);
        QPainterCanvas c(painter);
        PaintInsulationRangePicture(c, {60, 33}, Range, Edge, fill);
        painter.end();
        return img;
    };
    for (int i = 0; i <= 3; ++i)
        all.push_back({"OBC2_RANGE" + std::to_string(i), [range, i] { return range(i, false); }});
    for (int i = 0; i <= 1; ++i)
        all.push_back(
            {"OBC3_RANGE" + std::to_string(i), [range, i] { return range(i == 1 ? 3 : 2, true); }});
    return all;
}

bool HasColour(const QImage& Img, QRgb Colour)
{
    for (int y = 0; y < Img.height(); ++y)
        for (int x = 0; x < Img.width(); ++x)
            if ((Img.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF)) return true;
    return false;
}

bool Flat(const QImage& Img)
{
    const QRgb first = Img.pixel(0, 0);
    for (int y = 0; y < Img.height(); ++y)
        for (int x = 0; x < Img.width(); ++x)
            if (Img.pixel(x, y) != first) return false;
    return true;
}

} // namespace

TEST(ProgramPictures, EveryNameResolvesAndGoesToTheGallery)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/pictures/");
    QDir().mkpath(dir);
    // One sheet of them all as well, enlarged, to look at side by side.
    QImage sheet(1600, 2600, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = 0, y = 0, rowHeight = 0;
    for (const TNamedPicture& p : ProgramPictureNames()) {
        const QImage img = p.Draw();
        ASSERT_FALSE(img.isNull()) << p.Name;
        EXPECT_FALSE(Flat(img)) << p.Name;
        EXPECT_TRUE(img.save(dir + QString::fromStdString(p.Name) + QStringLiteral(".png")))
            << p.Name;
        const QSize s = img.size() * (img.width() <= 60 ? 3 : 2);
        if (x + s.width() > sheet.width()) x = 0, y += rowHeight + 18, rowHeight = 0;
        painter.drawImage(QRect(QPoint(x, y), s), img);
        painter.drawText(x, y + s.height() + 13, QString::fromStdString(p.Name));
        x += std::max(s.width(), 110) + 10;
        rowHeight = std::max(rowHeight, s.height());
    }
    painter.end();
    EXPECT_TRUE(sheet.save(dir + QStringLiteral("_all.png")));
    EXPECT_TRUE(ProgramPicture("NIE_MA_TAKIEGO", clWhite).isNull());
    EXPECT_TRUE(ProgramPicture("PL_TYP0", clWhite).isNull());
    EXPECT_TRUE(ProgramPicture("DZW_TYP4", clWhite).isNull());
}

// Timber takes the fill colour, so a recoloured picture shows the new colour and a greyed
// one none of it.
TEST(ProgramPictures, TimberTakesTheFillColourAndGreyedShowsNone)
{
    const TColor green = 0x00C000; // BGR
    const QRgb rgb = ToQColor(green).rgb();
    for (const std::string& n :
         {std::string("DZW_TYP1"), std::string("PL_TYP3"), std::string("OBC_PL_SCHEM"),
          std::string("ToolButton7"), std::string("PRZEKROJ_TYPE1")}) {
        EXPECT_TRUE(HasColour(ProgramPicture(n, green), rgb)) << n;
        EXPECT_FALSE(HasColour(ProgramPicture(n, green, true), rgb)) << n;
    }
}

class ToolBarIcons : public AppFixture {};

TEST_F(ToolBarIcons, EveryToolButtonOfTheMainWindowHasItsIcon)
{
    win_->BuildEveryPage(); // the pages of other kinds are built on their first showing
    auto* bar = Find<QToolBar>("ToolBar1");
    ASSERT_NE(bar, nullptr);
    int buttons = 0;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) continue;
        ++buttons;
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
    EXPECT_GE(buttons, 2);
    // The girder types show their pictures in the list.
    auto* girder = Find<QComboBox>("dzwigar_typ1");
    ASSERT_NE(girder, nullptr);
    ASSERT_EQ(girder->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(girder->itemIcon(i).isNull()) << i;
    // The main window's own controls explain themselves in the "Co to jest?" mode.
    for (const char* n :
         {"tryb1", "TabControl1", "PageControl1", "Panel9", "PB2", "PB1b", "REdit1"}) {
        auto* w = Find<QWidget>(n);
        ASSERT_NE(w, nullptr) << n;
        EXPECT_FALSE(w->whatsThis().isEmpty()) << n;
    }
}
