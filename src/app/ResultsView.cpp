/*
 * Turns a calculation result into the small HTML text of the results pane. ResultsPaneHtml stops
 * at the first case that applies: no calculation, then a failed status, then the section values,
 * each built from Line and Num. ResultsExceeded looks at the status alone.
 */
#include "app/ResultsView.h"

#include <cmath>
#include <string>

#include "analysis/common/CalcStatus.h"
#include "model/text/NumberFormat.h"
#include "platform/QtText.h"

namespace {

// Html goes in as markup, so callers escape plain text first. Both markers are filled in one pass,
// so a "%1" inside Html stays as it is.
QString Line(const QString& Html, const char* Colour = "navy") {
    return QStringLiteral("<p style=\"margin:0; color:%1\">%2</p>")
        .arg(QLatin1String(Colour), Html);
}

// NaN and infinities are shown as zero.
QString Num(const char* Pattern, double V) {
    return ToQt(FormatFloatAuto(Pattern, std::isfinite(V) ? V : 0.0)).toHtmlEscaped();
}

} // namespace

QString ResultsPaneHtml(bool Calculated, const TElementRec&, const TWynikiObliczen& Result) {
    QString html;
    if (!Calculated) {
        html += Line(QStringLiteral("Nie wykonano obliczeń!"), "black");
        html += Line(QStringLiteral("W celu uzyskania obliczeń włącz ikonę \"<b>Przeliczanie</b>\""),
                     "black");
        return html;
    }
    if (Result.Status != StatusOk) {
        html += Line(ToQt(OpisBleduObliczenTrace(Result.Status)).toHtmlEscaped(), "red");
        return html;
    }
    html += Line(QStringLiteral("<u><b>Charakterystyki przekroju</b></u>"), "black");
    // Factors turn metres into centimetres: an area of 0.02 gives 200 cm².
    html += Line(QStringLiteral("A = %1 cm²").arg(Num("0.0", Result.Area * 1e4)));
    if (!Result.BuiltUp)
        html += Line(QStringLiteral("W<sub>y</sub> = %1 cm³&nbsp;&nbsp;&nbsp;W<sub>z</sub> = %2 cm³")
                         .arg(Num("0.0", Result.ModulusY * 1e6), Num("0.0", Result.ModulusZ * 1e6)));
    html += Line(QStringLiteral("J<sub>y</sub> = %1 cm⁴&nbsp;&nbsp;&nbsp;J<sub>z</sub> = %2 cm⁴")
                     .arg(Num("0.0", Result.InertiaY * 1e8), Num("0.0", Result.InertiaZ * 1e8)));
    html += Line(QStringLiteral("m = %1 kg/m").arg(Num("0.0", Result.MassPerMetre)));
    return html;
}

bool ResultsExceeded(const TElementRec&, const TWynikiObliczen& Result) {
    return Result.Status != StatusOk;
}
