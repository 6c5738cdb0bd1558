// Pictures of the results pane for roof members, beams and fastener joints, calculated
// from elements of the result fixture: build/gallery/report/results-pane-<name>.png.

#include <memory>
#include <string>

#include <QDir>
#include <QImage>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "model/record/CalcTrace.h"
#include "model/text/NumberFormat.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"
#include "ui/materials/WindowTestSupport.h"

#include "report/ReportRtf.h"
#include "render/reader/RtfDocument.h"

#include "project/CalcElement.h"

#include "engine/FixtureElements.h"

namespace {

TEST(GalleryReport, ResultsPanesOfRoofMembersBeamsAndJoints)
{
    // Kept so that the shared separator can be put back once all panes are drawn.
    const char saved = GetDecimalSeparator();
    SetDecimalSeparator(',');
    // Each pair holds the name of a fixture element and the ending of its picture's file name. The
    // first must match the fixture's text exactly.
    const std::pair<const char*, const char*> shown[] = {
        {"Łata dwuprzęsłowa", "battens"},
        {"Krokiew", "rafter"},
        {"Krokiew narożna różne spadki", "hip-rafter"},
        {"Płatew ze wspornikiem", "purlin-cantilever"},
        {"Belka 3-przęsłowa", "beam"},
        {"Belka wzmocniona bez sprawdzenia", "reinforced-beam"},
        {"Śruba M12 złącze 3", "bolt-axial"},
    };
    const TTarnList elements = fixture::Elements();
    const auto statics = std::make_unique<StaticsEngine>();
    const Timber03150Service timber;
    Steel03200Service steel;
    // The steel service is initialized before the loop, because every calculation below is handed
    // it.
    steel.Initialize();
    for (const auto& [element, file] : shown) {
        // Points into elements, which outlives the loop. The search does not stop at the first
        // match, so of several equal names the last would be used.
        const TElementRec* e = nullptr;
        for (const auto& candidate : elements)
            if (candidate.Name.Get() == element) e = &candidate;
        ASSERT_NE(e, nullptr) << element;
        CalcTrace trace;
        // New for each element, so no result of the one before can show up in the next pane.
        const auto result = std::make_unique<TWynikiObliczen>();
        const auto envelope = std::make_unique<TEnvelope>();
        ASSERT_TRUE(CalcElement(trace, *e, *result, *envelope, {*statics, timber, steel}))
            << element;
        QTextEdit pane;
        pane.setReadOnly(true);
        ReadReportRtf(WynikiRtf(true, *e, *result, "Liberation Sans", 20), *pane.document());
        pane.resize(760, 520);
        pane.show();
        // A fatal failure inside the helper would end only the helper; this macro ends the test as
        // well. The joined name lives until the call is over, so its c_str() stays valid.
        ASSERT_NO_FATAL_FAILURE(SaveImageToGallery(pane.grab().toImage(), "report",
                                                   ("results-pane-" + std::string(file)).c_str()));
    }
    SetDecimalSeparator(saved);
}

} // namespace
