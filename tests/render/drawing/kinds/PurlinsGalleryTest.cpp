// Gallery of the purlin and the hip or valley rafter drawings, played onto
// images in build/gallery/purlins/ for people to look at. The checks only make
// sure each image was written and is not blank.
#include <functional>

#include <gtest/gtest.h>

#include "render/drawing/kinds/KrokiewKoszowaDrawing.h"
#include "render/drawing/kinds/PlatewDrawing.h"

#include "render/GallerySupport.h"

namespace {

// Each picture goes through Save into GalleryPane, which calls the drawing lambda with a canvas
// and the pane size. The purlin test varies type and cantilever flag over one set of reactions.
// The hip and valley test builds parameter blocks with Hip and paints each case twice, in the full
// form and the reduced one. The image name is what tells the pictures apart, so it has to stay
// unique.
TCommonColors Colours()
{
    TCommonColors c;
    c[csDWypelnienie] = 0x4EAFDE;
    c[csObciazenieCiagle] = clBlue;
    c[csReakcje] = clRed;
    c[csReakcjeH] = 0x008000;
    return c;
}

void Save(const std::string& Name, int W, int H, const std::function<void(Canvas&, TSize)>& Draw)
{
    GalleryPane("purlins", Name.c_str(), W, H, Draw);
}

TEST(PurlinsGallery, PurlinTypes)
{
    TWynikiObliczen r;
    // The first two entries belong to the two posts; type 6, which has a wall instead, shows only
    // the first.
    r.ReactionVMax = {14.2, 15.1, 0};
    r.ReactionVMin = {-1.2, 2.3, 0};
    r.ReactionHMax = {2.1, 1.4, 0};
    r.ReactionHMin = {0.4, 0.3, 0};
    for (int type = 1; type <= 6; ++type)
        for (int cant : {0, 1}) {
            // Only types 2, 4 and 5 change with the flag, so the loop gives 6 + 3 = 9 images
            // instead of repeating three of them.
            if (cant && !(type == 2 || type == 4 || type == 5)) continue;
            const std::string name =
                "platew_typ" + std::to_string(type) + (cant ? "_wspornik" : "");
            Save(name, 600, 360, [&](Canvas& C, TSize S) {
                // The distance 0.8 is below a third of the span (4.0 / 3 = 1.33), so it is
                // dimensioned as given. The length 1.2 shows only for type 6 or with the flag set.
                PaintPlatew(C, S, {type, 4.0, 0.8, std::uint8_t(cant), 1.2}, Colours(), r, true);
            });
        }
    Save("platew_typ1_bez_reakcji", 600, 300, [&](Canvas& C, TSize S) {
        PaintPlatew(C, S, {1, 4.5, 1.0, 0, 0}, Colours(), r, false);
    });
}

struct THip {
    // The braces value-initialise the blocks, so fields that Hip leaves alone are not
    // indeterminate when the painter gets them.
    TParametryObliczen P{};
    TDaneDodatkowe X{};
    TDaneDodatkowe2 B{};
};

THip Hip(int Valley, int Different, double SlopeB, int Bits, double lg)
{
    THip h;
    h.P.ValleyRafter = std::uint8_t(Valley);
    h.P.DifferentSlopes = std::uint8_t(Different);
    h.P.RoofSlope = 35;
    h.B.SlopeB = SlopeB;
    h.P.CantileverLength = 0.8;
    h.P.MiddleLength = 4;
    h.P.UpperLength = lg;
    h.P.Width = 12;
    h.P.HipRafterOption = std::uint8_t(Bits);
    return h;
}

TEST(PurlinsGallery, HipAndValley)
{
    struct Case {
        const char* Name;
        THip H;
    };
    const Case cases[] = {
        {"narozna_rowne", Hip(0, 0, 30, 0, 3)},
        {"narozna_rozne_B50", Hip(0, 1, 50, 0, 3)},
        {"narozna_bez_platwi", Hip(0, 0, 30, 0b010010, 3)},
        {"koszowa_rowne", Hip(1, 0, 30, 0, 3)},
        {"koszowa_rozne_B25", Hip(1, 1, 25, 0, 2)},
        {"koszowa_bez_podpor", Hip(1, 0, 30, 63, 3)},
        {"koszowa_bez_gornego", Hip(1, 0, 30, 0b010010, 0)},
    };
    for (const Case& c : cases) {
        TPoint k, p, m;
        Save(c.Name, 840, 420, [&](Canvas& C, TSize S) {
            PaintKrokiewKoszowa(C, S, c.H.P, c.H.X, c.H.B, {.Full = true}, TWynikiObliczen{},
                                Colours(), {k, p, m});
        });
        Save(std::string(c.Name) + "_podparcia", 257, 257, [&](Canvas& C, TSize S) {
            PaintKrokiewKoszowa(C, S, c.H.P, c.H.X, c.H.B, {.Full = false}, TWynikiObliczen{},
                                Colours(), {k, p, m});
        });
    }
}

} // namespace
