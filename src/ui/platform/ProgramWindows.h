#pragma once
// The program's windows as a whole: keeping one inside its screen, and closing all of them
// when the program ends.

class QWidget;

// Moves Form so that its frame lies inside the available area of its screen (a window
// larger than the area keeps its top left corner inside it).
void KeepOnScreen(QWidget& Form);
// Closes every visible top-level window of the program but Keep (help, trace, about),
// so that ending the main window ends the program.
void CloseOtherWindows(const QWidget* Keep);
