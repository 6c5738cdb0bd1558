#pragma once
// Colours as the program stores them: 0x00BBGGRR, or a system colour with the top byte
// 0xFF and the system colour's index in the low byte.

#include <cstdint>

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clNavy = 0x800000;
// The system colour of button text (COLOR_BTNTEXT = 18); a renderer maps it to the
// palette's text colour.
constexpr TColor clBtnText = static_cast<TColor>(0xFF000012u);
