/*
 * Turns the recorded operations of a picture into the bytes of a Windows metafile. WritePictureWmf
 * writes the fixed drawing state, then passes each operation to AddOp, which has the Writer select
 * the pen, brush or font it needs and appends the drawing records. The Writer remembers what is
 * selected and adds a state record only when something changes. The file header is put together
 * last, because it holds the body's length, the largest record and the object count.
 * SavePictureWmf stores the result, with a placeable header, through an atomic file.
 */
#include "render/drawing/WmfWriter.h"

#include "model/record/Cp1250.h"
#include "model/text/AtomicFile.h"

#include "render/drawing/TextMetrics.h"

extern "C" {
#include <uwmf.h>
}

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Clamps instead of wrapping, so a coordinate of 40000 becomes 32767 and stays on its own side of
// the drawing.
int16_t S16(int V) { return static_cast<int16_t>(std::clamp(V, -32768, 32767)); }
U_POINT16 Pt(const TPoint& P) { return U_POINT16{S16(P.X), S16(P.Y)}; }
U_RECT16 Rc(const TPoint& A, const TPoint& B)
{
    U_RECT16 r;
    r.left = S16(A.X);
    r.top = S16(A.Y);
    r.right = S16(B.X);
    r.bottom = S16(B.Y);
    return r;
}
// System colours are resolved to plain RGB here, so the file does not depend on the palette of the
// machine that shows it.
U_COLORREF Ref(TColor C)
{
    const auto v = static_cast<std::uint32_t>(ColorToRGB(C));
    return colorref3_set(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Low byte first whatever the host's byte order: 0x0300 goes out as 00 03.
void Put16(std::string& S, std::uint16_t V)
{
    S += char(V & 0xFF);
    S += char(V >> 8);
}
void Put32(std::string& S, std::uint32_t V)
{
    Put16(S, std::uint16_t(V & 0xFFFF));
    Put16(S, std::uint16_t(V >> 16));
}

// Collects the records and owns libuemf's handle table, which is why it cannot be copied: two
// copies would free the same table. An empty optional means that nothing of that kind has been
// selected or set yet, so the first use always differs and writes its record.
class Writer {
public:
    Writer() { wmf_htable_create(64, 64, &handles_); }
    ~Writer()
    {
        if (handles_) wmf_htable_free(&handles_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Appends one record made by libuemf and frees it; a record that could not be made
    // (out of memory) is left out.
    void Add(char* Rec)
    {
        if (!Rec) return;
        // The size is in bytes, while the file header counts 16-bit words; Largest() is halved
        // there.
        const std::uint32_t size = U_wmr_size(reinterpret_cast<U_METARECORD*>(Rec));
        body_.append(Rec, size);
        largest_ = std::max(largest_, size);
        std::free(Rec);
    }

    void Pen(const TPen& P)
    {
        if (pen_ && *pen_ == P) return;
        std::uint16_t style = U_PS_SOLID;
        switch (P.Style) {
        case TPenStyle::psSolid:
            style = U_PS_SOLID;
            break;
        case TPenStyle::psDash:
            style = U_PS_DASH;
            break;
        case TPenStyle::psDot:
            style = U_PS_DOT;
            break;
        case TPenStyle::psDashDot:
            style = U_PS_DASHDOT;
            break;
        case TPenStyle::psDashDotDot:
            style = U_PS_DASHDOTDOT;
            break;
        case TPenStyle::psClear:
            style = U_PS_NULL;
            break;
        case TPenStyle::psInsideFrame:
            style = U_PS_INSIDEFRAME;
            break;
        }
        // A wide pen is solid, as the canvas draws it.
        if (P.Width > 1 && style != U_PS_NULL && style != U_PS_INSIDEFRAME) style = U_PS_SOLID;
        // A width of 0 is written as 1.
        const std::uint16_t width = std::uint16_t(std::clamp(P.Width, 1, 32767));
        Replace(penIh_,
                wcreatepenindirect_set(&newIh_, handles_, U_PEN_set(style, width, Ref(P.Color))));
        pen_ = P;
    }

    void Brush(const TBrush& B)
    {
        if (brush_ && *brush_ == B) return;
        // Hatched is the preset, so the hatch cases below set only their pattern; solid and clear
        // replace the style and leave the pattern at 0.
        std::uint16_t style = U_BS_HATCHED, hatch = 0;
        switch (B.Style()) {
        case TBrushStyle::bsSolid:
            style = U_BS_SOLID;
            break;
        case TBrushStyle::bsClear:
            style = U_BS_NULL;
            break;
        case TBrushStyle::bsHorizontal:
            hatch = U_HS_HORIZONTAL;
            break;
        case TBrushStyle::bsVertical:
            hatch = U_HS_VERTICAL;
            break;
        case TBrushStyle::bsFDiagonal:
            hatch = U_HS_FDIAGONAL;
            break;
        case TBrushStyle::bsBDiagonal:
            hatch = U_HS_BDIAGONAL;
            break;
        case TBrushStyle::bsCross:
            hatch = U_HS_CROSS;
            break;
        case TBrushStyle::bsDiagCross:
            hatch = U_HS_DIAGCROSS;
            break;
        }
        Replace(brushIh_, wcreatebrushindirect_set(&newIh_, handles_,
                                                   U_WLOGBRUSH_set(style, Ref(B.Color()), hatch)));
        brush_ = B;
    }

    void Font(const TLogFont& F)
    {
        if (font_ && *font_ == F) return;
        const bool symbol = IsSymbolFace(F.lfFaceName);
        // A LOGFONT face name has room for 32 bytes including its terminator, hence 31. The cut is
        // made after the conversion, where each character is one byte.
        std::string face = Utf8ToCp1250(F.lfFaceName).substr(0, 31);
        face.erase(std::remove(face.begin(), face.end(), '\0'), face.end());
        // Angles are in tenths of a degree, so the remainder drops full turns before the 16-bit
        // clamp: 39000 becomes 3000 instead of 32767.
        U_FONT* uf =
            U_FONT_set(S16(F.lfHeight), S16(F.lfWidth), S16(F.lfEscapement % 3600),
                       S16(F.lfOrientation % 3600), S16(F.lfWeight), F.lfItalic, F.lfUnderline,
                       F.lfStrikeOut, symbol ? SYMBOL_CHARSET : F.lfCharSet, F.lfOutPrecision,
                       F.lfClipPrecision, F.lfQuality, F.lfPitchAndFamily, face.data());
        // Leaves font_ unchanged, so the next text in this font tries again.
        if (!uf) return;
        Replace(fontIh_, wcreatefontindirect_set(&newIh_, handles_, uf));
        // Only the font description is freed here; the record made from it was freed by Add.
        std::free(uf);
        font_ = F;
    }

    void TextState(const TPictureOp& Op)
    {
        if (textColor_ != Op.TextColor) {
            Add(U_WMRSETTEXTCOLOR_set(Ref(Op.TextColor)));
            textColor_ = Op.TextColor;
        }
        const bool opaque = Op.Opaque();
        if (opaque_ != opaque) {
            Add(U_WMRSETBKMODE_set(opaque ? U_OPAQUE : U_TRANSPARENT));
            opaque_ = opaque;
        }
        // The background colour matters only behind opaque text, so it is left alone while the
        // mode is transparent and caught up at the next opaque text.
        if (opaque && bkColor_ != Op.Brush.Color()) {
            Add(U_WMRSETBKCOLOR_set(Ref(Op.Brush.Color())));
            bkColor_ = Op.Brush.Color();
        }
    }

    std::string& Body() { return body_; }
    std::uint32_t Largest() const { return largest_; }
    // The high mark of the handle table, not the number of objects ever made. Replaced objects
    // give their slot back, so a pen, a brush, a font and one object being swapped in need four
    // slots at most.
    std::uint32_t Objects() const { return handles_ ? handles_->peak : 0; }
    void SetOpaque(bool O) { opaque_ = O; }

private:
    // Creates the new object, selects it and deletes the one it replaces.
    void Replace(std::optional<std::uint32_t>& Current, char* CreateRec)
    {
        if (!CreateRec) return;
        Add(CreateRec);
        // newIh_ was filled while the caller built CreateRec, before this call began. The new
        // object is selected before the old one is deleted, because an object must not be deleted
        // while it is selected.
        const std::uint32_t created = newIh_;
        Add(wselectobject_set(created, handles_));
        if (Current) {
            std::uint32_t old = *Current;
            Add(wdeleteobject_set(&old, handles_));
        }
        Current = created;
    }

    WMFHANDLES* handles_ = nullptr;
    std::string body_;
    std::uint32_t largest_ = 0;
    std::uint32_t newIh_ = 0;
    std::optional<std::uint32_t> penIh_, brushIh_, fontIh_;
    std::optional<TPen> pen_;
    std::optional<TBrush> brush_;
    std::optional<TLogFont> font_;
    std::optional<TColor> textColor_, bkColor_;
    std::optional<bool> opaque_;
};

void AddImage(Writer& W, const TPictureOp& Op)
{
    const QImage img = Op.Image.convertToFormat(QImage::Format_RGB888);
    const int w = img.width(), h = img.height();
    // Sizes up to 32767 pass through S16 unchanged, so the header and the record agree on the
    // image's size.
    if (w <= 0 || h <= 0 || w > 32767 || h > 32767) return;
    // DIB rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and get a stride of
    // 16.
    const int stride = (w * 3 + 3) & ~3;
    std::string px(std::size_t(stride) * h, '\0');
    for (int y = 0; y < h; ++y) {
        const uchar* src = img.constScanLine(h - 1 - y); // bottom-up rows
        char* dst = px.data() + std::size_t(stride) * y;
        for (int x = 0; x < w; ++x) {
            // Red and blue change places, since a 24-bit DIB stores blue first.
            dst[3 * x] = char(src[3 * x + 2]);
            dst[3 * x + 1] = char(src[3 * x + 1]);
            dst[3 * x + 2] = char(src[3 * x]);
        }
    }
    const U_BITMAPINFOHEADER bh =
        bitmapinfoheader_set(w, h, 1, 24, U_BI_RGB, std::uint32_t(px.size()), 0, 0, 0, 0);
    PU_BITMAPINFO bmi = bitmapinfo_set(bh, nullptr);
    if (!bmi) return;
    // The points are opposite corners; the record wants the first corner and the extent, so the
    // difference is taken before it is clamped.
    const TPoint a = Op.Points[0], b = Op.Points[1];
    W.Add(U_WMRSTRETCHDIB_set(Pt(a), U_POINT16{S16(b.X - a.X), S16(b.Y - a.Y)}, U_POINT16{0, 0},
                              U_POINT16{S16(w), S16(h)}, U_DIB_RGB_COLORS, U_SRCCOPY, bmi,
                              std::uint32_t(px.size()), px.data()));
    std::free(bmi);
}

void AddPoly(Writer& W, const std::vector<TPoint>& Points, bool Polygon)
{
    std::vector<U_POINT16> pts;
    pts.reserve(Points.size());
    for (const TPoint& p : Points) pts.push_back(Pt(p));
    if (Polygon) {
        // A polygon goes into a single record, as separate pieces would each be closed and filled
        // on their own. Its first 16000 points are used.
        W.Add(
            U_WMRPOLYGON_set(std::uint16_t(std::min<std::size_t>(pts.size(), 16000)), pts.data()));
        return;
    }
    // A polyline longer than one record takes goes out in pieces that share their ends.
    for (std::size_t start = 0; start + 1 < pts.size(); start += 15999) {
        // With 20000 points the first piece takes points 0 to 15999 and the second starts again at
        // 15999 with the remaining 4001. The shared point keeps the line unbroken. A lone last
        // point starts no piece, so 16000 points make exactly one.
        const std::size_t n = std::min<std::size_t>(pts.size() - start, 16000);
        W.Add(U_WMRPOLYLINE_set(std::uint16_t(n), pts.data() + start));
    }
}

// Each case selects its tools before it adds the shape, because a metafile shape is drawn with
// whatever is selected at that moment. The number of points an operation must hold depends on its
// kind: two for a box, four for an arc or pie.
void AddOp(Writer& W, const TPictureOp& Op)
{
    const auto& p = Op.Points;
    switch (Op.Kind) {
    case TOpKind::Line:
        W.Pen(Op.Pen);
        // The line record holds only its end, so the current position has to be moved to the start
        // first.
        W.Add(U_WMRMOVETO_set(Pt(p[0])));
        W.Add(U_WMRLINETO_set(Pt(p[1])));
        break;
    case TOpKind::Polyline:
        W.Pen(Op.Pen);
        AddPoly(W, p, false);
        break;
    case TOpKind::Polygon:
        W.Pen(Op.Pen);
        W.Brush(Op.Brush);
        AddPoly(W, p, true);
        break;
    case TOpKind::Rectangle:
        W.Pen(Op.Pen);
        W.Brush(Op.Brush);
        W.Add(U_WMRRECTANGLE_set(Rc(p[0], p[1])));
        break;
    case TOpKind::FillRect: {
        // Without a pen a rectangle fills one pixel short of its right and bottom edge.
        TPen none = Op.Pen;
        none.Style = TPenStyle::psClear;
        W.Pen(none);
        W.Brush(Op.Brush);
        // Corners at 0 and 10 go out as 0 and 11, which fills pixels 0 to 9.
        W.Add(U_WMRRECTANGLE_set(Rc(p[0], {p[1].X + 1, p[1].Y + 1})));
        break;
    }
    case TOpKind::Ellipse:
        W.Pen(Op.Pen);
        W.Brush(Op.Brush);
        W.Add(U_WMRELLIPSE_set(Rc(p[0], p[1])));
        break;
    case TOpKind::Arc:
        W.Pen(Op.Pen);
        // The first two points are corners of the ellipse's box; the other two give the start and
        // end of the arc, and the record takes them first.
        W.Add(U_WMRARC_set(Pt(p[2]), Pt(p[3]), Rc(p[0], p[1])));
        break;
    case TOpKind::Pie:
        W.Pen(Op.Pen);
        W.Brush(Op.Brush);
        W.Add(U_WMRPIE_set(Pt(p[2]), Pt(p[3]), Rc(p[0], p[1])));
        break;
    case TOpKind::Pixel:
        W.Add(U_WMRSETPIXEL_set(Ref(Op.Color), Pt(p[0])));
        break;
    case TOpKind::Text: {
        std::string bytes = Utf8ToCp1250(Op.Text);
        // The record maker reads a C string, so an embedded zero byte would end the text early.
        bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
        if (bytes.empty()) break;
        // Cutting is done on Windows-1250 bytes, one to a character, so no character is split.
        if (bytes.size() > 8000) bytes.resize(8000);
        W.Font(Op.Font);
        W.TextState(Op);
        W.Add(U_WMRTEXTOUT_set(Pt(p[0]), bytes.data()));
        break;
    }
    case TOpKind::Image:
        AddImage(W, Op);
        break;
    }
}

} // namespace

std::string WritePictureWmf(const Picture& Pic, bool Placeable)
{
    // At least 1, so that the window extent is never zero, even for an empty picture.
    const int w = std::clamp(Pic.Width(), 1, 32767);
    const int h = std::clamp(Pic.Height(), 1, 32767);
    Writer W;
    // This mode lets a viewer stretch the window to any size. With the origin and extent below,
    // one logical unit is one pixel of the picture.
    W.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    W.Add(U_WMRSETWINDOWORG_set(U_POINT16{0, 0}));
    W.Add(U_WMRSETWINDOWEXT_set(U_POINT16{S16(w), S16(h)}));
    W.Add(U_WMRSETBKMODE_set(U_TRANSPARENT));
    // Tells the Writer about the mode just written by hand, so the first transparent text adds no
    // second record.
    W.SetOpaque(false);
    W.Add(U_WMRSETTEXTALIGN_set(0)); // top left, no update of the current position
    W.Add(U_WMRSETPOLYFILLMODE_set(U_ALTERNATE));
    for (const TPictureOp& op : Pic.Ops()) AddOp(W, op);
    W.Add(U_WMREOF_set());

    std::string out;
    if (Placeable) {
        // Without a physical size the picture is taken at 96 pixels an inch; 2540 is an inch in
        // units of 0.01 mm.
        const int mm = Pic.MMWidth() > 0 ? Pic.MMWidth() : MulDiv(w, 2540, 96);
        // Logical units per inch: a width of 960 pixels over 25400 (254 mm) gives 96. The lower
        // limits avoid a division by zero and a resolution of 0.
        const int inch = std::clamp(MulDiv(w, 2540, std::max(1, mm)), 1, 65535);
        std::string ph;
        Put32(ph, 0x9AC6CDD7u);
        Put16(ph, 0);
        Put16(ph, 0);
        Put16(ph, 0);
        Put16(ph, std::uint16_t(w));
        Put16(ph, std::uint16_t(h));
        Put16(ph, std::uint16_t(inch));
        Put32(ph, 0);
        // The checksum is the exclusive or of the ten words before it, which are the 20 bytes
        // written so far. The casts to unsigned bytes keep a byte above 127 from spreading its
        // sign into the high half.
        std::uint16_t sum = 0;
        for (int i = 0; i < 10; ++i)
            sum ^= std::uint16_t(std::uint8_t(ph[2 * i]) | (std::uint8_t(ph[2 * i + 1]) << 8));
        Put16(ph, sum);
        out += ph;
    }
    const std::string& body = W.Body();
    Put16(out, 1);      // in memory
    Put16(out, 9);      // header words
    Put16(out, 0x0300); // version
    // The length in words covers this 18-byte header and the records, but not the placeable header
    // in front.
    Put32(out, std::uint32_t((18 + body.size()) / 2));
    Put16(out, std::uint16_t(std::min<std::uint32_t>(W.Objects(), 65535)));
    Put32(out, W.Largest() / 2);
    Put16(out, 0);
    out += body;
    return out;
}

// The bytes are complete in memory before the file is opened. The steps stop at the first that
// fails, so the message gives that step's reason; Error is left untouched on success.
bool SavePictureWmf(const Picture& Pic, const std::string& FileName, std::string& Error)
{
    const std::string bytes = WritePictureWmf(Pic, true);
    AtomicFileWriter f(FileName);
    if (!f.Open() || !f.Write(bytes.data(), bytes.size()) || !f.Commit()) {
        Error = "Nie mogę zapisać pliku " + FileName + ". " + WriteErrorReason(f.Error());
        return false;
    }
    return true;
}
