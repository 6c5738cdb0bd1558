#include "ui/controls/DrawnIcon.h"

#include <QComboBox>
#include <QLabel>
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

// The same picture drawn in a second colour, for the disabled form.
QImage Greyed()
{
    QImage image = Picture();
    image.invertPixels();
    return image;
}

// What the icon shows is what an icon made from the drawn pictures shows (the disabled one
// added for QIcon::Disabled), at every size, in every mode and state a list or a button
// asks for.
TEST(DrawnIcon, ShowsWhatTheIconOfThePicturesShows)
{
    QIcon madeTwo(QPixmap::fromImage(Picture()));
    madeTwo.addPixmap(QPixmap::fromImage(Greyed()), QIcon::Disabled);
    const struct {
        QIcon Drawn, Made;
    } icons[] = {{DrawnIcon(Picture), QIcon(QPixmap::fromImage(Picture()))},
                 {DrawnIcon(Picture, Greyed), madeTwo}};
    for (const auto& [drawn, made] : icons)
        for (const QSize size : {QSize(26, 26), QSize(30, 36), QSize(40, 30), QSize(80, 60)})
            for (const QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height()
                                                    << " mode " << mode << " state " << state);
                    EXPECT_EQ(drawn.actualSize(size, mode, state),
                              made.actualSize(size, mode, state));
                    EXPECT_EQ(drawn.pixmap(size, mode, state).toImage(),
                              made.pixmap(size, mode, state).toImage());
                    QImage a(size, QImage::Format_ARGB32_Premultiplied), b = a;
                    a.fill(Qt::transparent);
                    b.fill(Qt::transparent);
                    QPainter pa(&a), pb(&b);
                    drawn.paint(&pa, a.rect(), Qt::AlignCenter, mode, state);
                    made.paint(&pb, b.rect(), Qt::AlignCenter, mode, state);
                    pa.end();
                    pb.end();
                    EXPECT_EQ(a, b);
                }
}

TEST(DrawnIcon, DrawsTheDisabledPictureOnlyWhenShownDisabled)
{
    int normal = 0, disabled = 0;
    const QIcon icon = DrawnIcon(
        [&normal] {
            ++normal;
            return Picture();
        },
        [&disabled] {
            ++disabled;
            return Greyed();
        });
    (void)icon.pixmap(26, 26);
    (void)icon.pixmap(26, 26, QIcon::Active);
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(disabled, 0);
    (void)icon.pixmap(26, 26, QIcon::Disabled);
    EXPECT_EQ(disabled, 1);
}

// A label asked again for the picture it shows draws nothing; a new key, or a pixmap set
// in between by other means, draws again.
TEST(DrawnIcon, ALabelDrawsAgainOnlyForAnotherPicture)
{
    QLabel label;
    int draws = 0;
    const auto draw = [&draws] {
        ++draws;
        return draws % 2 ? Picture() : Greyed();
    };
    ShowDrawnPicture(&label, PictureKey("A", 0xff), draw);
    ShowDrawnPicture(&label, PictureKey("A", 0xff), draw);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(label.pixmap().toImage(), QPixmap::fromImage(Picture()).toImage());
    ShowDrawnPicture(&label, PictureKey("A", 0xff, true), draw);
    EXPECT_EQ(draws, 2);
    ShowDrawnPicture(&label, PictureKey("A", 0xfe, true), draw);
    EXPECT_EQ(draws, 3);
    label.setPixmap(QPixmap::fromImage(Greyed()));
    ShowDrawnPicture(&label, PictureKey("A", 0xfe, true), draw);
    EXPECT_EQ(draws, 4);
    EXPECT_EQ(label.pixmap().toImage(), QPixmap::fromImage(Greyed()).toImage());
    ShowDrawnPicture(nullptr, PictureKey("A", 0xfe), draw);
    EXPECT_EQ(draws, 4);
}

} // namespace
