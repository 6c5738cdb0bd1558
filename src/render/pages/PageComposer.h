#pragma once
// The page composer: the calculation note of the active element or of all elements as
// pages of pictures in printer pixels (from the printable origin, in the frame of the
// margin rectangle): the page header, the comment, each element's name, data, drawing
// and results, and the closing line "koniec wydruku".
//
//   TNoteInput in;                       // the project's print parameters, the elements
//   in.PrintParams = elements[0].PrintParams;
//   in.ElementCount = n;  in.Active = &activeOutput;  in.CalcElementCopy = ...;
//   TPrintPages pages = WydrukWMF(in, metrics, settingsStore);
//   PaintNotePages(painter, device, pages);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/record/ElementRec.h"

#include "materials/timber/KlasaDrewna.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/StaticsTypes.h"

#include "render/pages/NoteDrawing.h"
#include "render/pages/PageMargins.h"

#include "project/CalcElement.h"

#include "render/drawing/Picture.h"

class SettingsStore;

// One element as the note prints it: its record, its calculation and the timber classes
// its data lines name.
struct TNoteElementOutput {
    TElementRec Element{};
    TWynikiObliczen Results{};
    TEnvelope Envelope{};
    TKlasaDrewna Klasa1{};
    TKlasaDrewna Klasa2{};
    std::string Reason;      // of a status-3 calculation
    bool Calculated = false; // false: the kind has no calculation
};

// Element calculated into Out (on a trace of its own) with the timber classes its data
// lines name: the result's after a calculation that succeeded, else looked up by name.
void ComputeNoteElement(const TElementRec& Element, const TCalcServices& Services,
                        TNoteElementOutput& Out);

// Computes element Index of the project into Out (the main window's CalcElementCopy).
using TCalcElementCopy = std::function<void(int Index, TNoteElementOutput& Out)>;

struct TNoteInput {
    TParametryWydruku PrintParams{};
    int ElementCount = 0;
    const TNoteElementOutput* Active = nullptr; // the active element, computed
    TCalcElementCopy CalcElementCopy;           // used when all elements are printed
    std::vector<std::string> Comment;           // lines of the comment, UTF-8
    TNoteDrawingFlags DrawingFlags;
    std::string ExtraText;
};

using TPrintPages = std::vector<Picture>;

// The note in pages, at least one. Reads the print settings and the drawing colours from
// Store afresh.
TPrintPages WydrukWMF(const TNoteInput& In, const TPrinterMetrics& Metrics,
                      const SettingsStore& Store);

// The same note handed over page by page, each as soon as it is complete, so a long note
// need not be held whole (a PDF written while it is composed).
using TNotePageSink = std::function<void(Picture&& Page)>;
void WydrukWMF(const TNoteInput& In, const TPrinterMetrics& Metrics, const SettingsStore& Store,
               const TNotePageSink& Sink);

// The note's font heights in pixels (character height, without internal leading).
int NoteFontHeight(int FontSize, int DpiY);
int NoteSmallFontHeight(int FontSize, int DpiY);
