#pragma once
// Constant opacity of a top-level window (the about window while it is the splash).

class QWidget;

// Alpha 0 (transparent) .. 255 (opaque); no effect where the desktop cannot blend windows.
void SetWindowAlpha(QWidget* Window, unsigned char Alpha);
