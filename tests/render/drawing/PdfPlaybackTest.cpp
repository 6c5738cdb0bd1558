// A picture recorded for a 600 dpi reference device played onto a PDF: the texts are where
// the recording put them, scaled to the page, and a PDF reader finds them with their
// Polish letters.
#include <map>

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/QPainterCanvas.h"

#include "ExternalTools.h"

namespace {

TEST(PdfPlayback, SameLayoutOnThePage)
{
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
    const ToolRun run =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_EQ(run.ExitCode, 0);
    const QString html = QString::fromUtf8(run.Out);
    std::map<QString, std::pair<double, double>> words;
    const QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]+)</word>"));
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
    EXPECT_NEAR(words[QString::fromUtf8("Płatew")].second - words[QStringLiteral("Krokiew")].second,
                64.8, 0.5);
    // The label of the dimension line is centred over the span 240..2000 (centre 1120 ->
    // 72 + 134.4 = 206.4 pt), so its left edge lies left of that by half its width.
    const double left = words[QString::fromUtf8("Rozpiętość")].first;
    EXPECT_LT(left, 206.4);
    EXPECT_GT(left, 206.4 - 40);
}

TEST(DrawingGallery, PdfPageOfAPrinterPicture)
{
    // A picture recorded for 600 dpi with a 10 pt font, played onto a PDF page and shown by
    // pdftoppm: the gallery's view of what a printed drawing looks like.
    if (!HaveTool(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    Picture pic;
    pic.SetSize(12000, 7000, 600);
    {
        PictureCanvas c(pic);
        c.Font().Name = "Arial";
        c.Font().SetSize(10);
        c.Brush().SetStyle(TBrushStyle::bsClear);
        c.TextOut(100, 40, "Wydruk 600 dpi: Płatew, żółć, σ%Dm%N");
        TRect R;
        c.Brush().SetColor(0x4EAFDE);
        c.Rectangle(300, 400, 2400, 700);
        c.Brush().SetStyle(TBrushStyle::bsClear);
        RysujWymiarPoziomy(c, {300, 900}, {2400, 900}, "l = 4,20 m", 'x', R);
        RysujWymiarPionowy(c, {2600, 400}, {2600, 700}, "24", 'x', R);
        DrawDashDotLine(c, {200, 550}, {2500, 550});
        DrawFormattedText(c, 100, 1200, "M%Dy,d%N = 12,5 kNm, %Ss%N%Dm%N = 8,4 MPa", R);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("strona.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterCanvas canvas(painter);
        pic.PlayOnto(canvas, {600, 600, 600 + 5669, 600 + 3307}); // 120 x 70 mm at 1200 dpi
    }
    const QString out = QStringLiteral(LUMORA_GALLERY_DIR "/drawing/pdf-page");
    QDir().mkpath(QStringLiteral(LUMORA_GALLERY_DIR "/drawing"));
    const ToolRun run = RunTool(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"),
                                 QStringLiteral("100"), QStringLiteral("-singlefile"), pdf, out});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QImage img(out + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ink += img.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 1000);
}

} // namespace
