// %-markup on a canvas: runs, shifts, fonts, the measure, turned and wrapped text, on the
// screen font (TextHeight('A') = 13: subscript 13 div 6 = 2 lower, superscript 13 div 4 = 3
// higher).
#include "render/drawing/FormattedText.h"

#include <gtest/gtest.h>

#include "Recorder.h"

namespace {

// The codes cut the text into three runs, and each starts where the widths of the earlier runs
// end. The subscript run drops by 13 div 6 = 2, from 20 to 22. R stays one text height tall, 20 to
// 33, so the shift doesn't widen it.
TEST(FormattedText, SubscriptRunBetweenCodes)
{
    Recorder r;
    TRect R;
    const int wR = r.C.TextWidth("R"), wm = r.C.TextWidth("m"), wMPa = r.C.TextWidth(" [MPa]");
    DrawFormattedText(r.C, 10, 20, "R%Dm%N [MPa]", R);
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].S, "R");
    EXPECT_EQ(t[0].P, (TPoint{10, 20}));
    EXPECT_EQ(t[1].S, "m");
    EXPECT_EQ(t[1].P, (TPoint{10 + wR, 22}));
    EXPECT_EQ(t[1].Op->Font.lfHeight, -11); // the size never changes
    EXPECT_EQ(t[2].S, " [MPa]");
    EXPECT_EQ(t[2].P, (TPoint{10 + wR + wm, 20}));
    EXPECT_EQ(R, (TRect{10, 20, 10 + wR + wm + wMPa, 33}));
    EXPECT_EQ(FormattedTextWidth(r.C, "R%Dm%N [MPa]"), wR + wm + wMPa);
}

// In "J%Dy" the text ends before another code closes the run, so "y" stays on the line at 50. In
// "x%G2%N" the %N closes the run and "2" is drawn at 50 - 3 = 47. A shifted last run therefore
// needs its closing %N.
TEST(FormattedText, ShiftShowsOnlyInRunsEndingAtACode)
{
    Recorder r;
    TRect R;
    DrawFormattedText(r.C, 0, 50, "J%Dy", R);
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].S, "y");
    EXPECT_EQ(t[1].P.Y, 50);
    Recorder s;
    DrawFormattedText(s.C, 0, 50, "x%G2%N", R);
    EXPECT_EQ(s.Texts().at(1).P.Y, 47);
}

// The symbol face holds for its own run only: %N brings back the face the canvas had before, and
// the canvas font is unchanged at the end.
TEST(FormattedText, SymbolRunAndLiteralPercent)
{
    Recorder r;
    TRect R;
    r.C.Font().Name = "Arial";
    DrawFormattedText(r.C, 0, 0, "%Sr%N = 5%", R);
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].S, "r");
    EXPECT_EQ(t[0].Op->Font.lfFaceName, "Symbol");
    EXPECT_EQ(t[1].S, " = 5%");
    EXPECT_EQ(t[1].Op->Font.lfFaceName, "Arial");
    EXPECT_EQ(r.C.Font().Name, "Arial");
    // A "%" before a non-code is drawn, and the next "%" may begin a code; "%n" is two
    // characters on a canvas.
    Recorder p;
    // After "25" the first "%" is followed by "%", which is no code, so it is drawn and still
    // bold. The second one then pairs with "N" and ends the bold run.
    DrawFormattedText(p.C, 0, 0, "%B25%%N %n", R);
    const auto u = p.Texts();
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(u[0].S, "25%");
    EXPECT_EQ(u[0].Op->Font.lfWeight, 700);
    EXPECT_EQ(u[1].S, " %");
    EXPECT_EQ(u[2].S, "n");
}

// The bold set beforehand doesn't reach "a", which is drawn at weight 400. An unclosed %B stays in
// the canvas font after the call, while a text ending in %N leaves the style empty.
TEST(FormattedText, StyleClearedAtStartAndLeftAsTheTextLeftIt)
{
    Recorder r;
    TRect R;
    r.C.Font().Style = fsBold;
    DrawFormattedText(r.C, 0, 0, "a%Bb", R);
    EXPECT_EQ(r.Texts().at(0).Op->Font.lfWeight, 400);
    EXPECT_EQ(r.Texts().at(1).Op->Font.lfWeight, 700);
    EXPECT_TRUE(r.C.Font().Has(fsBold));
    DrawFormattedText(r.C, 0, 0, "%Ua%Nb", R);
    EXPECT_EQ(r.C.Font().Style, 0u);
    // The measure starts with the style as it is.
    r.C.Font().Style = fsBold;
    // Since drawing clears the style and measuring doesn't, a caller must clear a leftover bold
    // first, or the measured width is larger than the drawn one.
    const int bold = FormattedTextWidth(r.C, "Wiązar");
    r.C.Font().Style = 0;
    EXPECT_GT(bold, FormattedTextWidth(r.C, "Wiązar"));
}

// The start is the centre minus w div 2, so an odd width puts the spare pixel on the right. R is
// as wide as the measured text.
TEST(FormattedText, CentredOnItsCentre)
{
    Recorder r;
    TRect R;
    const int w = FormattedTextWidth(r.C, "M%Dy,Ed%N");
    DrawFormattedTextCentered(r.C, 100, 0, "M%Dy,Ed%N", R);
    EXPECT_EQ(r.Texts().at(0).P.X, 100 - w / 2);
    EXPECT_EQ(R.Right - R.Left, w);
}

TEST(FormattedTextRotated, ReadsUpwardsWithShiftsAcross)
{
    Recorder r;
    TRect R;
    // The expected steps are measured with the font turned by 90 degrees, the one the runs are
    // drawn with, and not with the upright font.
    TLogFont lf;
    FontToLogFont(r.C, lf, 90);
    const int lR = r.C.TextExtentFont("R", lf).Cx;
    const int lm = r.C.TextExtentFont("m", lf).Cx;
    DrawFormattedTextRotated(r.C, 10, 200, "R%Dm%N", R);
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].P, (TPoint{10, 200}));
    EXPECT_EQ(t[0].Escapement, 900);
    EXPECT_EQ(t[1].S, "m");
    // Turned text advances by lowering Y, so the second run starts lR above the first, and the
    // subscript shift of 2 goes into X: 10 + 2 = 12.
    EXPECT_EQ(t[1].P, (TPoint{12, 200 - lR})); // subscript: towards the underside (right)
    // The band: from X to X + TextHeight('A') across, up to where the (empty) last run starts.
    EXPECT_EQ(R, (TRect{10, 200 - lR - lm, 23, 200}));
}

// The width holds the first word with its blank and 2 pixels more, so "przekroju" must move down.
// The blank stays at the end of the first line, and y is also an output: 100 + 13 = 113.
TEST(Wrapping, BreaksAfterTheLastBlankThatFits)
{
    Recorder r;
    const int first = FormattedTextWidth(r.C, "Powierzchnia ");
    int y = 100;
    DrawFormattedTextWrapped(r.C, 0, first + 2, y, "Powierzchnia przekroju");
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].S, "Powierzchnia ");
    EXPECT_EQ(t[0].P, (TPoint{0, 100}));
    EXPECT_EQ(t[1].S, "przekroju");
    EXPECT_EQ(t[1].P, (TPoint{0, 113}));
    EXPECT_EQ(y, 113); // not advanced after the last line
}

// The line is one pixel too narrow for the whole text. The underscore is no place to break, which
// leaves the blank after "ab", and "cd_ef" goes down whole.
TEST(Wrapping, UnderscoreJoinsWordsAndDrawsABlank)
{
    Recorder r;
    const int w = FormattedTextWidth(r.C, "ab cd_ef") - 1;
    int y = 0;
    DrawFormattedTextWrapped(r.C, 0, w, y, "ab cd_ef");
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].S, "ab ");
    EXPECT_EQ(t[1].S, "cd ef");
}

// The %B stands only in the first line's text, so the second line is bold only if the style is
// carried over the break.
TEST(Wrapping, BoldContinuesOntoTheNextLine)
{
    Recorder r;
    const int w = FormattedTextWidth(r.C, "aaaa ") + 1;
    r.C.Font().Style = 0;
    int y = 0;
    DrawFormattedTextWrapped(r.C, 0, w, y, "%Baaaa bbbb");
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].S, "bbbb");
    EXPECT_EQ(t[1].Op->Font.lfWeight, 700);
}

TEST(Wrapping, AlwaysEnds)
{
    // Widths of 0, 1 pixel and a word wider than the line: at least one character per line.
    struct Case {
        int Width;
        const char* Text;
        std::size_t Lines;
    };
    // Lines = 0 means that the count isn't fixed, only that there is more than one line. "ąę" has
    // two letters of two bytes each in UTF-8, so its two lines show that the break falls between
    // characters and not bytes.
    const Case cases[] = {
        {1, "abc", 3}, {1, "ąę", 2}, {8, "WWWW", 4}, {40, "Nieprzerwanesłowo", 0}};
    for (const Case& k : cases) {
        Recorder r;
        int y = 0;
        DrawFormattedTextWrapped(r.C, 10, 10 + k.Width, y, k.Text);
        if (k.Lines)
            EXPECT_EQ(r.Texts().size(), k.Lines) << k.Text;
        else
            EXPECT_GT(r.Texts().size(), 1u) << k.Text;
        // The pieces joined must give the text back, so a forced break neither loses nor repeats a
        // character.
        std::string joined;
        for (const auto& t : r.Texts()) joined += t.S;
        EXPECT_EQ(joined, k.Text);
    }
    Recorder none;
    int y = 0;
    // A zero or negative width draws nothing, yet WrappedTextHeight still reports at least one
    // line of 13 for it.
    DrawFormattedTextWrapped(none.C, 10, 10, y, "abc");
    DrawFormattedTextWrapped(none.C, 10, 5, y, "abc");
    EXPECT_TRUE(none.Ops().empty());
    EXPECT_GE(WrappedTextHeight(none.C, 10, 10, "abc"), 13);
    EXPECT_GE(WrappedTextHeight(none.C, 10, -5, "abc"), 13);
}

TEST(Wrapping, Heights)
{
    Recorder r;
    const int first = FormattedTextWidth(r.C, "Powierzchnia ");
    // Two lines of 13: the first measure counts "ŹŹ" (13) plus the line broken off.
    EXPECT_EQ(WrappedTextHeight(r.C, 0, first + 2, "Powierzchnia przekroju"), 26);
    EXPECT_EQ(WrappedTextHeight2(r.C, 0, first + 2, "Powierzchnia przekroju"), 26);
    EXPECT_EQ(WrappedTextHeight2(r.C, 0, 1000, "Powierzchnia przekroju"), 13);
    // Unlike WrappedTextHeight, this one gives 0 when the width is zero.
    EXPECT_EQ(WrappedTextHeight2(r.C, 5, 5, "Powierzchnia przekroju"), 0);
    EXPECT_EQ(WrappedTextHeight(r.C, 0, 1000, "x"), 13);
}

} // namespace
