// Pictures of the results pane for roof members, beams and fastener joints, calculated
// from elements of the result fixture: build/gallery/report/results-pane-<name>.png.

#include "engine/FixtureElements.h"
#include "model/record/CalcTrace.h"
#include "model/text/NumberFormat.h"
#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"
#include "project/CalcElement.h"
#include "report/ReportRtf.h"
#include "report/reader/RtfDocument.h"

#include <QDir>
#include <QImage>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each row pairs the name of a fixture element with the file suffix of its picture. The element is
// calculated, its results are written as RTF, the RTF is read back into a text document, and the
// pane showing that document is grabbed as an image.
TEST(GalleryReport, ResultsPanesOfRoofMembersBeamsAndJoints) {
    // The separator is global state, so the old one is kept and put back after the last picture.
    const char saved = GetDecimalSeparator();
    SetDecimalSeparator(',');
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
    const auto statics = std::make_unique<TStaticsEngine>();
    const TTimber03150Service timber;
    TSteel03200Service steel;
    steel.Initialize();
    for (const auto& [element, file] : shown) {
        const TElementRec* e = nullptr;
        // The search doesn't stop at a match, so the last of several elements with one name is
        // used; e stays null when none has it.
        for (const auto& candidate : elements)
            if (candidate.Name.Get() == element)
                e = &candidate;
        ASSERT_NE(e, nullptr) << element;
        // Trace, result and envelope are new for each element, while the statics engine and both
        // material services are shared by all rows.
        CalcTrace trace;
        const auto result = std::make_unique<TWynikiObliczen>();
        const auto envelope = std::make_unique<TEnvelope>();
        ASSERT_TRUE(CalcElement(trace, *e, *result, *envelope, {*statics, timber, steel})) << element;
        QTextEdit pane;
        pane.setReadOnly(true);
        ReadReportRtf(WynikiRtf(true, *e, *result, "Liberation Sans", 20), *pane.document());
        pane.resize(760, 520);
        pane.show();
        const QImage img = pane.grab().toImage();
        const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/report");
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/results-pane-" + file + ".png";
        ASSERT_TRUE(img.save(path)) << path.toStdString();
        // A blank pane would have one colour throughout. Every third pixel in both directions is
        // compared with the top left one, and both loops end at the first difference.
        bool varied = false;
        for (int y = 0; y < img.height() && !varied; y += 3)
            for (int x = 0; x < img.width() && !varied; x += 3)
                varied = img.pixel(x, y) != img.pixel(0, 0);
        EXPECT_TRUE(varied) << file;
    }
    SetDecimalSeparator(saved);
}

} // namespace
