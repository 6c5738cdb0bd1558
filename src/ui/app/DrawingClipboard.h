#pragma once
// A drawing for the clipboard: the picture as SVG (texts stay texts), as PNG and as the
// placeable Windows Metafile.

#include <QString>

class QMimeData;
class Picture;

inline const QString kWmfMimeType = QStringLiteral("image/x-wmf");

// A new QMimeData (the caller or the clipboard owns it). An empty picture gives empty
// SVG, PNG and WMF forms of its size.
QMimeData* DrawingMimeData(const Picture& Pic);
// The picture as SVG: its frame as the view box.
QByteArray PictureToSvg(const Picture& Pic);
