/*
 * Checks a label's caption markup from two sides: as data, by comparing the pieces Parse returns
 * with a table of expected ones, and as pixels, by rendering a label into an image and looking for
 * dark ones.
 */
#include "ui/controls/MathLabel.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using K = TMathLabel::PieceKind;

struct ParseCase {
    const char* Caption;
    std::vector<std::pair<K, const char*>> Pieces;
};

// A pair of markers with nothing between them stands for the marker itself: "100!!" gives "100"
// and then "!" as a second plain piece, not joined to the first.
const ParseCase kCases[] = {
    {"l_ey_ =", {{K::Plain, "l"}, {K::Subscript, "ey"}, {K::Plain, " ="}}},
    {"cm!2!", {{K::Plain, "cm"}, {K::Superscript, "2"}}},
    {"@a@_A_ [!0!] =",
     {{K::Symbol, "α"},
      {K::Subscript, "A"},
      {K::Plain, " ["},
      {K::Superscript, "0"},
      {K::Plain, "] ="}}},
    {"100!!", {{K::Plain, "100"}, {K::Plain, "!"}}},
    {"bez znaczników", {{K::Plain, "bez znaczników"}}},
    {"h_1", {{K::Plain, "h"}, {K::Subscript, "1"}}}, // a marker never closed takes the rest
};

} // namespace

TEST(MathLabel, CaptionsCutIntoTheirPieces)
{
    for (const ParseCase& c : kCases) {
        const auto pieces = TMathLabel::Parse(QString::fromUtf8(c.Caption));
        // The size has to match before the loop below, since one index runs through both lists.
        ASSERT_EQ(pieces.size(), c.Pieces.size()) << c.Caption;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].Kind, c.Pieces[i].first) << c.Caption << " " << i;
            EXPECT_EQ(pieces[i].Text, QString::fromUtf8(c.Pieces[i].second)) << c.Caption;
        }
    }
}

TEST(MathLabel, PaintsTextAndASubscriptBelowIt)
{
    TMathLabel l(QStringLiteral("l_ey_ ="));
    l.resize(l.sizeHint());
    QImage img(l.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    l.render(&img);
    // Something dark is drawn, and the subscript reaches below the plain text's rows.
    int lowest = -1;
    // Rows run from the top down, so the last dark pixel found leaves its row in lowest. With
    // nothing drawn it stays -1 and the check fails.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) lowest = y;
    EXPECT_GT(lowest, img.height() / 2);
}
