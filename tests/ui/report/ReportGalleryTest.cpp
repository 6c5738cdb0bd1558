// Pictures of the results pane and the library's dialogs for people to look at:
// build/gallery/report/<name>.png. The tests assert only that a picture was made and is
// not blank.

#include <cstring>
#include <memory>

#include <QDir>
#include <QImage>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "model/record/ElementTexts.h"
#include "model/text/NumberFormat.h"

#include "ui/materials/WindowTestSupport.h"

#include "report/ReportRtf.h"
#include "render/reader/RtfDocument.h"
#include "ui/report/ReroraDialogs.h"

#include "project/MemorySettingsStore.h"

#include "render/drawing/CommonColors.h"

namespace {

// A default QSize is invalid, and then the widget's own size hint is used, raised to at least 360
// × 200. A hint of 300 × 250, for example, becomes 360 × 250.
void Save(QWidget& w, const char* name, QSize size = {})
{
    w.resize(size.isValid() ? size : w.sizeHint().expandedTo(QSize(360, 200)));
    w.show();
    SaveImageToGallery(w.grab().toImage(), "report", name);
}

TEST(GalleryReport, ResultsPaneAndDialogs)
{
    // The decimal separator is shared by the whole program. It is kept here and put back after the
    // panes are drawn, so that other tests do not inherit the comma.
    const char saved = GetDecimalSeparator();
    SetDecimalSeparator(',');
    auto e = std::make_unique<TElementRec>();
    std::memset(e.get(), 0, sizeof(TElementRec));
    e->Params.Kind = KindColumn;
    e->Params.SlendernessLimit = 150;
    e->Params.Nc = 100;
    e->Params.My = 2;
    e->Params.CheckStability = 1;
    TWynikiObliczen r;
    // Against the limit of 150 set above, 60 is within it and 230 is over it; only SlenderY is set
    // to 1.
    r.LambdaY = 60, r.LambdaZ = 230;
    r.SlenderY = 1;
    r.KcY = 0.85;
    r.Fc0d = 12.92e6;
    r.SigmaC0d = 5e6;
    r.SigmaMyd = 6e6;
    r.FmYd = 14.77e6;
    r.KcritY = 0.9;
    // The results are filled in by hand, with no calculation run. The last ratio is over 1, the
    // two before it are below.
    r.CompressionTermY = 0.45, r.CompressionBendY1 = 0.6, r.RatioCompressionBending1 = 1.05;
    QTextEdit pane;
    pane.setReadOnly(true);
    ReadReportRtf(WynikiRtf(true, *e, r, "Liberation Sans", 20), *pane.document());
    Save(pane, "results-pane-column", QSize(720, 480));
    QTextEdit idle;
    // The same element and results as before; only the first argument differs, so it alone makes
    // this text another one.
    ReadReportRtf(WynikiRtf(false, *e, r, "Liberation Sans", 20), *idle.document());
    Save(idle, "results-pane-not-calculated", QSize(480, 120));
    SetDecimalSeparator(saved);

    // An empty store, so each dialog is pictured with its default values.
    MemorySettingsStore store;
    TKstFontDlg font(store, TKstFont::Report);
    Save(font, "font-dialog");
    TKstColorDlg colors(store, 3);
    Save(colors, "colour-dialog");
    TKstPrintDlg print(store);
    Save(print, "print-settings-dialog");
    TKstWordDlg word(store);
    Save(word, "word-settings-dialog");
}

} // namespace
