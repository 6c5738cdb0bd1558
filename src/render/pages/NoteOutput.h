#pragma once
// The note's pages onto a paged device (a printer or a PDF writer), and the note as a PDF
// file or an RTF text for the word processor.

#include <functional>
#include <string>

#include <QString>

#include "render/pages/PageComposer.h"
#include "render/pages/PrintSettings.h"

class QPainter;
class QPagedPaintDevice;

// Each page becomes one device page in order, drawn at its own size (one device pixel a
// page pixel) from the printable origin. Aborted, asked before every page, stops the
// loop. False when a new page could not be started.
bool PaintNotePages(QPainter& Painter, QPagedPaintDevice& Device, const TPrintPages& Pages,
                    const std::function<bool()>& Aborted = {});

// A PDF of sheets of the metrics' size (no unprintable border) that Paint draws onto, the
// painter begun on the writer. Written to a temporary file first, so a failed write (or a
// false from Paint) keeps an older file; Error says why, where Paint has not said it.
bool WritePdfSheets(const TPrinterMetrics& Metrics, const QString& FileName, const QString& Title,
                    const std::function<bool(QPainter&, QPagedPaintDevice&)>& Paint,
                    QString& Error);

// The pages as a PDF of sheets of the metrics' size (no unprintable border). Written to a
// temporary file first, so a failed write keeps an older file; Error says why.
bool WriteNotePdf(const TPrintPages& Pages, const TPrinterMetrics& Metrics, const QString& FileName,
                  const QString& Title, QString& Error);

// The note as RTF: the prologue in the word settings' font, the elements as the print
// parameters choose (names, data, results, drawings as Windows Metafile pictures) and
// "\par }"; CR LF lines, plain ASCII.
std::string WriteNoteRtf(const TNoteInput& In, const TCommonWordParams& Word,
                         const TCommonColors& Colors);

// Writes Content into a new file of the temporary folder, created exclusively under a
// unique name with mode 0600. False (and no file left) when it could not be written.
bool WriteNoteRtfTempFile(const std::string& Content, const QString& TempDir, QString& FileName,
                          QString& Error);
