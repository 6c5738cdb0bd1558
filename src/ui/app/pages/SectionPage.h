#pragma once
// The section inputs: the shape of a section design or a column with its explanatory
// picture and the dimensions of that shape (rectangular, built-up with its fasteners,
// doubled with batten plates, round with its chamfer); the width and height mirrored on
// the roof-member page "Płatew" and on the reinforced beam; the limits of the effective
// height of a notched beam (its edit is on the load page) and of the chamfer; the check of
// all section edits that guards a change of shape; "Z listy" through the sawn sizes window.

#include <memory>

#include "model/record/ElementRec.h"

#include "render/drawing/CommonColors.h"

#include "ui/app/pages/InputPage.h"

class QComboBox;
class TSpinRealEdit;
class TSpinSpeedRealEdit;
class TTarcicaDlg;
class TTimberEdit;

class TSectionPage : public InputPage {
public:
    explicit TSectionPage(const TPageContext& Context);

    // The pages "Przekroj" and "Platew" of Notebook11 and the empty section page of
    // Notebook4; each numeric edit declares its row (field, range, messages, after-hook).
    void Build(TPageSlots& Slots) override;
    // The declared rows, the rows of the lists and boxes, and the handlers of the shape list, the
    // built-up tabs and "Z listy" (he1 of the load page, bound before, gets its limits from here).
    void Bind(InputBinder& Binder) override;
    // Another page's width and height edits as rows of the section's sizes, with the same
    // rules (h_e kept within the height).
    void BindSizes(InputBinder& Binder, TSpinSpeedRealEdit* Width, TSpinSpeedRealEdit* Height);
    // The shape list, the limits of he1, s11 and dr_c1, and the page layout of the shape.
    void Fill() override;
    // The rafter's notch depth on "Platew".
    void ShowKind(int Kind) override;
    void ColorsChanged(bool Shown) override;

    // The limits of the effective height and of the chamfer for the shape and check kind.
    void UpdateEffectiveHeightLimits();

    // The timber fill of the explanatory pictures: the drawing colours' "D_Wypelnienie" (one
    // main window per program). Setting it redraws the shape icons; the other pictures take
    // it at their next showing.
    static TColor PictureFill();

    // The controls the page's rules work on, kept as the page builds them.
    struct Controls;

private:
    TPageContext ctx_;
    std::shared_ptr<Controls> c_;
};

struct TLimits {
    double Min, Max;
};
// The span of the effective height h_e of a notched beam end: a third of the height to the
// height, or in the shear check of a round section with flats, of the depth they leave.
TLimits EffectiveHeightLimits(const TParametryObliczen& P);

// The check of every section edit (hidden ones too), stopping at the first that fails
// with its message shown.
bool SectionInputsValid(QWidget& Root);
// One edit's value within its range; otherwise its message is shown and false returned.
bool CheckTimberEditRange(TTimberEdit& Edit);
bool CheckSpinEditRange(TSpinRealEdit& Edit);
// The section shape of the shape list DrewnoTyp1 (1 when nothing is chosen) and back.
int SectionShapeFromCombo(const QComboBox& Shapes);
void SectionShapeToCombo(QComboBox& Shapes, int Shape);
// The sawn sizes window the "Z listy" button shows (tests answer it); made on first use.
TTarcicaDlg& SawnSizesWindow(QWidget& Root);
