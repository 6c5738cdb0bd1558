/*
 * Report lines are written as RTF, read back into a QTextDocument and compared, one character at a
 * time, with the look their %-markup calls for. Expected() works that look out from the line
 * alone, while Read() flattens the Qt document into the same Styled form, so a mistake shared by
 * writer and reader would still show up against it. ExpectSame() joins the two for random lines,
 * and the section and column test compares finished reports in the same way. The last test feeds
 * malformed and oversized RTF straight to the reader.
 */
#include "render/reader/RtfDocument.h"

#include <cstring>
#include <memory>
#include <random>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

#include "model/record/Cp1250.h"
#include "model/record/ElementTexts.h"
#include "model/text/NumberFormat.h"
#include "model/text/SymbolFont.h"

#include "report/ReportRtf.h"
#include "report/Rtf.h"
#include "report/WynikiLines.h"

namespace {

const QColor kBlack(0, 0, 0), kBlue(0, 0, 255), kRed(255, 0, 0);

// One character of the document with the look it has.
struct Styled {
    char32_t c;
    bool bold, underline;
    int vertical; // -1 sub, 0, 1 super
    QRgb colour;
    bool operator==(const Styled&) const = default;
    friend void PrintTo(const Styled& s, std::ostream* os)
    {
        std::string u;
        AppendUtf8(u, s.c);
        *os << "'" << u << "' b" << s.bold << " u" << s.underline << " v" << s.vertical << " #"
            << std::hex << s.colour << std::dec;
    }
};
using Paragraph = std::vector<Styled>;

// A level tab stands before the line's colour code, so it keeps the colour of the line
// before; a tab shows no colour, so tabs are compared without one.
QRgb TabColour(char32_t c, QRgb colour) { return c == '\t' ? 0 : colour; }

// Each block becomes one paragraph, empty blocks included, so that the index of a paragraph
// matches the index of its report line. Qt splits a block into fragments where the format changes;
// taking them apart into characters makes the comparison independent of where those splits fall.
std::vector<Paragraph> Read(const QTextDocument& doc)
{
    std::vector<Paragraph> out;
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        Paragraph p;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            const int v = cf.verticalAlignment() == QTextCharFormat::AlignSubScript     ? -1
                          : cf.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                                                                                        : 0;
            // toUcs4() joins surrogate pairs, so an emoji counts as one character here just as it
            // does in the UTF-8 loop of Expected(). Qt keeps a line break inside a block as
            // U+2028, which is compared as '\n'.
            for (const char32_t c : f.text().toUcs4())
                p.push_back({c == 0x2028 ? U'\n' : c, cf.fontWeight() >= QFont::Bold,
                             cf.fontUnderline(), v, TabColour(c, cf.foreground().color().rgb())});
        }
        out.push_back(p);
    }
    return out;
}

std::string PlainUtf8(const Paragraph& p)
{
    std::string s;
    for (const auto& c : p) AppendUtf8(s, c.c);
    return s;
}

// The look a line of %-markup has: codes before a text style that text; a text that is
// followed by a code closes its group, so the next text starts plain.
Paragraph Expected(const TReportLine& line, int level2, int level3, bool marks)
{
    const QRgb colour = (line.Color == clRed ? kRed : line.Color == clNavy ? kBlue : kBlack).rgb();
    Paragraph p;
    auto plain = [&](char32_t c) { p.push_back({c, false, false, 0, TabColour(c, colour)}); };
    if (line.X1 == level3) {
        plain('\t');
        plain('\t');
    } else if (line.X1 == level2) {
        plain('\t');
    }
    // Runs once for the text before "@@" and once for the text after it, each time from a plain
    // look, so bold or Symbol left open on the left does not reach the right.
    auto markup = [&](const std::string& s) {
        bool bold = false, ul = false, sym = false;
        int v = 0;
        std::size_t i = 0;
        std::string text;
        auto flushText = [&] {
            std::size_t pos = 0;
            char32_t cp = 0;
            while (NextUtf8(text, pos, cp)) {
                char32_t shown = cp;
                // Symbol text is looked up by byte: the character goes to its Windows-1250 code
                // and that code to the Symbol letter, so "%Sa" shows α. A negative code means
                // there is no such byte, and the character is kept as it is.
                const int code = UnicodeToCp1250(cp);
                if (sym && code >= 0) shown = SymbolToUnicode(static_cast<unsigned char>(code));
                p.push_back({shown, bold, ul, v, TabColour(shown, colour)});
            }
            text.clear();
        };
        while (i < s.size()) {
            // A "%" at the end of the text or before some other character is ordinary text, as in
            // "5%)".
            if (s[i] == '%' && i + 1 < s.size() && std::strchr("BUSDGIN", s[i + 1])) {
                // Codes add up only while no text has come between them: "%B%Uab" is bold and
                // underlined, but in "%Bab%Ucd" the "cd" is underlined only.
                if (!text.empty()) {
                    flushText();
                    bold = ul = sym = false;
                    v = 0;
                }
                switch (s[i + 1]) {
                case 'B':
                    bold = true;
                    break;
                case 'U':
                    ul = true;
                    break;
                case 'S':
                    sym = true;
                    break;
                case 'D':
                    v = -1;
                    break;
                case 'G':
                case 'I':
                    v = 1;
                    break;
                case 'N':
                    sym = false;
                    break;
                }
                i += 2;
            } else {
                text += s[i++];
            }
        }
        flushText();
    };
    const std::size_t at = line.Text.find("@@");
    markup(line.Text.substr(0, at));
    // Only the first "@@" splits the line. When nothing follows it, neither the tab nor a right
    // part is expected.
    if (at != std::string::npos && at + 2 < line.Text.size()) {
        plain('\t');
        markup(line.Text.substr(at + 2));
    }
    if (marks && line.Color == clRed) {
        plain('\t');
        plain('\t');
        for (char c : std::string("(!!!)"))
            p.push_back({static_cast<char32_t>(c), true, false, 0, colour});
    }
    return p;
}

std::string Document(const TReportBlock& b, int first, int last, bool marks)
{
    std::string rtf;
    WriteRtfHeaderToStream("Arial", 20, rtf);
    WriteReportLinesRtf(b, first, last, 1, 2, 3, true, marks, rtf);
    StreamWriteLn(rtf, "\\par }");
    return rtf;
}

void ExpectSame(const TReportBlock& b, int first, int last, bool marks)
{
    const auto doc = ReportRtfDocument(Document(b, first, last, marks));
    const auto got = Read(*doc);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(last - first + 2)); // and the closing \par
    EXPECT_TRUE(got.back().empty());
    for (int i = first; i <= last; ++i) {
        const auto want = Expected(b.Line(i), 2, 3, marks);
        const auto& have = got[static_cast<std::size_t>(i - first)];
        EXPECT_EQ(PlainUtf8(have), PlainUtf8(want)) << "line " << i << ": " << b.Line(i).Text;
        EXPECT_EQ(have, want) << "line " << i << ": " << b.Line(i).Text;
    }
}

TEST(RtfDocument, SectionDesignAndColumnReportsReadBackAsTheirLines)
{
    const char saved = GetDecimalSeparator();
    SetDecimalSeparator(',');
    auto e = std::make_unique<TElementRec>();
    // memset is valid only as long as TElementRec stays trivially copyable; a std::string member,
    // for one, would break it.
    std::memset(e.get(), 0, sizeof(TElementRec));
    e->Params.SlendernessLimit = 150;
    TWynikiObliczen r;
    // Biaxial bending with one check exceeded.
    e->Params.CheckKind = 4;
    e->Params.My = 3, e->Params.Mz = 1;
    // Each ratio is the sum of the two terms before it: 0.1 + 0.2 = 0.3 stays under 1, while 0.4 +
    // 0.7 = 1.1 goes over.
    r.Bending2Y = 0.1, r.Bending2Z = 0.2, r.RatioBending2 = 0.3;
    r.Bending1Y = 0.4, r.Bending1Z = 0.7, r.RatioBending1 = 1.1;
    for (int kind : {KindSection, KindColumn}) {
        e->Params.Kind = kind;
        r.LambdaY = 90, r.LambdaZ = 220;
        auto b = std::make_unique<TReportBlock>();
        BuildWynikiLines(1, 2, 3, *e, r, *b);
        const auto doc = ReportRtfDocument(WynikiRtf(true, *e, r, "Arial", 20));
        const auto got = Read(*doc);
        ASSERT_EQ(got.size(), static_cast<std::size_t>(b->Count)); // lines 2..Count + closing
        bool sawRed = false, sawBlue = false;
        for (int i = 2; i <= b->Count; ++i) {
            const auto want = Expected(b->Line(i), 2, 3, false);
            EXPECT_EQ(got[static_cast<std::size_t>(i - 2)], want) << b->Line(i).Text;
            sawRed |= b->Line(i).Color == clRed;
            sawBlue |= b->Line(i).Color == clNavy;
        }
        // A report without red and blue lines would pass the comparisons above and leave the
        // colours untested.
        EXPECT_TRUE(sawRed && sawBlue);
        // The pane's font everywhere, Greek letters included.
        for (QTextBlock blk = doc->begin(); blk != doc->end(); blk = blk.next())
            for (auto it = blk.begin(); !it.atEnd(); ++it) {
                EXPECT_EQ(it.fragment().charFormat().fontFamilies().toStringList(),
                          QStringList{QStringLiteral("Arial")});
                // The size 20 passed in is in half-points, hence 10 pt.
                EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 10.0);
            }
    }
    const QString text = ReportRtfDocument(WynikiRtf(true, *e, r, "Arial", 20))->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("σ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("λ")));
    SetDecimalSeparator(saved);
}

TEST(RtfDocument, NotCalculatedPane)
{
    auto e = std::make_unique<TElementRec>();
    std::memset(e.get(), 0, sizeof(TElementRec));
    const auto doc = ReportRtfDocument(WynikiRtf(false, *e, TWynikiObliczen{}, "Arial", 20));
    const auto got = Read(*doc);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(PlainUtf8(got[0]), "Nie wykonano obliczeń!");
    EXPECT_EQ(PlainUtf8(got[1]), "W celu uzyskania obliczeń włącz ikonę \"Przeliczanie\"");
    int bold = 0;
    for (const auto& c : got[1]) bold += c.bold;
    EXPECT_EQ(bold, 12); // "Przeliczanie"
}

// Random line sets written and read back: every level, colour and markup code, Polish
// letters, braces, backslashes, tabs, "%" as text and characters outside Windows-1250.
TEST(RtfDocument, RandomLineSetsReadBackUnchanged)
{
    // The fixed seed repeats the same lines on each run with the same standard library, so a
    // reported round can be reproduced.
    std::mt19937 rng(20261226);
    const std::vector<std::string> pool = {
        "a", "Z", "7", " ", ",", "(", ")",  "=",  "·", "ą", "ć", "ę", "ł", "ń",   "ó",   "ś", "ź",
        "ż", "Ą", "Ł", "Ż", "{", "}", "\\", "\t", "€", "Σ", "∑", "😀", "²", "5%)", "x%z", "®"};
    const std::vector<std::string> codes = {"%B", "%U", "%S", "%D", "%G", "%I"};
    const std::vector<TColor> colours = {clBtnText, clRed, clNavy, clBlack};
    // Gives 0 to n - 1; n must be at least 1, because 0 - 1 would wrap round to a huge upper
    // bound.
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    for (int round = 0; round < 150; ++round) {
        auto b = std::make_unique<TReportBlock>();
        ClearReportBlock(2, 3, 0, *b);
        const int count = 1 + static_cast<int>(pick(12));
        for (int i = 1; i <= count; ++i) {
            std::string text;
            // One to six pool entries, so a piece is never empty and both the codes before it and
            // an "@@" have text to act on.
            auto piece = [&] {
                std::string t;
                const std::size_t len = 1 + pick(6);
                for (std::size_t k = 0; k < len; ++k) t += pool[pick(pool.size())];
                return t;
            };
            const std::size_t segments = pick(4);
            for (std::size_t s = 0; s < segments; ++s) {
                const std::size_t n = pick(3);
                for (std::size_t k = 0; k < n; ++k) text += codes[pick(codes.size())];
                text += piece();
                if (pick(2)) text += "%N";
            }
            if (pick(3) == 0) text += "@@" + piece();
            auto& line = b->Line(i);
            line.SetText(text);
            line.X1 = 1 + static_cast<int>(pick(3));
            line.Color = colours[pick(colours.size())];
        }
        ExpectSame(*b, 1, count, pick(2) == 1);
        if (HasFailure()) {
            ADD_FAILURE() << "round " << round;
            return;
        }
    }
}

TEST(RtfDocument, DamagedInputReadsWithoutFaults)
{
    // Each must come back (no crash, no hang) with some document.
    std::vector<std::string> inputs = {
        "",
        "{",
        "}",
        "}}}{",
        "\\",
        "{\\",
        "{\\'",
        "{\\'4",
        "{\\u",
        "{\\u-",
        "{\\u99999999999999 x}",
        "{\\u-32768?\\u55357\\u56832?\\u56832 x\\u55357}",
        "{\\uc999999\\u945 abc}",
        "{\\fonttbl{\\f1\\fcharset2 Symbol;}{\\f-5 ;}}{\\f1 abc}",
        "{\\colortbl;\\red999\\green-4;;;}{\\cf2147483647 x\\cf-1 y\\cf3 z}",
        "{\\fs0 a\\fs99999999 b\\deftab0 c\\deftab-7}",
        "{\\*\\unknown {nested} text}visible",
        std::string(100000, '{') + "deep" + std::string(100000, '}'),
        std::string(50000, '}') + "{x}",
        "{" + std::string(10000, '\\') + "}",
        "{\\" + std::string(5000, 'a') + "123456789012345678901234567890 x}",
        std::string("{a\0b\r\nc\\par\\line\\tab}", 22)};
    for (const auto& in : inputs) {
        const auto doc = ReportRtfDocument(in);
        EXPECT_NE(doc, nullptr);
    }
    // The group marked \* with an unknown word is dropped along with the group nested in it, and
    // text after the outermost group has closed is not read either.
    EXPECT_EQ(ReportRtfDocument("{\\*\\unknown {nested} text}visible")->toPlainText(), "");
    // \fcharset2 makes font 1 a Symbol font, where "c" is chi, not gamma.
    EXPECT_EQ(
        ReportRtfDocument("{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\f1 abc}}")->toPlainText(),
        QStringLiteral("αβχ"));
    EXPECT_EQ(ReportRtfDocument("{\\u-10179?\\u-8704? \\u955l}")->toPlainText(),
              QStringLiteral("😀 λ"));
    EXPECT_EQ(ReportRtfDocument(std::string(100000, '{') + "deep" + std::string(100000, '}'))
                  ->toPlainText(),
              QStringLiteral("deep"));
    // Reading again replaces the earlier content.
    QTextDocument doc;
    ReadReportRtf("{first}", doc);
    ReadReportRtf("{second}", doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("second"));
}

} // namespace
