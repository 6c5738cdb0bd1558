// The column pages and the buckling-length window, driven by object name.
#include <cstring>
#include <functional>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

#include "ui/controls/RealEdit.h"

#include "ui/app/dialogs/WspWybSlupDrDlg.h"

#include "AppFixture.h"

namespace {

class ColumnPage : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Kinds are listed 0, 1, 2, 3, 4, 5, 9, 8.
        Find<QComboBox>("tryb1")->setCurrentIndex(6);
        ASSERT_EQ(int(Element().Params.Kind), 9);
    }

    // Types Text into the edit and moves the focus away.
    void Enter(const char* Name, const char* Text)
    {
        auto* e = Find<TSpinSpeedRealEdit>(Name);
        ASSERT_NE(e, nullptr) << Name;
        e->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
        e->selectAll();
        QTest::keyClicks(e, Text);
        Find<QComboBox>("tryb1")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    QString Report() { return Find<QTextEdit>("REdit1")->toPlainText(); }

    // Runs the "..." button of miy1 or miz1; Act works in the open window and closes it.
    void WithDialog(const char* Edit, const std::function<void(TWspWybSlupDrDlg&)>& Act)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = win_->findChild<TWspWybSlupDrDlg*>();
            ASSERT_NE(dlg, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->isVisible(); }));
            ran = true;
            Act(*dlg);
            if (dlg->isVisible()) dlg->reject();
        });
        emit Find<TSpinSpeedRealEdit>(Edit)->ButtonClicked();
        EXPECT_TRUE(ran);
    }

    static void Click(TWspWybSlupDrDlg& D, const char* Name)
    {
        auto* b = D.findChild<QAbstractButton*>(QString::fromUtf8(Name));
        ASSERT_NE(b, nullptr) << Name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }
};

TEST_F(ColumnPage, PagesOfTheKindAndTheirInputsRecalculate)
{
    EXPECT_EQ(Find<QStackedWidget>("Notebook4")->currentIndex(), 7);
    EXPECT_EQ(Find<QStackedWidget>("Notebook12")->currentIndex(), 8);
    const QString before = Report();
    Enter("l12", "4.5");
    EXPECT_EQ(double(Element().Params.Span), 4.5);
    EXPECT_TRUE(win_->Modified());
    Enter("Nc4", "120");
    EXPECT_EQ(double(Element().Params.Nc), 120.0);
    Enter("My5", "3.5");
    EXPECT_EQ(double(Element().Params.My), 3.5);
    Enter("Mz5", "1.25");
    EXPECT_EQ(double(Element().Params.Mz), 1.25);
    Enter("miz1", "0.85");
    EXPECT_EQ(double(Element().Buckling.MuZ), 0.85);
    EXPECT_EQ(win_->CalcResult().Status, 0);
    EXPECT_NE(Report(), before);
    EXPECT_FALSE(Report().contains(QStringLiteral("Nie wykonano")));
    // A force beyond the section pages' range is kept as typed here.
    Enter("Nc4", "50000");
    EXPECT_EQ(double(Element().Params.Nc), 50000.0);
    EXPECT_EQ(box_.Count(), 0u);
    // The section-design pages show it clamped to their own range.
    auto* nc1 = Find<TSpinSpeedRealEdit>("Nc1");
    ASSERT_NE(nc1, nullptr);
    EXPECT_EQ(nc1->Value(), 10000.0);
    // The height mirrors into the section page's span.
    auto* l11 = Find<TSpinSpeedRealEdit>("l11");
    ASSERT_NE(l11, nullptr);
    EXPECT_EQ(l11->Value(), 4.5);
}

// The fastener spacing of a built-up section stays within the height: 1000 · 2 m = 2000 mm.
TEST_F(ColumnPage, HeightBoundsTheFastenerSpacing)
{
    Element().Params.FastenerSpacing = 3500;
    Enter("l12", "2");
    EXPECT_EQ(double(Element().Params.FastenerSpacing), 2000.0);
    auto* s11 = Find<TSpinSpeedRealEdit>("s11");
    ASSERT_NE(s11, nullptr);
    EXPECT_EQ(s11->MaxValue(), 2000.0);
    EXPECT_EQ(s11->Value(), 2000.0);
}

TEST_F(ColumnPage, OutOfRangeValuesShowTheirMessagesAndKeepTheFocus)
{
    struct Case {
        const char* Edit;
        const char* Text;
        const char* Message;
    };
    for (const Case& c :
         {Case{"l12", "0.05", "Minimalna wysokość słupa 0,1 m."},
          Case{"l12", "150", "Maksymalna wysokość słupa 100 m"}, Case{"miy1", "11", ""}}) {
        const size_t n = box_.Count();
        const double span = Element().Params.Span, mu = Element().Buckling.MuY;
        Enter(c.Edit, c.Text);
        ASSERT_EQ(box_.Count(), n + 1) << c.Edit << " " << c.Text;
        // The spin edits carry the message on the instruction's second line.
        const std::string all = box_.Last().Instruction + "\r" + box_.Last().Content;
        EXPECT_EQ(all.rfind("Wartość spoza zakresu.", 0), 0u) << all;
        EXPECT_NE(all.find(c.Message), std::string::npos) << all;
        auto* e = Find<TSpinSpeedRealEdit>(c.Edit);
        EXPECT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
        EXPECT_EQ(double(Element().Params.Span), span);
        EXPECT_EQ(double(Element().Buckling.MuY), mu);
        // Put a value in range back so that the focus may leave.
        e->selectAll();
        QTest::keyClicks(e, "1");
        Find<QComboBox>("tryb1")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
}

// A new column opens the window on a member of a known scheme, picture 0 and 0.70; the
// fifth picture gives 2.00 and OK stores it in miy1 and mu_y.
TEST_F(ColumnPage, KnownSchemeLandsInMiy1)
{
    win_->SetModified(false);
    WithDialog("miy1", [&](TWspWybSlupDrDlg& d) {
        EXPECT_TRUE(d.findChild<QRadioButton*>("prety1")->isChecked());
        EXPECT_EQ(d.findChild<QListWidget*>("PretTyp2")->currentRow(), 0);
        EXPECT_DOUBLE_EQ(d.Mu, 0.7);
        d.findChild<QListWidget*>("PretTyp2")->setCurrentRow(4);
        EXPECT_DOUBLE_EQ(d.Mu, 2.0);
        EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(),
                  QStringLiteral("pręt o jednym końcu sztywno zamocowanym w nieprzesuwnej "
                                 "podporze, a drugim swobodnym"));
        Click(d, "OKBtn");
    });
    EXPECT_EQ(double(Element().Buckling.MuY), 2.0);
    EXPECT_EQ(Find<TSpinSpeedRealEdit>("miy1")->text(), QStringLiteral("2,00"));
    EXPECT_EQ(int(Element().Buckling.SchemeY.SchemeIndex), 4);
    EXPECT_TRUE(win_->Modified());
}

TEST_F(ColumnPage, BracedChordAndReopeningShowsTheChoice)
{
    Enter("l12", "4.5");
    WithDialog("miz1", [&](TWspWybSlupDrDlg& d) {
        Click(d, "element_kratownicy1");
        Click(d, "pas2");
        auto* a1 = d.findChild<TSpinSpeedRealEdit*>("a1");
        EXPECT_TRUE(a1->isEnabled());
        EXPECT_EQ(a1->MaxValue(), 4.5);
        a1->SetValue(1.5);
        d.ComputeBucklingFactor();
        EXPECT_NEAR(d.Mu, 1.0 / 3, 1e-12);
        Click(d, "OKBtn");
    });
    EXPECT_EQ(double(Element().Buckling.MuZ), 0.33);
    EXPECT_EQ(int(Element().Buckling.SchemeZ.KnownScheme), 0);
    EXPECT_EQ(int(Element().Buckling.SchemeZ.TrussCase), 1);
    EXPECT_EQ(double(Element().Buckling.SchemeZ.BracingSpacing), 1.5);
    WithDialog("miz1", [&](TWspWybSlupDrDlg& d) {
        EXPECT_TRUE(d.findChild<QRadioButton*>("pas2")->isChecked());
        EXPECT_EQ(d.findChild<TSpinSpeedRealEdit*>("a1")->Value(), 1.5);
        EXPECT_FALSE(d.findChild<QListWidget*>("PretTyp2")->isEnabled());
        // A post in the plane with other connections: 0.8; with a pin: 1.0.
        Click(d, "slupek1");
        Click(d, "polaczenie2");
        EXPECT_DOUBLE_EQ(d.Mu, 0.8);
        Click(d, "polaczenie1");
        EXPECT_DOUBLE_EQ(d.Mu, 1.0);
        Click(d, "CancelBtn");
    });
    EXPECT_EQ(double(Element().Buckling.MuZ), 0.33);
    EXPECT_EQ(int(Element().Buckling.SchemeZ.TrussCase), 1);
}

TEST_F(ColumnPage, CancelChangesNothing)
{
    const TBucklingScheme before = Element().Buckling.SchemeY;
    const double mu = Element().Buckling.MuY;
    win_->SetModified(false);
    WithDialog("miy1", [&](TWspWybSlupDrDlg& d) {
        d.findChild<QListWidget*>("PretTyp2")->setCurrentRow(3);
        Click(d, "CancelBtn");
    });
    EXPECT_EQ(double(Element().Buckling.MuY), mu);
    EXPECT_EQ(std::memcmp(&before, &Element().Buckling.SchemeY, sizeof before), 0);
    EXPECT_FALSE(win_->Modified());
}

} // namespace
