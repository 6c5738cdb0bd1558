#include "render/drawing/SystemColors.h"

#include <array>
#include <cstdint>

namespace {

constexpr TColor Rgb(int R, int G, int B) { return TColor(R | (G << 8) | (B << 16)); }

// COLOR_SCROLLBAR .. COLOR_MENUBAR, the values of the Windows 7 basic palette.
constexpr std::array<TColor, 31> kSystemColors = {
    Rgb(200, 200, 200), // 0 scroll bar
    Rgb(0, 0, 0),       // 1 desktop background
    Rgb(153, 180, 209), // 2 active caption
    Rgb(191, 205, 219), // 3 inactive caption
    Rgb(240, 240, 240), // 4 menu
    Rgb(255, 255, 255), // 5 window
    Rgb(100, 100, 100), // 6 window frame
    Rgb(0, 0, 0),       // 7 menu text
    Rgb(0, 0, 0),       // 8 window text
    Rgb(0, 0, 0),       // 9 caption text
    Rgb(180, 180, 180), // 10 active border
    Rgb(244, 247, 252), // 11 inactive border
    Rgb(171, 171, 171), // 12 application workspace
    Rgb(51, 153, 255),  // 13 highlight
    Rgb(255, 255, 255), // 14 highlight text
    Rgb(240, 240, 240), // 15 button face
    Rgb(160, 160, 160), // 16 button shadow
    Rgb(109, 109, 109), // 17 grey text
    Rgb(0, 0, 0),       // 18 button text
    Rgb(67, 78, 84),    // 19 inactive caption text
    Rgb(255, 255, 255), // 20 button highlight
    Rgb(105, 105, 105), // 21 3D dark shadow
    Rgb(227, 227, 227), // 22 3D light
    Rgb(0, 0, 0),       // 23 tooltip text
    Rgb(255, 255, 225), // 24 tooltip background
    Rgb(0, 0, 0),       // 25 (unused)
    Rgb(0, 102, 204),   // 26 hot light
    Rgb(185, 209, 234), // 27 gradient active caption
    Rgb(215, 228, 242), // 28 gradient inactive caption
    Rgb(51, 153, 255),  // 29 menu highlight
    Rgb(240, 240, 240), // 30 menu bar
};

} // namespace

TColor ColorToRGB(TColor Color)
{
    const auto u = static_cast<std::uint32_t>(Color);
    if ((u & 0xFF000000u) == 0xFF000000u) {
        const std::uint32_t index = u & 0xFFu;
        return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
    }
    return TColor(u & 0x00FFFFFFu);
}

QColor ToQColor(TColor Color)
{
    const auto c = static_cast<std::uint32_t>(ColorToRGB(Color));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

TColor FromQColor(const QColor& Color) { return Rgb(Color.red(), Color.green(), Color.blue()); }
