// The formatted grid: the key filter and the stored text of each format kind, the cell
// editors with an ellipsis button and a pick list.
#include "ui/controls/CoolGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

namespace {

// The decimal separator is shared program state, so the fixture saves it, sets a comma for texts
// such as "1,25", and puts the old one back after each test, even a failed one.
struct CommaSeparator : ::testing::Test {
    void SetUp() override
    {
        sep_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(sep_); }
    char sep_ = ',';
};

using FormatKinds = CommaSeparator;

// Each case gives the text already in the cell, the caret position and the character typed there.
// Char 8 is backspace, which has to pass or an integer could not be corrected. The caret matters
// for two decimals: in "1,25" a digit at 4 would be a third decimal and is refused, while at 0 it
// joins the whole part.
TEST_F(FormatKinds, KeyFilter)
{
    struct Case {
        TFormatKind Kind;
        const char* Text;
        int Caret;
        char Ch;
        bool Passes;
    } cases[] = {
        {TFormatKind::fkInteger, "12", 2, '3', true},
        {TFormatKind::fkInteger, "12", 2, ',', false},
        {TFormatKind::fkInteger, "", 0, '-', false},
        {TFormatKind::fkInteger, "12", 2, 8, true},
        {TFormatKind::fkReal, "12", 2, ',', true},
        {TFormatKind::fkReal, "1,2", 3, ',', false},
        {TFormatKind::fkReal, "1,2", 3, '.', false},
        {TFormatKind::fkReal, "", 0, '-', false},
        {TFormatKind::fkTwoDecimals, "1,25", 4, '3', false},
        {TFormatKind::fkTwoDecimals, "1,2", 3, '5', true},
        {TFormatKind::fkTwoDecimals, "1,25", 0, '3', true}, // before the separator
        {TFormatKind::fkNone, "", 0, '-', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatKindAcceptsKey(c.Kind, QString::fromLatin1(c.Text), c.Caret,
                                       QChar::fromLatin1(c.Ch)),
                  c.Passes)
            << int(c.Kind) << " '" << c.Text << "' + '" << c.Ch << "'";
}

TEST_F(FormatKinds, StoredText)
{
    EXPECT_EQ(FormatKindStoredText(TFormatKind::fkNone, "abc"), "abc");
    EXPECT_EQ(FormatKindStoredText(TFormatKind::fkInteger, "42"), "42");
    EXPECT_EQ(FormatKindStoredText(TFormatKind::fkInteger, ""), "0");
    EXPECT_EQ(FormatKindStoredText(TFormatKind::fkReal, "3,5"), "3,5");
    // A lone separator holds no digits and becomes a zero with two decimals, although a real
    // number such as "3,5" is otherwise stored as typed.
    EXPECT_EQ(FormatKindStoredText(TFormatKind::fkReal, ","), "0,00");
    EXPECT_EQ(FormatKindStoredText(TFormatKind::fkTwoDecimals, "3,5"), "3,50");
    // An exact tie, since 2.125 has an exact binary form: it goes up to 2,13, where rounding half
    // to even would give 2,12.
    EXPECT_EQ(FormatKindStoredText(TFormatKind::fkTwoDecimals, "2,125"), "2,13");
    EXPECT_EQ(FormatKindStoredText(TFormatKind::fkTwoDecimals, ""), "0,00");
}

TEST_F(FormatKinds, TypingIntoAnIntegerCellDropsOtherKeysAndTheMinus)
{
    TMCoolGrid grid;
    grid.setRowCount(2);
    grid.setColumnCount(2);
    grid.OnGetFormatKind = [](int, int, TFormatKind& K) { K = TFormatKind::fkInteger; };
    grid.resize(300, 200);
    grid.show();
    grid.setCurrentCell(1, 1);
    // A cell never written may have no item, and editItem() needs one, so an empty text is stored
    // first to create it.
    grid.editItem(grid.item(1, 1) ? grid.item(1, 1) : (grid.SetCell(1, 1, ""), grid.item(1, 1)));
    auto* edit = qobject_cast<QLineEdit*>(grid.InplaceEditor());
    ASSERT_NE(edit, nullptr);
    // The keys go in one by one: '-', 'a' and ',' are dropped, leaving 1, 2 and 5.
    QTest::keyClicks(edit, "-1a2,5");
    EXPECT_EQ(edit->text(), "125");
    grid.setCurrentCell(0, 0); // leaving the cell stores the text
    EXPECT_EQ(grid.Cell(1, 1), "125");
}

TEST(CoolGrid, PickListWritesThePickAndEllipsisRaisesItsEvent)
{
    TMCoolGrid grid;
    grid.setRowCount(1);
    grid.setColumnCount(2);
    grid.SetCell(0, 0, "");
    // SetCell() and Cell() take the column first, while setCurrentCell() and item() take the row
    // first.
    grid.SetCell(1, 0, "");
    grid.OnGetEditStyle = [](int ACol, int, TEditStyle& S, bool&) {
        S = ACol == 0 ? TEditStyle::esPickList : TEditStyle::esEllipsis;
    };
    grid.OnGetDropDownList = [](int, int, QStringList& L) { L = {"C24", "C30", "GL24h"}; };
    int closed = 0, clicked = 0;
    grid.OnCloseUp = [&] { ++closed; };
    grid.OnEditButtonClick = [&] { ++clicked; };
    grid.resize(300, 200);
    grid.show();
    grid.setCurrentCell(0, 0);
    grid.editItem(grid.item(0, 0));
    auto* combo = qobject_cast<QComboBox*>(grid.InplaceEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->maxVisibleItems(), 10);
    combo->setCurrentIndex(1);
    // In Qt setCurrentIndex() does not emit activated(), which stands for a user's choice, so the
    // test emits it itself.
    emit combo->activated(1);
    EXPECT_EQ(grid.Cell(0, 0), "C30");
    EXPECT_EQ(closed, 1);

    grid.setCurrentCell(0, 1);
    grid.editItem(grid.item(0, 1));
    ASSERT_NE(grid.InplaceEditor(), nullptr);
    // The editor here is a widget holding the button, found by its object name.
    auto* button = grid.InplaceEditor()->findChild<QToolButton*>("EditButton");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked, 1);
}

} // namespace
