// The output commands: the not-calculated message, the print set-up window, the calculation of
// other elements into buffers of their own, and the drawing on the clipboard.
#include <cstring>
#include <memory>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>

#include "analysis/common/CalcStatus.h"

#include "ui/report/BeginPrint.h"

#include "render/drawing/Picture.h"
#include "render/drawing/SystemColors.h"

#include "ui/app/DrawingClipboard.h"

#include "CommandsFixture.h"

// The two document commands and the preview meet the same check before a window opens. The second
// half repeats only the document commands, with recalculation on, to show that the refusal was due
// to that switch.
TEST_F(CommandsFixture, OutputWithoutContinuousRecalculationIsRefused)
{
    win_->SetContinuous(false);
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // three closures have three different types and the braced list cannot be deduced.
    for (auto command : {+[](TTarnworkDlg& w) { w.DoWorda1Click(0); },
                         +[](TTarnworkDlg& w) { w.DoWorda1Click(1); },
                         +[](TTarnworkDlg& w) { w.Podgldwydruku1Click(); }}) {
        // Emptied in each round, so that the count of 1 belongs to this command alone.
        box_.Clear();
        command(*win_);
        ASSERT_EQ(box_.Count(), 1u);
        EXPECT_EQ(box_.Last().Instruction, "Nie wykonano obliczeń!");
        EXPECT_EQ(box_.Last().Content, "Przed wydrukowaniem, włącz ikonę \"Przeliczanie\"!");
        EXPECT_EQ(box_.Last().Kind, mkInformation);
    }
    // With it on, the print set-up window opens in the command's mode; "Anuluj" changes
    // nothing.
    win_->SetContinuous(true);
    box_.Clear();
    std::vector<QString> opened;
    // Stands in for showing the window. The static cast checks nothing, so the object name is
    // recorded beside the mode to show which dialog came.
    win_->DialogRunner = [&](QDialog& D) {
        opened.push_back(D.objectName() + ":" +
                         QString::number(static_cast<TBeginPrint2&>(D).FMode));
        return int(QDialog::Rejected);
    };
    // A copy, not a reference: the byte comparison below needs the state from before both
    // commands.
    const TParametryWydruku before = win_->Elements()[0].PrintParams;
    win_->DoWorda1Click(0);
    win_->DoWorda1Click(1);
    EXPECT_EQ(opened, (std::vector<QString>{"BeginPrint2:0", "BeginPrint2:1"}));
    EXPECT_EQ(box_.Count(), 0u);
    EXPECT_EQ(std::memcmp(&before, &win_->Elements()[0].PrintParams, sizeof before), 0);
    EXPECT_FALSE(win_->Modified());
}

TEST_F(CommandsFixture, AnotherElementCalculatesIntoBuffersOfItsOwn)
{
    Find<QComboBox>("tryb1")->setCurrentIndex(5); // beam, 4 m by default
    AddElement("Belka długa", 5);
    // At equal load the moment grows with the square of the span, so 6 m against 4 m gives 36/16 =
    // 2.25 times as much.
    win_->ActiveElement().Params.EffectiveSpan = 6.0;
    win_->ActiveElement().Params.Span = 6.0;
    // Steps back from element 1 to element 0, so that the long beam is calculated while it is not
    // the active one.
    win_->ToolButton12Click();
    ASSERT_EQ(win_->ActiveIndex(), 0);
    const TWynikiObliczen mine = win_->CalcResult();
    const std::vector<std::string> trace = trace_->Lines().Lines();

    TElementRec e;
    TWynikiObliczen r;
    TEnvelope env;
    ASSERT_TRUE(win_->CalcElementCopy(1, e, r, env));
    EXPECT_EQ(e.Name.Get(), "Belka długa");
    EXPECT_EQ(r.Status, StatusOk);
    // The window's own result and trace are the active element's still.
    EXPECT_EQ(win_->CalcResult().Status, mine.Status);
    // Compared exactly, without a tolerance, because the stored result must stay untouched.
    EXPECT_EQ(win_->CalcResult().SpanMoment, mine.SpanMoment);
    EXPECT_EQ(win_->CalcResult().BeamVmax, mine.BeamVmax);
    // M = q l^2 / 8: the 6 m beam carries more than the 4 m one.
    EXPECT_GT(r.SpanMoment, mine.SpanMoment);
    EXPECT_EQ(trace_->Lines().Lines(), trace);
    // With two elements, index 2 is one past the end and must be refused.
    EXPECT_FALSE(win_->CalcElementCopy(2, e, r, env));
}

TEST(DrawingClipboard, TheFormsHoldTheDrawing)
{
    Picture pic = MakeMetafileFormPicture(10.0, 4.0);
    {
        PictureCanvas c(pic);
        SetMetafileFormState(c);
        c.Rectangle(100, 100, 900, 500);
        c.TextOut(120, 120, "Belka 12x24");
    }
    std::unique_ptr<QMimeData> mime(DrawingMimeData(pic));
    const QByteArray svg = mime->data("image/svg+xml");
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Belka 12x24"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(mime->data("image/png"), "PNG"));
    // The form is 10 by 4, so an image with its axes swapped would fail here.
    EXPECT_GT(png.width(), png.height());
    // Placeable metafile key.
    const QByteArray wmf = mime->data(kWmfMimeType);
    ASSERT_GE(wmf.size(), 22);
    // The key 0x9AC6CDD7 is stored low byte first, hence D7 CD. The casts matter where char is
    // signed: 0xD7 would read as -41 and never equal 215.
    EXPECT_EQ(static_cast<unsigned char>(wmf[0]), 0xD7);
    EXPECT_EQ(static_cast<unsigned char>(wmf[1]), 0xCD);
}

namespace {

// The texts a picture draws (what its SVG must hold).
QStringList PictureTexts(const Picture& Pic)
{
    QStringList out;
    // Empty texts are left out because every string contains the empty one, so they would prove
    // nothing in the SVG.
    for (const TPictureOp& op : Pic.Ops())
        if (op.Kind == TOpKind::Text && !op.Text.empty()) out << QString::fromStdString(op.Text);
    return out;
}

} // namespace

TEST_F(CommandsFixture, CopyGivesTheActiveElementsClipboardDrawing)
{
    // The default section design draws its section with its dimensions.
    const Picture pic = win_->ClipboardPicture();
    EXPECT_EQ(pic.MMWidth() > 0, true);
    const QStringList texts = PictureTexts(pic);
    // Without a text the loop below would pass without checking anything.
    ASSERT_FALSE(texts.isEmpty());
    std::unique_ptr<QMimeData> mime(DrawingMimeData(pic));
    const QString svg = QString::fromUtf8(mime->data("image/svg+xml"));
    // SVG is XML, so a text is searched for in its escaped form: "a<b" stands there as "a&lt;b".
    for (const QString& t : texts) EXPECT_TRUE(svg.contains(t.toHtmlEscaped())) << t.toStdString();
    // The girder has no metafile form: an empty picture.
    Element().Params.Kind = 6;
    EXPECT_TRUE(win_->ClipboardPicture().Empty());
}

// On a real display (xvfb-run), the clipboard of the desktop takes the forms.
TEST_F(CommandsFixture, ClipboardUnderXvfbTakesSvgAndPng)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs a display";
    QClipboard* clip = QGuiApplication::clipboard();
    // Cleared first, so that forms left from an earlier copy cannot satisfy the checks.
    clip->clear();
    const QStringList texts = PictureTexts(win_->ClipboardPicture());
    ASSERT_FALSE(texts.isEmpty());
    Find<QAction>("Kopiuj1")->trigger();
    QCoreApplication::processEvents();
    const QMimeData* mime = clip->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat("image/svg+xml"));
    EXPECT_TRUE(mime->hasFormat("image/png"));
    EXPECT_TRUE(mime->hasFormat(kWmfMimeType));
    const QString svg = QString::fromUtf8(mime->data("image/svg+xml"));
    for (const QString& t : texts) EXPECT_TRUE(svg.contains(t.toHtmlEscaped())) << t.toStdString();
    QImage png;
    EXPECT_TRUE(png.loadFromData(mime->data("image/png"), "PNG"));
    // What a drawing puts there survives the round trip with its texts.
    Picture pic = MakeMetafileFormPicture(10.0, 4.0);
    {
        PictureCanvas c(pic);
        SetMetafileFormState(c);
        c.TextOut(50, 50, "Krokiew 8x16");
    }
    // The clipboard takes ownership of the data, so no unique_ptr holds it here. The earlier mime
    // pointer must not be used after this, and the data is fetched anew below.
    clip->setMimeData(DrawingMimeData(pic));
    QCoreApplication::processEvents();
    EXPECT_TRUE(clip->mimeData()->data("image/svg+xml").contains("Krokiew 8x16"));
}

TEST_F(CommandsFixture, ZamknijKeepsTheEditedAuthorAndCommentAnulujNothing)
{
    // With recalculation off the command would be refused and the runner never called, so the
    // rejected run would pass without testing anything.
    win_->SetContinuous(true);
    const auto run = [&](int Result) {
        // Result is captured by value because the window keeps the runner after this call returns.
        win_->DialogRunner = [Result](QDialog& D) {
            auto& setup = static_cast<TBeginPrint2&>(D);
            // Called by hand as the dialog is never really shown, and before the edits so that
            // nothing it sets can overwrite them.
            setup.FormShow();
            setup.findChild<QLineEdit*>("autor1")->setText("Inż. Nowak");
            setup.SetComment({"Uwaga do obliczeń"});
            // Pressed in both runs; only the returned result differs, so that alone decides
            // whether the edits are kept.
            setup.OKBtnClick();
            return Result;
        };
        win_->DoWorda1Click(0);
    };
    // The rejected run must come first: both type the same author, and after an accepted one the
    // name would already be in record 0.
    run(int(QDialog::Rejected));
    EXPECT_NE(win_->Elements()[0].PrintParams.Author.Get(), "Inż. Nowak");
    EXPECT_FALSE(win_->Modified());
    run(kZamknijResult);
    EXPECT_EQ(win_->Elements()[0].PrintParams.Author.Get(), "Inż. Nowak");
    EXPECT_TRUE(win_->Modified());
    EXPECT_EQ(win_->Comments(), (std::vector<std::string>{"Uwaga do obliczeń"}));
}
