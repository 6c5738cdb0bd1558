#pragma once
// Pictures in RTF and the small picture helpers of the program's windows.

#include <ostream>
#include <string>

#include <QImage>

#include "render/drawing/Picture.h"

// The picture as an RTF picture: "{\pict\wmetafile8\picw W\pich H\picwgoal Round(W·k)
// \pichgoal Round(H·k)" (W, H its size in 0.01 mm, k = 0.566947699342669334 twips), then
// the metafile without its placeable header as lowercase hex, 78 digits a line, and "}"
// at the end of the last (possibly empty) line. Lines end with CR LF.
void WriteRtfMetafile(const Picture& Pic, std::string& Out);
void WriteRtfMetafile(const Picture& Pic, std::ostream& Out);

// The physical size scaled: height := Round(height · Factor), then width likewise; the
// drawing stays. A factor that is not finite and positive leaves the picture.
void ScaleMetafile(Picture& Pic, double Factor);

// Bitmap replaced by a copy of the same size filled with Background on which it is drawn
// with the pixels of TransparentColor left out.
void SetBitmapTransparent(QImage& Bitmap, TColor TransparentColor, TColor Background);
