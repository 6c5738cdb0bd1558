// The beam scheme list's pictures: at the list's size the span values of five spans keep
// apart, off the dimension ticks and inside the picture.
#include <gtest/gtest.h>

#include "render/drawing/kinds/BeamSchemePicture.h"

#include "render/drawing/kinds/LayoutCases.h"

namespace {

using namespace layout;

constexpr TSize kListSize{150, 90}; // the list item's picture before its empty top is cut

Drawn Record(int Index)
{
    Picture pic;
    pic.SetSize(3969, 2381); // 150 x 90 at 96 dpi
    {
        PictureCanvas c(pic); // 8 pt, the list's own font
        PaintBeamSchemePicture(c, kListSize, Index, DefaultDrawColors());
        EXPECT_EQ(c.Font(), TFont{}); // left as it was
    }
    return Read(pic);
}

bool Inside(const Box& B)
{
    for (const Vec& p : B.P)
        if (p.X < 0 || p.Y < 0 || p.X > kListSize.Cx || p.Y > kListSize.Cy) return false;
    return true;
}

} // namespace

TEST(BeamSchemePicture, SpanValuesKeepApart)
{
    for (int index = 0; index <= 4; ++index) {
        SCOPED_TRACE(testing::Message() << (index + 1) << " spans");
        const Drawn d = Record(index);
        int values = 0, letters = 0;
        for (std::size_t i = 0; i < d.Texts.size(); ++i) {
            const Text& t = d.Texts[i];
            (t.S.size() == 1 ? letters : values) += 1;
            EXPECT_TRUE(Inside(t.B)) << t.S;
            for (std::size_t j = i + 1; j < d.Texts.size(); ++j)
                EXPECT_FALSE(Overlap(t.B, d.Texts[j].B)) << t.S << " on " << d.Texts[j].S;
            if (t.S.size() == 1) continue;
            for (const Segment& s : d.Segments)
                EXPECT_FALSE(Crosses(t.B, s.A, s.B))
                    << t.S << " on (" << s.A.X << ", " << s.A.Y << ")-(" << s.B.X << ", " << s.B.Y
                    << ")";
        }
        EXPECT_EQ(values, index + 1);
        EXPECT_EQ(letters, index + 2); // A .. the last support
    }
}
