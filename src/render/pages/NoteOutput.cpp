/*
 * Turns the note into output: composed page pictures are painted onto a paged device or into a
 * PDF, while the RTF text is built straight from the note input without those pages. WriteNotePdf
 * goes through WritePdfSheets, which owns the file and the painter and calls back into
 * PaintNotePages for the drawing. WriteNoteRtf runs an RtfNote that appends to one string, taking
 * its data and result lines from a shared report block. WriteNoteRtfTempFile then puts such a
 * string on disk.
 */
#include "render/pages/NoteOutput.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include "report/DaneLines.h"
#include "report/ReportRtf.h"
#include "report/Rtf.h"
#include "report/WynikiLines.h"

#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/RtfPicture.h"

bool PaintNotePages(QPainter& Painter, QPagedPaintDevice& Device, const TPrintPages& Pages,
                    const std::function<bool()>& Aborted)
{
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        // An abort returns true like a finished run, so a caller that must tell them apart has to
        // ask its own Aborted source.
        if (Aborted && Aborted()) return true;
        // The painter already stands on the device's first page, so a new one is started from the
        // second picture on; otherwise the output would begin with a blank sheet.
        if (i > 0 && !Device.newPage()) return false;
        const Picture& page = Pages[i];
        QPainterCanvas canvas(Painter, page.PixelsPerInch());
        page.PlayOnto(canvas, {0, 0, page.Width(), page.Height()});
    }
    return true;
}

bool WritePdfSheets(const TPrinterMetrics& M, const QString& FileName, const QString& Title,
                    const std::function<bool(QPainter&, QPagedPaintDevice&)>& Paint, QString& Error)
{
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        Error = file.errorString();
        return false;
    }
    bool ok = true;
    {
        // The inner scope destroys the writer before the file is committed or cancelled below, as
        // it writes into that file to its end.
        QPdfWriter writer(&file);
        writer.setResolution(std::max(1, M.DpiX));
        writer.setTitle(Title);
        writer.setCreator(QStringLiteral("Lumora"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(M.PhysWidthMm(), M.PhysHeightMm()), QPageSize::Millimeter),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            Error = QStringLiteral("Nie można utworzyć dokumentu PDF.");
            ok = false;
        } else {
            ok = Paint(painter, writer);
            painter.end();
        }
    }
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        Error = file.errorString();
        return false;
    }
    return true;
}

bool WriteNotePdf(const TPrintPages& Pages, const TPrinterMetrics& M, const QString& FileName,
                  const QString& Title, QString& Error)
{
    return WritePdfSheets(
        M, FileName, Title,
        [&Pages](QPainter& Painter, QPagedPaintDevice& Device) {
            Painter.setRenderHint(QPainter::Antialiasing);
            Painter.setRenderHint(QPainter::TextAntialiasing);
            return PaintNotePages(Painter, Device, Pages);
        },
        Error);
}

namespace {

// Builds the RTF in out_. It keeps references to its constructor arguments, which must outlive it.
// Run sets el_ before the element methods read it, and block_ is refilled for the data and then
// the results. Run moves out_ away, so an object serves for one run.
class RtfNote {
public:
    RtfNote(const TNoteInput& In, const TCommonWordParams& W, const TCommonColors& C)
        : in_(In), word_(W), colors_(C)
    {
    }

    std::string Run();

private:
    void Line(const std::string& S) { StreamWriteLn(out_, S); }
    void NoteLine(const std::string& Text);
    std::string ColourCode(const TReportLine& L) const;
    std::string Parts(const std::string& Text) const;
    void ElementBody();
    void DaneLines();
    void WynikiLines();
    void Drawing();

    const TNoteInput& in_;
    const TCommonWordParams& word_;
    const TCommonColors& colors_;
    const TNoteElementOutput* el_ = nullptr;
    std::unique_ptr<TReportBlock> block_ = std::make_unique<TReportBlock>();
    std::string out_;
};

// Splits at the first "@@": "a@@b" gives two paragraphs, and an empty half gives none. Without a
// "@@" the whole text is the first half.
void RtfNote::NoteLine(const std::string& Text)
{
    const std::size_t at = Text.find("@@");
    const std::string a = Text.substr(0, at);
    const std::string b = at == std::string::npos ? std::string() : Text.substr(at + 2);
    if (!a.empty()) Line("\\cf0 \\par " + MarkupToRtf(a));
    if (!b.empty()) Line("\\par " + MarkupToRtf(b));
}

// The numbers index the colour table of the RTF prologue. A colour other than red or navy falls
// back to entry 0, as does everything when colour printing is off.
std::string RtfNote::ColourCode(const TReportLine& L) const
{
    if (!word_.ColorPrinting) return "\\cf0 ";
    if (L.Color == clRed) return "\\cf2 ";
    if (L.Color == clNavy) return "\\cf1 ";
    return "\\cf0 ";
}

// Joins the "@@" parts with tabs. An empty part adds no tab of its own, so "a@@@@b" gives a, one
// tab, b; but "@@b" keeps its leading tab because first is already cleared by then.
std::string RtfNote::Parts(const std::string& Text) const
{
    std::string r;
    std::size_t start = 0;
    bool first = true;
    while (true) {
        const std::size_t at = Text.find("@@", start);
        const std::string part =
            Text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!part.empty()) r += (first ? "" : " \\tab ") + MarkupToRtf(part);
        first = false;
        if (at == std::string::npos) break;
        start = at + 2;
    }
    return r;
}

void RtfNote::DaneLines()
{
    // The columns are plain level numbers here, not pixels as in the page composer; WynikiLines
    // turns them into tabs.
    BuildDaneLines(1, 2, 3, el_->Element, el_->Klasa1, el_->Klasa2, *block_);
    for (int i = 1; i <= block_->Count; ++i) {
        const TReportLine& l = block_->Line(i);
        Line("\\par " + ColourCode(l) + Parts(l.Text));
    }
}

void RtfNote::WynikiLines()
{
    // Without a calculation the block is cleared, as it may still hold the data lines, which would
    // then be printed as results.
    if (el_->Calculated)
        BuildWynikiLines(1, 2, 3, el_->Element, el_->Results, *block_, el_->Reason);
    else
        ClearReportBlock(1, 1, 1, *block_);
    for (int i = 1; i <= block_->Count; ++i) {
        const TReportLine& l = block_->Line(i);
        std::string s = "\\par " + ColourCode(l);
        if (l.X1 == 2) s += "\\tab ";
        if (l.X1 == 3) s += "\\tab \\tab ";
        s += Parts(l.Text);
        // Tests the line's own colour, so the mark also appears when colour printing is off.
        if (l.Color == clRed) s += "\\tab \\tab " + MarkupToRtf("%B(!!!)%N");
        Line(s);
    }
}

void RtfNote::Drawing()
{
    Picture pic = NoteElementPicture(el_->Element, el_->Results, el_->Envelope,
                                     in_.PrintParams.Layout, in_.DrawingFlags, colors_);
    // A kind without a drawing gives no picture at all.
    if (pic.MMWidth() <= 0 || pic.MMHeight() <= 0) return;
    // The picture comes ten times too large: a 6 x 5 cm drawing arrives as 60 x 50 cm and is
    // brought back to its size here.
    ScaleMetafile(pic, 0.1);
    WriteRtfMetafile(pic, out_);
}

void RtfNote::ElementBody()
{
    const auto flag = [&](int N) { return in_.PrintParams.Flags[N - 1] != 0; };
    if (!flag(1) && !flag(2) && !flag(3)) return;
    if (flag(1)) {
        NoteLine("%BDANE:%N");
        DaneLines();
    }
    if (flag(1) && (flag(2) || flag(3))) Line("\\par ");
    if (flag(2) || flag(3)) NoteLine("%BWYNIKI:%N");
    if (flag(3)) {
        Line("\\par ");
        Drawing();
    }
    if (flag(2)) WynikiLines();
}

std::string RtfNote::Run()
{
    WriteRtfHeaderToStream(word_.FontName, word_.FontSize, out_);
    const TParametryWydruku& pp = in_.PrintParams;
    const auto name = [&] {
        if (pp.Flags[5] == 0) return;
        NoteLine("%B" + el_->Element.Name.Get() + "%N");
        Line("\\par ");
    };
    if (pp.Flags[3] != 0) {
        // One output object is reused for all elements, so each one's text must be finished before
        // the next is computed.
        auto out = std::make_unique<TNoteElementOutput>();
        for (int i = 0; i < in_.ElementCount; ++i) {
            if (in_.CalcElementCopy) in_.CalcElementCopy(i, *out);
            el_ = out.get();
            if (i > 0) {
                Line("\\par ");
                Line("\\par ");
            }
            name();
            ElementBody();
        }
    } else if (in_.Active) {
        el_ = in_.Active;
        name();
        ElementBody();
    }
    el_ = nullptr;
    // Closes the group that the prologue opened; nothing may be appended after it.
    Line("\\par }");
    return std::move(out_);
}

} // namespace

std::string WriteNoteRtf(const TNoteInput& In, const TCommonWordParams& Word,
                         const TCommonColors& Colors)
{
    RtfNote n(In, Word, Colors);
    return n.Run();
}

bool WriteNoteRtfTempFile(const std::string& Content, const QString& TempDir, QString& FileName,
                          QString& Error)
{
    QTemporaryFile file(QDir(TempDir).filePath(QStringLiteral("lumora-note-XXXXXX.rtf")));
    // Until the last step the file removes itself, so each early return leaves nothing behind.
    file.setAutoRemove(true);
    if (!file.open()) { // exclusive, unique name, mode 0600
        Error = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const qint64 n = file.write(Content.data(), static_cast<qint64>(Content.size()));
    // The flush brings out errors that a buffered write has not met yet, such as a full disk.
    if (n != static_cast<qint64>(Content.size()) || !file.flush()) {
        Error = file.errorString();
        return false;
    }
    FileName = file.fileName();
    file.close();
    // From here the file outlives this object, and deleting it is up to the caller.
    file.setAutoRemove(false);
    return true;
}
