// The trace of the main window's recalculation: its steps are made only while the trace
// window shows them; opening the window brings the active element's full trace.
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "analysis/common/CalcStatus.h"

#include "report/WynikiLines.h"

#include "AppFixture.h"

namespace {

std::vector<std::string> Lines(TCalculateSts& Trace) { return Trace.Lines().Lines(); }

QString Joined(const std::vector<std::string>& Lines)
{
    QStringList l;
    for (const std::string& s : Lines) l << QString::fromStdString(s);
    return l.join(QLatin1Char('\n'));
}

class TraceWindow : public AppFixture {
protected:
    void OpenTrace() { Find<QAction>("Pto1")->trigger(); }
};

TEST_F(TraceWindow, OpeningItShowsTheFullTraceOfTheActiveElement)
{
    // For each kind, the trace written with the window open is the reference; closed, the
    // recalculation keeps no steps; opened again, the same lines stand in it and its memo.
    for (int entry : {0, 2, 5}) {
        Find<QComboBox>("tryb1")->setCurrentIndex(entry);
        trace_->show();
        win_->Recalculate();
        const std::vector<std::string> full = Lines(*trace_);
        ASSERT_GT(full.size(), 3u) << entry;
        trace_->hide();

        win_->Recalculate();
        EXPECT_FALSE(trace_->Lines().Active());
        EXPECT_LT(Lines(*trace_).size(), 3u) << entry;

        OpenTrace();
        EXPECT_TRUE(trace_->isVisible());
        EXPECT_EQ(Lines(*trace_), full) << entry;
        EXPECT_EQ(trace_->Memo()->toPlainText(), Joined(full)) << entry;
        // Opened already, a further open calculates nothing new and changes nothing.
        OpenTrace();
        EXPECT_EQ(Lines(*trace_), full) << entry;
        trace_->hide();
    }
}

TEST_F(TraceWindow, AFailedCalculationGivesItsReasonWithTheWindowClosed)
{
    Find<QComboBox>("tryb1")->setCurrentIndex(5);
    ASSERT_EQ(int(Element().Params.Kind), 5);
    Element().Params.EffectiveSpan = 0;
    trace_->show();
    win_->Recalculate();
    ASSERT_EQ(win_->CalcResult().Status, StatusCalcError);
    const std::string reason = CalcErrorReason(trace_->Lines());
    ASSERT_FALSE(reason.empty());
    trace_->hide();

    win_->Recalculate();
    EXPECT_EQ(win_->CalcResult().Status, StatusCalcError);
    EXPECT_EQ(CalcErrorReason(trace_->Lines()), reason);
    EXPECT_TRUE(Find<QTextEdit>("REdit1")->toPlainText().contains(QString::fromStdString(reason)))
        << Find<QTextEdit>("REdit1")->toPlainText().toStdString();
    win_->SetModified(false);
}

} // namespace
