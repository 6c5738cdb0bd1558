#include "ui/platform/WindowAlpha.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(SetWindowAlpha, MapsByteToOpacity)
{
    QWidget w;
    SetWindowAlpha(&w, 255);
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
    SetWindowAlpha(&w, 0);
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 0.0);
    SetWindowAlpha(&w, 204);
    EXPECT_NEAR(w.windowOpacity(), 0.8, 1.0 / 255); // Qt keeps opacity in 1/255 steps
    SetWindowAlpha(nullptr, 10);                    // no window, no effect
}
