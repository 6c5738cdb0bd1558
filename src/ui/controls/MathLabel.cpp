/*
 * Cuts a marked-up caption into pieces and paints them left to right on one line, each in the
 * normal or the index font at its own height. Parse does the cutting, and both sizeHint and
 * paintEvent run it afresh on the stored caption, so no parsed state can go stale. The two must
 * advance by the same widths, or the hinted size would no longer fit what is drawn.
 */
#include "ui/controls/MathLabel.h"

#include <cmath>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "model/text/SymbolFont.h"

namespace {

// Holds an accented capital and a descender, so the measured height does not depend on the letters
// of a caption and labels of equal height line up.
const QString kHeightProbe = QStringLiteral("ŹWg");

// Characters from 256 up, and codes that SymbolToUnicode answers with 0, pass through unchanged.
QString SymbolText(const QString& Latin)
{
    QString out;
    for (QChar c : Latin) {
        const ushort u = c.unicode();
        if (u < 256) {
            const char32_t g = SymbolToUnicode(static_cast<unsigned char>(u));
            if (g != 0) {
                out += QString::fromUcs4(&g, 1);
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool IsMarker(QChar c)
{
    return c == QLatin1Char('!') || c == QLatin1Char('_') || c == QLatin1Char('@');
}

} // namespace

TMathLabel::TMathLabel(const QString& Caption, QWidget* Parent) : QWidget(Parent), caption_(Caption)
{
    // The index font is derived here once, 10 pt giving 8 pt; afterwards only SetIndexFont changes
    // it.
    indexFont_ = font();
    indexFont_.setPointSizeF(font().pointSizeF() * 0.8);
}

void TMathLabel::SetCaption(const QString& Caption)
{
    caption_ = Caption;
    updateGeometry();
    update();
}

void TMathLabel::SetIndexFont(const QFont& Font)
{
    indexFont_ = Font;
    updateGeometry();
    update();
}

// Scans once, left to right: "l_ey_ =" gives plain "l", subscript "ey" and plain " =". Markup does
// not nest, since inside a marked piece the other markers are ordinary text.
std::vector<TMathLabel::TPiece> TMathLabel::Parse(const QString& Caption)
{
    std::vector<TPiece> pieces;
    const int n = static_cast<int>(Caption.size());
    int i = 0;
    while (i < n) {
        const QChar c = Caption[i];
        // The doubled marker must be tested first, or "__" would open and close an empty
        // subscript.
        if (IsMarker(c) && i + 1 < n && Caption[i + 1] == c) {
            pieces.push_back({PieceKind::Plain, QString(c)});
            i += 2;
        } else if (IsMarker(c)) {
            int j = Caption.indexOf(c, i + 1);
            // An unclosed marker runs to the end of the caption; i then becomes n + 1, which ends
            // the loop.
            if (j < 0) j = n;
            const QString text = Caption.mid(i + 1, j - i - 1);
            const PieceKind kind = c == QLatin1Char('!')   ? PieceKind::Superscript
                                   : c == QLatin1Char('_') ? PieceKind::Subscript
                                                           : PieceKind::Symbol;
            pieces.push_back({kind, kind == PieceKind::Symbol ? SymbolText(text) : text});
            i = j + 1;
        } else {
            int j = i;
            while (j < n && !IsMarker(Caption[j])) ++j;
            pieces.push_back({PieceKind::Plain, Caption.mid(i, j - i)});
            i = j;
        }
    }
    return pieces;
}

QSize TMathLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    const QFontMetrics im(indexFont_);
    int w = 0;
    for (const TPiece& p : Parse(caption_)) {
        const bool index = p.Kind == PieceKind::Subscript || p.Kind == PieceKind::Superscript;
        w += (index ? im : fm).horizontalAdvance(p.Text) + 1;
    }
    return {w + 2, fm.height() + im.height() / 2};
}

void TMathLabel::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange || Event->type() == QEvent::FontChange) update();
}

void TMathLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const QFontMetrics im(indexFont_);
    const int th = fm.boundingRect(kHeightProbe).height();
    const int ih = im.boundingRect(kHeightProbe).height();
    // Centres the normal text: a height of 24 and a text height of 16 give a top of 4.
    const int y0 = std::abs(height() - th) / 2; // top of normal text
    int x = 0;
    auto draw = [&](const QString& text, const QFont& f, int top) {
        p.setFont(f);
        const QFontMetrics m(f);
        // Disabled text is drawn twice, a light copy one pixel down and right under a dark one,
        // for an engraved look.
        if (!isEnabled()) {
            p.setPen(palette().color(QPalette::Light));
            p.drawText(x + 1, top + 1 + m.ascent(), text);
            p.setPen(palette().color(QPalette::Dark));
        } else {
            p.setPen(palette().color(QPalette::WindowText));
        }
        p.drawText(x, top + m.ascent(), text);
        x += m.horizontalAdvance(text) + 1;
    };
    for (const TPiece& piece : Parse(caption_)) {
        switch (piece.Kind) {
        case PieceKind::Superscript:
            draw(piece.Text, indexFont_, y0 - static_cast<int>(std::lround(0.25 * ih)));
            break;
        case PieceKind::Subscript:
            // Lets a quarter of the index height hang below the normal text: with y0 4, th 16 and
            // ih 12 the top is 11 and the bottom 23, against 20 for the normal text.
            draw(piece.Text, indexFont_, static_cast<int>(std::lround(y0 + th - 0.75 * ih)));
            break;
        default:
            draw(piece.Text, font(), y0);
            break;
        }
    }
}
