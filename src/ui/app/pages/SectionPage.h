#pragma once
// The section inputs: the shape of a section design or a column with its explanatory
// picture and the dimensions of that shape (rectangular, built-up with its fasteners,
// doubled with batten plates, round with its chamfer); the width and height mirrored on
// the roof-member page "Płatew" and on the reinforced beam; the limits of the effective
// height of a notched beam (its edit is on the load page) and of the chamfer; the check of
// all section edits that guards a change of shape; "Z listy" through the sawn sizes window.

#include <functional>

#include "render/drawing/CommonColors.h"

class QWidget;
class InputBinder;
class InputHost;
class TTarcicaDlg;

namespace SectionPage {

// The pages of Notebook11, filled with their inputs.
QWidget* BuildPrzekroj();
QWidget* BuildPlatew();
QWidget* BuildWzmocniony();

// The rows of every section input and the handlers of the shape list, the built-up tabs
// and "Z listy". Root: the window that holds the pages (and he1 of the load page, when
// built); Repaint: the drawing pane and the section preview.
void Connect(InputBinder& Binder, InputHost& Host, QWidget& Root,
             std::function<void()> Repaint = {});

// What filling the controls adds after the binder's rows: the shape list, the limits of
// he1, s11 and dr_c1, and the page layout of the shape.
void Fill(InputHost& Host, QWidget& Root);

// The check of every section edit (hidden ones too), stopping at the first that fails
// with its message shown.
bool SectionInputsValid(QWidget& Root);
// The limits of the effective height and of the chamfer for the shape and check kind.
void UpdateEffectiveHeightLimits(InputHost& Host, QWidget& Root);
// The page, the members shown and the picture of the element's shape.
void ShowSectionShape(InputHost& Host, QWidget& Root);

// The timber fill of the explanatory pictures: the drawing colours' "D_Wypelnienie" (one
// main window per program). Setting it redraws the shape icons; the other pictures take it
// at their next showing (ShowSectionShape, the load page's Fill).
TColor PictureFill();
void SetPictureColors(const TCommonColors& Colors, QWidget& Root);

// The sawn sizes window the "Z listy" button shows (tests answer it); made on first use.
TTarcicaDlg& SawnSizesWindow(QWidget& Root);

} // namespace SectionPage
