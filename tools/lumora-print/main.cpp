// lumora-print: a developer tool of the tests. Reads a project file with the program's
// reader and writes its calculation note through the program's own composer, as PDF
// (A4 at 300 dpi, no printer needed) and as the word processor's RTF.
//
//   lumora-print PROJECT.tmbd [--element N | --all] [--defaults] [--pdf FILE] [--rtf FILE]
//
// Without --element or --all the project's own print range holds; --defaults replaces the
// project's print parameters by those of a new project (data, results, drawing and names,
// pages numbered from 1). The print and word
// settings are the defaults (no settings are read); the drawings show the section
// properties, the reactions and the beams' design moments. Exit codes: 0 done; 1 the project
// did not read or a file could not be written (the message is on stderr); 2 bad arguments.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"

#include "report/WynikiLines.h"

#include "project/CalcElement.h"
#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/TextMetrics.h"
#include "render/pages/NoteOutput.h"

namespace {

int Usage()
{
    std::cerr << "usage: lumora-print PROJECT.tmbd [--element N | --all] [--defaults] [--pdf FILE] "
                 "[--rtf FILE]\n";
    return 2;
}

// The note as a PDF of A4 sheets written while it is composed: each page is painted as
// soon as the composer hands it over, so a note of thousands of elements is never held
// whole. Written to a temporary file first, so a failed write keeps an older file.
bool WritePdfWhileComposing(const TNoteInput& In, const TPrinterMetrics& M,
                            const SettingsStore& Store, const QString& FileName, QString& Error)
{
    return WritePdfSheets(
        M, FileName, QStringLiteral("Lumora"),
        [&](QPainter& Painter, QPagedPaintDevice& Device) {
            Painter.setRenderHint(QPainter::Antialiasing);
            Painter.setRenderHint(QPainter::TextAntialiasing);
            bool ok = true;
            bool first = true;
            WydrukWMF(In, M, Store, [&](Picture&& Page) {
                if (!ok) return;
                if (!first && !Device.newPage()) {
                    ok = false;
                    return;
                }
                first = false;
                TPrintPages one;
                one.push_back(std::move(Page));
                ok = PaintNotePages(Painter, Device, one);
            });
            if (!ok) Error = QStringLiteral("Nie można dodać strony do dokumentu PDF.");
            return ok;
        },
        Error);
}

} // namespace

int main(int argc, char** argv)
{
    std::string file, pdf, rtf;
    int element = -1;
    bool all = false, defaults = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--element" && i + 1 < argc) {
            try {
                element = std::stoi(argv[++i]);
            } catch (...) {
                return Usage();
            }
        } else if (a == "--all")
            all = true;
        else if (a == "--defaults")
            defaults = true;
        else if (a == "--pdf" && i + 1 < argc)
            pdf = argv[++i];
        else if (a == "--rtf" && i + 1 < argc)
            rtf = argv[++i];
        else if (!a.empty() && a[0] == '-')
            return Usage();
        else if (file.empty())
            file = a;
        else
            return Usage();
    }
    if (file.empty() || (all && element >= 0)) return Usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();

    Timber03150Service timber;
    Steel03200Service steel;
    steel.Initialize();
    TTarnList elements;
    std::vector<std::string> comments;
    if (!LoadProjectFile(comments, file, elements)) {
        std::cerr << "lumora-print: the project did not read: " << file << "\n";
        return 1;
    }
    const int count = static_cast<int>(elements.size());
    if (element >= count) {
        std::cerr << "lumora-print: no element " << element << "\n";
        return 2;
    }
    const auto statics = std::make_unique<StaticsEngine>();
    const TCalcServices services{*statics, timber, steel};
    const auto calcCopy = [&](int Index, TNoteElementOutput& Out) {
        ComputeNoteElement(elements[static_cast<std::size_t>(Index)], services, Out);
    };

    TNoteInput in;
    MemorySettingsStore store;
    in.PrintParams = elements[0].PrintParams;
    if (defaults) DefaultPrintParams(store, in.PrintParams);
    if (all || element >= 0) {
        in.PrintParams.Flags[3] = all ? 1 : 0;
        in.PrintParams.Flags[4] = all ? 0 : 1;
    }
    in.ElementCount = count;
    in.CalcElementCopy = calcCopy;
    in.Comment = comments;
    // The drawing menu as a new main window has it.
    in.DrawingFlags.ShowProps = true;
    in.DrawingFlags.ShowReactions = true;
    in.DrawingFlags.SBMo = true;
    in.DrawingFlags.SBRP = true;
    const int active =
        element >= 0 ? element : std::clamp<int>(elements[0].ActiveIndex, 0, count - 1);
    auto activeOut = std::make_unique<TNoteElementOutput>();
    calcCopy(active, *activeOut);
    in.Active = activeOut.get();

    if (!pdf.empty()) {
        const TPrinterMetrics metrics = A4Metrics(300);
        QString error;
        if (!WritePdfWhileComposing(in, metrics, store, QString::fromStdString(pdf), error)) {
            std::cerr << "lumora-print: " << pdf << ": " << error.toStdString() << "\n";
            return 1;
        }
    }
    if (!rtf.empty()) {
        TCommonWordParams word;
        ReadCommonWordParams(store, word);
        TCommonColors colors{};
        if (word.ColorPrinting && !word.MonochromePicture)
            ReadDrawColors(store, colors);
        else
            MonochromeDrawColors(colors);
        const std::string text = WriteNoteRtf(in, word, colors);
        std::ofstream f(rtf, std::ios::binary);
        f.write(text.data(), static_cast<std::streamsize>(text.size()));
        f.close();
        if (!f) {
            std::cerr << "lumora-print: " << rtf << ": the file could not be written\n";
            return 1;
        }
    }
    return 0;
}
