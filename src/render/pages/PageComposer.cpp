/*
 * Lays the note out as pages, moving a vertical position pageY_ down the margin rectangle and
 * starting a new picture with its header when the next item does not fit. Run reads the settings,
 * fixes fonts and margins, then prints header, comment, elements and closing line in that order.
 * For an element the data block is built and printed before the results are built, because both
 * use the same report block. Finished pages go either to a sink or into the returned vector. Text
 * carries "%" codes for font changes, which TextOut obeys and MarkupWidth measures.
 */
#include "render/pages/PageComposer.h"

#include <algorithm>

#include "analysis/common/CalcStatus.h"

#include "report/DaneLines.h"
#include "report/ReportRtf.h"
#include "report/WynikiLines.h"
#include "render/pages/PageHeader.h"
#include "render/pages/PrintSettings.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/FormattedText.h"

// Scales with the resolution: size 12 gives 47 pixels at 300 dpi and 94 at 600. The small font
// takes 750 in place of 1000, so it is three quarters as high, 35 pixels at 300 dpi.
int NoteFontHeight(int FontSize, int DpiY) { return RoundI(FontSize / 254.0 * 1000 * DpiY / 300); }
int NoteSmallFontHeight(int FontSize, int DpiY)
{
    return RoundI(FontSize / 254.0 * 750 * DpiY / 300);
}

void ComputeNoteElement(const TElementRec& Element, const TCalcServices& Services,
                        TNoteElementOutput& Out)
{
    Out.Element = Element;
    // Out may be reused from element to element, so the previous results and envelope are wiped
    // before the calculation.
    Out.Results = TWynikiObliczen{};
    Out.Envelope = TEnvelope{};
    CalcTrace trace;
    Out.Calculated = CalcElement(trace, Out.Element, Out.Results, Out.Envelope, Services);
    Out.Reason = CalcErrorReason(trace);
    // A calculation can run and still end in another status; the classes are then looked up by the
    // names in the record, so that the data lines can still name them.
    if (Out.Calculated &&
        (Out.Results.Status == StatusOk || Out.Results.Status == StatusAnchorage)) {
        Out.Klasa1 = Out.Results.TimberClass;
        Out.Klasa2 = Out.Results.TimberClass2;
    } else {
        Out.Klasa1 = Services.Timber.getTimber03150(Out.Element.Params.TimberClass.Get());
        Out.Klasa2 = Services.Timber.getTimber03150(Out.Element.Connection.Member2Class.Get());
    }
}

namespace {

// The least room between a data label and its value, in inches.
constexpr double kValueGapInch = 0.08;

// Length of the UTF-8 sequence that starts at S[I].
std::size_t CharLen(const std::string& S, std::size_t I)
{
    const auto c = static_cast<unsigned char>(S[I]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, S.size() - I);
}

// Holds the state of one note. canvas_ draws into current_, so the two are replaced together. el_
// points to the element being printed and is set by Run before the Build methods read it. The
// input, the store and the sink are not owned and must outlive the run.
class Composer {
public:
    Composer(const TNoteInput& In, const TPrinterMetrics& M, const SettingsStore& Store,
             const TNotePageSink* Sink = nullptr)
        : in_(In), m_(M), store_(Store), sink_(Sink)
    {
    }

    TPrintPages Run();

private:
    void NewPicture();
    void NewPage();
    void PageDone(); // the current page to the sink or into pages_
    void PageHeader(bool FirstPage);
    void NextLine(int Kind);
    void LineFeed() { NextLine(0); }
    // The advance of a line of spacing Kind in the current font.
    int LineAdvance(int Kind) const;
    // A page break now unless Height more fits above the bottom margin line (a heading
    // goes to the next page with what follows it); never on a page's first line.
    void KeepWithNext(int Height);
    // The room a block's line I needs to keep its next line on its page: a heading's
    // advance (and, for a heading followed by another, that one's too), else 0.
    int HeadingRoom(const TReportBlock& B, int I) const;
    void TextOut(int X, int Y, const std::string& Text);
    void TextOutWrap(int X, int Right, std::string Text);
    int MarkupWidth(const std::string& Text);
    void BuildData();
    void BuildResults();
    void DataSection();
    void ResultsSection();
    void InsertDrawing(const Picture& Pic);
    void ElementBody();
    void Comment();
    void EndOfPrint();
    void SetNoteFont();

    const TNoteInput& in_;
    TPrinterMetrics m_;
    const SettingsStore& store_;
    const TNotePageSink* sink_;
    TCommonHeaderParams settings_;
    THeaderTexts texts_;
    TCommonColors colors_{};
    TRect mr_;
    int dpiX_ = 0, dpiY_ = 0, pageW_ = 0, pageH_ = 0;
    int fontH_ = 0, smallH_ = 0;
    int pageY_ = 0;
    int pageTextTop_ = 0; // where the text of the current page begins, below its header
    TPrintPages pages_;
    Picture current_;
    std::unique_ptr<PictureCanvas> canvas_;
    const TNoteElementOutput* el_ = nullptr;
    std::unique_ptr<TReportBlock> block_ = std::make_unique<TReportBlock>();
};

void Composer::SetNoteFont()
{
    TFont& f = canvas_->Font();
    f.Name = settings_.FontName;
    f.Charset = 238;
    f.Height = -fontH_;
    f.Style = 0;
    f.Color = clBlack;
}

// A new canvas starts with its own brush and font, so both are set again. Whatever colour or style
// was set before a page break is therefore gone after it.
void Composer::NewPicture()
{
    current_ = Picture();
    current_.SetSize(RoundI(m_.WidthCm() * 1000), RoundI(m_.HeightCm() * 1000), dpiX_);
    canvas_ = std::make_unique<PictureCanvas>(current_);
    canvas_->Brush().SetStyle(TBrushStyle::bsClear);
    SetNoteFont();
}

void Composer::PageDone()
{
    // The canvas is released before the picture it draws into is moved away.
    canvas_.reset();
    if (sink_)
        (*sink_)(std::move(current_));
    else
        pages_.push_back(std::move(current_));
}

void Composer::NewPage()
{
    PageDone();
    NewPicture();
}

void Composer::PageHeader(bool FirstPage)
{
    pageY_ = PrintPageHeader(*canvas_, dpiX_, dpiY_, mr_, pageY_, settings_.Options,
                             settings_.FontName, texts_, FirstPage);
    // Raised after printing, so the next header shows the next number.
    ++texts_.PageNumber;
    canvas_->Font().Height = -fontH_;
    // The closing "%N" leaves the font regular and at full size for the page's text.
    TextOut(mr_.Left + dpiX_ / 5, pageY_, "%N%B %N");
    pageTextTop_ = pageY_;
}

// Measured in the font set at the moment, so call it with the note font. With a text height of 60
// pixels, kind 0 advances 69, kind 1 advances 78 and kind 2 advances 17.
int Composer::LineAdvance(int Kind) const
{
    const int h = canvas_->TextHeight("0");
    const double f = Kind == 1 ? 1.125 : Kind == 2 ? 0.25 : 1.0;
    return RoundI(h * f * 1.15);
}

void Composer::KeepWithNext(int Height)
{
    // At the top of a page a break would gain no room and only leave an empty page. A Height that
    // ends exactly on the bottom margin line still fits.
    if (pageY_ <= pageTextTop_ || pageY_ + Height <= mr_.Bottom) return;
    NewPage();
    pageY_ = mr_.Top;
    PageHeader(false);
}

// Lines count from 1, and the last line is never a heading since nothing follows it; an empty
// block thus gives 0. Two headings in a row, each advancing 69 pixels, ask for 138, so the line
// after them still starts on the same page.
int Composer::HeadingRoom(const TReportBlock& B, int I) const
{
    // Headings stand at the first level, the left margin.
    const auto heading = [&](int N) { return N < B.Count && B.Line(N).X1 == mr_.Left; };
    if (!heading(I)) return 0;
    int room = LineAdvance(B.Line(I).Spacing);
    if (heading(I + 1)) room += LineAdvance(B.Line(I + 1).Spacing);
    return room;
}

// Breaks as soon as the position passes the bottom margin line, so callers can draw at pageY_
// straight afterwards. What was left of the advance is dropped at the top of the new page.
void Composer::NextLine(int Kind)
{
    pageY_ += LineAdvance(Kind);
    if (pageY_ > mr_.Bottom) {
        NewPage();
        pageY_ = mr_.Top;
        PageHeader(false);
    }
}

// Draws the text piece by piece, moving X on by each piece's width in the font it was drawn with.
// The codes change the canvas font itself and last beyond this call, so texts end with "%N" to
// restore it.
void Composer::TextOut(int X, int Y, const std::string& Text)
{
    TFont& f = canvas_->Font();
    f.Name = settings_.FontName;
    int y = Y;
    std::string t = Text;
    std::size_t p;
    while ((p = t.find('%')) != std::string::npos) {
        const char c = p + 1 < t.size() ? t[p + 1] : '\0';
        const bool code =
            c != '\0' && std::string_view("BDGINSUn").find(c) != std::string_view::npos;
        // A "%" without a known code letter after it is ordinary text and is drawn with what
        // precedes it: "100% x" draws "100%" and goes on with " x".
        const std::string before = t.substr(0, code ? p : p + 1);
        if (!before.empty()) {
            canvas_->TextOut(X, y, before);
            X += canvas_->TextWidth(before);
        }
        if (!code) {
            t.erase(0, p + 1);
            continue;
        }
        t.erase(0, p + 2);
        switch (c) {
        case 'B':
            f.Style |= fsBold;
            break;
        case 'U':
            f.Style |= fsUnderline;
            break;
        case 'S':
            f.Name = "Symbol";
            break;
        case 'n':
            f.Name = settings_.FontName;
            break;
        case 'G': // a superscript like "%I"
        case 'I':
            f.Height = -smallH_;
            break;
        case 'D':
            f.Height = -smallH_;
            // Counted from Y and not from y, so repeated codes do not sink further. Size 12 at 300
            // dpi lowers the text by 23 pixels.
            y = Y + RoundI(settings_.FontSize * 1.6 / 254 * dpiY_);
            break;
        case 'N':
            // The colour is left alone, so a coloured result line keeps its colour through "%N".
            f.Name = settings_.FontName;
            f.Style = 0;
            f.Height = -fontH_;
            y = Y;
            break;
        default:
            break;
        }
    }
    if (!t.empty()) canvas_->TextOut(X, Y, t);
}

int Composer::MarkupWidth(const std::string& Text)
{
    // The font is put back after measuring, so a width can be asked for between two draws.
    const TFont keep = canvas_->Font();
    const int w = FormattedTextWidth(*canvas_, Text);
    canvas_->Font() = keep;
    return w;
}

// Prints full lines while the text is wider than the room and leaves the rest on the current line,
// without a feed; the caller advances after it.
void Composer::TextOutWrap(int X, int Right, std::string Text)
{
    const int room = Right - X;
    while (!Text.empty() && MarkupWidth(Text) > room) {
        std::size_t end = 0;
        std::size_t fits = 0;
        while (end < Text.size()) {
            // Steps by whole UTF-8 characters, so a line never ends inside one.
            const std::size_t next = end + CharLen(Text, end);
            if (MarkupWidth(Text.substr(0, next)) > room) break;
            end = next;
            fits = end;
        }
        std::size_t cut = fits;
        const std::size_t blank = Text.substr(0, fits).rfind(' ');
        // Cuts after the last blank that fits: if "abc def g" of "abc def ghi" fits, "abc def " is
        // printed and "ghi" remains. A blank at the very start is no use as a cut, and the word is
        // then split where the room ends.
        if (blank != std::string::npos && blank > 0) cut = blank + 1;
        // If not even one character fits, one is taken all the same, or the loop would never end.
        if (cut == 0) cut = CharLen(Text, 0);
        const std::string piece = Text.substr(0, cut);
        Text.erase(0, cut);
        TextOut(X, pageY_, piece);
        pageY_ += canvas_->TextHeight(piece);
        if (pageY_ > mr_.Bottom) {
            NewPage();
            pageY_ = mr_.Top;
            PageHeader(false);
        }
    }
    TextOut(X, pageY_, Text);
}

void Composer::BuildData()
{
    const int l = mr_.Left;
    // The columns stand a third of an inch and two and a half inches from the margin: 100 and 750
    // pixels at 300 dpi.
    BuildDaneLines(l, l + dpiX_ / 3, l + 5 * (dpiX_ / 2), el_->Element, el_->Klasa1, el_->Klasa2,
                   *block_);
}

void Composer::BuildResults()
{
    const int l = mr_.Left;
    // A kind without a calculation gets an empty block, as the shared one may still hold the data
    // lines.
    if (el_->Calculated)
        BuildWynikiLines(l, l + dpiX_ / 3, l + 5 * (dpiX_ / 2), el_->Element, el_->Results,
                         *block_, el_->Reason);
    else
        ClearReportBlock(l, l, l, *block_);
}

void Composer::DataSection()
{
    TReportBlock& b = *block_;
    // A blank and a little more between the widest label and its value.
    const int gap = RoundI(dpiX_ * kValueGapInch);
    int w = 0;
    for (int i = 3; i <= b.Count; ++i) {
        const std::string& t = b.Line(i).Text;
        const std::size_t at = t.find("@@");
        if (at != std::string::npos) w = std::max(w, MarkupWidth(t.substr(0, at)));
    }
    if (w > 0) w += gap;
    for (int i = 1; i <= b.Count; ++i) {
        const TReportLine& line = b.Line(i);
        KeepWithNext(HeadingRoom(b, i));
        const std::size_t at = line.Text.find("@@");
        if (at == std::string::npos) {
            TextOutWrap(line.X1, mr_.Right, line.Text);
        } else {
            const std::string head = line.Text.substr(0, at), tail = line.Text.substr(at + 2);
            if (!head.empty()) {
                TextOut(line.X1, pageY_, head);
                // A label wider than the column (lines 1 and 2) pushes its value on.
                TextOut(line.X1 + std::max(w, MarkupWidth(head) + gap), pageY_, tail);
            } else {
                TextOut(line.X1 + dpiX_ / 3, pageY_, tail);
            }
        }
        NextLine(line.Spacing);
    }
    NextLine(2);
}

void Composer::ResultsSection()
{
    TReportBlock& b = *block_;
    static const std::string kMarker = "%S\xC2\xAC%N%B !!!%N   ";
    for (int i = 1; i <= b.Count; ++i) {
        const TReportLine& line = b.Line(i);
        const std::size_t at = line.Text.find("@@");
        const std::string label = line.Text.substr(0, at);
        const std::string value =
            at == std::string::npos ? std::string() : line.Text.substr(at + 2);
        KeepWithNext(HeadingRoom(b, i));
        const TColor colour =
            settings_.ColorPrinting && line.Color != clBtnText ? line.Color : clBlack;
        // Set after KeepWithNext, because a page break there brings a new canvas with a black
        // font.
        canvas_->Font().Color = colour;
        TextOut(line.X1, pageY_, label);
        if (!value.empty()) TextOut(line.X2, pageY_, value);
        // Depends on the line's colour and not on the printed one, so a red line is marked on a
        // monochrome print too. The mark's measured width sets it against the right margin.
        if (line.Color == clRed) TextOut(mr_.Right - MarkupWidth(kMarker), pageY_, kMarker);
        canvas_->Font().Color = clBlack;
        NextLine(line.Spacing);
    }
    NextLine(2);
}

void Composer::InsertDrawing(const Picture& pic)
{
    pageY_ += RoundI(25.0 * dpiY_ / 254);
    // MMWidth is in hundredths of a millimetre and the picture is ten times its size, hence 254
    // and not 25.4: 60000 at 300 dpi gives 709 pixels, which is 6 cm.
    const int w = RoundI(pic.MMWidth() / 100.0 * dpiX_ / 254);
    const int h = RoundI(pic.MMHeight() / 100.0 * dpiY_ / 254);
    // Breaks at most once, so a drawing taller than a page is still drawn, running over the bottom
    // margin.
    if (pageY_ + h > mr_.Bottom) {
        NewPage();
        pageY_ = mr_.Top;
        PageHeader(false);
        NextLine(0);
    }
    if (w > 0 && h > 0) canvas_->DrawPicture({mr_.Left, pageY_, mr_.Left + w, pageY_ + h}, pic);
    pageY_ += h;
}

void Composer::ElementBody()
{
    const auto flag = [&](int N) { return in_.PrintParams.Flags[N - 1] != 0; };
    const int line = LineAdvance(0);
    if (flag(1)) {
        BuildData();
        // "DANE:" keeps its first line (and that line's own next one) on its page.
        KeepWithNext(line + HeadingRoom(*block_, 1));
        TextOut(mr_.Left, pageY_, "%N%BDANE:%N");
        LineFeed();
        DataSection();
        LineFeed();
    }
    Picture pic;
    // Made before the heading is printed, since its height decides whether the heading moves to
    // the next page.
    if (flag(3))
        pic = NoteElementPicture(el_->Element, el_->Results, el_->Envelope, in_.PrintParams.Layout,
                                 in_.DrawingFlags, colors_);
    // Must wait until DataSection has printed the data lines, which it overwrites, and must come
    // before HeadingRoom looks at the first result line.
    if (flag(2)) BuildResults();
    if (flag(2) || flag(3)) {
        // "WYNIKI:" keeps the drawing, or else the first results, on its page.
        const int drawing =
            flag(3) ? RoundI(25.0 * dpiY_ / 254) + RoundI(pic.MMHeight() / 100.0 * dpiY_ / 254)
                    : 0;
        KeepWithNext(line + (drawing > RoundI(25.0 * dpiY_ / 254) ? drawing
                             : flag(2)                            ? HeadingRoom(*block_, 1)
                                                                  : 0));
        TextOut(mr_.Left, pageY_, "%N%BWYNIKI:%N");
        LineFeed();
    }
    if (flag(3)) InsertDrawing(pic);
    if (flag(2)) {
        canvas_->Brush().SetStyle(TBrushStyle::bsClear);
        ResultsSection();
        LineFeed();
    }
}

void Composer::Comment()
{
    // The feed comes before the text, so a page break falls ahead of the line. An empty comment
    // still takes the two closing feeds.
    for (const std::string& line : in_.Comment) {
        LineFeed();
        TextOut(mr_.Left, pageY_, "%N" + line);
    }
    LineFeed();
    LineFeed();
}

void Composer::EndOfPrint()
{
    LineFeed();
    const std::string text = "%Ikoniec wydruku%N";
    const int w = MarkupWidth(text);
    const int h = canvas_->TextHeight(text);
    const int y = pageY_ + h / 2;
    canvas_->Pen().Width = 1;
    canvas_->Pen().Color = clBlack;
    // Half of what the text leaves free: with 2000 pixels between the margins and a text of 300,
    // the dashes run from 0 to 850 and from 1150 to 2000.
    const int g = (mr_.Right - mr_.Left - w) / 2;
    DrawDashedLine(*canvas_, {mr_.Left, y}, {mr_.Left + g, y});
    DrawDashedLine(*canvas_, {mr_.Left + g + w, y}, {mr_.Right, y});
    TextOut(mr_.Left + g, y - h / 4, text);
}

TPrintPages Composer::Run()
{
    const TParametryWydruku& pp = in_.PrintParams;
    texts_ = MakeHeaderTexts(pp.FirstPage, pp.PageCount, pp.Object.Get(), pp.Title.Get(),
                             pp.Author.Get(), pp.ProjectNumber.Get(), in_.ExtraText);
    ReadPrintSettings(store_, settings_);
    dpiX_ = std::max(1, m_.DpiX);
    dpiY_ = std::max(1, m_.DpiY);
    fontH_ = std::max(1, NoteFontHeight(settings_.FontSize, dpiY_));
    smallH_ = std::max(1, NoteSmallFontHeight(settings_.FontSize, dpiY_));
    // Needs the resolution and the font heights set above, and gives the canvas that the bottom
    // margin below is measured with.
    NewPicture();
    mr_ = SetMargin(m_, settings_.MarginLeft, settings_.MarginRight, settings_.MarginTop,
                    settings_.MarginBottom);
    // Room for one line at least, so every line break makes progress.
    mr_.Right = std::max(mr_.Right, mr_.Left + 1);
    mr_.Bottom = std::max(mr_.Bottom, mr_.Top + RoundI(canvas_->TextHeight("0") * 1.15) + 1);
    if (settings_.ColorPrinting)
        ReadDrawColors(store_, colors_);
    else
        MonochromeDrawColors(colors_);

    pageY_ = mr_.Top;
    PageHeader(true);
    if (pp.CommentPlacement == 1) Comment();
    const auto nameLine = [&](int Feeds) {
        if (pp.Flags[5] == 0) return;
        // The name keeps the body's heading and its first line on its page.
        KeepWithNext((Feeds + 1) * LineAdvance(0));
        TextOut(mr_.Left, pageY_, "%N%B" + el_->Element.Name.Get() + "%N");
        LineFeed();
    };
    if (pp.Flags[3] != 0) {
        // One output serves all elements in turn; el_ is cleared afterwards because the object
        // ends with this block.
        auto out = std::make_unique<TNoteElementOutput>();
        for (int i = 0; i < in_.ElementCount; ++i) {
            if (in_.CalcElementCopy) in_.CalcElementCopy(i, *out);
            el_ = out.get();
            if (i > 0) LineFeed();
            nameLine(2);
            LineFeed();
            ElementBody();
        }
        el_ = nullptr;
    } else if (in_.Active) {
        el_ = in_.Active;
        nameLine(1);
        ElementBody();
        el_ = nullptr;
    }
    if (pp.CommentPlacement == 2) Comment();
    EndOfPrint();
    // The last page has no page break after it, so it is handed over here.
    PageDone();
    // Empty when a sink took the pages. A member is not moved out by a plain return, hence the
    // explicit move.
    return std::move(pages_);
}

} // namespace

TPrintPages WydrukWMF(const TNoteInput& In, const TPrinterMetrics& Metrics,
                      const SettingsStore& Store)
{
    Composer c(In, Metrics, Store);
    return c.Run();
}

// The sink is called during this call and not kept afterwards, so a temporary function will do.
void WydrukWMF(const TNoteInput& In, const TPrinterMetrics& Metrics, const SettingsStore& Store,
               const TNotePageSink& Sink)
{
    Composer c(In, Metrics, Store, &Sink);
    c.Run();
}
