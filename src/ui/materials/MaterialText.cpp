/*
 * Builds the rich text, labels and number edits of the material dialogs, and checks names and
 * formats values. FormulaToHtml feeds MakeFormulaLabel; the functions share no state. Texts are
 * read as UTF-8, except the pieces between "@" markers, which are taken byte by byte as Symbol
 * codes.
 */
#include "ui/materials/MaterialText.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>

#include "model/record/Cp1250.h"
#include "model/text/NumberFormat.h"
#include "model/text/SymbolFont.h"

namespace {

QString Escaped(QString S) { return S.toHtmlEscaped(); }

// One Symbol-font text as the characters it shows.
QString SymbolText(std::string_view S)
{
    QString out;
    // Unsigned, so that codes from 0x80 up reach the lookup as 128 to 255 and not as negative
    // values.
    for (unsigned char c : S) {
        const char32_t u = SymbolToUnicode(c);
        out += QString::fromUcs4(&u, 1);
    }
    return out;
}

} // namespace

QString FormulaToHtml(std::string_view Formula)
{
    QString html;
    std::size_t i = 0;
    while (i < Formula.size()) {
        const char c = Formula[i];
        if (c == '!' || c == '_' || c == '@') {
            // Tested before the search for a closing marker, so "__" gives "_" and not an empty
            // subscript. Inside an open piece doubling has no effect: the first equal marker
            // closes it.
            if (i + 1 < Formula.size() && Formula[i + 1] == c) {
                html += Escaped(QString(QChar(c)));
                i += 2;
                continue;
            }
            std::size_t end = Formula.find(c, i + 1);
            // An unclosed marker formats the rest of the text; i then ends one past the size,
            // which still stops the loop.
            if (end == std::string_view::npos) end = Formula.size();
            const std::string_view piece = Formula.substr(i + 1, end - i - 1);
            if (c == '!')
                html += "<sup>" + Escaped(Qs(piece)) + "</sup>";
            else if (c == '_')
                html += "<sub>" + Escaped(Qs(piece)) + "</sub>";
            else
                html += Escaped(SymbolText(piece));
            i = end + 1;
            continue;
        }
        const std::size_t end = Formula.find_first_of("!_@", i);
        const std::size_t stop = end == std::string_view::npos ? Formula.size() : end;
        html += Escaped(Qs(Formula.substr(i, stop - i)));
        i = stop;
    }
    return html;
}

QLabel* MakeFormulaLabel(std::string_view Formula, QWidget* Parent)
{
    auto* label = new QLabel(Parent);
    label->setTextFormat(Qt::RichText);
    label->setText(FormulaToHtml(Formula));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QDoubleSpinBox* MakeNumberEdit(const char* ObjectName, double Min, double Max, double Step,
                               int Decimals, std::string_view Hint, QWidget* Parent)
{
    auto* edit = new QDoubleSpinBox(Parent);
    edit->setObjectName(QString::fromLatin1(ObjectName));
    edit->setLocale(GetDecimalSeparator() == ',' ? QLocale(QLocale::Polish, QLocale::Poland)
                                                 : QLocale::c());
    edit->setDecimals(Decimals);
    edit->setRange(Min, Max);
    edit->setSingleStep(Step);
    edit->setGroupSeparatorShown(false);
    edit->setKeyboardTracking(false);
    edit->setToolTip(Qs(Hint));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

bool NameFitsUserFile(std::string_view Name)
{
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < Name.size()) {
        const std::size_t start = pos;
        NextUtf8(Name, pos, cp);
        // A decoder that consumes nothing would keep this loop running forever.
        if (pos == start) return false;
        if (cp == '@' || cp == '\t' || cp == '\r' || cp == '\n') return false;
        // U+FFFD itself takes three bytes in UTF-8, so one that came from a single byte marks
        // malformed input.
        if (cp == 0xFFFD && pos - start == 1) return false;
        if (!Cp1250CanEncode(cp)) return false;
    }
    return true;
}

std::string FormatValueMin(double X, int MinDecimals)
{
    // MinDecimals 2 gives "0.00##########": two fixed decimals, then ten optional ones.
    // MinDecimals must not be negative, as the cast would turn it into a huge length.
    std::string pattern = "0.";
    pattern.append(static_cast<std::size_t>(MinDecimals), '0');
    pattern.append(10, '#');
    return FormatFloat(pattern, X);
}
