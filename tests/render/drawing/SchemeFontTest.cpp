// The drawing pane's starting font: 8 points at the resolution of the canvas it is set on,
// whatever font and resolution the canvas's font held before.
#include <gtest/gtest.h>

#include "render/drawing/SchemeFont.h"

TEST(SchemeFont, ArialEightPointsBlackAtTheCanvasResolution)
{
    struct Row {
        int dpi;
        int height; // -8·dpi/72, halves away from zero
    };
    for (const Row& r : {Row{96, -11}, Row{120, -13}, Row{300, -33}}) {
        SCOPED_TRACE(r.dpi);
        MetricsCanvas c(r.dpi);
        c.Font().Name = "Times New Roman";
        c.Font().PixelsPerInch = 96; // a font taken over from a screen canvas
        c.Font().SetSize(12);
        c.Font().Color = clRed;
        SetSchemeFont(c);
        EXPECT_EQ(c.Font().Name, "Arial");
        EXPECT_EQ(c.Font().Height, r.height);
        EXPECT_EQ(c.Font().Size(), 8);
        EXPECT_EQ(c.Font().Color, clBlack);
    }
}
