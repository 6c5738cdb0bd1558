// The statics window on the engine: the schemes it lists, the picture it draws from the
// engine's slots and the read-outs off the envelope.
#include "ui/analysis/StaticCalculationDlg.h"

#include <set>
#include <tuple>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "analysis/statics/ContinuousBeam.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/Picture.h"

#include "ui/controls/RealEdit.h"

namespace {

class StaticsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        separator_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
        dlg_ = std::make_unique<TStaticCalculationDlg>(engine_);
        // Two spans of 4 m under g = 10 kN/m (factor 1), no variable load: support moment
        // -gL²/8 = -20, shear either side of B 5gL/8 = 25 (0.9 scheme 22.5).
        dlg_->NSpans = 2;
        dlg_->LSpan = 4;
        dlg_->Gk = 10;
        dlg_->GkGammaF = 1;
        dlg_->Qk = 0;
        dlg_->QkGammaF = 1.5;
    }
    void TearDown() override
    {
        dlg_.reset();
        SetDecimalSeparator(separator_);
    }
    template <class T>
    T* Find(const char* Name) const
    {
        T* w = dlg_->findChild<T*>(QString::fromUtf8(Name));
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }
    QStringList Items() const
    {
        QStringList out;
        auto* k1 = Find<QListWidget>("k1");
        for (int i = 0; i < k1->count(); ++i) out << k1->item(i)->text();
        return out;
    }
    std::vector<std::string> Texts() const
    {
        Picture pic;
        pic.SetSize(MulDiv(600, 2540, 96), MulDiv(300, 2540, 96));
        {
            PictureCanvas c(pic);
            dlg_->Draw(c, {600, 300});
        }
        std::vector<std::string> out;
        for (const TPictureOp& op : pic.Ops())
            if (op.Kind == TOpKind::Text) out.push_back(op.Text);
        return out;
    }
    static bool Has(const std::vector<std::string>& T, const std::string& S)
    {
        return std::find(T.begin(), T.end(), S) != T.end();
    }

    StaticsEngine engine_;
    std::unique_ptr<TStaticCalculationDlg> dlg_;
    char separator_ = ',';
};

TEST_F(StaticsWindow, ShowingLimitsTheSchemeNumber)
{
    auto* schm = Find<TIntegerSpinEdit>("schm1");
    schm->SetMaxValue(10);
    schm->SetValue(5);
    dlg_->show();
    EXPECT_EQ(schm->MaxValue(), 3);
    EXPECT_EQ(schm->Value(), 3);
    EXPECT_EQ(dlg_->windowTitle(), QStringLiteral("Obliczenia - statyka"));
}

TEST_F(StaticsWindow, StartListsTheTraceAndXListsEveryScheme)
{
    dlg_->show();
    QTest::mouseClick(Find<QPushButton>("Start1"), Qt::LeftButton);
    const QStringList trace = Items();
    ASSERT_FALSE(trace.isEmpty());
    EXPECT_EQ(trace[0], QStringLiteral("Ilość schematów obciążenia - 4"));
    EXPECT_TRUE(trace.contains(QStringLiteral("Globalny Moment Mmin = -20,00")));

    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    const QStringList list = Items();
    // Schemes 1 to n + 1, each with its three support points; slot 1 holds the 0.9 scheme
    // after the calculation (support moment -18), the variable-load schemes are zero.
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(list.contains(QStringLiteral("Wyniki schematu nr %1 .......").arg(s))) << s;
    EXPECT_FALSE(list.contains(QStringLiteral("Wyniki schematu nr 4 .......")));
    EXPECT_EQ(list.size(), 3 * 4);
    EXPECT_EQ(list[2], QStringLiteral("x = 4,00;   M = -18,00"));
    EXPECT_EQ(list[6], QStringLiteral("x = 4,00;   M = 0,00"));
}

TEST_F(StaticsWindow, PictureComesFromTheEngine)
{
    dlg_->show();
    // Before Start: an all-zero envelope and empty slots draw nothing but the background.
    EXPECT_TRUE(Texts().empty());
    dlg_->Start1Click();
    Find<QRadioButton>("SBMo1")->click();
    // "Schematy", scheme 1: the 0.9 scheme.
    auto schemes = Texts();
    EXPECT_TRUE(Has(schemes, "-18,00"));
    EXPECT_TRUE(Has(schemes, "A") && Has(schemes, "B") && Has(schemes, "C"));
    Find<QRadioButton>("Obwiednia1")->click();
    EXPECT_TRUE(Has(Texts(), "-20,00"));
    Find<QRadioButton>("SBST1")->click();
    const auto shear = Texts();
    EXPECT_TRUE(Has(shear, "25,00"));
    EXPECT_TRUE(Has(shear, "-25,00"));
    // The speed button up: nothing is drawn.
    Find<QToolButton>("Rysuj1")->click();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(StaticsWindow, ReadOutsOffTheEnvelope)
{
    auto* pb = Find<QWidget>("PB3a");
    pb->setFixedSize(600, 250);
    dlg_->show();
    QApplication::processEvents();
    dlg_->Start1Click();
    MetricsCanvas m;
    const int m40 = U(m, 40), m80 = U(m, 80);
    ASSERT_EQ(pb->width(), 600);
    // Without "pokaż na wykresie" the mouse reads nothing.
    dlg_->MouseMove(300);
    EXPECT_TRUE(dlg_->Panel(0).isEmpty());
    Find<QCheckBox>("show1")->setChecked(true);
    dlg_->MouseMove(m40 - 1);
    EXPECT_EQ(dlg_->Panel(0), QStringLiteral("poza belką"));
    EXPECT_TRUE(dlg_->Panel(1).isEmpty());
    // Over support B (x = 4 of 8): shear left and right.
    ASSERT_EQ((600 - m80) % 2, 0);
    Find<QRadioButton>("SBST1")->click();
    dlg_->MouseMove(m40 + (600 - m80) / 2);
    EXPECT_EQ(dlg_->Panel(0), QStringLiteral("x = 4,00 z 8,00"));
    EXPECT_EQ(dlg_->Panel(1), QStringLiteral("Vmax,L = -22,50;  Vmax,P = 25,00"));
    EXPECT_EQ(dlg_->Panel(2), QStringLiteral("Vmin,L = -25,00;  Vmin,P = 22,50"));
    EXPECT_DOUBLE_EQ(Find<TSpinRealEdit>("x1")->Value(), 4);
    // Moments there: the support's values; elsewhere one value.
    Find<QRadioButton>("SBMo1")->click();
    dlg_->MouseMove(m40 + (600 - m80) / 2);
    EXPECT_EQ(dlg_->Panel(1), QStringLiteral("Mmax = -18,00"));
    EXPECT_EQ(dlg_->Panel(2), QStringLiteral("Mmin = -20,00"));
    // Typed position with T: the label shows the shear read-out.
    Find<QRadioButton>("SBST1")->click();
    auto* x1 = Find<TSpinRealEdit>("x1");
    x1->SetValue(2);
    dlg_->x1Exit();
    // x = 2 of span AB: V = 15 - 10 · 2 = -5 (g) or -4.5 (0.9 g): the largest is -4.5.
    EXPECT_EQ(Find<QLabel>("Label1")->text(), QStringLiteral("Vmax = -4,50"));
}

TEST_F(StaticsWindow, Gallery)
{
    dlg_->show();
    dlg_->Start1Click();
    Find<QRadioButton>("SBMo1")->click();
    Find<QRadioButton>("Obwiednia1")->click();
    Find<QCheckBox>("SBRP1")->click();
    QApplication::processEvents();
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/beams");
    QDir().mkpath(dir);
    const QImage img = dlg_->grab().toImage();
    ASSERT_TRUE(img.save(dir + QStringLiteral("/statics-window.png")));
    dlg_->Button1Click();
    Find<QRadioButton>("Schematy1")->click();
    Find<TIntegerSpinEdit>("schm1")->SetValue(2);
    QApplication::processEvents();
    ASSERT_TRUE(dlg_->grab().toImage().save(dir + QStringLiteral("/statics-window-scheme-2.png")));
}

} // namespace
namespace {

// Every text of the picture with where it stands.
std::vector<std::pair<std::string, TPoint>> PlacedTexts(const TStaticCalculationDlg& Dlg)
{
    Picture pic;
    pic.SetSize(MulDiv(600, 2540, 96), MulDiv(300, 2540, 96));
    {
        PictureCanvas c(pic);
        Dlg.Draw(c, {600, 300});
    }
    std::vector<std::pair<std::string, TPoint>> out;
    for (const TPictureOp& op : pic.Ops())
        if (op.Kind == TOpKind::Text && !op.Points.empty()) out.emplace_back(op.Text, op.Points[0]);
    return out;
}

TEST_F(StaticsWindow, ASupportsMomentIsWrittenOnce)
{
    // Three spans of 4 m under g = 10 kN/m alone: the inner supports carry
    // -0.1 gL² = -16 kNm each, the end spans 0.08 gL² = 12.8 kNm.
    dlg_->NSpans = 3;
    dlg_->show();
    dlg_->Start1Click();
    Find<QRadioButton>("Obwiednia1")->click();
    Find<QRadioButton>("SBMo1")->click();
    const auto envelope = PlacedTexts(*dlg_);
    EXPECT_EQ(std::count_if(envelope.begin(), envelope.end(),
                            [](const auto& t) { return t.first == "-16,00"; }),
              2);
    EXPECT_TRUE(std::any_of(envelope.begin(), envelope.end(),
                            [](const auto& t) { return t.first == "12,80"; }));
    // No value twice at one place, whatever is shown, for two to four spans.
    for (int spans : {2, 3, 4}) {
        dlg_->NSpans = spans;
        dlg_->Qk = 5;
        dlg_->Start1Click();
        for (const char* view : {"Obwiednia1", "Schematy1"})
            for (const char* d : {"SBMo1", "SBMk1", "SBMkd1", "SBST1"}) {
                Find<QRadioButton>(view)->click();
                Find<QRadioButton>(d)->click();
                const auto texts = PlacedTexts(*dlg_);
                std::set<std::tuple<std::string, int, int>> seen;
                for (const auto& [text, at] : texts)
                    EXPECT_TRUE(seen.emplace(text, at.X, at.Y).second)
                        << spans << " spans, " << view << " " << d << ": " << text;
            }
    }
}

TEST_F(StaticsWindow, PositionEditShowsTheLongestPositionWhole)
{
    dlg_->show();
    QApplication::processEvents();
    auto* x1 = Find<TSpinRealEdit>("x1");
    const QMargins m = x1->textMargins();
    // The text room: the edit less its spin buttons and a frame of 2 px and padding each side.
    EXPECT_GE(x1->width() - m.left() - m.right() - 8,
              x1->fontMetrics().horizontalAdvance(QStringLiteral("10000,00")));
}

} // namespace
