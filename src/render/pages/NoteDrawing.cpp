/*
 * Produces an element's picture for the note by passing the note's flags, completed with the given
 * colours, to the print drawing.
 */
#include "render/pages/NoteDrawing.h"

Picture NoteElementPicture(const TElementRec& Element, const TWynikiObliczen& Results,
                           const TEnvelope& Envelope, const TDrawingLayout& Layout,
                           const TNoteDrawingFlags& Flags, const TCommonColors& Colors)
{
    TDrawingOptions options = Flags;
    options.Colors = Colors;
    return ElementPrintPicture(Element, Results, Envelope, Layout, options);
}
