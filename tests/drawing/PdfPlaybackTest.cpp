// A picture recorded for a 600 dpi reference device played onto a PDF: the texts are where
// the recording put them, scaled to the page, and a PDF reader finds them with their
// Polish letters.
#include "ExternalTools.h"

#include "drawing/DrawPrimitives.h"
#include "drawing/QPainterCanvas.h"

#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(PdfPlayback, SameLayoutOnThePage) {
    if (!HaveTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // 100 x 60 mm at 600 dpi: frame 2362 x 1417.
    Picture pic;
    pic.SetSize(10000, 6000, 600);
    {
        PictureCanvas c(pic);
        c.Font().Name = "Arial";
        c.Font().SetSize(10);
        c.Brush().SetStyle(TBrushStyle::bsClear);
        c.TextOut(240, 60, "Krokiew");
        c.TextOut(1200, 600, "Płatew");
        TRect R;
        RysujWymiarPoziomy(c, {240, 1200}, {2000, 1200}, "Rozpiętość", 'x', R);
        c.Rectangle(240, 300, 1000, 900);
    }
    ASSERT_EQ(pic.Width(), 2362);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QPainterCanvas canvas(painter);
        // One inch from the top left, at its own size: 100 mm = 4724 pixels of 1200 dpi.
        pic.PlayOnto(canvas, {1200, 1200, 1200 + 4724, 1200 + 2835});
    }
    const ToolRun run = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_EQ(run.ExitCode, 0);
    const QString html = QString::fromUtf8(run.Out);
    std::map<QString, std::pair<double, double>> words;
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]+)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words[m.captured(3)] = {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    ASSERT_TRUE(words.count(QStringLiteral("Krokiew"))) << html.toStdString();
    ASSERT_TRUE(words.count(QString::fromUtf8("Płatew"))) << html.toStdString();
    ASSERT_TRUE(words.count(QString::fromUtf8("Rozpiętość"))) << html.toStdString();
    // In points: 72 + x / 600 · 72; "Krokiew" at 72 + 28.8, "Płatew" at 72 + 144.
    EXPECT_NEAR(words[QStringLiteral("Krokiew")].first, 100.8, 1.0);
    EXPECT_NEAR(words[QString::fromUtf8("Płatew")].first, 216.0, 1.0);
    // Tops: the text cell starts at 72 + 60 / 600 · 72 = 79.2 and 72 + 72 = 144; the glyph
    // box a reader reports lies at most a few points lower.
    EXPECT_NEAR(words[QStringLiteral("Krokiew")].second, 79.2, 3.0);
    EXPECT_NEAR(words[QString::fromUtf8("Płatew")].second - words[QStringLiteral("Krokiew")].second, 64.8, 0.5);
    // The label of the dimension line is centred over the span 240..2000 (centre 1120 ->
    // 72 + 134.4 = 206.4 pt), so its left edge lies left of that by half its width.
    const double left = words[QString::fromUtf8("Rozpiętość")].first;
    EXPECT_LT(left, 206.4);
    EXPECT_GT(left, 206.4 - 40);
}

} // namespace
