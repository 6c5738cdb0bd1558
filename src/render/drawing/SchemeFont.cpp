/*
 * Puts a canvas's font into one fixed starting state.
 */
#include "render/drawing/SchemeFont.h"

void SetSchemeFont(Canvas& C)
{
    C.Font().Name = "Arial";
    C.Font().PixelsPerInch = C.PixelsPerInch();
    C.Font().SetSize(8);
    C.Font().Color = clBlack;
}
