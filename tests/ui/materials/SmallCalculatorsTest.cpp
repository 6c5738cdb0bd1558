// The stress and slope calculators and the description dialog.
#include "ui/materials/SmallCalculators.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "ui/controls/MathLabel.h"
#include "ui/controls/RealEdit.h"

namespace {

// The factor 10 comes from the units: 1 kN/cm² = 1000 N on 0,0001 m² = 10 MPa.
struct StressCase {
    double F, A, B, Sigma; // kN, cm, cm, MPa: σ = 10·F/(a·b)
};

} // namespace

TEST(SigmaCalc, StressOfAForceOnAnArea)
{
    const StressCase cases[] = {
        {25, 5, 5, 10.0}, // 25 kN on 25 cm² = 25000 N / 0.0025 m² = 10 MPa
        {0, 5, 5, 0.0},
        {12, 10, 4, 3.0}, // 12000 N / 0.004 m²
        {10000, 1, 1, 100000.0},
    };
    // The last argument is returned when the area is zero. The −1 matches no expected stress, so a
    // wrong use of it would show.
    for (const StressCase& c : cases) EXPECT_NEAR(StressOfForce(c.F, c.A, c.B, -1), c.Sigma, 1e-9);
    // a · b = 0 leaves the last value.
    EXPECT_EQ(StressOfForce(5, 0, 5, 7.5), 7.5);
}

TEST(SigmaCalc, LeavingAnEditRecomputesAndShowsTheValue)
{
    // The separator is shared by the whole program, so it is saved here and put back at the end
    // for the tests that follow.
    const char sep = GetDecimalSeparator();
    SetDecimalSeparator(',');
    TSigmaCalcDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Wylicz wartość naprężenia");
    EXPECT_EQ(dlg.Sigma, 0.0);
    dlg.F1()->SetValue(25);
    EXPECT_EQ(dlg.Sigma, 0.0); // writing a value computes nothing
    // Leaving the edit is what computes: with both sides at their initial 5 cm, 10·25/(5·5) = 10.
    emit dlg.F1()->Exited();
    EXPECT_NEAR(dlg.Sigma, 10.0, 1e-12);
    EXPECT_EQ(dlg.ResultText(), "naprężenia %S%Bs%N%B = 10,00 MPa %N");
    EXPECT_EQ(dlg.findChild<TSpinSpeedRealEdit*>("a1")->Value(), 5.0);
    // The lower limit keeps this side away from zero, where no stress could be computed.
    EXPECT_EQ(dlg.findChild<TSpinSpeedRealEdit*>("b1")->MinValue(), 1.0);
    SetDecimalSeparator(sep);
}

TEST(PercentDlg, SlopeInPercentAndDegrees)
{
    const char sep = GetDecimalSeparator();
    SetDecimalSeparator(',');
    TPercentDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Zamiana procentów na stopnie");
    // 30°: tan 30° = 0.57735, shown with one decimal.
    dlg.Alpha = 30;
    // Called directly, without showing the dialog; it turns the angle given in Alpha into the
    // percent edit.
    dlg.FormShow();
    EXPECT_EQ(dlg.P1()->text(), "57,7");
    EXPECT_EQ(dlg.Label()->Caption(), "@a@ = 30,0!o!");
    // 100 % is 45°.
    dlg.P1()->SetValue(100);
    // The way back is the arctangent: 100/100 gives 45°.
    dlg.P1Exit();
    EXPECT_NEAR(dlg.Alpha, 45.0, 1e-12);
    EXPECT_EQ(dlg.Label()->Caption(), "@a@ = 45,0!o!");
    dlg.P1()->SetValue(0);
    dlg.P1Exit();
    EXPECT_EQ(dlg.Alpha, 0.0);
    EXPECT_EQ(dlg.Label()->Caption(), "@a@ = 0,0!o!");
    SetDecimalSeparator(sep);
}

TEST(DescriptionDlg, TextsInAndOut)
{
    TDescription dlg;
    EXPECT_EQ(dlg.windowTitle(), "Opis projektu");
    // The empty middle line must survive the trip through the memo.
    dlg.SetTexts("Autor", "Tytuł", "Obiekt", "Nr 1", {"jeden", "", "trzy"});
    EXPECT_EQ(dlg.findChild<QLineEdit*>("Title1")->toolTip(), "Opis projektu");
    EXPECT_EQ(dlg.Comments(), (std::vector<std::string>{"jeden", "", "trzy"}));
    dlg.findChild<QLineEdit*>("Design_No1")->setText("Nr 2");
    EXPECT_EQ(dlg.ProjectNumber(), "Nr 2");
    EXPECT_EQ(dlg.Author(), "Autor");
    dlg.SetTexts("", "", "", "", {});
    // No comments come back as an empty list, not as a list with one empty line.
    EXPECT_TRUE(dlg.Comments().empty());
    // Enter in the memo starts a new line; in an edit it moves on.
    dlg.show();
    // The dialog has been shown first, because an edit can take the focus only in a visible
    // window.
    auto* author = dlg.findChild<QLineEdit*>("Author1");
    author->setFocus();
    QTest::keyClick(author, Qt::Key_Return);
    EXPECT_FALSE(author->hasFocus());
    auto* memo = dlg.findChild<QPlainTextEdit*>("Memo1");
    memo->setFocus();
    QTest::keyClicks(memo, "a");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "b");
    EXPECT_EQ(dlg.Comments(), (std::vector<std::string>{"a", "b"}));
    // Return in the edit and in the memo must not have reached a default button and closed the
    // dialog.
    EXPECT_TRUE(dlg.isVisible());
}

// The last argument stands in for the modal run: it gets the dialog, acts as the user and returns
// the result code, so no window has to be opened.
TEST(SmallCalculators, OkGivesTheValueAndCancelKeepsTheCallers)
{
    double alpha = 30;
    EXPECT_FALSE(ShowPercentDlg(nullptr, alpha, [](QDialog& d) {
        auto& p = static_cast<TPercentDlg&>(d);
        // The dialog's own angle becomes 45° here, which shows that Cancel really holds a changed
        // value back from the caller.
        p.P1()->SetValue(100);
        p.P1Exit();
        return int(QDialog::Rejected);
    }));
    EXPECT_EQ(alpha, 30.0);
    EXPECT_TRUE(ShowPercentDlg(nullptr, alpha, [](QDialog& d) {
        auto& p = static_cast<TPercentDlg&>(d);
        // The edit opens with the rounded 57,7 and not with 57,735.
        EXPECT_NEAR(p.P1()->Value(), 57.7, 1e-9);
        p.P1()->SetValue(100);
        p.P1Exit();
        return int(QDialog::Accepted);
    }));
    EXPECT_NEAR(alpha, 45.0, 1e-12);

    // One dialog serves both calls below, so the force from the first is still there in the
    // second.
    TSigmaCalcDlg sigma;
    double s = 1.5;
    EXPECT_TRUE(ShowSigmaCalcDlg(sigma, 25, s, [](QDialog& d) {
        auto& g = static_cast<TSigmaCalcDlg&>(d);
        EXPECT_EQ(g.F1()->Value(), 25.0); // the axial force preset
        // Gives 10·25/(5·5) = 10, which replaces the caller's 1,5 on OK.
        g.Recompute();
        return int(QDialog::Accepted);
    }));
    EXPECT_NEAR(s, 10.0, 1e-12);
    // F1 keeps what it shows once it is not 0; Cancel leaves the caller's stress.
    EXPECT_FALSE(ShowSigmaCalcDlg(sigma, 50, s, [](QDialog& d) {
        // The 50 passed in is ignored, since F1 already holds 25.
        EXPECT_EQ(static_cast<TSigmaCalcDlg&>(d).F1()->Value(), 25.0);
        return int(QDialog::Rejected);
    }));
    EXPECT_NEAR(s, 10.0, 1e-12);
}
