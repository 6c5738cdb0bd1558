// A calculation whose trace nobody reads: with the trace switched off every element of
// the fixture gives the same status and results, bit for bit, as with it on, and the
// trace holds no more than the outcome (the error line and the reason the results pane
// shows); switched on again it gives its lines once more.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/record/CalcTrace.h"

#include "analysis/common/ResultFields.h"

#include "report/WynikiLines.h"

#include "project/CalcElement.h"

#include "FixtureElements.h"

namespace {

struct Outcome {
    int Status = -1;
    std::vector<double> Doubles;
    std::vector<std::string> Lines;
    std::string Reason; // of a status-3 calculation, as the results pane reads it
};

Outcome Calculate(const TElementRec& E, bool Active, CalcTrace& Trace)
{
    static const Timber03150Service timber;
    static const Steel03200Service steel = [] {
        Steel03200Service s;
        s.Initialize();
        return s;
    }();
    Outcome r;
    Trace.Clear();
    Trace.SetActive(Active);
    const auto result = std::make_unique<TWynikiObliczen>();
    const auto envelope = std::make_unique<TEnvelope>();
    const auto statics = std::make_unique<StaticsEngine>();
    CalcElement(Trace, E, *result, *envelope, TCalcServices{*statics, timber, steel});
    r.Status = result->Status;
    resultfields::ForEachDouble(*result,
                                [&](const std::string&, double V) { r.Doubles.push_back(V); });
    r.Lines = Trace.Lines();
    r.Reason = CalcErrorReason(Trace);
    return r;
}

TEST(TraceInactive, SameResultsAndNoLines)
{
    const TTarnList elements = fixture::Elements();
    CalcTrace trace; // one trace switched back and forth, as the main window's
    int calculated = 0;
    for (const TElementRec& e : elements) {
        if (!KindHasCalculation(e.Params.Kind)) continue;
        SCOPED_TRACE(e.Name.Get());
        ++calculated;
        const Outcome on = Calculate(e, true, trace);
        const Outcome off = Calculate(e, false, trace);
        const Outcome again = Calculate(e, true, trace);
        EXPECT_EQ(off.Status, on.Status);
        ASSERT_EQ(off.Doubles.size(), on.Doubles.size());
        EXPECT_EQ(
            std::memcmp(off.Doubles.data(), on.Doubles.data(), on.Doubles.size() * sizeof(double)),
            0);
        EXPECT_LE(off.Lines.size(), 2u);
        for (const std::string& l : off.Lines)
            EXPECT_NE(std::find(on.Lines.begin(), on.Lines.end(), l), on.Lines.end()) << l;
        EXPECT_EQ(off.Reason, on.Reason);
        EXPECT_FALSE(on.Lines.empty());
        EXPECT_EQ(again.Lines, on.Lines);
    }
    EXPECT_GT(calculated, 50);
}

TEST(TraceInactive, AddKeepsNothingAndMakesNoLine)
{
    CalcTrace t;
    EXPECT_TRUE(t.Active()); // every caller that does nothing gets the full trace
    int made = 0;
    t.Add("a");
    t.Add([&] { return std::to_string(++made); });
    t.SetActive(false);
    t.Add("b");
    t.Add([&] { return std::to_string(++made); });
    t.AddOutcome("Błąd w obliczeniach"); // the outcome stays for the results pane
    EXPECT_EQ(made, 1);
    EXPECT_EQ(t.Lines(), (std::vector<std::string>{"a", "1", "Błąd w obliczeniach"}));
}

} // namespace
