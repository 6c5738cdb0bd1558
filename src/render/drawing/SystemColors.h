#pragma once
// Colour values of the drawings (TColor: 0x00BBGGRR, or 0xFF0000nn for the system colour
// nn) and the table that turns a system colour into the RGB value it stands for.

#include <QColor>

#include "model/text/Colors.h"

constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// System colours: 0xFF000000 + the Windows COLOR_ index.
constexpr TColor SystemColor(int Index)
{
    return static_cast<TColor>(0xFF000000u | unsigned(Index));
}
constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor clInfoBk = SystemColor(24);

// The RGB value (0x00BBGGRR) of a colour: an RGB value as it is (its top byte cleared), a
// system colour from the table of the classic desktop palette (clBtnFace 240,240,240,
// clBtnText and clWindowText black, clWindow white, ...); an unknown system index gives
// black.
TColor ColorToRGB(TColor Color);

// As a QColor (opaque).
QColor ToQColor(TColor Color);
// The TColor of a QColor (alpha dropped).
TColor FromQColor(const QColor& Color);
