/*
 * Builds and runs the inputs of a timber beam reinforced with steel channels: one page for the
 * section with a live sketch, one for the bending and deflection checks. Build must come first,
 * since Bind and Fill use the controls it stores, and Fill also needs the twin lists that Bind
 * fetches. Simple values pass through the binder's rows, while channel and steel choices have
 * handlers that write to the active element, mark it modified and recalculate. Fill goes the other
 * way, with signals blocked where a selection could be mistaken for input. Several controls share
 * a field with other pages, so they are looked up under the common root.
 */
#include "ui/app/pages/ReinforcedPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "materials/steel/ChannelTable.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/ReinforcedBeamDrawing.h"

#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/app/pages/LoadInputs.h"
#include "ui/app/pages/SectionLoadPage.h"
#include "ui/app/pages/SectionPage.h"
#include "ui/app/pages/TimberPage.h"

namespace {

// These texts state the numeric limits given to the bk5 and hk5 rows in BuildPrzekroj, 1.9 to 100
// and 1.9 to 200; change both together.
const char* const kWidthMin = "Minimalna szerokość przekroju  -  1,9 cm";
const char* const kWidthMax = "Maksymalna wartość 100 cm.";
const char* const kHeightMin = "Minimalna wartość 1,9 cm.";
const char* const kHeightMax = "Maksymalna wartość 200 cm.";
const char* const kChannelTypes[4] = {"ceownik walcowany zwykły", "ceownik walcowany pocieniony",
                                      "ceownik walcowany ekonomiczny",
                                      "ceownik walcowany specjalny"};

// The sketch of the section ("PaintBox2").
class SectionSketch : public QWidget {
public:
    // Host and colours are kept by reference and must outlive the widget.
    SectionSketch(InputHost& Host, const TCommonColors& Colors, QWidget* Parent)
        : QWidget(Parent), host_(Host), colors_(Colors)
    {
        setObjectName(QStringLiteral("PaintBox2"));
        setMinimumSize(200, 160);
    }

    QRadioButton* OneSided = nullptr; // what the sketch shows while the element follows

protected:
    // Everything is read from the active element at paint time, so a change of size, channel or
    // element needs no more than an update() to show.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPainterCanvas c(p);
        c.Brush().SetColor(clBtnFace);
        c.FillRect({0, 0, width(), height()});
        c.Brush().SetColor(clYellow);
        c.Pen().Color = clBlack;
        c.Pen().Width = 1;
        const TElementRec& e = host_.ActiveElement();
        // The radio button has precedence over the stored flag; the flag is used only while no
        // button has been assigned.
        const bool oneSided = OneSided ? OneSided->isChecked() : e.Extra.OneSided == 1;
        PaintBelkaWzmocnienie(c, {width(), height()}, e.Extra.Channel, e.Params.Height,
                              e.Params.Width, oneSided, true, 0, colors_);
    }

private:
    InputHost& host_;
    const TCommonColors& colors_;
};

} // namespace

// Colours and the two neighbouring pages are held by reference, so they must outlive this page. No
// controls exist until Build.
TReinforcedPage::TReinforcedPage(InputHost& Host, QWidget& Root, const TCommonColors& Colors,
                                 std::string ProgramDir, std::function<void()> Repaint,
                                 TSectionPage& Section, TSectionLoadPage& Loads)
    : host_(Host), root_(Root), colors_(Colors), programDir_(std::move(ProgramDir)),
      repaint_(std::move(Repaint)), section_(Section), loads_(Loads)
{
}

void TReinforcedPage::SetSteelGrades(const std::vector<std::string>& Grades)
{
    steelGrades_ = Grades;
    // The flag tells a list that was given but is empty from one not given yet: the first clears
    // the combo, the second leaves it alone.
    steelGradesSet_ = true;
    ShowSteelGrades();
}

void TReinforcedPage::ShowSteelGrades()
{
    // Called both when the grades arrive and when the page is built, so either may come first; the
    // later call finds both parts and fills the list.
    if (!steel_ || !steelGradesSet_) return;
    // Refilling loses the selection and Qt settles on the first entry. The element's grade is not
    // touched, because stalBox1Change listens to user choices only; Fill selects the right entry
    // again.
    steel_->clear();
    for (const std::string& s : steelGrades_) steel_->addItem(ToQt(s));
}

QWidget* TReinforcedPage::BuildPrzekroj()
{
    QWidget* page = MakeNotebookPage(QStringLiteral("Przekrój wzmocniony"));
    page->setObjectName(QStringLiteral("Przekroj-wzmocniony"));
    auto* g = new QGridLayout;
    static_cast<QBoxLayout*>(page->layout())->insertLayout(1, g);
    g->addWidget(new QLabel(QStringLiteral("Przekrój"), page), 0, 0);
    auto* sketch = new SectionSketch(host_, colors_, page);
    sketch_ = sketch;
    g->addWidget(sketch, 1, 0, 1, 2);
    // Neither size row names a field here; the section page binds them in Bind through BindSizes.
    width_ = AddEditRow<TTimberEdit>(
        g, 2, {"bk5", "Szerokość                   b [cm] =", 1.9, 100, kWidthMin, kWidthMax});
    height_ = AddEditRow<TTimberEdit>(
        g, 3, {"hk5", "Wysokość                   h [cm] =", 1.9, 200, kHeightMin, kHeightMax});
    g->addWidget(new QLabel(QStringLiteral("Wzmocnienie ceownikiem stalowym"), page), 4, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("rozmiar "), page), 5, 0);
    auto* size = new QComboBox(page);
    size->setObjectName(QStringLiteral("ceowniksize1"));
    g->addWidget(size, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("typ"), page), 6, 0);
    auto* type = new QComboBox(page);
    type->setObjectName(QStringLiteral("ceowniktyp1"));
    // The position in this list is the number Fill takes from Extra.ChannelType, so the order must
    // stay.
    for (const char* t : kChannelTypes) type->addItem(QString::fromUtf8(t));
    g->addWidget(type, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("gatunek stali"), page), 7, 0);
    auto* steel = new QComboBox(page);
    steel->setObjectName(QStringLiteral("stalBox1"));
    g->addWidget(steel, 7, 1);
    // Both buttons have the page as parent, which makes Qt treat them as exclusive: checking one
    // clears the other. A further radio button placed directly on this page would join the same
    // group.
    auto* one = new QRadioButton(QStringLiteral("jednostronne "), page);
    one->setObjectName(QStringLiteral("wzm_jednostronne1"));
    auto* two = new QRadioButton(QStringLiteral("dwustronne "), page);
    two->setObjectName(QStringLiteral("wzm_dwustronne1"));
    g->addWidget(one, 8, 0);
    g->addWidget(two, 8, 1);
    // The sketch and the button are both children of the page, so this pointer lasts as long as
    // the page does.
    sketch->OneSided = one;
    size_ = size;
    type_ = type;
    steel_ = steel;
    // The channel sizes of the table; a missing table leaves the list empty.
    std::vector<std::string> names;
    std::string error;
    if (ReadChannelNames(programDir_, names, error)) {
        // Entries go in unsorted and unfiltered, because the position in the list is later passed
        // to ReadChannelSection as the index of the channel.
        for (const std::string& n : names) size->addItem(ToQt(n));
        size->setCurrentIndex(0);
    }
    ShowSteelGrades();
    oneSided_ = one;
    twoSided_ = two;
    return page;
}

QWidget* TReinforcedPage::BuildObciazenia()
{
    QWidget* page = MakeNotebookPage(QStringLiteral("Belka wzmocniona"));
    page->setObjectName(QStringLiteral("Przekroj-wzmocnienie"));
    auto* v = static_cast<QBoxLayout*>(page->layout());
    auto* check = new QComboBox(page);
    check->setObjectName(QStringLiteral("SGNTyp2"));
    // Item 0 is bending and item 1 deflection. The pages are added to the stack below in the same
    // order, since ReinforcedCheck selects both the item and the page.
    check->addItem(QStringLiteral("Zginanie"));
    check->addItem(QStringLiteral("Ugięcie"));
    v->insertWidget(1, check);
    auto* nb7 = new QStackedWidget(page);
    nb7->setObjectName(QStringLiteral("Notebook7"));
    v->insertWidget(2, nb7);
    check_ = check;
    checkPages_ = nb7;

    auto* bending = new QWidget(nb7);
    bending->setObjectName(QStringLiteral("4"));
    auto* gb = new QGridLayout(bending);
    AddEditRow<TSpinRealEdit>(
        gb, 0, {"My4", "Moment zginający   M_y_ = [kNm]", 0, 10000, "", "", 2, "Params.My"})
        ->SetIncrement(1);
    AddEditRow<TSpinRealEdit>(
        gb, 1, {"Mz4", "Moment zginający   M_z_ = [kNm]", 0, 10000, "", "", 2, "Params.Mz"})
        ->SetIncrement(1);
    auto* stab = new QCheckBox(QStringLiteral("zwichrzenie"), bending);
    stab->setObjectName(QStringLiteral("statecznosc4"));
    gb->addWidget(stab, 2, 0, 1, 2);
    AddEditRow<TSpinRealEdit>(
        gb, 3,
        {"ld3", "długość obliczeniowa l_d_ = [m]", 0, 1000, "", "", 2, "Params.LateralLength"})
        ->SetIncrement(1);
    gb->addWidget(new QLabel(QStringLiteral("Poziom  przyłożenia obciążenia"), bending), 4, 0, 1,
                  2);
    QComboBox* level = LoadInputs::MakeLoadLevelPicker(QStringLiteral("ao4"), bending);
    LoadInputs::ShowLoadLevelPictures(level, "POLOZENIE_OBC_C", colors_[csDWypelnienie]);
    gb->addWidget(level, 5, 0, 1, 2);
    gb->addWidget(new QLabel(QStringLiteral("Klasa trwania obciążenia"), bending), 6, 0, 1, 2);
    gb->addWidget(TTimberPage::MakeDurationPicker(15, bending), 7, 0, 1, 2);
    gb->setRowStretch(8, 1);
    nb7->addWidget(bending);

    auto* deflection = new QWidget(nb7);
    deflection->setObjectName(QStringLiteral("ugięcie"));
    auto* gd = new QGridLayout(deflection);
    AddEditRow<TSpinRealEdit>(
        gd, 0,
        {"leff2", "Rozpiętość przesła   l_eff_ = [m]", 1, 20, "", "", 2, "Params.EffectiveSpan"})
        ->SetIncrement(0.1);
    gd->addWidget(new QLabel(QStringLiteral("Współczynnik ugięcia"), deflection), 1, 0, 1, 2);
    // Its "..." button opens the deflection-coefficient dialog of the section design's alfa_k2.
    alphaK_ = AddEditRow<TSpeedRealEdit>(
        gd, 2, {"alfa_k1", "@a@_k_= (5/48) x", 0, 100, "", "", 2, "Extra.AlphaK"});
    AddEditRow<TSpinRealEdit>(
        gd, 3, {"Mky1", "Moment zginający   M_y,k_ = [kNm]", 0, 10000, "", "", 2, "Extra.Myk"})
        ->SetIncrement(1);
    gd->addWidget(new TMathLabel(QStringLiteral("Ugięcie graniczne  u_net,fin_ = "), deflection), 4,
                  0);
    gd->addWidget(LoadInputs::MakeDeflectionLimitCombo(QStringLiteral("ug3"), deflection), 4, 1);
    auto* renov =
        new QCheckBox(QStringLiteral("element w remontowanym obiekcie starym"), deflection);
    renov->setObjectName(QStringLiteral("elmn_remont6"));
    gd->addWidget(renov, 5, 0, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Klasa trwania obciążenia"), deflection), 6, 0, 1, 2);
    gd->addWidget(TTimberPage::MakeDurationPicker(16, deflection), 7, 0, 1, 2);
    gd->setRowStretch(8, 1);
    nb7->addWidget(deflection);
    return page;
}

void TReinforcedPage::Build(TPageSlots& Slots)
{
    Slots.Notebooks[NotebookSection][3] = BuildPrzekroj();
    Slots.Notebooks[NotebookLoads][7] = BuildObciazenia();
}

void TReinforcedPage::Bind(InputBinder& B)
{
    // bk5 and hk5 are rows of the section sizes; the sketch follows them.
    section_.BindSizes(B, width_, height_);
    // Leaving the edit and both spin buttons all count as a change of size. The edit is also the
    // context object, so the connections end with it.
    for (TSpinSpeedRealEdit* e : {width_, height_})
        for (auto signal : {&TSpinSpeedRealEdit::Exited, &TSpinSpeedRealEdit::UpClicked,
                            &TSpinSpeedRealEdit::DownClicked})
            QObject::connect(e, signal, e, Guarded([this] { RepaintSketch(); }));
    loads_.JoinAlphaK(alphaK_);
    QComboBox *size = size_, *type = type_, *steel = steel_;
    panel9_ = root_.findChild<QLabel*>(QStringLiteral("Panel9"));
    // Looks beyond this page: ld3 and ao4 are built here, the others are found under the root if
    // they exist. The lists are only appended to, so Bind should run once, after all pages are
    // built.
    for (const char* n : {"ld1", "ld2", "ld3"})
        if (auto* e = root_.findChild<TSpinSpeedRealEdit*>(QLatin1String(n)))
            lateralLengths_.push_back(e);
    for (const char* n : {"ao1", "ao2", "ao4"})
        if (auto* w = root_.findChild<QWidget*>(QLatin1String(n))) loadLevelsOn_.push_back(w);
    // Only the address is kept, so the lists must stay alive for as long as Fill may be called.
    twins_ = &LoadInputs::Twins(root_);
    auto sizeChange = Guarded([this] { ceowniksize1Change(); });
    // The user's choices only, as the lists' own change events: the window fills and selects
    // items in code.
    QObject::connect(size, &QComboBox::activated, size, sizeChange);
    QObject::connect(type, &QComboBox::activated, type, sizeChange);
    QObject::connect(steel, &QComboBox::textActivated, steel,
                     Guarded([this] { stalBox1Change(); }));
    // One row is enough for the pair: choosing the other button unchecks this one, which changes
    // its state as well.
    B.Add(QStringLiteral("wzm_jednostronne1"), "Extra.OneSided", [this] { RepaintSketch(); });
    B.Add(QStringLiteral("SGNTyp2"), "Extra.ReinforcedCheck", [this] { SGNTyp2Change(); });
    B.AddDeclared(root_);
    B.Add(QStringLiteral("statecznosc4"), "Params.CheckStability",
          [this] { UpdateStabilityControls(); });
    // The same field stands behind elmn_remont2 on the rafter page.
    B.Add(QStringLiteral("elmn_remont6"), "Params.Renovation");
    LoadInputs::ConnectDeflectionLimit(host_, root_,
                                       root_.findChild<QComboBox*>(QStringLiteral("ug3")));
    LoadInputs::ConnectLoadLevel(host_, root_, root_.findChild<QComboBox*>(QStringLiteral("ao4")));
}

void TReinforcedPage::ColorsChanged(bool /*Shown*/)
{
    // The level pictures are drawn in the timber fill colour, so they have to be made again when
    // the colours change. This is done whether or not the page is shown.
    LoadInputs::ShowLoadLevelPictures(root_.findChild<QComboBox*>(QStringLiteral("ao4")),
                                      "POLOZENIE_OBC_C", colors_[csDWypelnienie]);
}

void TReinforcedPage::Fill()
{
    const TElementRec& e = host_.ActiveElement();
    {
        // Both buttons are blocked, because checking one also toggles the other and either signal
        // would look like a choice by the user.
        const QSignalBlocker b1(oneSided_), b2(twoSided_);
        (e.Extra.OneSided == 1 ? oneSided_ : twoSided_)->setChecked(true);
    }
    auto select = [](QComboBox* C, int Index) {
        if (!C) return;
        const QSignalBlocker b(C);
        // An index outside the list falls back to the last entry: 7 in a list of four selects 3,
        // and so does -1. An empty list gets no selection.
        C->setCurrentIndex(
            Index >= 0 && Index < C->count() ? Index : (C->count() > 0 ? C->count() - 1 : -1));
    };
    select(size_, e.Extra.ChannelSize);
    select(type_, e.Extra.ChannelType);
    if (QComboBox* steel = steel_) {
        // A grade no longer in the list shows the first one; the element keeps its name.
        const QSignalBlocker b(steel);
        const int i = steel->findText(ToQt(e.Extra.SteelGrade.Get()));
        steel->setCurrentIndex(i >= 0 ? i : (steel->count() > 0 ? 0 : -1));
    }
    // The stack has two pages, so a stored value outside 0 and 1 is brought to the nearer one; 5
    // shows the deflection page.
    checkPages_->setCurrentIndex(std::clamp<int>(e.Extra.ReinforcedCheck, 0, 1));
    // These fill the matching controls of all pages in the twin lists, not just ug3 and ao4.
    LoadInputs::FillDeflectionLimits(twins_->Limits, e.Params.DeflectionLimit);
    LoadInputs::FillLoadLevels(twins_->Levels, e.Params.LoadLevel);
    UpdateStabilityControls();
    RepaintSketch();
}

void TReinforcedPage::ceowniksize1Change()
{
    QComboBox* size = size_;
    // Ignores changes made while the window is filling its controls, and an empty list, whose
    // current index is -1.
    if (host_.Updating() || !size || size->currentIndex() < 0) return;
    TElementRec& e = host_.ActiveElement();
    const int index = size->currentIndex();
    if (index == e.Extra.ChannelSize) return;
    TCeownikRec rec;
    std::string error;
    // A table that does not read leaves the element as it was.
    if (!ReadChannelSection(programDir_, index, rec, error)) return;
    // The index and the section data are stored together, and only after the read succeeded, so
    // the number in the element matches the channel being calculated and drawn.
    e.Extra.ChannelSize = static_cast<std::int16_t>(index);
    e.Extra.Channel = rec;
    RepaintSketch();
    host_.MarkModified();
    host_.Recalculate();
}

void TReinforcedPage::stalBox1Change()
{
    QComboBox* steel = steel_;
    if (host_.Updating() || !steel) return;
    TElementRec& e = host_.ActiveElement();
    // The grade is stored by name rather than by position, so a changed list of grades does not
    // turn it into another steel. Empty text and the grade already held are ignored.
    const std::string text = FromQt(steel->currentText());
    if (text.empty() || text == e.Extra.SteelGrade.Get()) return;
    e.Extra.SteelGrade.Set(text);
    host_.MarkModified();
    host_.Recalculate();
}

void TReinforcedPage::SGNTyp2Change()
{
    // Runs after the binder's row has stored the choice, so the page can be taken from the
    // element; the heading of the results takes its wording from the combo.
    const TElementRec& e = host_.ActiveElement();
    if (panel9_)
        panel9_->setText(QStringLiteral(" ") + check_->currentText() +
                         QStringLiteral(" - wyniki: "));
    checkPages_->setCurrentIndex(std::clamp<int>(e.Extra.ReinforcedCheck, 0, 1));
}

void TReinforcedPage::UpdateStabilityControls()
{
    const bool on = host_.ActiveElement().Params.CheckStability != 0;
    // Acts on the controls of the other pages found in Bind too, since they depend on the same
    // CheckStability flag.
    for (TSpinSpeedRealEdit* e : lateralLengths_) e->SetEnabled(on);
    for (QWidget* w : loadLevelsOn_) w->setEnabled(on);
}

void TReinforcedPage::RepaintSketch()
{
    // update() only schedules a paint, so several calls in a row cost one redraw. The callback is
    // optional.
    if (sketch_) sketch_->update();
    if (repaint_) repaint_();
}
