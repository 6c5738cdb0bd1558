// The numeric edits: reading and writing the value, steps, keys and the leave test.
#include "ui/controls/RealEdit.h"

#include <QTest>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"
#include "model/text/NumberFormat.h"

namespace {

// The expected texts use a decimal comma, so the fixture sets the separator around each test. No
// edit is handed box_, yet the leave test reads the messages from it.
class RealEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separator is shared by the whole run. It is saved before the change so that TearDown
        // can give later tests the one they had.
        saved_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(saved_); }
    FakeMessageBox box_;
    char saved_ = ',';
};

// One start size with the results expected of a step each way; Lite chooses between the sawn and
// the glulam sizes. From need not be a table size: 5.5 goes up to 6.3 and down to 5.0. Past the
// top, 30 stays at 30 going up but comes down to 27.5.
struct SizeStep {
    double From;
    bool Lite;
    double Up, Down;
};

// Sawn sizes ... 4.5, 5.0, 6.3 ... 27.5; glulam ... 165, 170, 180 ... 290, 1000.
const SizeStep kSteps[] = {
    {5.0, true, 6.3, 4.5},  {5.5, true, 6.3, 5.0},    {27.5, true, 27.5, 25.0},
    {0.0, true, 1.9, 27.5}, {30.0, true, 30.0, 27.5}, {170, false, 180, 165},
    {195, false, 200, 190}, {1000, false, 1000, 290}, {-1, true, -1, 27.5},
};

} // namespace

TEST_F(RealEditTest, ValueReadsTheTextAndWritesClampedWithItsDecimals)
{
    TSpinRealEdit e;
    e.SetRange(0, 10);
    e.setText("abc");
    EXPECT_EQ(e.Value(), 0); // MinValue
    e.SetRange(1, 10);
    EXPECT_EQ(e.Value(), 1);
    // Empty text reads as 0 even though the range starts at 1, while the unreadable "abc" above
    // reads as the lower limit.
    e.setText("");
    EXPECT_EQ(e.Value(), 0);
    // A point is read as the decimal mark too, although the separator is a comma.
    e.setText("3.25");
    EXPECT_EQ(e.Value(), 3.25);
    // The range is still 1 to 10 here, so 12 is written as 10 and 0.125 as 1, both with two
    // decimals.
    e.SetValue(12);
    EXPECT_EQ(e.text(), QStringLiteral("10,00"));
    e.SetValue(0.125);
    EXPECT_EQ(e.text(), QStringLiteral("1,00"));
    // An empty range leaves the number as it is.
    e.SetRange(0, 0);
    e.SetValue(-7.5);
    EXPECT_EQ(e.text(), QStringLiteral("-7,50"));

    TRealEdit r;
    r.SetRange(0, 10);
    r.setText("-");
    EXPECT_EQ(r.Value(), 0);
}

// Writing the number the edit already shows resets what a user left in it, as any write
// does: the modified flag, the undo history, the selection, the cursor at the end.
TEST_F(RealEditTest, WritingTheShownNumberStillResetsTheEdit)
{
    TSpinRealEdit e;
    e.SetRange(0, 10);
    e.SetValue(2.5);
    ASSERT_EQ(e.text(), QStringLiteral("2,50"));
    e.setCursorPosition(0);
    QTest::keyClicks(&e, "2");
    QTest::keyClick(&e, Qt::Key_Delete);
    ASSERT_EQ(e.text(), QStringLiteral("2,50")); // a "2" typed before it, the old "2" deleted
    ASSERT_TRUE(e.isModified());
    e.SetValue(2.5);
    EXPECT_FALSE(e.isModified());
    EXPECT_FALSE(e.isUndoAvailable());
    // "2,50" has four characters, so position 4 is the end of the text.
    EXPECT_EQ(e.cursorPosition(), 4);

    e.setSelection(0, 2);
    e.SetValue(2.5);
    EXPECT_FALSE(e.hasSelectedText());
    EXPECT_EQ(e.cursorPosition(), 4);
}

TEST_F(RealEditTest, SpinStepsByItsIncrementWithinTheRange)
{
    TSpinRealEdit e;
    e.SetRange(0, 10);
    e.SetValue(9.5);
    int ups = 0;
    QObject::connect(&e, &TSpinSpeedRealEdit::UpClicked, [&] { ++ups; });
    e.StepUp();
    EXPECT_EQ(e.text(), QStringLiteral("10,00"));
    // A step at the upper limit leaves the text alone but still sends UpClicked, hence two signals
    // for one change.
    e.StepUp();
    EXPECT_EQ(e.text(), QStringLiteral("10,00"));
    EXPECT_EQ(ups, 2);
    // The Down key takes off 0.8, from 10.00 to 9.20. The same step up from 9.5 would give 10.3,
    // which is why the first StepUp stopped at 10.
    QTest::keyClick(&e, Qt::Key_Down);
    EXPECT_EQ(e.text(), QStringLiteral("9,20"));
}

TEST_F(RealEditTest, KeysRefuseWhatIsNoNumber)
{
    TSpinRealEdit e;
    e.SetRange(0, 10);
    e.clear();
    QTest::keyClicks(&e, "-1x.5.");
    EXPECT_EQ(e.text(), QStringLiteral("1,5")); // no minus with MinValue 0, "." as ",", one only
    TSpinRealEdit n;
    n.SetRange(-10, 10);
    n.clear();
    // The first minus is taken because the range reaches below zero; the second, typed after the
    // digit, is refused.
    QTest::keyClicks(&n, "-2-");
    EXPECT_EQ(n.text(), QStringLiteral("-2"));
    TTimberEdit t;
    // The timber edit takes no minus even when its range allows negative numbers.
    t.SetRange(-5, 10);
    t.clear();
    QTest::keyClicks(&t, "-3");
    EXPECT_EQ(t.text(), QStringLiteral("3"));
    TIntegerSpinEdit i;
    i.SetRange(1, 99);
    i.clear();
    // The integer edit drops the comma and keeps the digits on both sides, so "4,2" becomes 42.
    QTest::keyClicks(&i, "4,2");
    EXPECT_EQ(i.text(), QStringLiteral("42"));
    e.SetEditorEnabled(false);
    QTest::keyClicks(&e, "7");
    EXPECT_EQ(e.text(), QStringLiteral("1,5"));
}

TEST_F(RealEditTest, TimberSizesStepThroughTheirTable)
{
    for (const SizeStep& s : kSteps) {
        // Exact comparison of doubles is meant: a step gives a size from the table or the
        // unchanged start, not a computed sum.
        EXPECT_EQ(TTimberEdit::SizeUp(s.From, s.Lite), s.Up) << s.From;
        EXPECT_EQ(TTimberEdit::SizeDown(s.From, s.Lite), s.Down) << s.From;
    }
    TTimberEdit e;
    e.SetRange(1.9, 20);
    e.SetValue(0); // clamped to 1.9
    // SetValue would clamp the 0 away, so it is put in as text. Going down from 0 leads to the
    // largest size, as in the table above.
    e.setText("0");
    e.StepDown(); // 27.5, clamped to the range
    EXPECT_EQ(e.text(), QStringLiteral("20,0"));
}

TEST_F(RealEditTest, LeavingOutsideTheRangeShowsTheMessageOfItsKind)
{
    TRealEdit r;
    // The three kinds place the limit's text differently: here it follows the general sentence
    // within the instruction, the spin edit below puts it in the content, and the integer edit
    // names both limits itself.
    r.SetRange(0, 10, "Za mało.", "Za dużo.");
    r.setText("12,5");
    EXPECT_FALSE(r.CheckLeave());
    EXPECT_EQ(box_.Last().Instruction, "Wartość spoza zakresu.\rZa dużo.");

    TSpinSpeedRealEdit s;
    s.SetRange(2, 10, "Za mało.", "Za dużo.");
    s.setText("1");
    EXPECT_FALSE(s.CheckLeave());
    EXPECT_EQ(box_.Last().Instruction, "Wartość spoza zakresu.");
    EXPECT_EQ(box_.Last().Content, "Za mało.");

    TIntegerSpinEdit i;
    i.SetRange(1, 99);
    i.setText("0");
    EXPECT_FALSE(i.CheckLeave());
    EXPECT_EQ(box_.Last().Instruction, "Wartość spoza zakresu 1 - 99. Popraw !");

    // Both limits 0: only 0 may leave.
    TSpinRealEdit z;
    z.setText("0,5");
    EXPECT_FALSE(z.CheckLeave());
    z.setText("0");
    EXPECT_TRUE(z.CheckLeave());
    // A successful leave also rewrites the text with its decimals, "0" as "0,00".
    EXPECT_EQ(z.text(), QStringLiteral("0,00"));
    // Four leaves were refused with one message each, and the accepted one added none.
    EXPECT_EQ(box_.Count(), 4u);
}
