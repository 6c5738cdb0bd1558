#pragma once
// The section size inputs: the width b and the height h of the section design page, of
// the roof-member and beam page "Płatew" and of the reinforced beam, all mirrors of one
// another, and the rafter's notch depth.

class QWidget;
class InputBinder;

namespace SectionPage {
// The pages of Notebook11, filled with their size edits.
QWidget* BuildPrzekroj();
QWidget* BuildPlatew();
QWidget* BuildWzmocniony();
void Connect(InputBinder& Binder);
} // namespace SectionPage
