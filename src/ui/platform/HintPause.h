#pragma once
// The application's hint pause: how long the mouse rests on a control before its hint (tool
// tip) shows. Qt's widgets take it from the application style, so the first call wraps that
// style in a proxy answering the pause; the look of the style stays as it was.

// Sets the pause for every window of the application; a pause below 0 counts as 0.
void SetHintPause(int Milliseconds);
