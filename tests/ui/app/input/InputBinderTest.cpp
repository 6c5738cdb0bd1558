// The input binder on a small page of its own: filling, reading an edit into its field,
// the range refusal, mirrors of one field, the after-hook and the modified flag; and every
// mirror of the main window's rows after an edit.
#include "ui/app/input/InputBinder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"
#include "model/text/NumberFormat.h"

#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"

#include "ui/app/AppFixture.h"
#include "ui/app/input/PageBuilder.h"

namespace {

class FakeHost final : public InputHost {
public:
    TElementRec Element{};
    bool Busy = false;
    int Modified = 0;
    int Recalculated = 0;
    TElementRec& ActiveElement() override { return Element; }
    bool Updating() const override { return Busy; }
    void MarkModified() override { ++Modified; }
    void Recalculate() override { ++Recalculated; }
};

// The focus leaves the edit as a Tab key takes it away.
void Leave(TSpinSpeedRealEdit* E)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(E, &out);
}

void Type(TSpinSpeedRealEdit* E, double V)
{
    E->setText(QString::fromStdString(FormatFloat("0.###", V)));
    Leave(E);
}

// A page of three edits of which two show the width, a shape list that shows the shape
// one lower than its code, and a stability box.
class InputBinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = GetDecimalSeparator();
        SetDecimalSeparator('.');
        root_.setObjectName(QStringLiteral("root"));
        for (auto [name, edit] :
             {std::pair{"bk1", &width1_}, std::pair{"bk2", &width2_}, std::pair{"hk1", &height_}}) {
            *edit = new TSpinRealEdit(&root_);
            (*edit)->setObjectName(QLatin1String(name));
            (*edit)->SetRange(2, 100, QStringLiteral("za mało"), QStringLiteral("za dużo"));
            (*edit)->SetPrecision(2);
        }
        shape_ = new QComboBox(&root_);
        shape_->setObjectName(QStringLiteral("DrewnoTyp1"));
        for (int i = 1; i <= 10; ++i) shape_->addItem(QString::number(i));
        stability_ = new QCheckBox(&root_);
        stability_->setObjectName(QStringLiteral("statecznosc1"));

        host_.Element.Params.Width = 10;
        host_.Element.Params.Height = 20;
        host_.Element.Params.SectionShape = 3;
        host_.Element.Params.CheckStability = 1;

        binder_.Add(width1_, "Params.Width", [this] {
            ++after_;
            // The hook runs once the field is stored and the mirrors show it.
            afterSawMirror_ = width2_->Value();
            afterSawField_ = double(host_.Element.Params.Width);
        });
        binder_.Add(QStringLiteral("bk2"), "Params.Width");
        binder_.Add(height_, "Params.Height");
        binder_.Add(shape_, "Params.SectionShape",
                    TFieldView{[](const TElementRec& e) { return e.Params.SectionShape - 1.0; },
                               [](TElementRec& e, double v) {
                                   e.Params.SectionShape = std::uint8_t(v + 1);
                               }});
        binder_.Add(stability_, "Params.CheckStability");
        host_.Busy = true;
        binder_.Fill();
        host_.Busy = false;
    }
    void TearDown() override { SetDecimalSeparator(saved_); }

    FakeMessageBox box_;
    FakeHost host_;
    QWidget root_;
    InputBinder binder_{host_, root_};
    TSpinSpeedRealEdit *width1_ = nullptr, *width2_ = nullptr, *height_ = nullptr;
    QComboBox* shape_ = nullptr;
    QCheckBox* stability_ = nullptr;
    int after_ = 0;
    double afterSawMirror_ = 0, afterSawField_ = 0;
    char saved_ = ',';
};

TEST_F(InputBinderTest, FillShowsEveryFieldAsItsControlShowsIt)
{
    EXPECT_EQ(width1_->Value(), 10);
    EXPECT_EQ(width2_->Value(), 10);
    EXPECT_EQ(height_->Value(), 20);
    EXPECT_EQ(shape_->currentIndex(), 2); // shape code 3
    EXPECT_TRUE(stability_->isChecked());
    // Filling runs no handler.
    EXPECT_EQ(host_.Modified, 0);
    EXPECT_EQ(host_.Recalculated, 0);
    EXPECT_EQ(after_, 0);
}

TEST_F(InputBinderTest, EachControlIsReadIntoItsFieldOnce)
{
    Type(height_, 32.5);
    EXPECT_EQ(double(host_.Element.Params.Height), 32.5);
    shape_->setCurrentIndex(6);
    EXPECT_EQ(host_.Element.Params.SectionShape, 7);
    stability_->setChecked(false);
    EXPECT_EQ(host_.Element.Params.CheckStability, 0);
    EXPECT_EQ(host_.Modified, 3);
    EXPECT_EQ(host_.Recalculated, 3);
    // The other fields stay.
    EXPECT_EQ(double(host_.Element.Params.Width), 10);
}

TEST_F(InputBinderTest, AnEditedWidthShowsInItsMirrorAndRunsTheHookAfterIt)
{
    Type(width1_, 14);
    EXPECT_EQ(double(host_.Element.Params.Width), 14);
    EXPECT_EQ(width2_->Value(), 14);
    EXPECT_EQ(after_, 1);
    EXPECT_EQ(afterSawField_, 14);
    EXPECT_EQ(afterSawMirror_, 14);
    // The mirror edited in turn: the first edit shows it, and the hook is the first's own.
    Type(width2_, 16);
    EXPECT_EQ(width1_->Value(), 16);
    EXPECT_EQ(after_, 1);
    EXPECT_EQ(host_.Modified, 2);
}

TEST_F(InputBinderTest, NothingIsStoredOrMarkedWithoutAChange)
{
    const struct {
        const char* What;
        std::function<void()> Do;
    } cases[] = {
        {"same value left", [&] { Type(width1_, 10); }},
        {"out of range", [&] { Type(width1_, 150); }},
        {"below range", [&] { Type(height_, 1); }},
        {"while filling",
         [&] {
             host_.Busy = true;
             width1_->setText(QStringLiteral("50"));
             Leave(width1_);
             shape_->setCurrentIndex(0);
             host_.Busy = false;
         }},
    };
    for (const auto& c : cases) {
        c.Do();
        SCOPED_TRACE(c.What);
        EXPECT_EQ(double(host_.Element.Params.Width), 10);
        EXPECT_EQ(double(host_.Element.Params.Height), 20);
        EXPECT_EQ(host_.Element.Params.SectionShape, 3);
        EXPECT_EQ(host_.Modified, 0);
        EXPECT_EQ(host_.Recalculated, 0);
        EXPECT_EQ(after_, 0);
    }
    // The refusals said why, with the edit's own messages.
    ASSERT_EQ(box_.Count(), 2u);
    EXPECT_NE(box_.Requests()[0].Instruction.find("za dużo"), std::string::npos);
    EXPECT_NE(box_.Requests()[1].Instruction.find("za mało"), std::string::npos);
}

TEST_F(InputBinderTest, RowsOfOneFieldAndBadRows)
{
    const TRecordField* width = FindRecordField("Params.Width");
    ASSERT_NE(width, nullptr);
    const auto rows = binder_.RowsOf(*width);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Control, width1_);
    EXPECT_EQ(rows[1]->Control, width2_);
    // Results written back show in every row of the field.
    host_.Element.Params.Width = 12;
    binder_.ShowField("Params.Width");
    EXPECT_EQ(width1_->Value(), 12);
    EXPECT_EQ(width2_->Value(), 12);
    EXPECT_EQ(host_.Modified, 0);

    EXPECT_THROW(binder_.Add(QStringLiteral("nosuch"), "Params.Width"), std::logic_error);
    EXPECT_THROW(binder_.Add(height_, "Params.NoSuchField"), std::logic_error);
    EXPECT_THROW(binder_.Add(height_, "Name"), std::logic_error); // a text field
    EXPECT_THROW(binder_.Add(&root_, "Params.Width"), std::logic_error);
}

// An input declared once where its page builds it: the row takes the field, the range with
// its messages and the after-hook from that declaration, and is made once.
TEST(InputDeclaration, TheRowIsMadeOfTheSpecTheEditWasBuiltFrom)
{
    FakeMessageBox box;
    const char saved = GetDecimalSeparator();
    SetDecimalSeparator('.');
    FakeHost host;
    host.Element.Params.Span = 4;
    QWidget root;
    auto* grid = new QGridLayout(&root);
    int after = 0;
    auto* span = AddEditRow<TSpinRealEdit>(
        grid, 0,
        {"l1", "l [m] =", 0.5, 20, "Za krótko.", "Za długo.", 2, "Params.Span", [&] { ++after; }});
    auto* mirror =
        AddEditRow<TSpinRealEdit>(grid, 1, {"l2", "l [m] =", 0.5, 20, "", "", 2, "Params.Span"});
    AddEditRow<TSpinRealEdit>(grid, 2, {"free", "x =", 0, 1, "", ""}); // no field: no row
    InputBinder binder(host, root);
    binder.AddDeclared(root);
    binder.AddDeclared(root); // nothing declared since
    ASSERT_EQ(binder.Rows().size(), 2u);
    const TInputRow* row = binder.RowOf(span);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Field, FindRecordField("Params.Span"));
    EXPECT_EQ(row->Range.Min, 0.5);
    EXPECT_EQ(row->Range.Max, 20);
    EXPECT_EQ(row->Range.MinMessage, QStringLiteral("Za krótko."));
    EXPECT_EQ(row->Range.MaxMessage, QStringLiteral("Za długo."));
    host.Busy = true;
    binder.Fill();
    host.Busy = false;
    EXPECT_EQ(mirror->Value(), 4);

    Type(span, 25); // refused with the declared message
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_NE(box.Requests()[0].Instruction.find("Za długo."), std::string::npos);
    EXPECT_EQ(double(host.Element.Params.Span), 4);
    Type(span, 6.5);
    EXPECT_EQ(double(host.Element.Params.Span), 6.5);
    EXPECT_EQ(mirror->Value(), 6.5);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(host.Modified, 1);
    Type(mirror, 7); // the mirror's row has no hook of its own
    EXPECT_EQ(double(host.Element.Params.Span), 7);
    EXPECT_EQ(after, 1);

    // A declared field that is not a number of the field table is a programming error, and
    // so is a second row for one control.
    AddEditRow<TSpinRealEdit>(grid, 3, {"bad", "x =", 0, 1, "", "", -1, "Params.NoSuchField"});
    EXPECT_THROW(binder.AddDeclared(root), std::logic_error);
    EXPECT_THROW(binder.Add(span, "Params.Span"), std::logic_error);
    SetDecimalSeparator(saved);
}

// The main window's own rows: in every group of rows of one field, an edit of each row
// shows in all the others. A mirror that stopped following (the span leff1 no longer
// updating leff3) fails here.
using MainWindowMirrorsTest = AppFixture;

// A value every control of the group can show (within all the edits' ranges, one
// decimal; an item of every list) that differs from what Control shows.
double OtherValue(QWidget* Control, const std::vector<const TInputRow*>& Group)
{
    if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(Control)) {
        double lo = e->MinValue(), hi = e->MaxValue();
        for (const TInputRow* r : Group)
            if (auto* m = qobject_cast<TSpinSpeedRealEdit*>(r->Control)) {
                lo = std::max(lo, m->MinValue());
                hi = std::min(hi, m->MaxValue());
            }
        const double v = std::round((lo + (hi - lo) * 0.37) * 10) / 10;
        return std::fabs(v - e->Value()) < 1e-9 ? v + 0.1 : v;
    }
    if (auto* c = qobject_cast<QComboBox*>(Control)) {
        int n = c->count();
        for (const TInputRow* r : Group)
            if (auto* m = qobject_cast<QComboBox*>(r->Control)) n = std::min(n, m->count());
        return c->currentIndex() == n - 1 ? 0 : n - 1;
    }
    return InputBinder::ReadControl(Control) == 0 ? 1 : 0;
}

TEST_F(MainWindowMirrorsTest, EveryRowOfAFieldShowsAnEditOfAnother)
{
    win_->BuildEveryPage();
    InputBinder& binder = win_->Binder();
    std::map<const TRecordField*, std::vector<const TInputRow*>> groups;
    for (const auto& r : binder.Rows()) groups[r->Field].push_back(r.get());
    // The families the pages share must be bound by all their members.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Params.EffectiveSpan", {"leff1", "leff2", "leff3"}},
        {"Params.Width", {"bk1", "bk2", "bk3", "bk4", "bk5"}},
        {"Params.Height", {"hk1", "hk2", "hk3", "hk4", "hk5", "do2"}},
        {"Params.My", {"My1", "My2", "My3", "My4", "My5"}},
        {"Params.Nc", {"Nc1", "Nc2", "Nc3", "Nc4"}},
        {"Params.Span", {"l11", "l12"}},
        {"Params.RoofSlope", {"alfak1", "alfak2", "alfak3", "alfak5"}},
    };
    for (const auto& [field, names] : expected) {
        SCOPED_TRACE(field);
        const TRecordField* f = FindRecordField(field);
        ASSERT_NE(f, nullptr);
        std::vector<std::string> bound;
        for (const TInputRow* r : groups[f]) bound.push_back(FromQt(r->Control->objectName()));
        for (const std::string& n : names)
            EXPECT_NE(std::find(bound.begin(), bound.end(), n), bound.end()) << n;
    }
    int edited = 0;
    for (const auto& [field, rows] : groups) {
        if (rows.size() < 2) continue;
        for (const TInputRow* row : rows) {
            SCOPED_TRACE(FromQt(row->Control->objectName()));
            const double v = OtherValue(row->Control, rows);
            if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(row->Control)) {
                e->setEnabled(true);
                e->SetValue(v);
                emit e->Exited();
            } else {
                InputBinder::WriteControl(row->Control, v);
                binder.Handle(row->Control);
            }
            const TElementRec& el = win_->ActiveElement();
            EXPECT_NEAR(row->Get(el), v, 1e-4) << "not stored";
            for (const TInputRow* other : rows) {
                if (other == row) continue;
                EXPECT_NEAR(InputBinder::ReadControl(other->Control), other->Get(el), 1e-4)
                    << FromQt(other->Control->objectName());
            }
            ++edited;
        }
    }
    EXPECT_GT(edited, 0);
}

} // namespace
