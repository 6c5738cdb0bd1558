/*
 * Turns a byte string of RTF into formatted text in a QTextDocument in one forward pass. Run
 * dispatches on the current byte: braces push and pop the state, ControlAt parses a backslash
 * sequence and hands words to Word, and plain bytes go to Byte. The destination in the top state
 * decides whether input becomes text, a table entry or nothing. Char gathers text of one look and
 * Flush inserts it, so a new paragraph has to flush first. The font and colour tables must be read
 * before the text that refers to them.
 */
#include "render/reader/RtfDocument.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include <QColor>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "model/record/Cp1250.h"
#include "model/text/SymbolFont.h"

namespace {

// Deeper groups are read with the state of the deepest one kept, so a flood of "{" costs
// no memory beyond this.
constexpr std::size_t kMaxDepth = 200;

// Where the input of the current group goes. It is part of State, so a closing brace brings back
// the outer group's destination by itself.
enum class Dest { Text, FontTable, ColorTable, Skip };

// Copied at "{" and dropped at "}", so a change made inside a group ends with it. Font -1 means
// that no font has been chosen yet.
struct State {
    Dest dest = Dest::Text;
    int font = -1;
    int halfPoints = 24;
    int colour = 0;
    bool bold = false;
    bool underline = false;
    int vertical = 0; // -1 sub, 0 normal, 1 super
    int uc = 1;       // fallback characters after \uN
};

struct Font {
    QString name;
    int charset = 0;
};

class Reader {
public:
    Reader(const std::string& rtf, QTextDocument& doc) : in_(rtf), doc_(doc), cursor_(&doc) {}

    void Run()
    {
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        cursor_.beginEditBlock(); // one change for the document's layout, not one a run
        // This base state stays for the whole run, since a "}" pops only while more than one state
        // is left. Top() relies on that.
        states_.push_back(State{});
        std::size_t i = 0;
        while (i < in_.size()) {
            const char c = in_[i];
            if (c == '{') {
                ++i;
                ++depth_;
                // Groups past the limit are counted instead of stored, and their "}" lower
                // overflow_ before anything is popped, so the braces stay matched. With the base
                // state included, 199 nested groups get a state of their own.
                if (states_.size() < kMaxDepth)
                    states_.push_back(states_.back());
                else
                    ++overflow_;
                // "{\*\dest ...}": a destination this reader does not know.
                if (i + 1 < in_.size() && in_[i] == '\\' && in_[i + 1] == '*')
                    Top().dest = Dest::Skip;
            } else if (c == '}') {
                ++i;
                if (depth_ == 0) continue; // a stray "}" closes nothing
                // Done before the pop, while the group's destination is still on top: it stores a
                // font entry that ends without a ";".
                EndPendingEntry();
                --depth_;
                if (overflow_ > 0)
                    --overflow_;
                else if (states_.size() > 1)
                    states_.pop_back();
                if (depth_ == 0) break; // the end of the document
            } else if (c == '\\') {
                ControlAt(i);
            } else if (c == '\r' || c == '\n' || c == '\0') {
                // Raw line ends only break up the RTF source; a paragraph needs a control
                // sequence.
                ++i;
            } else {
                ++i;
                Byte(static_cast<unsigned char>(c));
            }
        }
        // The last run has no later change of format to push it out.
        Flush();
        cursor_.endEditBlock();
    }

private:
    State& Top() { return states_.back(); }

    // Reads one sequence starting at the backslash and leaves i behind it. It is a hex byte, a
    // single non-letter, or a word with an optional number. At least the backslash is consumed, so
    // the main loop advances even when the input ends there.
    void ControlAt(std::size_t& i)
    {
        ++i; // the backslash
        if (i >= in_.size()) return;
        const char c = in_[i];
        if (c == '\'') {
            ++i;
            int value = 0, digits = 0;
            // \'b9 gives 11 * 16 + 9 = 185. One digit is accepted as well; with none, no byte is
            // produced.
            while (digits < 2 && i < in_.size() && Hex(in_[i]) >= 0) {
                value = value * 16 + Hex(in_[i]);
                ++i;
                ++digits;
            }
            if (digits > 0) Byte(static_cast<unsigned char>(value));
            return;
        }
        if (!IsAlpha(c)) {
            ++i;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                Byte(static_cast<unsigned char>(c));
                break;
            case '~':
                Char(0x00A0);
                break;
            case '_':
                Char(0x2011);
                break;
            case '*':
                break; // marked at the group's start
            case '\r':
            case '\n':
                Paragraph();
                break; // "\" + line end is \par
            default:
                break;
            }
            return;
        }
        std::string word;
        while (i < in_.size() && IsAlpha(in_[i]) && word.size() < 32) {
            word += in_[i];
            ++i;
        }
        while (i < in_.size() && IsAlpha(in_[i])) ++i; // an overlong word is read whole and ignored
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        // A minus is a sign only if a digit follows; otherwise it stays in the input and is read
        // as text.
        if (i < in_.size() && in_[i] == '-' && i + 1 < in_.size() && IsDigit(in_[i + 1])) {
            negative = true;
            ++i;
        }
        int digits = 0;
        while (i < in_.size() && IsDigit(in_[i])) {
            // Digits past the tenth are consumed but not added, which keeps the value well inside
            // long long; 9999999999 is then cut to INT32_MAX.
            if (digits < 10) param = param * 10 + (in_[i] - '0');
            ++digits;
            ++i;
            hasParam = true;
        }
        if (negative) param = -param;
        if (param > INT32_MAX) param = INT32_MAX;
        if (param < INT32_MIN) param = INT32_MIN;
        if (i < in_.size() && in_[i] == ' ') ++i; // the delimiter belongs to the control word
        Word(word, hasParam, static_cast<int>(param), i);
    }

    void Word(const std::string& w, bool hasParam, int p, std::size_t& i)
    {
        State& s = Top();
        if (w == "fonttbl") {
            s.dest = Dest::FontTable;
            return;
        }
        if (w == "colortbl") {
            s.dest = Dest::ColorTable;
            pendingColour_ = QColor(0, 0, 0);
            return;
        }
        if (w == "info" || w == "stylesheet" || w == "pict" || w == "header" || w == "footer" ||
            w == "object" || w == "listtable" || w == "filetbl") {
            s.dest = Dest::Skip;
            return;
        }
        if (s.dest == Dest::ColorTable) {
            const int v = std::clamp(p, 0, 255);
            if (w == "red")
                pendingColour_.setRed(v);
            else if (w == "green")
                pendingColour_.setGreen(v);
            else if (w == "blue")
                pendingColour_.setBlue(v);
            return;
        }
        if (s.dest == Dest::FontTable) {
            if (w == "f") {
                // Opens an entry; the charset and the name bytes that follow belong to it until
                // ";" or "}" stores it.
                entryFont_ = p;
                entryName_.clear();
                entryOpen_ = true;
            } else if (w == "fcharset") {
                entryCharset_ = p;
            }
            return;
        }
        if (s.dest == Dest::Skip) {
            if (w == "u") SkipFallback(i, s.uc);
            return;
        }
        if (w == "par") {
            Paragraph();
        } else if (w == "line") {
            Char(0x2028);
        } else if (w == "tab") {
            Char('\t');
        } else if (w == "plain") {
            const State fresh;
            s.bold = fresh.bold;
            s.underline = fresh.underline;
            s.vertical = fresh.vertical;
            s.halfPoints = fresh.halfPoints;
            s.colour = fresh.colour;
            s.font = defaultFont_;
        } else if (w == "pard") {
            // paragraph properties: none kept
        } else if (w == "deff") {
            // The current state gets it too, so text before any \f has a font, and groups opened
            // later inherit it.
            defaultFont_ = p;
            s.font = p;
        } else if (w == "deftab") {
            // For 720 twips this is 36 pt, or 48 pixels at 96 per inch. Values outside the range
            // leave the tab stops as they are.
            if (p > 0 && p < 20000)
                doc_.setDefaultTextOption([&] {
                    QTextOption o = doc_.defaultTextOption();
                    o.setTabStopDistance(p / 20.0 * 96.0 / 72.0); // twips to pixels
                    return o;
                }());
        } else if (w == "f") {
            s.font = p;
        } else if (w == "fs") {
            // A size outside the range is ignored and the current one stays in force.
            if (p > 0 && p <= 3276) s.halfPoints = p;
        } else if (w == "cf") {
            s.colour = p;
        } else if (w == "b") {
            s.bold = !hasParam || p != 0;
        } else if (w == "ul") {
            s.underline = !hasParam || p != 0;
        } else if (w == "ulnone") {
            s.underline = false;
        } else if (w == "sub") {
            s.vertical = -1;
        } else if (w == "super") {
            s.vertical = 1;
        } else if (w == "nosupersub") {
            s.vertical = 0;
        } else if (w == "uc") {
            s.uc = std::clamp(p, 0, 10);
        } else if (w == "u") {
            // RTF writes the code as a signed 16-bit number, so -10179 stands for 55357 (0xD83D).
            Unicode(p < 0 ? p + 65536 : p);
            SkipFallback(i, s.uc);
        }
    }

    // Skips Count fallback characters after \uN: a byte, an escape or a \'xx each.
    void SkipFallback(std::size_t& i, int count)
    {
        for (int k = 0; k < count && i < in_.size(); ++k) {
            const char c = in_[i];
            if (c == '{' || c == '}') return;
            if (c != '\\') {
                ++i;
                continue;
            }
            if (i + 1 < in_.size() && in_[i + 1] == '\'') {
                i += 2;
                for (int d = 0; d < 2 && i < in_.size() && Hex(in_[i]) >= 0; ++d) ++i;
                continue;
            }
            if (i + 1 < in_.size() && !IsAlpha(in_[i + 1])) {
                i += 2;
                continue;
            }
            return; // a control word ends the fallback
        }
    }

    // Takes one UTF-16 unit. A high surrogate is held in highSurrogate_ until the next character
    // shows whether its other half follows; the fallback in between does not disturb it, because
    // SkipFallback produces no characters.
    void Unicode(int unit)
    {
        if (unit < 0 || unit > 0xFFFF) return;
        if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_) {
            // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) +
                                (static_cast<char32_t>(unit) - 0xDC00);
            highSurrogate_ = 0;
            Char(cp, true);
            return;
        }
        if (highSurrogate_) {
            // The held half has no partner, so U+FFFD takes its place before the new unit is
            // handled.
            highSurrogate_ = 0;
            Char(0xFFFD, true);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            highSurrogate_ = static_cast<char16_t>(unit);
            return;
        }
        Char(static_cast<char32_t>(unit), true); // a lone low surrogate becomes U+FFFD there
    }

    void Byte(unsigned char b)
    {
        State& s = Top();
        switch (s.dest) {
        case Dest::Skip:
            return;
        case Dest::ColorTable:
            // A ";" closes a colour, even one without components.
            // "{\colortbl;\red255\green0\blue0;}" therefore stores black at 0 and red at 1, the
            // index that \cf1 uses.
            if (b == ';') {
                colours_.push_back(pendingColour_);
                pendingColour_ = QColor(0, 0, 0);
            }
            return;
        case Dest::FontTable:
            if (b == ';')
                EndPendingEntry();
            else if (entryOpen_ && entryName_.size() < 256)
                entryName_ += QChar(static_cast<char16_t>(Cp1250ToUnicode(b)));
            return;
        case Dest::Text:
            break;
        }
        // The same byte is a different character in a Symbol font, so the font in force now picks
        // the decoding table.
        Char(SymbolFontNow() ? SymbolToUnicode(b) : Cp1250ToUnicode(b));
    }

    void EndPendingEntry()
    {
        // Called for both ";" and "}"; entryOpen_ makes the second call do nothing. The
        // destination test keeps a skipped group inside an entry from closing that entry early.
        if (Top().dest != Dest::FontTable || !entryOpen_) return;
        if (fonts_.size() < 1000) fonts_[entryFont_] = Font{entryName_.trimmed(), entryCharset_};
        entryOpen_ = false;
        entryCharset_ = 0;
        entryName_.clear();
    }

    // Symbol is recognised by charset 2 or by name. A font number missing from the table counts as
    // an ordinary font.
    bool SymbolFontNow() const
    {
        const auto it = fonts_.find(states_.back().font);
        return it != fonts_.end() &&
               (it->second.charset == 2 ||
                it->second.name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0);
    }

    // What decides a character's look; characters with the same key share one format.
    struct Key {
        // textFont belongs to the key because Symbol text takes its family from it: the same
        // Symbol font after another text font needs another format.
        int font, textFont, halfPoints, colour, vertical;
        bool bold, underline, symbol;
        bool operator==(const Key&) const = default;
    };

    Key KeyNow() const
    {
        const State& s = states_.back();
        return Key{s.font,     textFont_, s.halfPoints, s.colour,
                   s.vertical, s.bold,    s.underline,  SymbolFontNow()};
    }

    QTextCharFormat FormatNow() const
    {
        const State& s = states_.back();
        QTextCharFormat f;
        const auto it = fonts_.find(s.font);
        // Symbol text is shown as Unicode letters, in the text font around it.
        if (it != fonts_.end() && !SymbolFontNow() && !it->second.name.isEmpty())
            f.setFontFamilies({it->second.name});
        else if (const auto d = fonts_.find(textFont_);
                 d != fonts_.end() && !d->second.name.isEmpty())
            f.setFontFamilies({d->second.name});
        // Division by 2.0 keeps half sizes: \fs21 is 10.5 pt.
        f.setFontPointSize(s.halfPoints / 2.0);
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontUnderline(s.underline);
        f.setVerticalAlignment(s.vertical < 0   ? QTextCharFormat::AlignSubScript
                               : s.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                : QTextCharFormat::AlignNormal);
        // An index outside the table, or an empty table, leaves the foreground unset.
        if (s.colour > 0 && s.colour < static_cast<int>(colours_.size()))
            f.setForeground(colours_[static_cast<std::size_t>(s.colour)]);
        else if (s.colour == 0 && !colours_.empty())
            f.setForeground(colours_[0]);
        return f;
    }

    void Char(char32_t cp, bool unicode = false)
    {
        // ControlAt does not look at the destination, so a "\~" inside a skipped group is dropped
        // here.
        if (Top().dest != Dest::Text) return;
        // An ordinary character shows that the held high surrogate stays alone. Clearing it first
        // and passing true keeps the nested call from coming back here.
        if (!unicode && highSurrogate_) {
            highSurrogate_ = 0;
            Char(0xFFFD, true);
        }
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        // Has to run before KeyNow, which copies textFont_. Symbol fonts are left out, so
        // textFont_ keeps the last ordinary font.
        if (!SymbolFontNow() && states_.back().font >= 0) textFont_ = states_.back().font;
        const Key key = KeyNow();
        // The format is built once for a run of equal keys, not once a character.
        if (pending_.isEmpty() || !(key == pendingKey_)) {
            Flush();
            pendingKey_ = key;
            pendingFormat_ = FormatNow();
        }
        // QString holds UTF-16, so a code point above 0xFFFF takes two units.
        if (cp > 0xFFFF) {
            pending_ += QChar(QChar::highSurrogate(cp));
            pending_ += QChar(QChar::lowSurrogate(cp));
        } else {
            pending_ += QChar(static_cast<char16_t>(cp));
        }
    }

    void Paragraph()
    {
        if (Top().dest != Dest::Text) return;
        // The pending text belongs to the paragraph that ends here, so it goes in before the new
        // block.
        Flush();
        cursor_.insertBlock();
    }

    void Flush()
    {
        if (pending_.isEmpty()) return;
        cursor_.insertText(pending_, pendingFormat_);
        // With the buffer empty, the next Char takes a new key and format even if the look is
        // unchanged.
        pending_.clear();
    }

    static bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static int Hex(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // A reference, not a copy: the input has to outlive the reader.
    const std::string& in_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    std::vector<State> states_;
    std::size_t depth_ = 0;
    std::size_t overflow_ = 0;
    std::map<int, Font> fonts_;
    int defaultFont_ = -1;
    int textFont_ = -1;
    int entryFont_ = 0;
    int entryCharset_ = 0;
    bool entryOpen_ = false;
    QString entryName_;
    std::vector<QColor> colours_;
    QColor pendingColour_;
    char16_t highSurrogate_ = 0;
    QString pending_;
    Key pendingKey_{};
    QTextCharFormat pendingFormat_;
};

} // namespace

// The reader lives for one call, so no fonts, colours or states carry over to the next document.
void ReadReportRtf(const std::string& Rtf, QTextDocument& Doc) { Reader(Rtf, Doc).Run(); }

std::unique_ptr<QTextDocument> ReportRtfDocument(const std::string& Rtf, QObject* Parent)
{
    auto doc = std::make_unique<QTextDocument>(Parent);
    ReadReportRtf(Rtf, *doc);
    return doc;
}
