/*
 * Turns a LOGFONT into a Qt font and measures text with it, behind two levels of cache kept per
 * thread. A request goes to Entry, which compares it with the last font used, then to Lookup,
 * which searches by a string key and builds the font on a miss. Each entry also remembers the
 * widths measured in it, so a repeated text costs one hash lookup. BaseFont installs the face
 * substitutions before it makes a font.
 */
#include "render/drawing/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include <QFontMetricsF>

#include "model/record/Cp1250.h"
#include "model/text/SymbolFont.h"

namespace {

constexpr const char* kSymbolStandIn = "Liberation Serif";
constexpr int kMaxPixelSize = 20000;

// Lives in the per-thread cache; a reference to it holds only until Lookup empties that cache.
struct FontEntry {
    QFont Font;
    std::unique_ptr<QFontMetricsF> Metrics;
    // Widths measured so far: drawings measure the same short texts over and over.
    std::unordered_map<std::string, int> Widths;
    // The ascent and descent in whole pixels, asked for with every text.
    double Ascent = 0, Descent = 0;
};

// Holds just the fields that shape the Qt font. Escapement is not among them, so rotated and
// upright text share an entry. A further field used in BaseFont or Lookup must be added here and
// to the comparison in Entry, or two different fonts would share metrics.
std::string Key(const TLogFont& F)
{
    std::string k = F.lfFaceName;
    k += '|';
    k += std::to_string(F.lfHeight);
    k += '|';
    k += std::to_string(F.lfWeight);
    k += char('0' + F.lfItalic);
    k += char('0' + F.lfUnderline);
    k += char('0' + F.lfStrikeOut);
    return k;
}

QString FaceOf(const std::string& Face)
{
    if (IsSymbolFace(Face)) return QString::fromLatin1(kSymbolStandIn);
    if (Face.empty()) return QStringLiteral("MS Sans Serif");
    return QString::fromStdString(Face);
}

QFont BaseFont(const TLogFont& F)
{
    InstallFontSubstitutes();
    QFont font(FaceOf(F.lfFaceName));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setWeight(F.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(F.lfItalic != 0);
    font.setUnderline(F.lfUnderline != 0);
    font.setStrikeOut(F.lfStrikeOut != 0);
    return font;
}

FontEntry& Lookup(const TLogFont& F)
{
    // Map elements stay in place when others are inserted, so the pointer kept by Entry survives
    // everything but the clear below.
    thread_local std::unordered_map<std::string, FontEntry> cache;
    const std::string k = Key(F);
    auto it = cache.find(k);
    if (it != cache.end()) return it->second;
    if (cache.size() > 512)
        cache.clear(); // Entry() drops its kept pointer for the one returned here
    QFont font = BaseFont(F);
    int pixels;
    if (F.lfHeight < 0) {
        // A negative height is the em size itself: -11 gives 11 pixels. The smallest 32-bit value
        // has no positive counterpart, so it is caught before the negation.
        pixels =
            F.lfHeight == std::numeric_limits<std::int32_t>::min() ? kMaxPixelSize : -F.lfHeight;
    } else if (F.lfHeight > 0) {
        // A cell height: the em size whose ascent and descent fill it.
        QFont probe = font;
        // Measured at 1000 pixels to get the ratio of cell to em. If the cell is 1150 there, a
        // height of 23 gives 23 / 1.15 = 20 pixels.
        probe.setPixelSize(1000);
        const double cell = QFontMetricsF(probe).height() / 1000.0;
        pixels = RoundI(F.lfHeight / (cell > 0 ? cell : 1.0));
    } else {
        pixels = 11;
    }
    font.setPixelSize(std::clamp(pixels, 1, kMaxPixelSize));
    auto metrics = std::make_unique<QFontMetricsF>(font);
    // The small subtraction keeps rounding noise from adding a pixel: 12.0000001 stays 12, while
    // 12.1 becomes 13.
    const double ascent = std::ceil(metrics->ascent() - 1e-6);
    const double descent = std::ceil(metrics->descent() - 1e-6);
    FontEntry e{font, std::move(metrics), {}, ascent, descent};
    return cache.emplace(k, std::move(e)).first->second;
}

// Drawings measure in one font many times running: the last font looked up is kept.
FontEntry& Entry(const TLogFont& F)
{
    thread_local TLogFont last;
    thread_local FontEntry* lastEntry = nullptr;
    if (lastEntry && last.lfHeight == F.lfHeight && last.lfWeight == F.lfWeight &&
        last.lfItalic == F.lfItalic && last.lfUnderline == F.lfUnderline &&
        last.lfStrikeOut == F.lfStrikeOut && last.lfFaceName == F.lfFaceName)
        return *lastEntry;
    FontEntry& e = Lookup(F);
    last = F;
    lastEntry = &e;
    return e;
}

} // namespace

bool IsSymbolFace(const std::string& Face)
{
    // The length test also keeps the index below within both strings.
    if (Face.size() != 6) return false;
    static constexpr std::string_view sym = "symbol";
    for (std::size_t i = 0; i < 6; ++i)
        if (std::tolower(static_cast<unsigned char>(Face[i])) != sym[i]) return false;
    return true;
}

QString DisplayText(const TLogFont& Font, const std::string& Text)
{
    if (!IsSymbolFace(Font.lfFaceName))
        return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
    QString out;
    std::size_t pos = 0;
    char32_t cp = 0;
    while (NextUtf8(Text, pos, cp)) {
        // A character without a Windows-1250 code gives a negative result and is shown as itself.
        const int code = UnicodeToCp1250(cp);
        const char32_t shown = code >= 0 ? SymbolToUnicode(static_cast<unsigned char>(code)) : cp;
        out += QString::fromUcs4(&shown, 1);
    }
    return out;
}

// Returned by value, so the caller's font outlives a clearing of the cache.
QFont MakeQFont(const TLogFont& Font) { return Entry(Font).Font; }

TextMetrics MeasureText(const TLogFont& Font, const std::string& Text)
{
    FontEntry& e = Entry(Font);
    TextMetrics m;
    m.Ascent = e.Ascent;
    m.Extent.Cy = int(e.Ascent + e.Descent);
    // An empty text skips the width but still gets the full line height.
    if (!Text.empty()) {
        auto it = e.Widths.find(Text);
        if (it == e.Widths.end()) {
            // Bounds the memory of one font; the iterator that the clear makes invalid is replaced
            // by the next statement.
            if (e.Widths.size() > 4096) e.Widths.clear();
            it = e.Widths
                     .emplace(Text, RoundI(e.Metrics->horizontalAdvance(DisplayText(Font, Text))))
                     .first;
        }
        m.Extent.Cx = it->second;
    }
    return m;
}

int TextCellHeight(const TLogFont& Font)
{
    const FontEntry& e = Entry(Font);
    return int(e.Ascent + e.Descent);
}

void InstallFontSubstitutes()
{
    static std::once_flag once;
    // Runs once for the whole process, even when several threads make their first font together.
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    });
}
