// The note's pages on fixed metrics: an A4 sheet at 300 dpi without unprintable border,
// the default print settings (margins 25, 20, 10, 25 mm; Times New Roman 12).
#include "render/pages/PageComposer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "report/Rtf.h"
#include "render/pages/NoteOutput.h"
#include "render/pages/PageHeader.h"
#include "render/pages/PrintSettings.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"

#include "engine/FixtureElements.h"

#include "render/GallerySupport.h"

namespace {

// 2480 x 3508 px; Left = Round(25/25.4·300) = Round(295.28) = 295, Right = 2480 − Round(236.22)
// = 2244, Top = Round(118.11) = 118, Bottom = 3508 − 295 = 3213.
const TPrinterMetrics kA4{300, 300, 0, 0, 2480, 3508, 2480, 3508};
constexpr TRect kMargins{295, 118, 2244, 3213};

struct Services {
    Timber03150Service timber;
    Steel03200Service steel;
    std::unique_ptr<StaticsEngine> statics = std::make_unique<StaticsEngine>();
    Services() { steel.Initialize(); }
    TCalcServices Get() { return {*statics, timber, steel}; }
};

TNoteElementOutput* Computed(const TElementRec& E, Services& S)
{
    static std::unique_ptr<TNoteElementOutput> out;
    out = std::make_unique<TNoteElementOutput>();
    ComputeNoteElement(E, S.Get(), *out);
    return out.get();
}

TParametryWydruku Params(std::initializer_list<int> Flags)
{
    MemorySettingsStore store;
    TParametryWydruku p{};
    DefaultPrintParams(store, p);
    std::fill(std::begin(p.Flags), std::end(p.Flags), 0);
    for (int f : Flags) p.Flags[f - 1] = 1;
    return p;
}

const TPictureOp* FindText(const Picture& P, const std::string& Text)
{
    for (const TPictureOp& op : P.Ops())
        if (op.Kind == TOpKind::Text && op.Text == Text) return &op;
    return nullptr;
}

int HeaderBottom(int Y, const TParametryWydruku& P, int Page)
{
    MetricsCanvas c(300);
    TCommonHeaderParams s;
    THeaderTexts t = MakeHeaderTexts(Page, P.PageCount, P.Object.Get(), P.Title.Get(),
                                     P.Author.Get(), P.ProjectNumber.Get(), "");
    return PrintPageHeader(c, 300, 300, kMargins, Y, s.Options, s.FontName, t, Page == P.FirstPage);
}

std::string RunTool(const QString& Program, const QStringList& Args, int* Rc = nullptr)
{
    QProcess p;
    p.start(Program, Args);
    p.waitForFinished(120000);
    if (Rc) *Rc = p.exitCode();
    return p.readAllStandardOutput().toStdString();
}

} // namespace

TEST(PageMargins, RectangleFromTheSheetEdgesLessTheOffset)
{
    // 600 dpi, offsets 100 px, sheet 4960 x 7016, printable 4760 x 6816: borders of
    // 100/600·25.4 = 4.23 mm; 25 mm -> Round(590.55) = 591, 20 -> 472, 10 -> Round(236.22)
    // = 236, 25 -> 591.
    const TPrinterMetrics m{600, 600, 100, 100, 4960, 7016, 4760, 6816};
    EXPECT_EQ(SetMargin(m, 25, 20, 10, 25), (TRect{491, 136, 4388, 6325}));
    // 2 mm on a 4.23 mm border: the 5 mm floor is larger, Round(118.11) − 100 = 18.
    EXPECT_EQ(SetMargin(m, 2, 2, 2, 2).Left, 18);
    // A 6.35 mm border (150 px) wins over 2 and 5 mm: Round(150) − 150 = 0.
    const TPrinterMetrics wide{600, 600, 150, 150, 4960, 7016, 4660, 6716};
    EXPECT_EQ(SetMargin(wide, 2, 2, 2, 2), (TRect{0, 0, 4660, 6716}));
    // Borderless at 300 dpi: the floor, Round(59.06) = 59.
    EXPECT_EQ(SetMargin(kA4, 2, 2, 2, 2), (TRect{59, 59, 2480 - 59, 3508 - 59}));
    EXPECT_EQ(SetMargin(kA4, 25, 20, 10, 25), kMargins);
}

TEST(PrintSettings, DefaultsAndStoredValues)
{
    MemorySettingsStore store;
    TCommonHeaderParams s;
    ReadPrintSettings(store, s);
    EXPECT_EQ(s.Options.HeaderType, 0);
    EXPECT_EQ(s.Options.LogoPath, "(brak)");
    EXPECT_TRUE(s.Options.DrawLogo && !s.Options.DrawFrame && s.Options.ShowTotalPageNumber);
    EXPECT_FALSE(s.Options.ShowObjectInfo || s.Options.ShowNumberInfo);
    EXPECT_DOUBLE_EQ(s.MarginLeft, 25.0);
    EXPECT_DOUBLE_EQ(s.MarginRight, 20.0);
    EXPECT_DOUBLE_EQ(s.MarginTop, 10.0);
    EXPECT_DOUBLE_EQ(s.MarginBottom, 25.0);
    EXPECT_EQ(s.FontName, "Times New Roman");
    EXPECT_EQ(s.FontSize, 12);
    EXPECT_TRUE(s.ColorPrinting);

    store.Write(kBrenlowKey, "Printing", "MarginTop", "153");
    store.Write(kBrenlowKey, "Printing", "FontName", "Arial"); // without the leading blank
    ReadPrintSettings(store, s);
    EXPECT_DOUBLE_EQ(s.MarginTop, 15.3);
    EXPECT_EQ(s.FontName, "Times New Roman");
    store.Write(kBrenlowKey, "Printing", " FontName", "Arial");
    ReadPrintSettings(store, s);
    EXPECT_EQ(s.FontName, "Arial");

    TCommonWordParams w;
    store.Write(kBrenlowKey, "Word", "MonochromePicture", "1");
    ReadCommonWordParams(store, w);
    EXPECT_EQ(w.FontName, "Arial");
    EXPECT_EQ(w.FontSize, 20);
    EXPECT_TRUE(w.ColorPrinting);
    EXPECT_FALSE(w.MonochromePicture);
    EXPECT_EQ(w.ActionTyp, 0);
    EXPECT_FALSE(w.WordDDE);
}

TEST(PageComposer, DataOnlyNoteOfTheActiveElement)
{
    Services s;
    const TTarnList list = fixture::Elements();
    TNoteInput in;
    in.PrintParams = Params({1, 5});
    in.Active = Computed(list[0], s);
    MemorySettingsStore store;
    const TPrintPages pages = WydrukWMF(in, kA4, store);
    ASSERT_EQ(pages.size(), 1u);
    const Picture& p = pages[0];
    // The page: the sheet in printer pixels.
    EXPECT_EQ(p.Width(), 2480);
    EXPECT_EQ(p.Height(), 3508);
    // The header at the top margin line, "DANE:" at the left margin below it.
    const TPictureOp* title = FindText(p, "OBLICZENIA WYTRZYMAŁOŚCIOWE - DREWNO");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Points[0], (TPoint{295, 118}));
    const TPictureOp* dane = FindText(p, "DANE:");
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(dane->Points[0], (TPoint{295, HeaderBottom(118, in.PrintParams, 1)}));
    EXPECT_EQ(dane->Font.lfWeight, 700);
    // The note's font: Round(12/254·1000·300/300) = Round(47.24) = 47 px.
    EXPECT_EQ(dane->Font.lfHeight, -47);
    EXPECT_EQ(FindText(p, "WYNIKI:"), nullptr);
    const TPictureOp* end = FindText(p, "koniec wydruku");
    ASSERT_NE(end, nullptr);
    // The small font: Round(12/254·750) = Round(35.43) = 35 px.
    EXPECT_EQ(end->Font.lfHeight, -35);
    // Two dashed rules either side of it, from the left margin to the right one.
    int leftmost = 1 << 20, rightmost = 0;
    for (const TPictureOp& op : p.Ops())
        if (op.Kind == TOpKind::Line && op.Points[0].Y == op.Points[1].Y &&
            op.Points[0].Y > end->Points[0].Y) {
            leftmost = std::min({leftmost, op.Points[0].X, op.Points[1].X});
            rightmost = std::max({rightmost, op.Points[0].X, op.Points[1].X});
        }
    EXPECT_EQ(leftmost, 295);
    // The last dash ends within one dash period of the right margin.
    EXPECT_LE(rightmost, 2244);
    EXPECT_GT(rightmost, 2244 - 60);
}

TEST(PageComposer, ValueColumnAndLevels)
{
    Services s;
    const TTarnList list = fixture::Elements();
    TNoteInput in;
    in.PrintParams = Params({1, 5});
    in.Active = Computed(list[0], s);
    MemorySettingsStore store;
    const Picture p = WydrukWMF(in, kA4, store)[0];
    // "Szerokość @@b = 8,0 cm" is a level-2 line: its label at Left + 300 div 3 = 395, and
    // every value of a level-2 line starts in one column, after the widest label of lines
    // 3 on ("Klasa użytkowania konstrukcji: ").
    const TPictureOp* label = FindText(p, "Szerokość ");
    const TPictureOp* label2 = FindText(p, "Wysokość ");
    ASSERT_TRUE(label && label2);
    EXPECT_EQ(label->Points[0].X, 395);
    EXPECT_EQ(label2->Points[0].X, 395);
    const TPictureOp* value = FindText(p, "b = 8,0 cm");
    const TPictureOp* value2 = FindText(p, "h = 16,0 cm");
    ASSERT_TRUE(value && value2);
    EXPECT_EQ(value->Points[0].X, value2->Points[0].X);
    EXPECT_EQ(value->Points[0].Y, label->Points[0].Y);
    MetricsCanvas c(300);
    c.Font().Name = "Times New Roman";
    c.Font().Height = -47;
    const TPictureOp* klasa = FindText(p, "klasa 1");
    ASSERT_NE(klasa, nullptr);
    // The widest label and then a gap of 0.08 in = 24 px.
    EXPECT_EQ(klasa->Points[0].X, 395 + c.TextWidth("Klasa użytkowania konstrukcji: ") + 24);
    EXPECT_EQ(value->Points[0].X, klasa->Points[0].X);
}

TEST(PageComposer, ExceededLineCarriesItsMarkerAtTheRightMargin)
{
    Services s;
    const TTarnList list = fixture::Elements();
    const auto it = std::find_if(list.begin(), list.end(), [](const TElementRec& E) {
        return E.Name.Get() == "Przekrój kształt 8";
    });
    ASSERT_NE(it, list.end());
    for (bool colour : {true, false}) {
        TNoteInput in;
        in.PrintParams = Params({2, 5});
        in.Active = Computed(*it, s);
        MemorySettingsStore store;
        store.Write(kBrenlowKey, "Printing", "ColorPrinting", colour ? "1" : "0");
        const Picture p = WydrukWMF(in, kA4, store)[0];
        // The marker "%S¬%N%B !!!%N   " ends at Right: its last run (three blanks) ends there.
        const TPictureOp* bang = FindText(p, " !!!");
        ASSERT_NE(bang, nullptr);
        EXPECT_EQ(bang->TextColor, colour ? clRed : clBlack);
        const TPictureOp* tail = nullptr;
        for (const TPictureOp& op : p.Ops())
            if (&op > bang && op.Kind == TOpKind::Text && op.Text == "   ") {
                tail = &op;
                break;
            }
        ASSERT_NE(tail, nullptr);
        MetricsCanvas c(300);
        c.Font().Name = "Times New Roman";
        c.Font().Height = tail->Font.lfHeight;
        EXPECT_NEAR(tail->Points[0].X + c.TextWidth("   "), 2244, 2);
        // A line in the default colour prints black.
        const TPictureOp* heading = FindText(p, "WYNIKI:");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->TextColor, clBlack);
    }
}

TEST(PageComposer, ThreePagesNumberedFromFiveInThePdf)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    TNoteInput in;
    in.PrintParams = Params({1, 2, 3, 4, 6});
    in.PrintParams.FirstPage = 5;
    in.PrintParams.CommentPlacement = 1;
    in.ElementCount = 0;
    // About 45 lines of 1.15 · 54 px fit a page: 120 comment lines run onto a third page.
    for (int i = 1; i <= 120; ++i) in.Comment.push_back("Uwaga " + std::to_string(i));
    MemorySettingsStore store;
    const TPrintPages pages = WydrukWMF(in, kA4, store);
    ASSERT_EQ(pages.size(), 3u);
    QTemporaryDir dir;
    const QString file = dir.filePath("note.pdf");
    QString error;
    ASSERT_TRUE(WriteNotePdf(pages, kA4, file, "Lumora", error)) << error.toStdString();
    for (int page = 1; page <= 3; ++page) {
        const std::string text = RunTool(pdftotext, {"-f", QString::number(page), "-l",
                                                     QString::number(page), "-layout", file, "-"});
        EXPECT_NE(text.find("Str. " + std::to_string(page + 4)), std::string::npos) << text;
        EXPECT_EQ(text.find("koniec wydruku") != std::string::npos, page == 3) << page;
    }
    // A failed write keeps the file that was there.
    EXPECT_FALSE(
        WriteNotePdf(pages, kA4, dir.filePath("no/such/folder/note.pdf"), "Lumora", error));
}

// The widest label of a rafter's data, "Długość rzutu poziomego odcinka środkowego ", still
// ends a gap of 24 px before its value.
TEST(PageComposer, DataLabelNeverMeetsItsValue)
{
    Services s;
    const TTarnList list = fixture::Elements();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [](const TElementRec& E) { return E.Params.Kind == 2; });
    ASSERT_NE(it, list.end());
    TElementRec rafter = *it;
    rafter.Params.DimensionsInPlan = 1;
    TNoteInput in;
    in.PrintParams = Params({1, 5});
    in.Active = Computed(rafter, s);
    MemorySettingsStore store;
    const Picture p = WydrukWMF(in, kA4, store)[0];
    MetricsCanvas c(300);
    c.Font().Name = "Times New Roman";
    c.Font().Height = -47;
    int checked = 0;
    const auto& ops = p.Ops();
    for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
        if (ops[i].Kind != TOpKind::Text || ops[i].Text.rfind("Długość", 0) != 0) continue;
        const TPictureOp& value = ops[i + 1];
        ASSERT_EQ(value.Points[0].Y, ops[i].Points[0].Y);
        EXPECT_GE(value.Points[0].X, ops[i].Points[0].X + c.TextWidth(ops[i].Text) + 24)
            << ops[i].Text;
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

// Whatever the top margin moves the page breaks to, no page (but the last) ends in a
// heading: the element's name, "DANE:", "WYNIKI:" or an underlined section heading, all at
// the left margin in bold or underlined.
TEST(PageComposer, NoHeadingLeftAloneAtAPageFoot)
{
    Services s;
    const TTarnList list = fixture::Elements();
    TNoteInput in;
    in.PrintParams = Params({1, 2, 3, 4, 6});
    in.ElementCount = 8;
    in.CalcElementCopy = [&](int I, TNoteElementOutput& Out) {
        ComputeNoteElement(list[static_cast<std::size_t>(I) * 3 % list.size()], s.Get(), Out);
    };
    int breaks = 0;
    for (int top = 100; top <= 500; top += 20) {
        MemorySettingsStore store;
        store.Write(kBrenlowKey, "Printing", "MarginTop", std::to_string(top));
        const TPrintPages pages = WydrukWMF(in, kA4, store);
        for (std::size_t n = 0; n + 1 < pages.size(); ++n) {
            int lastY = -1;
            for (const TPictureOp& op : pages[n].Ops())
                if (op.Kind == TOpKind::Text) lastY = std::max(lastY, op.Points[0].Y);
            for (const TPictureOp& op : pages[n].Ops()) {
                if (op.Kind != TOpKind::Text || op.Points[0].Y != lastY) continue;
                const bool heading = op.Points[0].X == 295 &&
                                     (op.Font.lfUnderline || op.Font.lfWeight == 700) &&
                                     op.Text.find_first_not_of(' ') != std::string::npos;
                EXPECT_FALSE(heading) << "margin " << top << ", page " << n + 1 << ": "
                                      << op.Text;
            }
            ++breaks;
        }
    }
    EXPECT_GT(breaks, 20);
}

// The logo of the settings stands in the box of the header's first two lines, its shape
// kept; a missing, unreadable or switched-off logo draws nothing and leaves the texts put.
TEST(PageHeader, LogoScaledIntoTheHeaderBox)
{
    QTemporaryDir dir;
    QImage img(400, 100, QImage::Format_RGB32); // 4 : 1
    img.fill(Qt::red);
    const QString png = dir.filePath("logo.png");
    ASSERT_TRUE(img.save(png));
    const QString junk = dir.filePath("junk.png");
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const THeaderTexts texts = MakeHeaderTexts(1, 1, "", "", "", "", "");
    const auto draw = [&](const std::string& Path, bool On, int Type) {
        Picture pic;
        pic.SetSize(21000, 29700, 300);
        PictureCanvas c(pic);
        THeaderOptions o;
        o.LogoPath = Path;
        o.DrawLogo = On;
        o.HeaderType = Type;
        PrintPageHeader(c, 300, 300, kMargins, 118, o, "Times New Roman", texts, true);
        return pic;
    };
    const auto image = [](const Picture& P) -> const TPictureOp* {
        for (const TPictureOp& op : P.Ops())
            if (op.Kind == TOpKind::Image) return &op;
        return nullptr;
    };
    const Picture none = draw("(brak)", true, 0);
    EXPECT_EQ(image(none), nullptr);
    const TPictureOp* title = FindText(none, "OBLICZENIA WYTRZYMAŁOŚCIOWE - DREWNO");
    ASSERT_NE(title, nullptr);
    for (const std::string& p : {dir.filePath("missing.png").toStdString(), junk.toStdString()}) {
        const Picture pic = draw(p, true, 0);
        EXPECT_EQ(image(pic), nullptr) << p;
        EXPECT_EQ(pic.Ops().size(), none.Ops().size()) << p;
    }
    const Picture off = draw(png.toStdString(), false, 0);
    EXPECT_EQ(image(off), nullptr);

    // Line height lh = text height + Round(0.02·300) = h + 6; the box is 2·lh − lh/4 high,
    // a quarter of the text width (1949/4 = 487) wide at most: 4 : 1 fills the height.
    MetricsCanvas m(300);
    m.Font().Name = "Times New Roman";
    m.Font().Height = -RoundI(300 * 0.115);
    m.Font().Style = fsBold;
    const int lh = m.TextHeight("0") + 6;
    const int boxH = 2 * lh - lh / 4;
    const Picture left = draw(png.toStdString(), true, 0);
    const TPictureOp* logo = image(left);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Points[0], (TPoint{295, 118}));
    EXPECT_EQ(logo->Points[1].Y - logo->Points[0].Y, boxH);
    EXPECT_NEAR(logo->Points[1].X - logo->Points[0].X, 4 * boxH, 1);
    const TPictureOp* moved = FindText(left, "OBLICZENIA WYTRZYMAŁOŚCIOWE - DREWNO");
    ASSERT_NE(moved, nullptr);
    EXPECT_GT(moved->Points[0].X, logo->Points[1].X);
    // Header type 1: the logo at the right margin.
    const Picture atRight = draw(png.toStdString(), true, 1);
    const TPictureOp* right = image(atRight);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->Points[1].X, 2244);
}

// A note page whose header carries the logo named in the settings, for people to look at.
TEST(NoteGallery, PageWithLogo)
{
    QTemporaryDir dir;
    QImage img(300, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setBrush(QColor(0, 110, 110));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRect(4, 4, 292, 112), 16, 16);
        p.setPen(Qt::white);
        p.setFont(QFont("Liberation Sans", 40, QFont::Bold));
        p.drawText(img.rect(), Qt::AlignCenter, "BRENLOW");
    }
    const QString png = dir.filePath("logo.png");
    ASSERT_TRUE(img.save(png));
    MemorySettingsStore store;
    store.Write(kBrenlowKey, "Printing", "LogoPath", png.toStdString());
    Services s;
    const TTarnList list = fixture::Elements();
    TNoteInput in;
    in.PrintParams = Params({1, 2, 3, 5, 6});
    in.Active = Computed(list[0], s);
    const TPrintPages pages = WydrukWMF(in, kA4, store);
    ASSERT_FALSE(pages.empty());
    SaveGalleryImage("note", "page-with-logo", PictureToImage(pages[0], 827, 1169), 1000);
}

TEST(PageComposer, NarrowMarginsStillEndTheWrapping)
{
    MemorySettingsStore store;
    store.Write(kBrenlowKey, "Printing", "MarginLeft", "1000");
    store.Write(kBrenlowKey, "Printing", "MarginRight", "1000");
    store.Write(kBrenlowKey, "Printing", "MarginTop", "1000");
    store.Write(kBrenlowKey, "Printing", "MarginBottom", "1000");
    Services s;
    const TTarnList list = fixture::Elements();
    TNoteInput in;
    in.PrintParams = Params({1, 2, 3, 5, 6});
    in.Active = Computed(list[0], s);
    const TPrinterMetrics small{300, 300, 0, 0, 1200, 1300, 1200, 1300};
    const TPrintPages pages = WydrukWMF(in, small, store);
    EXPECT_GE(pages.size(), 1u);
}

TEST(NoteRtf, TwoElementsInOrderWithTheirPictures)
{
    Services s;
    const TTarnList list = fixture::Elements();
    const auto beam = std::find_if(list.begin(), list.end(),
                                   [](const TElementRec& E) { return E.Params.Kind == 5; });
    ASSERT_NE(beam, list.end());
    const std::vector<TElementRec> two = {list[0], *beam};
    TNoteInput in;
    in.PrintParams = Params({1, 2, 3, 4, 6});
    in.ElementCount = 2;
    in.CalcElementCopy = [&](int I, TNoteElementOutput& Out) {
        ComputeNoteElement(two[I], s.Get(), Out);
    };
    const std::string rtf = WriteNoteRtf(in, TCommonWordParams{}, DefaultDrawColors());
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\deff0", 0), 0u);
    EXPECT_EQ(rtf.substr(rtf.size() - 8), "\\par }\r\n");
    const std::size_t n1 = rtf.find(MarkupToRtf("%B" + two[0].Name.Get() + "%N"));
    const std::size_t n2 = rtf.find(MarkupToRtf("%B" + two[1].Name.Get() + "%N"));
    ASSERT_NE(n1, std::string::npos);
    ASSERT_NE(n2, std::string::npos);
    EXPECT_LT(n1, n2);
    // The beam's default 10 x 4 cm, scaled by 0.1 from its metafile: \picw10000\pich4000.
    EXPECT_NE(rtf.find("\\picw10000\\pich4000", n2), std::string::npos);
    // Between the elements two empty paragraphs.
    EXPECT_NE(rtf.rfind("\\par \r\n\\par \r\n", n2), std::string::npos);
    // Every line a CR LF line of plain ASCII.
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

TEST(NoteRtf, TempFileIsNewPrivateAndUnique)
{
    QTemporaryDir dir;
    QString a, b, error;
    ASSERT_TRUE(WriteNoteRtfTempFile("{\\rtf1 a}", dir.path(), a, error));
    ASSERT_TRUE(WriteNoteRtfTempFile("{\\rtf1 b}", dir.path(), b, error));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(".rtf"));
    EXPECT_EQ(QFileInfo(a).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions{});
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1 a}"));
    EXPECT_FALSE(WriteNoteRtfTempFile("x", dir.filePath("missing"), a, error));
}
