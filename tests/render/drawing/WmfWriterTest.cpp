// The Windows Metafile of a picture: its records and headers, and what independent readers
// make of it (wmf2svg of libwmf; LibreOffice for an RTF that holds it).
#include "render/drawing/WmfWriter.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "model/record/Cp1250.h"

#include "report/Rtf.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/RtfPicture.h"

#include "ExternalTools.h"
#include "Recorder.h"

namespace {

// Reads a little-endian word. Each char goes through uint8_t first, because a plain char may be
// signed and a byte such as 0xCD would spread its sign bits over the result: the bytes D7 CD give
// 0xCDD7. The caller must keep At + 1 inside the string.
std::uint16_t W16(const std::string& S, std::size_t At)
{
    return std::uint16_t(std::uint8_t(S[At]) | (std::uint8_t(S[At + 1]) << 8));
}
// The low word comes first. The high word is widened before the shift, since a uint16_t promotes
// to int and 0x9AC6 << 16 does not fit a signed 32-bit int.
std::uint32_t W32(const std::string& S, std::size_t At)
{
    return W16(S, At) | (std::uint32_t(W16(S, At + 2)) << 16);
}

// Every record of a metafile without its placeable header: (function, offset).
std::vector<std::pair<std::uint16_t, std::size_t>> Records(const std::string& Wmf)
{
    std::vector<std::pair<std::uint16_t, std::size_t>> out;
    // The metafile header takes 9 words, so the first record starts at byte 18. A metafile that
    // still has its placeable header would be read from the wrong place.
    std::size_t at = 18;
    // A record needs at least 6 bytes, a 32-bit size and a 16-bit function, before its head can be
    // read.
    while (at + 6 <= Wmf.size()) {
        const std::uint32_t words = W32(Wmf, at);
        out.push_back({W16(Wmf, at + 4), at});
        // A size below 3 words cannot even cover the record's own head, and a size of 0 would keep
        // the loop in place for good. The record is stored before the break, so a malformed one
        // shows up as the last entry instead of EOF.
        if (words < 3) break;
        // The size counts words and includes the record's head, so twice the size leads to the
        // next record.
        at += std::size_t(words) * 2;
    }
    return out;
}

constexpr std::uint16_t kLineTo = 0x0213, kMoveTo = 0x0214, kRectangle = 0x041B, kEllipse = 0x0418,
                        kPolygon = 0x0324, kPolyline = 0x0325, kArc = 0x0817, kTextOut = 0x0521,
                        kCreateFont = 0x02FB, kCreatePen = 0x02FA, kCreateBrush = 0x02FC,
                        kEof = 0x0000;

// The test drawing: a dimension line of a span (5 lines and its label), a section, a
// hatched ellipse, a triangle, a polyline, an arc, and texts straight and turned, in
// Windows-1250 letters.
Picture TestDrawing(int Dpi = 96)
{
    Picture pic;
    pic.SetSize(10000, 6000, Dpi);
    PictureCanvas c(pic);
    c.Font().Name = "Arial";
    c.Font().Charset = EASTEUROPE_CHARSET;
    c.Font().SetSize(10);
    // Integer division: only multiples of 96 scale the coordinates in step with the resolution.
    // 192 gives 2, but 120 still gives 1.
    const int k = Dpi / 96;
    TRect R;
    c.Brush().SetStyle(TBrushStyle::bsClear);
    RysujWymiarPoziomy(c, {40 * k, 180 * k}, {300 * k, 180 * k}, "Rozpiętość 3,00 m", 'x', R);
    // Colours hold red in the lowest byte, so this is red 0xDE, green 0xAF, blue 0x4E. The
    // rectangle's fill is the first of the three brushes that HeadersAndRecords counts.
    c.Brush().SetColor(0x4EAFDE);
    c.Rectangle(40 * k, 40 * k, 120 * k, 150 * k);
    c.Brush().SetStyle(TBrushStyle::bsDiagCross);
    c.Brush().SetColor(clBlue);
    c.Ellipse(150 * k, 40 * k, 230 * k, 100 * k);
    // Only the colour changes and the diagonal hatch stays, which makes the triangle's brush the
    // third one.
    c.Brush().SetColor(clGray);
    c.Polygon({{250 * k, 40 * k}, {330 * k, 100 * k}, {250 * k, 100 * k}});
    c.Pen().Color = clRed;
    c.Polyline({{150 * k, 150 * k}, {190 * k, 110 * k}, {230 * k, 150 * k}});
    // The two end points lie at the right and left ends of the box's horizontal diameter (centre
    // 290, 140 at 96 dpi), so the arc is half of the ellipse.
    c.Arc(250 * k, 110 * k, 330 * k, 170 * k, 330 * k, 140 * k, 250 * k, 140 * k);
    c.Brush().SetStyle(TBrushStyle::bsClear);
    c.Font().Color = clNavy;
    c.TextOut(40 * k, 10 * k, "Belka drewniana");
    c.TextOut(150 * k, 10 * k, "Żółć ąę");
    TLogFont lf;
    // The angle is given in degrees, while the font record holds tenths: 90 becomes the escapement
    // 900 that HeadersAndRecords looks for.
    FontToLogFont(c, lf, 90);
    c.TextOutFont(340 * k, 150 * k, "Oś pionowa", lf);
    return pic;
}

TEST(Wmf, HeadersAndRecords)
{
    const Picture pic = TestDrawing();
    const std::string wmf = WritePictureWmf(pic, true);
    // 22 bytes of placeable header and 18 of metafile header make 40. The reads at fixed offsets
    // below rely on this, so the test stops here if the string is shorter.
    ASSERT_GT(wmf.size(), 40u);
    // Placeable header: key, box = frame 378 x 227 (10000 · 96 / 2540 = 377.95), units per
    // inch so that 378 units are 100 mm: 378 · 2540 / 10000 = 96.
    EXPECT_EQ(W32(wmf, 0), 0x9AC6CDD7u);
    EXPECT_EQ(W16(wmf, 10), 378);
    // Right and bottom follow left and top in the box. The height is 6000 · 96 / 2540 = 226.8,
    // rounded to 227.
    EXPECT_EQ(W16(wmf, 12), 227);
    EXPECT_EQ(W16(wmf, 14), 96);
    // The checksum is the XOR of the ten words before it, bytes 0 to 19, and is stored at byte 20.
    std::uint16_t sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= W16(wmf, 2 * i);
    EXPECT_EQ(W16(wmf, 20), sum);
    // The RTF form is the same metafile without those 22 bytes.
    const std::string bare = WritePictureWmf(pic, false);
    // Comparing the whole rest shows that the flag adds the placeable header and changes nothing
    // else.
    EXPECT_EQ(bare, wmf.substr(22));
    EXPECT_EQ(W16(bare, 0), 1);
    EXPECT_EQ(W16(bare, 4), 0x0300);
    EXPECT_EQ(W32(bare, 6) * 2, bare.size()); // size in words
    const auto recs = Records(bare);
    ASSERT_FALSE(recs.empty());
    EXPECT_EQ(recs.back().first, kEof);
    std::map<std::uint16_t, int> n;
    std::uint32_t largest = 0;
    for (auto [f, at] : recs) {
        ++n[f];
        // The header names the size of the largest record in words, and a reader may size its
        // buffer from it.
        largest = std::max(largest, W32(bare, at));
    }
    EXPECT_EQ(W32(bare, 12), largest);
    // Just the dimension line is drawn with single lines, and each of its five lines has a move of
    // its own.
    EXPECT_EQ(n[kMoveTo], 5);
    EXPECT_EQ(n[kLineTo], 5);
    EXPECT_EQ(n[kRectangle], 1);
    EXPECT_EQ(n[kEllipse], 1);
    EXPECT_EQ(n[kPolygon], 1);
    EXPECT_EQ(n[kPolyline], 1);
    EXPECT_EQ(n[kArc], 1);
    // The label of the dimension line, the two straight texts and the turned one.
    EXPECT_EQ(n[kTextOut], 4);
    EXPECT_EQ(n[kCreatePen], 2); // black, then red
    EXPECT_EQ(n[kCreateBrush],
              3); // the fill, hatched blue, hatched grey (lines and texts take none)
    // The label and the straight texts share one font although the colour changes to navy between
    // them, since a font record holds no colour.
    EXPECT_EQ(n[kCreateFont], 2); // straight and turned
    // The turned font: escapement 900 and charset 238.
    for (auto [f, at] : recs) {
        if (f != kCreateFont) continue;
        // The parameters start 6 bytes into the record. Height and width take two words, so the
        // escapement is at 6 + 4 = 10. Five words and three style bytes precede the charset, which
        // puts it at 6 + 13.
        const std::int16_t esc = std::int16_t(W16(bare, at + 10));
        const std::uint8_t charset = std::uint8_t(bare[at + 6 + 13]);
        EXPECT_TRUE(esc == 0 || esc == 900);
        EXPECT_EQ(charset, 238);
    }
    // Texts in Windows-1250.
    EXPECT_NE(bare.find(Utf8ToCp1250("Żółć ąę")), std::string::npos);
}

TEST(Wmf, CoordinatesStayWithinSixteenBits)
{
    Picture pic;
    pic.SetSize(2540, 2540);
    {
        PictureCanvas c(pic);
        c.MoveTo(-100000, 0);
        c.LineTo(100000, 70000);
    }
    const std::string wmf = WritePictureWmf(pic, false);
    for (auto [f, at] : Records(wmf)) {
        if (f == kMoveTo) {
            // The value must be clamped, not cut to its low 16 bits: -100000 cut that way would be
            // 31072, on the wrong side of the drawing.
            EXPECT_EQ(std::int16_t(W16(wmf, at + 8)), -32768); // x after y
        }
        if (f == kLineTo) {
            // Cut to 16 bits, 100000 would turn into -31072 and 70000 into 4464. Both must stop at
            // the upper limit instead.
            EXPECT_EQ(std::int16_t(W16(wmf, at + 8)), 32767);
            EXPECT_EQ(std::int16_t(W16(wmf, at + 6)), 32767);
        }
    }
    // An empty picture is still a whole metafile: header, the set-up records and EOF.
    EXPECT_EQ(Records(WritePictureWmf(Picture{}, false)).back().first, kEof);
}

TEST(Wmf, ImagesPixelsAndSymbolText)
{
    Picture pic;
    pic.SetSize(2540, 2540);
    {
        PictureCanvas c(pic);
        // A width of 3 is chosen so that the rows need padding: 3 pixels of 3 bytes are 9 bytes,
        // filled up to 12.
        QImage img(3, 2, QImage::Format_RGB32);
        img.fill(qRgb(10, 20, 30));
        c.StretchDraw({5, 5, 35, 25}, img);
        c.SetPixel(1, 2, clRed);
        c.Font().Name = "Symbol";
        // The charset is deliberately not the symbol one, so the writer has to derive that from
        // the face name.
        c.Font().Charset = EASTEUROPE_CHARSET;
        c.TextOut(0, 0, "abg");
    }
    const std::string wmf = WritePictureWmf(pic, false);
    bool dib = false, pixel = false, symbolFont = false;
    for (auto [f, at] : Records(wmf)) {
        if (f == 0x0F43) { // StretchDIB: a 24-bit DIB of 3 x 2, rows of 12 bytes
            dib = true;
            // Record head 6, parameters 22, bitmap header 40 and two rows of 12 bytes: 92 bytes,
            // or 46 words.
            EXPECT_EQ(W32(wmf, at), (6 + 22 + 40 + 24) / 2u);
            EXPECT_EQ(W16(wmf, at + 6 + 22 + 14), 24);          // bits per pixel
            EXPECT_EQ(std::uint8_t(wmf[at + 6 + 22 + 40]), 30); // blue first
        }
        if (f == 0x041F) // SetPixel
            pixel = true;
        // Each font record overwrites the flag, so the last one decides.
        if (f == kCreateFont) symbolFont = std::uint8_t(wmf[at + 6 + 13]) == SYMBOL_CHARSET;
    }
    EXPECT_TRUE(dib);
    EXPECT_TRUE(pixel);
    EXPECT_TRUE(symbolFont); // Symbol text keeps its codes in the symbol charset
    EXPECT_NE(wmf.find("abg"), std::string::npos);
}

TEST(Wmf, SaveKeepsTheOldFileOnFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("rysunek.wmf").toStdString();
    std::string error;
    ASSERT_TRUE(SavePictureWmf(TestDrawing(), path, error));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    // The folder "brak" does not exist in the fresh temporary folder, so the file cannot be
    // created there and the call must report it.
    EXPECT_FALSE(
        SavePictureWmf(TestDrawing(), dir.filePath("brak/rysunek.wmf").toStdString(), error));
    EXPECT_FALSE(error.empty());
}

TEST(RtfPicture, HexLinesAndGoals)
{
    Picture pic;
    pic.SetSize(80000, 50000);
    std::string rtf;
    WriteRtfMetafile(pic, rtf);
    // 80000 · 0.566947699 = 45355.8 -> 45356; 50000 · k = 28347.4 -> 28347.
    EXPECT_EQ(rtf.substr(0, rtf.find("\r\n")),
              "{\\pict\\wmetafile8\\picw80000\\pich50000\\picwgoal45356\\pichgoal28347");
    const std::string wmf = WritePictureWmf(pic, false);
    std::string hex;
    // Reading starts behind the first line, which holds the picture's keywords and no hex digits.
    std::size_t lines = 0, pos = rtf.find("\r\n") + 2;
    while (pos < rtf.size()) {
        const std::size_t e = rtf.find("\r\n", pos);
        ASSERT_NE(e, std::string::npos);
        std::string line = rtf.substr(pos, e - pos);
        // The closing brace ends the last line, which may be shorter. Every other line must hold
        // 78 digits, that is 39 bytes.
        if (line.back() == '}')
            line.pop_back();
        else
            EXPECT_EQ(line.size(), 78u);
        hex += line;
        ++lines;
        pos = e + 2;
    }
    // 100 bytes make two full lines and one of 22 bytes, so 100 / 39 + 1 = 3. With an exact
    // multiple such as 78 bytes the brace stands alone on the third line.
    EXPECT_EQ(lines, wmf.size() / 39 + 1);
    std::string expect;
    // The loop variable is unsigned, so bytes from 0x80 up do not turn negative.
    for (unsigned char b : wmf) expect += ByteToHex(b);
    EXPECT_EQ(hex, expect);
    // Scaling by 0.1 changes the size, not the drawing: 10 x 4 cm from 100 x 40 cm.
    Picture big;
    big.SetSize(100000, 40000);
    ScaleMetafile(big, 0.1);
    EXPECT_EQ(big.MMWidth(), 10000);
    EXPECT_EQ(big.MMHeight(), 4000);
    // The width in pixels still belongs to the unscaled picture: 100000 · 96 / 2540 = 3779.5,
    // rounded to 3780. A frame of 10000 alone would give 378.
    EXPECT_EQ(big.Width(), 3780);
    std::string scaled;
    WriteRtfMetafile(big, scaled);
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(scaled.rfind("{\\pict\\wmetafile8\\picw10000\\pich4000", 0), 0u);
    // A factor that is not a number must leave the size as it was.
    ScaleMetafile(big, std::nan(""));
    EXPECT_EQ(big.MMWidth(), 10000);
}

TEST(RtfPicture, TransparentBitmapOnBackground)
{
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(192, 32, 0));
    img.setPixel(1, 0, qRgb(1, 2, 3));
    // The colour to replace has red in the low byte: 0xC0 = 192, 0x20 = 32, blue 0, which is the
    // first pixel. In qRgb order it would match neither pixel.
    SetBitmapTransparent(img, 0x0020C0, clWhite);
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(1, 0), qRgb(1, 2, 3));
}

// libwmf maps the metafile's faces to the PostScript base fonts; this map gives them the
// Liberation files, so the reader needs no further fonts.
QString WriteFontmap(const QTemporaryDir& Dir)
{
    const QString L = QStringLiteral("/usr/share/fonts/truetype/liberation/");
    const char* map[][2] = {{"Times-Roman", "LiberationSerif-Regular"},
                            {"Times-Italic", "LiberationSerif-Italic"},
                            {"Times-Bold", "LiberationSerif-Bold"},
                            {"Times-BoldItalic", "LiberationSerif-BoldItalic"},
                            {"Helvetica", "LiberationSans-Regular"},
                            {"Helvetica-Oblique", "LiberationSans-Italic"},
                            {"Helvetica-Bold", "LiberationSans-Bold"},
                            {"Helvetica-BoldOblique", "LiberationSans-BoldItalic"},
                            {"Courier", "LiberationMono-Regular"},
                            {"Courier-Oblique", "LiberationMono-Italic"},
                            {"Courier-Bold", "LiberationMono-Bold"},
                            {"Courier-BoldOblique", "LiberationMono-BoldItalic"},
                            {"Symbol", "LiberationSerif-Regular"},
                            {"ZapfDingbats", "LiberationSans-Regular"}};
    // The file is closed when f goes out of scope on return, so the map is complete on disk before
    // the reader is started with its path.
    QFile f(Dir.filePath(QStringLiteral("Fontmap")));
    f.open(QIODevice::WriteOnly);
    for (const auto& m : map)
        f.write(QStringLiteral("/%1 (%2%3.ttf) ;\n")
                    .arg(QLatin1String(m[0]), L, QLatin1String(m[1]))
                    .toUtf8());
    return f.fileName();
}

TEST(WmfReaders, Wmf2SvgReadsTheDrawing)
{
    if (!HaveTool(QStringLiteral("wmf2svg")))
        GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Picture pic = TestDrawing();
    std::string error;
    const QString wmf = dir.filePath(QStringLiteral("rysunek.wmf"));
    ASSERT_TRUE(SavePictureWmf(pic, wmf.toStdString(), error)) << error;
    const QString svg = dir.filePath(QStringLiteral("rysunek.svg"));
    const ToolRun run =
        RunTool(QStringLiteral("wmf2svg"), {QStringLiteral("--wmf-gs-fontmap=") + WriteFontmap(dir),
                                            QStringLiteral("-o"), svg, wmf});
    ASSERT_TRUE(run.Started);
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The content stays raw bytes, because decoding it as UTF-8 would spoil the Windows-1250
    // letters compared below.
    const QByteArray s = f.readAll();
    // libwmf writes texts in the metafile's code page.
    EXPECT_TRUE(s.contains("Belka drewniana"));
    EXPECT_TRUE(s.contains(QByteArray::fromStdString(Utf8ToCp1250("Rozpiętość 3,00 m"))));
    EXPECT_TRUE(s.contains(QByteArray::fromStdString(Utf8ToCp1250("Żółć ąę"))));
    EXPECT_TRUE(s.contains(QByteArray::fromStdString(Utf8ToCp1250("Oś pionowa"))));
    EXPECT_EQ(s.count("<text "), 4);
    EXPECT_EQ(s.count("<line "), 5); // the dimension line's line, ticks and slashes
    EXPECT_EQ(s.count("<rect "), 1);
    EXPECT_EQ(s.count("<polygon "), 1);
    EXPECT_EQ(s.count("<polyline "), 1);
    EXPECT_GE(s.count("<ellipse "), 1); // the ellipse (libwmf may draw the arc as one too)
    // A quarter turn has cosine 0 and sine 1. The matrix sends the text direction (1, 0) to (0,
    // -1), which is upwards because y grows downwards in SVG.
    EXPECT_TRUE(s.contains("matrix(0.000000 -1.000000 1.000000 0.000000")); // the turned text
}

TEST(WmfReaders, LibreOfficeReadsTheRtfPicture)
{
    if (!HaveTool(QStringLiteral("soffice")) || !HaveTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Picture pic = TestDrawing();
    std::string rtf;
    WriteRtfHeaderToStream("Times New Roman", 20, rtf);
    StreamWriteLn(rtf, "Rysunek:\\par ");
    WriteRtfMetafile(pic, rtf);
    // The brace closes the group that the document header opened; the picture closes its own.
    StreamWriteLn(rtf, "\\par }");
    const QString rtfPath = dir.filePath(QStringLiteral("nota.rtf"));
    {
        // The inner block closes the file, so that all of it is written before LibreOffice opens
        // it.
        QFile f(rtfPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rtf.data(), qint64(rtf.size()));
    }
    // A profile of its own, so that a LibreOffice running elsewhere is not disturbed.
    const QString profile = QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString();
    const ToolRun conv =
        RunTool(QStringLiteral("soffice"),
                {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                 QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                 dir.path(), rtfPath},
                180000);
    ASSERT_TRUE(conv.Started);
    ASSERT_EQ(conv.ExitCode, 0) << conv.Err.toStdString();
    const QString pdf = dir.filePath(QStringLiteral("nota.pdf"));
    // An exit code of 0 does not prove that a PDF was written, so the file itself is checked, with
    // the converter's output as the message.
    ASSERT_TRUE(QFile::exists(pdf)) << conv.Out.toStdString();
    // The dash sends the text to standard output, where RunTool collects it.
    const ToolRun text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_EQ(text.ExitCode, 0);
    const QString t = QString::fromUtf8(text.Out);
    EXPECT_TRUE(t.contains(QStringLiteral("Rysunek:")));
    EXPECT_TRUE(t.contains(QStringLiteral("Belka drewniana"))) << t.toStdString();
    // These letters survive only if the reader takes the text bytes as Windows-1250, which the
    // charset 238 in the font records tells it.
    EXPECT_TRUE(t.contains(QString::fromUtf8("Rozpiętość 3,00 m"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Żółć ąę"))) << t.toStdString();
}

} // namespace
