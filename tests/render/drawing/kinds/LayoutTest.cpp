// On the drawings that crowd most easily, the reactions' values keep off the dimensions
// and the other texts, and the moment curves off the dimensions' numbers: on panes of the
// main window's widths and in the note.
#include <gtest/gtest.h>

#include "render/drawing/kinds/LayoutCases.h"

namespace {

using namespace layout;

std::string Show(const Box& B)
{
    return "(" + std::to_string(int(B.P[0].X)) + ", " + std::to_string(int(B.P[0].Y)) + ")";
}

std::string Show(TPoint A, TPoint B)
{
    return "(" + std::to_string(A.X) + ", " + std::to_string(A.Y) + ")-(" + std::to_string(B.X) +
           ", " + std::to_string(B.Y) + ")";
}

// Every overlap of Pic, one line each; empty when nothing overlaps. No two texts overlap
// and none is cut by the picture's edge; the moment curves keep off every text that is not
// their own and off the slope's leader; on rafters and hip rafters the reactions' values
// also keep off the black lines of dimensions and leaders.
std::vector<std::string> Overlaps(const Picture& Pic, const TCommonColors& Colors, bool Rafter)
{
    const TColor moments = Colors[csWykresMomentow];
    // The upright reactions' values are turned; the moments' values, maybe of the same
    // colour, are not.
    auto value = [&](const Text& T) {
        return Rafter && (T.Color == Colors[csReakcjeH] ||
                          (T.Color == Colors[csReakcje] && T.Escapement == 900));
    };
    // Values of reactions and moments.
    auto isValue = [&](const Text& T) {
        for (const TColor c : {Colors[csReakcje], Colors[csReakcjeH], moments})
            if (ColorToRGB(T.Color) == ColorToRGB(c)) return true;
        return false;
    };
    const Drawn d = Read(Pic);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < d.Texts.size(); ++i) {
        const Text& t = d.Texts[i];
        for (std::size_t j = i + 1; j < d.Texts.size(); ++j)
            if (Overlap(t.B, d.Texts[j].B))
                out.push_back("\"" + t.S + "\" " + Show(t.B) + " on \"" + d.Texts[j].S + "\" " +
                              Show(d.Texts[j].B));
        for (const Vec& p : t.B.P)
            if (p.X < 0 || p.Y < 0 || p.X > Pic.Width() || p.Y > Pic.Height()) {
                out.push_back("\"" + t.S + "\" " + Show(t.B) + " cut by the edge");
                break;
            }
        for (const Segment& s : d.Segments)
            if ((isValue(t) || (!Rafter && s.Outline)) && ColorToRGB(s.Color) == ColorToRGB(clBlack) &&
                Crosses(t.B, s.A, s.B)) {
                out.push_back("\"" + t.S + "\" " + Show(t.B) + " on the black line " + Show(s.A, s.B));
                break;
            }
        if (value(t)) {
            for (const Segment& s : d.Dimensions)
                if (Crosses(t.B, s.A, s.B)) {
                    out.push_back("\"" + t.S + "\" " + Show(t.B) + " on the line " + Show(s.A, s.B));
                    break;
                }
        }
        if (ColorToRGB(t.Color) != ColorToRGB(moments) || t.Escapement != 0) {
            for (const Segment& s : d.Segments)
                if (s.Color == moments && Crosses(t.B, s.A, s.B)) {
                    out.push_back("the moments " + Show(s.A, s.B) + " through \"" + t.S + "\" " +
                                  Show(t.B));
                    break;
                }
        }
    }
    // The slope's leader: the black level line that ends at its label's right end.
    for (const Text& t : d.Texts) {
        if (t.S.size() < 2 || t.S.substr(t.S.size() - 2) != "°" || t.Escapement != 0) continue;
        const int right = int(std::lround(t.B.P[1].X)) + 1;
        for (const Segment& l : d.Dimensions) {
            if (l.A.Y != l.B.Y || std::abs(std::max(l.A.X, l.B.X) - right) > 1) continue;
            for (const Segment& s : d.Segments)
                if (s.Color == moments && Intersect(l, s)) {
                    out.push_back("the moments " + Show(s.A, s.B) + " through the leader " + Show(l.A, l.B) + " of \"" +
                                  t.S + "\"");
                    break;
                }
        }
    }
    return out;
}

Picture Pane(const Case& C, int W, int H)
{
    Picture pic;
    pic.SetSize(MulDiv(W, 2540, 96), MulDiv(H, 2540, 96));
    PictureCanvas canvas(pic);
    PaintElement(canvas, {pic.Width(), pic.Height()}, C.Element, *C.Result, *C.Envelope,
                 WindowOptions());
    return pic;
}

TEST(DrawingLayout, TextsKeepClearOfDimensionsAndOfEachOther)
{
    const TCommonColors& colors = WindowOptions().Colors;
    for (const Case& c : Cases()) {
        ASSERT_EQ(c.Result->Status, 0) << c.Name;
        const bool rafter = c.Element.Params.Kind == 2 || c.Element.Params.Kind == 3;
        for (const auto& [w, h] : {std::pair{460, 400}, std::pair{1024, 640}, std::pair{1600, 900}})
            for (const std::string& o : Overlaps(Pane(c, w, h), colors, rafter))
                ADD_FAILURE() << c.Name << " at " << w << " x " << h << ": " << o;
        TDrawingLayout l{};
        for (const std::string& o :
             Overlaps(ElementPrintPicture(c.Element, *c.Result, *c.Envelope, l, WindowOptions()), colors, rafter))
            ADD_FAILURE() << c.Name << " in the note: " << o;
    }
}

// The geometry the check rests on: a turned text's box against a line and another box.
TEST(DrawingLayout, TurnedTextBoxes)
{
    TPictureOp t;
    t.Kind = TOpKind::Text;
    t.Text = "0,00";
    t.Points = {{100, 100}};
    t.Font.lfHeight = -11;
    const Box flat = TextBox(t, 96);
    EXPECT_TRUE(Crosses(flat, {90, 105}, {200, 105}));  // through the middle
    EXPECT_FALSE(Crosses(flat, {90, 99}, {200, 99}));   // just above
    t.Font.lfEscapement = 900; // reads upwards: the box lies above the origin
    const Box up = TextBox(t, 96);
    EXPECT_TRUE(Crosses(up, {105, 95}, {105, 95 - 1}));
    EXPECT_FALSE(Crosses(up, {90, 105}, {200, 105}));
    EXPECT_FALSE(Overlap(flat, up));
}

} // namespace
