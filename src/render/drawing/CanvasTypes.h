#pragma once
// The drawing state a canvas holds (pen, brush, font) and one recorded canvas operation.

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "render/drawing/DrawMath.h"
#include "render/drawing/SystemColors.h"

enum class TPenStyle : std::uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame
};

// A pen of width 1 (or less) is one device pixel wide at any scale; a wider pen is that many
// drawing units wide and always solid (the styles dash only a one-pixel pen, as on Windows).
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
    bool operator==(const TPen&) const = default;
};

enum class TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

// Setting a colour on a clear brush makes it solid; a solid brush also paints the background
// of texts (opaque text), any other style leaves it transparent.
class TBrush {
public:
    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }
    void SetColor(TColor C)
    {
        color_ = C;
        if (style_ == TBrushStyle::bsClear) style_ = TBrushStyle::bsSolid;
    }
    void SetStyle(TBrushStyle S) { style_ = S; }
    bool operator==(const TBrush&) const = default;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = TBrushStyle::bsSolid;
};

// Font styles, a set of flags.
enum : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
enum class TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t SYMBOL_CHARSET = 2;
constexpr std::uint8_t EASTEUROPE_CHARSET = 238;

// The canvas font. Height in device pixels: negative is the character height without
// internal leading (what a size in points gives), positive the cell height. Size in points
// goes through PixelsPerInch, the resolution of the canvas the font belongs to. The face
// "Symbol" draws its Latin codes as the Greek letters and signs they stand for.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    unsigned Style = 0;
    std::uint8_t Charset = DEFAULT_CHARSET;
    TFontPitch Pitch = TFontPitch::fpDefault;
    TColor Color = clWindowText;
    int PixelsPerInch = 96;

    // Height := -MulDiv(Points, PixelsPerInch, 72).
    void SetSize(int Points) { Height = -MulDiv(Points, PixelsPerInch, 72); }
    // -MulDiv(Height, 72, PixelsPerInch).
    int Size() const { return -MulDiv(Height, 72, PixelsPerInch); }
    bool Has(unsigned S) const { return (Style & S) != 0; }
    bool operator==(const TFont&) const = default;
};

// A Windows LOGFONT: the font a text is drawn in, turned by lfEscapement tenths of a degree
// counterclockwise. Every text a canvas draws carries one.
struct TLogFont {
    std::int32_t lfHeight = -11;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 400;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = DEFAULT_CHARSET;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 2;
    std::uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName = "MS Sans Serif";
    bool operator==(const TLogFont&) const = default;
};

enum class TOpKind : std::uint8_t {
    Line,      // Points: from, to (the last pixel is not drawn)
    Polyline,  // Points: the vertices
    Polygon,   // Points: the vertices, closed, filled with the brush
    Rectangle, // Points: top left, bottom right (exclusive), outlined and filled
    FillRect,  // Points: top left, bottom right; brush only
    Ellipse,   // Points: the bounding box corners
    Arc,       // Points: box corners, start point, end point (counterclockwise)
    Pie,       // as Arc, closed to the centre and filled
    Pixel,     // Points: the pixel; Color
    Text,      // Points: the top left of the text before turning; Text, Font, TextColor
    Image,     // Points: destination corners; Image
};

// One canvas operation with the state it was drawn with. Texts are UTF-8; a text is drawn
// with an opaque background (BkColor) when the brush was solid.
struct TPictureOp {
    TOpKind Kind = TOpKind::Line;
    std::vector<TPoint> Points;
    TPen Pen;
    TBrush Brush;
    TLogFont Font;
    TColor TextColor = clBlack;
    TColor Color = clBlack;
    std::string Text;
    QImage Image;

    bool Opaque() const { return Brush.Style() == TBrushStyle::bsSolid; }
    bool operator==(const TPictureOp&) const = default;
};
