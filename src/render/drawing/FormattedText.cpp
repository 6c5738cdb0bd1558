#include "render/drawing/FormattedText.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "model/record/Cp1250.h"

namespace {

bool IsCode(char Ch)
{
    return Ch == 'B' || Ch == 'U' || Ch == 'S' || Ch == 'D' || Ch == 'G' || Ch == 'I' || Ch == 'N';
}

struct Run {
    std::string Text;
    char Code = 0; // the code that ends the run; 0 for a literal "%" or the last run
    bool Last = false;
};

std::vector<Run> CutRuns(const std::string& Text)
{
    std::vector<Run> runs;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t p = Text.find('%', pos);
        if (p == std::string::npos) {
            runs.push_back({Text.substr(pos), 0, true});
            return runs;
        }
        if (p + 1 < Text.size() && IsCode(Text[p + 1])) {
            runs.push_back({Text.substr(pos, p - pos), Text[p + 1], false});
            pos = p + 2;
        } else {
            runs.push_back({Text.substr(pos, p - pos + 1), 0, false});
            pos = p + 1;
        }
    }
}

// Applies a code to the canvas font; Offset takes the baseline shift.
void ApplyCode(Canvas& C, char Code, const std::string& Face0, int& Offset)
{
    switch (Code) {
    case 'B':
        C.Font().Style |= fsBold;
        break;
    case 'U':
        C.Font().Style |= fsUnderline;
        break;
    case 'S':
        C.Font().Name = "Symbol";
        break;
    case 'D':
        Offset = Div(C.TextHeight("A"), 6);
        break;
    case 'G':
    case 'I':
        Offset = -Div(C.TextHeight("A"), 4);
        break;
    case 'N':
        C.Font().Name = Face0;
        C.Font().Style = 0;
        Offset = 0;
        break;
    default:
        break;
    }
}

std::string Blanks(std::string S)
{
    for (char& ch : S)
        if (ch == '_') ch = ' ';
    return S;
}

// Byte offsets of the character boundaries of UTF-8 text, the end included.
std::vector<std::size_t> CharEnds(const std::string& S)
{
    std::vector<std::size_t> ends;
    std::size_t pos = 0;
    char32_t cp = 0;
    while (NextUtf8(S, pos, cp)) ends.push_back(pos);
    return ends;
}

// The next line to break off Text for the width W (> 0 or not): the longest front whose
// width fits, cut after its last blank, at least one character.
std::string NextLine(Canvas& C, const std::string& Text, int W)
{
    const std::vector<std::size_t> ends = CharEnds(Text);
    std::size_t fit = 0; // bytes of the longest front that fits
    for (std::size_t e : ends) {
        if (FormattedTextWidth(C, Text.substr(0, e)) > W) break;
        fit = e;
    }
    if (fit == 0) return Text.substr(0, ends.empty() ? Text.size() : ends.front());
    const std::string candidate = Text.substr(0, fit);
    const std::size_t blank = candidate.rfind(' ');
    if (blank != std::string::npos) return candidate.substr(0, blank + 1);
    return candidate;
}

// NextLine for text without markup, whose width grows with every character: whether all
// of Rest fits W and, when not, the bytes of the line to break off. The longest front that
// fits is found by doubling the front measured and then halving the step, so a long word
// costs a few measures of about a line each instead of one per character of the text.
bool PlainRestFits(Canvas& C, std::string_view Rest, int W, std::size_t& LineBytes)
{
    std::vector<std::size_t> ends; // byte ends of the first characters, as far as looked at
    std::size_t scan = 0;
    auto endOf = [&](std::size_t Chars) {
        char32_t cp = 0;
        while (ends.size() < Chars && NextUtf8(Rest, scan, cp)) ends.push_back(scan);
        return ends.size() >= Chars ? ends[Chars - 1] : std::string_view::npos;
    };
    auto fits = [&](std::size_t Bytes) {
        return C.TextWidth(std::string(Rest.substr(0, Bytes))) <= W;
    };
    std::size_t lo = 0, hi = 0; // in characters: a front of lo fits, one of hi does not
    for (std::size_t n = 1;; n *= 2) {
        const std::size_t e = endOf(n);
        if (e == std::string_view::npos) {
            if (fits(Rest.size())) return true;
            hi = ends.size();
            break;
        }
        if (!fits(e)) {
            hi = n;
            break;
        }
        if (e == Rest.size()) return true;
        lo = n;
    }
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        (fits(ends[mid - 1]) ? lo : hi) = mid;
    }
    const std::size_t fit = lo > 0 ? ends[lo - 1] : 0;
    if (fit == 0) {
        LineBytes = ends.empty() ? Rest.size() : ends.front();
        return false;
    }
    const std::size_t blank = Rest.substr(0, fit).rfind(' ');
    LineBytes = blank != std::string_view::npos ? blank + 1 : fit;
    return false;
}

// The wrapping walk: draws when Draw is set, returns the heights of the lines broken off
// and of the last line.
struct WrapResult {
    int BrokenHeight = 0;
    int LastHeight = 0;
};

WrapResult Wrap(Canvas& C, int XLeft, int XRight, int* Y, const std::string& Text, bool Draw)
{
    WrapResult res;
    // Text without markup is walked by its offset, never measured or copied whole per line.
    const bool plain = Text.find('%') == std::string::npos;
    std::size_t pos = 0;
    std::string rest = plain ? std::string() : Text;
    std::string prefix;
    const int w = XRight - XLeft;
    for (;;) {
        if (Draw && w <= 0) return res;
        std::string line;
        if (plain) {
            const std::string_view tail = std::string_view(Text).substr(pos);
            std::size_t bytes = 0;
            if (tail.empty() || PlainRestFits(C, tail, w, bytes)) break;
            line = Text.substr(pos, bytes);
            pos += bytes;
        } else {
            if (FormattedTextWidth(C, rest) <= w || rest.empty()) break;
            line = NextLine(C, rest, w);
            rest.erase(0, line.size());
        }
        if (Draw) {
            TRect r;
            DrawFormattedText(C, XLeft, *Y, Blanks(prefix + line), r);
            prefix = C.Font().Has(fsBold) ? "%B" : "";
        }
        const int h = C.TextHeight(line);
        res.BrokenHeight += h;
        if (Draw) *Y += h;
    }
    if (plain) rest = Text.substr(pos);
    if (Draw) {
        TRect r;
        DrawFormattedText(C, XLeft, *Y, Blanks(prefix + rest), r);
    }
    res.LastHeight = C.TextHeight(rest);
    return res;
}

} // namespace

void FontToLogFont(const Canvas& C, TLogFont& LogFont, double Angle)
{
    const TFont& f = C.Font();
    LogFont = TLogFont{};
    LogFont.lfHeight = f.Height;
    LogFont.lfWidth = 0;
    // A turn that is not a finite number draws straight.
    LogFont.lfEscapement = std::isfinite(Angle) ? RoundI(std::clamp(Angle, -1e6, 1e6) * 10) : 0;
    LogFont.lfOrientation = 0;
    LogFont.lfWeight = 400;
    LogFont.lfItalic = 0;
    LogFont.lfUnderline = 0;
    LogFont.lfStrikeOut = f.Has(fsStrikeOut) ? 1 : 0;
    LogFont.lfCharSet = f.Charset;
    LogFont.lfOutPrecision = 0;
    LogFont.lfClipPrecision = 0;
    LogFont.lfQuality = 2;
    LogFont.lfPitchAndFamily = f.Pitch == TFontPitch::fpVariable ? 2
                               : f.Pitch == TFontPitch::fpFixed  ? 1
                                                                 : 0;
    LogFont.lfFaceName = f.Name == "MS Sans Serif" ? "Arial" : f.Name;
}

void DrawFormattedText(Canvas& C, int X, int Y, const std::string& Text, TRect& R)
{
    const std::string face0 = C.Font().Name;
    C.Font().Style = 0;
    R = {X, Y, X, Y + C.TextHeight("A")};
    int x = X;
    int offset = 0;
    for (const Run& run : CutRuns(Text)) {
        if (run.Last) {
            C.TextOut(x, Y, run.Text);
            x += C.TextWidth(run.Text);
            ExtendRect(R, {x, Y});
            break;
        }
        C.TextOut(x, Y + offset, run.Text);
        x += C.TextWidth(run.Text);
        if (run.Code) ApplyCode(C, run.Code, face0, offset);
    }
    C.Font().Name = face0;
}

int FormattedTextWidth(Canvas& C, const std::string& Text)
{
    const std::string face0 = C.Font().Name;
    int width = 0;
    int offset = 0;
    for (const Run& run : CutRuns(Text)) {
        width += C.TextWidth(run.Text);
        if (run.Code == 'B' || run.Code == 'U' || run.Code == 'S' || run.Code == 'N')
            ApplyCode(C, run.Code, face0, offset);
    }
    C.Font().Name = face0;
    return width;
}

void DrawFormattedTextCentered(Canvas& C, int XCentre, int Y, const std::string& Text, TRect& R)
{
    DrawFormattedText(C, XCentre - Div(FormattedTextWidth(C, Text), 2), Y, Text, R);
}

void DrawFormattedTextRotated(Canvas& C, int X, int Y, const std::string& Text, TRect& R)
{
    const std::string face0 = C.Font().Name;
    C.Font().Style = 0;
    R = {X, Y, X + C.TextHeight("A"), Y};
    int y = Y;
    int offset = 0;
    TLogFont lf;
    for (const Run& run : CutRuns(Text)) {
        FontToLogFont(C, lf, 90);
        if (run.Last) {
            C.TextOutFont(X, y, run.Text, lf);
            ExtendRect(R, {X, y - C.TextWidth(run.Text)});
            break;
        }
        C.TextOutFont(X + offset, y, run.Text, lf);
        if (run.Code) {
            y -= C.TextExtentFont(run.Text, lf).Cx;
            ApplyCode(C, run.Code, face0, offset);
        } else {
            y -= C.TextWidth(run.Text);
        }
    }
    C.Font().Name = face0;
}

void DrawFormattedTextWrapped(Canvas& C, int XLeft, int XRight, int& Y, const std::string& Text)
{
    Wrap(C, XLeft, XRight, &Y, Text, true);
}

int WrappedTextHeight(Canvas& C, int XLeft, int XRight, const std::string& Text)
{
    const WrapResult r = Wrap(C, XLeft, XRight, nullptr, Text, false);
    return C.TextHeight("ŹŹ") + r.BrokenHeight;
}

int WrappedTextHeight2(Canvas& C, int XLeft, int XRight, const std::string& Text)
{
    if (XRight - XLeft <= 0) return 0;
    const WrapResult r = Wrap(C, XLeft, XRight, nullptr, Text, false);
    return r.BrokenHeight + r.LastHeight;
}
