#pragma once
// Test helpers: a canvas recording into a picture, and views of what it recorded.

#include <ostream>
#include <string>
#include <vector>

#include "render/drawing/Picture.h"

inline void PrintTo(const TPoint& P, std::ostream* Os) { *Os << "(" << P.X << ", " << P.Y << ")"; }
inline void PrintTo(const TRect& R, std::ostream* Os)
{
    *Os << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

struct Recorder {
    Picture Pic;
    PictureCanvas C;

    // The screen's default font: "MS Sans Serif" 8 pt = 11 px, TextHeight('A') = 13, so U(x) = x.
    Recorder() : Pic(Make()), C(Pic) {}
    static Picture Make()
    {
        Picture p;
        p.SetSize(100000, 100000);
        return p;
    }
    const std::vector<TPictureOp>& Ops() const { return Pic.Ops(); }

    std::vector<const TPictureOp*> Of(TOpKind Kind) const
    {
        std::vector<const TPictureOp*> out;
        for (const TPictureOp& op : Pic.Ops())
            if (op.Kind == Kind) out.push_back(&op);
        return out;
    }
    std::vector<std::vector<TPoint>> Lines() const
    {
        std::vector<std::vector<TPoint>> out;
        for (const TPictureOp* op : Of(TOpKind::Line)) out.push_back(op->Points);
        return out;
    }
    struct Text {
        std::string S;
        TPoint P;
        int Escapement;
        const TPictureOp* Op;
    };
    std::vector<Text> Texts() const
    {
        std::vector<Text> out;
        for (const TPictureOp* op : Of(TOpKind::Text))
            out.push_back({op->Text, op->Points[0], op->Font.lfEscapement, op});
        return out;
    }
};

// Liberation Sans (Arial, MS Sans Serif), ascent 1854 and descent 434 units of 2048,
// metrics in 1/64 pixel: the font heights that give TextHeight('A') = ceil(asc) + ceil(desc).
//   11 px: 9.95 + 2.33 -> 10 + 3 = 13      87 px (65 pt at 96 dpi): 78.77 + 18.44 -> 79 + 19 = 98
//   115 px: 104.11 + 24.38 -> 105 + 25 = 130
