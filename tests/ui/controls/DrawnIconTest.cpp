#include "ui/controls/DrawnIcon.h"

#include <QComboBox>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A picture with detail in every corner, not the icon's size: the icon scales it.
QImage Picture()
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::red);
    p.drawLine(0, 0, 39, 29);
    p.fillRect(30, 2, 8, 6, Qt::blue);
    p.fillRect(1, 20, 5, 9, QColor(10, 200, 30, 128));
    return image;
}

TEST(DrawnIcon, DrawsOnlyWhenShownAndThenOnceForEveryCopy)
{
    int draws = 0;
    const QIcon icon = DrawnIcon([&draws] {
        ++draws;
        return Picture();
    });
    QComboBox box;
    box.setIconSize({26, 26});
    box.addItem(icon, QStringLiteral("a"));
    box.addItem(QStringLiteral("b"));
    box.setItemIcon(1, icon);
    EXPECT_FALSE(box.itemIcon(0).isNull());
    EXPECT_EQ(draws, 0);
    const QIcon copy = box.itemIcon(1);
    (void)copy.pixmap(26, 26);
    (void)icon.pixmap(16, 16, QIcon::Disabled);
    EXPECT_EQ(draws, 1);
}

// What the icon shows is what an icon made from the drawn picture shows, at every size and
// in every mode a list or a button asks for.
TEST(DrawnIcon, ShowsWhatTheIconOfThePictureShows)
{
    const QIcon drawn = DrawnIcon(Picture);
    const QIcon made(QPixmap::fromImage(Picture()));
    for (const QSize size : {QSize(26, 26), QSize(30, 36), QSize(40, 30), QSize(80, 60)})
        for (const QIcon::Mode mode :
             {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << "x" << size.height() << " mode " << mode);
            EXPECT_EQ(drawn.actualSize(size, mode), made.actualSize(size, mode));
            EXPECT_EQ(drawn.pixmap(size, mode).toImage(), made.pixmap(size, mode).toImage());
            QImage a(size, QImage::Format_ARGB32_Premultiplied), b = a;
            a.fill(Qt::transparent);
            b.fill(Qt::transparent);
            QPainter pa(&a), pb(&b);
            drawn.paint(&pa, a.rect(), Qt::AlignCenter, mode);
            made.paint(&pb, b.rect(), Qt::AlignCenter, mode);
            pa.end();
            pb.end();
            EXPECT_EQ(a, b);
        }
}

} // namespace
