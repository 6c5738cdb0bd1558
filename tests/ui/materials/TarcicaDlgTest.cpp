// The sawn timber sizes window: the caller's section found as given or turned, the
// properties of the chosen size (hand values: b = 19, h = 100 mm), "(brak)" for sizes not
// in the table, and cells without a size refused.
#include "ui/materials/TarcicaDlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include "model/text/NumberFormat.h"

#include "ui/materials/WindowTestSupport.h"

namespace {

// Checks the sawn timber window mostly without showing it: a test sets h and b, calls
// FindSection() or SelectCell(), and reads back the cell, the name, the properties and the sizes.
// The expected texts contain a decimal comma, so the fixture sets that separator for the whole
// program and puts the former one back afterwards, which keeps other tests unaffected.
struct Tarcica : ::testing::Test {
    void SetUp() override
    {
        sep_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(sep_); }
    char sep_ = ',';
    TTarcicaDlg dlg;
    QCheckBox* obrot() { return dlg.findChild<QCheckBox*>("Obrot1"); }
    QPushButton* ok() { return dlg.findChild<QPushButton*>("OKBtn"); }
};

TEST_F(Tarcica, TableAsPrinted)
{
    // Row 0 and column 0 hold the sizes in millimetres; the cells between hold a letter for the
    // kind of timber, or "X" where there is no such size.
    EXPECT_STREQ(TTarcicaDlg::TableCell(0, 1), "50");
    EXPECT_STREQ(TTarcicaDlg::TableCell(0, 14), "275");
    EXPECT_STREQ(TTarcicaDlg::TableCell(16, 0), "250");
    EXPECT_STREQ(TTarcicaDlg::TableCell(1, 3), "D");   // 19 x 75
    EXPECT_STREQ(TTarcicaDlg::TableCell(6, 2), "Ł");   // 38 x 63
    EXPECT_STREQ(TTarcicaDlg::TableCell(7, 1), "Ł");   // 45 x 50
    EXPECT_STREQ(TTarcicaDlg::TableCell(11, 4), "K");  // 100 x 100
    EXPECT_STREQ(TTarcicaDlg::TableCell(11, 11), "B"); // 100 x 200
    EXPECT_STREQ(TTarcicaDlg::TableCell(16, 14), "L"); // 250 x 275
    EXPECT_STREQ(TTarcicaDlg::TableCell(1, 14), "X");
    EXPECT_STREQ(TTarcicaDlg::TableCell(12, 11), "X"); // 125 x 200
    ASSERT_NE(dlg.findChild<QTableWidget*>("Tarcica1"), nullptr);
}

TEST_F(Tarcica, FoundAsGivenWithItsProperties)
{
    dlg.h = 100;
    dlg.b = 19;
    dlg.FindSection();
    // As given, b is looked up among the rows and h among the columns: 19 is row 1 and 100 is
    // column 4.
    EXPECT_EQ(dlg.SelectedRow(), 1);
    EXPECT_EQ(dlg.SelectedCol(), 4);
    EXPECT_FALSE(obrot()->isChecked());
    EXPECT_EQ(dlg.SectionName(), "Deska 19/100");
    // A = 19·100/100 = 19; I_y = 19·100³/12/10⁴ = 158.33; I_z = 100·19³/12/10⁴ = 5.72;
    // W_y = 19·100²/6/10³ = 31.67; W_z = 100·19²/6/10³ = 6.02.
    EXPECT_EQ(dlg.PropertiesText(0), "A = 19,0 cm!2!");
    EXPECT_EQ(dlg.PropertiesText(1), "I_y_ = 158,3 cm!4!");
    EXPECT_EQ(dlg.PropertiesText(2), "I_z_ = 5,7 cm!4!");
    EXPECT_EQ(dlg.PropertiesText(3), "W_y_ = 31,7 cm!3!");
    EXPECT_EQ(dlg.PropertiesText(4), "W_z_ = 6,0 cm!3!");
    EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(Tarcica, FoundTurned)
{
    dlg.h = 19;
    dlg.b = 100;
    dlg.FindSection();
    EXPECT_EQ(dlg.SelectedRow(), 1);
    EXPECT_EQ(dlg.SelectedCol(), 4);
    EXPECT_TRUE(obrot()->isChecked());
    EXPECT_EQ(dlg.SectionName(), "Deska 100/19");
    // The cell is the same as for 19 x 100; the ticked box records the turn, and the caller's h
    // and b stay as given.
    EXPECT_EQ(dlg.h, 19);
    EXPECT_EQ(dlg.b, 100);
}

TEST_F(Tarcica, NotInTheTable)
{
    // A pair that is not found sets both sizes to -1, and -1 as input counts as no size too.
    for (auto [h, b] : {std::pair{120.0, 80.0}, {100.0, 60.0}, {-1.0, -1.0}}) {
        dlg.h = h;
        dlg.b = b;
        dlg.FindSection();
        EXPECT_EQ(dlg.SectionName(), "(brak)") << h << " x " << b;
        EXPECT_EQ(dlg.PropertiesText(0), "A = (brak) cm!2!");
        EXPECT_FALSE(ok()->isEnabled());
        EXPECT_EQ(dlg.h, -1);
        EXPECT_EQ(dlg.b, -1);
    }
}

TEST_F(Tarcica, CellWithoutASizeIsRefusedAndTurningRecomputes)
{
    dlg.h = 100;
    dlg.b = 19;
    dlg.FindSection();
    EXPECT_FALSE(dlg.SelectCell(1, 14));
    EXPECT_EQ(dlg.SelectedCol(), 4);
    ASSERT_TRUE(dlg.SelectCell(11, 11));
    EXPECT_EQ(dlg.SectionName(), "Bal 100/200");
    obrot()->setChecked(true);
    // Turning swaps h and b but not the cell: h 200 with b 100 becomes h 100 with b 200, and the
    // name puts b first.
    EXPECT_EQ(dlg.SectionName(), "Bal 200/100");
    EXPECT_EQ(dlg.h, 100);
    EXPECT_EQ(dlg.b, 200);
}

TEST_F(Tarcica, Gallery)
{
    dlg.h = 200;
    dlg.b = 100;
    dlg.resize(900, 520);
    dlg.show();
    SaveToGallery(dlg, "section", "tarcica_dlg");
}

} // namespace
