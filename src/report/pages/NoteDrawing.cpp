#include "report/pages/NoteDrawing.h"

bool NoteDrawingSize(int Kind, const TDrawingLayout& Layout, double& WCm, double& HCm) {
    // The pair of each kind, 1-based; 0 none.
    static constexpr int kPair[10] = {1, 2, 3, 4, 5, 6, 0, 0, 8, 7};
    if (Kind == 7) {
        WCm = 6;
        HCm = 5;
        return true;
    }
    if (Kind < 0 || Kind > 9 || kPair[Kind] == 0) return false;
    const TDrawingSize& p = Layout.Pairs[kPair[Kind] - 1];
    WCm = p.Width;
    HCm = p.Height;
    return true;
}

Picture NoteElementPicture(const TElementRec& Element, const TWynikiObliczen&, const TEnvelope&,
                           const TDrawingLayout& Layout, const TNoteDrawingFlags&,
                           const TCommonColors&) {
    double w = 0, h = 0;
    if (!NoteDrawingSize(Element.Params.Kind, Layout, w, h)) return Picture{};
    // The kinds' metafile forms draw into this picture once they are in the drawing layer.
    Picture pic = MakeMetafileFormPicture(w, h);
    {
        PictureCanvas canvas(pic);
        SetMetafileFormState(canvas);
    }
    return pic;
}
