// The results-pane reader on any bytes: it returns (no crash, no hang, no sanitizer
// finding), its document holds no more characters and paragraphs than the input has
// bytes, and reading the same bytes again gives the same text.

#include <cstdlib>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QTextDocument>

#include "render/reader/RtfDocument.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Kept for the whole run: the documents need the application's fonts.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string rtf(reinterpret_cast<const char*>(Data), Size);
    QTextDocument doc;
    ReadReportRtf(rtf, doc);
    FUZZ_REQUIRE(static_cast<std::size_t>(doc.characterCount()) <= Size + 1);
    FUZZ_REQUIRE(static_cast<std::size_t>(doc.blockCount()) <= Size + 1);
    const QString first = doc.toPlainText();
    ReadReportRtf(rtf, doc);
    FUZZ_REQUIRE(doc.toPlainText() == first);
    return 0;
}
