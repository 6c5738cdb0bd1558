#pragma once
// The print preview's four cursors, drawn in code: zoom in, zoom out, and area zoom while
// it waits for the first corner and while the band is drawn.

#include <QCursor>
#include <QString>

// "CURSOR_PREVIEW_ZOOM1", "CURSOR_PREVIEW_ZOOM2", "CURSOR_PREVIEW_ZOOM_WINDOW1" or
// "CURSOR_PREVIEW_ZOOM_WINDOW2"; any other name gives the arrow.
QCursor PreviewCursor(const QString& Name);
