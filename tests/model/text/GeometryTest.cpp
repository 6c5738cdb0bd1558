#include "model/text/Geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(RotatePointD, QuarterAndHalfTurns)
{
    const double pi = std::acos(-1.0);
    TPointD c, p, q;
    SetPointD(c, 1.0, 1.0);
    SetPointD(p, 3.0, 1.0);
    // Quarter turn: (dx, dy) = (2, 0) -> (cos·2, −sin·2) = (0, −2) about (1, 1).
    RotatePointD(c, p, q, pi / 2);
    EXPECT_NEAR(q.X, 1.0, 1e-12);
    EXPECT_NEAR(q.Y, -1.0, 1e-12);
    // Half turn mirrors through the centre.
    RotatePointD(c, p, q, pi);
    EXPECT_NEAR(q.X, -1.0, 1e-12);
    EXPECT_NEAR(q.Y, 1.0, 1e-12);
    // 30°: (dx, dy) = (0, 2) -> (sin 30°·2, cos 30°·2) = (1, √3).
    SetPointD(p, 1.0, 3.0);
    RotatePointD(c, p, p, pi / 6); // Q may be P
    EXPECT_NEAR(p.X, 2.0, 1e-12);
    EXPECT_NEAR(p.Y, 1.0 + std::sqrt(3.0), 1e-12);
}

TEST(PointNearLine, WithinToleranceAndRange)
{
    struct {
        TPoint p, b, a;
        int tol;
        bool near;
    } cases[] = {
        // Horizontal segment (0,0)-(10,0).
        {{5, 3}, {10, 0}, {0, 0}, 3, true},
        {{5, 4}, {10, 0}, {0, 0}, 3, false},
        {{10, 0}, {10, 0}, {0, 0}, 0, true},  // end point counts
        {{11, 0}, {10, 0}, {0, 0}, 3, false}, // beyond the x range
        {{5, -2}, {0, 0}, {10, 0}, 2, true},  // ends in either order
        // Vertical segment x = 5, y 0..10.
        {{7, 5}, {5, 10}, {5, 0}, 2, true},
        {{8, 5}, {5, 10}, {5, 0}, 2, false},
        {{5, 11}, {5, 10}, {5, 0}, 2, false},
        {{5, 0}, {5, 0}, {5, 10}, 0, true},
        // y = x: (5,7) lies |5 − 7|/√2 = 1.41 from it.
        {{5, 7}, {10, 10}, {0, 0}, 2, true},
        {{5, 7}, {10, 10}, {0, 0}, 1, false},
        // Steep y = 100x: (0,50) lies 50/√10001 = 0.49998 from it.
        {{0, 50}, {1, 100}, {0, 0}, 1, true},
        {{0, 50}, {1, 100}, {0, 0}, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointNearLine(c.p, c.b, c.a, c.tol), c.near)
            << "P(" << c.p.X << "," << c.p.Y << ") A(" << c.a.X << "," << c.a.Y << ") B(" << c.b.X
            << "," << c.b.Y << ") tol " << c.tol;
}

} // namespace
