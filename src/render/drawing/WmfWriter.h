#pragma once
// A picture as a Windows Metafile (the 16-bit, non-enhanced form), for the clipboard, files
// and RTF. The records come from libuemf: pens, brushes (hatches too), fonts with their
// escapement and charset, lines, polylines, polygons, rectangles, ellipses, arcs, pies,
// pixels, texts in Windows-1250 (Symbol text in the symbol charset) and images as DIBs.
// Coordinates are the picture's drawing units, each kept within 16 bits; the window is the
// picture's frame in the anisotropic mapping mode, so a reader scales it to any size.

#include <string>

#include "render/drawing/Picture.h"

// The metafile bytes. Placeable: with the 22-byte placeable header (files, the clipboard),
// whose box is the frame and whose units per inch make the frame MMWidth wide; without it
// for RTF (\wmetafile8).
std::string WritePictureWmf(const Picture& Pic, bool Placeable = true);

// Saves the placeable form; the old file survives a failed write. False and Error (a
// Polish reason) on failure.
bool SavePictureWmf(const Picture& Pic, const std::string& FileName, std::string& Error);
