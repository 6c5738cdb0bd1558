/*
 * Shows the characteristic values of a chosen material in a four-column grid. The material list,
 * the class box and the thickness box only update the state or signal a change; Refill then
 * rebuilds the whole grid from material_, class_ and the thickness. The helpers above the class
 * turn a timber class or panel record into rows with scaled values, and ValueText makes the shown
 * text. ChooseMaterial keeps the list, the visible page and the class box in step before it
 * refills.
 */
#include "ui/materials/DrewnoCharDlg1.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "model/text/NumberFormat.h"

#include "materials/timber/PanelValues.h"
#include "materials/timber/Timber03150.h"
#include "ui/materials/MarkupGrid.h"
#include "ui/materials/MaterialText.h"

namespace {

// The position is the material code used throughout: moving an entry also means changing
// SeparatorItem, OsbItem, the offset 5 in Refill and the tests in ClassNamesOf.
constexpr const char* kMaterials[] = {"Drewno lite z gatunków iglastych",
                                      "Drewno klejone z drewna litego iglastego",
                                      "Drewno lite z topoli",
                                      "Drewno lite z gatunków liściastych",
                                      "----------------------------------------",
                                      "Płyty wiórowe płaskoprasowane suchotrwałe",
                                      "Płyty wiórowe płaskoprasowane wodoodporne",
                                      "Płyty pliśniowe półtwarde",
                                      "Płyty pliśniowe twarde",
                                      "Płyty OSB/3"};

constexpr const char* kMPa = "MPa";
constexpr const char* kGPa = "GPa";
// Not a printf format: the % codes here and in the symbols go unchanged to the grid's SetCell.
constexpr const char* kKgM3 = "kg/m%I3%N";

// Holds bare pointers, so the texts must outlive the row; the row builders below use string
// literals.
struct Row {
    const char* property;
    const char* symbol;
    double value; // in the unit shown; below 0: does not apply
    int decimals; // -2: FormatFloatMin
    const char* unit;
};

// The -2 test has to come before the cast, which would turn -2 into 254 decimals. Zero is a real
// value and is shown as a number; only values below 0 become "-".
std::string ValueText(double V, int Decimals)
{
    if (V < 0) return "-";
    if (Decimals == -2) return FormatFloatMin(V);
    return FloatToStrDec(static_cast<unsigned char>(Decimals), V);
}

std::vector<Row> TimberRows(const TKlasaDrewna& c, bool Glued)
{
    const double M = 1e6, G = 1e9;
    std::vector<Row> rows = {
        {"Wytrzymałość na zginanie", Glued ? "f%Dm,g,k%N" : "f%Dm,k%N", c.fmk / M, 0, kMPa},
        {"Wytrzymałość na rozciąganie wzdłuż włókien", Glued ? "f%Dt,0,g,k%N" : "f%Dt,0,k%N",
         c.ft0k / M, 0, kMPa},
        {"Wytrzymałość na rozciąganie w poprzek włókien", Glued ? "f%Dt,90,g,k%N" : "f%Dt,90,k%N",
         c.ft90k / M, 1, kMPa},
        {"Wytrzymałość na ściskanie wzdłuż włókien", Glued ? "f%Dc,0,g,k%N" : "f%Dc,0,k%N",
         c.fc0k / M, 0, kMPa},
        {"Wytrzymałość na ściskanie w poprzek włókien", Glued ? "f%Dc,90,g,k%N" : "f%Dc,90,k%N",
         c.fc90k / M, 1, kMPa},
        {"Wytrzymałość na ścinanie", Glued ? "f%Dv,g,k%N" : "f%Dv,k%N", c.fvk / M, 1, kMPa},
        // -2: with the decimals it needs (11.5 GPa of C27 is never shown as 12).
        {"Średni moduł sprężystości wzdłuż włókien", Glued ? "E%Dg,0,mean%N" : "E%D0,mean%N",
         c.E0mean / G, Glued ? 1 : -2, kGPa},
        {"5% kwantyl modułu sprężystości wzdłuż włókien", Glued ? "E%Dg,0,05%N" : "E%D0,05%N",
         c.E005 / G, 1, kGPa},
        {"Średni moduł sprężystości w poprzek włókien", Glued ? "E%Dg,90,mean%N" : "E%D90,mean%N",
         c.E90mean / G, 2, kGPa},
        {"Średni moduł odkształcenia postaciowego", Glued ? "G%Dg,mean%N" : "G%Dmean%N",
         c.Gmean / G, 2, kGPa},
        {"Gęstość, wartość charakterystyczna", Glued ? "%Sr%N%Dg,k%N" : "%Sr%N%Dk%N", c.qk, 0,
         kKgM3},
    };
    if (!Glued) rows.push_back({"Gęstość, wartość średnia", "%Sr%N%Dmean%N", c.qmean, 0, kKgM3});
    return rows;
}

std::vector<Row> PanelRows(const TKlasaDrewna& p)
{
    // A negative value marks a property that does not apply, so it passes through unscaled for
    // ValueText to show as "-".
    auto m = [](double v) { return v < 0 ? v : v / 1e6; };
    auto g = [](double v) { return v < 0 ? v : v / 1e9; };
    // The first two rows carry the same symbol and differ only in the property text: fm90k is
    // bending perpendicular to the panel, fmk bending in its plane.
    return {
        {"Wytrzymałość na zginanie prostopadłe do płaszczyzny płyty", "f%Dm,k%N", m(p.fm90k), 1,
         kMPa},
        {"Wytrzymałość na zginanie w płaszczyźnie płyty", "f%Dm,k%N", m(p.fmk), 1, kMPa},
        {"Wytrzymałość na rozciąganie w płaszczyźnie płyty", "f%Dt,k%N", m(p.ftk), 1, kMPa},
        {"Wytrzymałość na ściskanie w płaszczyźnie płyty", "f%Dc,k%N", m(p.fck), 1, kMPa},
        {"Wytrzymałość na ściskanie prostopadłe do płaszczyzny płyty", "f%Dc,90,k%N", m(p.fc90k), 1,
         kMPa},
        {"Wytrzymałość na ścinanie w płaszczyźnie płyty", "f%Dv,k%N", m(p.fvk), 1, kMPa},
        {"Wytrzymałość na ścinanie prostopadłe do płaszczyzny płyty", "f%Dv,90,k%N", m(p.fv90k), 1,
         kMPa},
        {"Średni moduł sprężystości przy zginaniu prostopadłym do płaszczyzny płyty",
         "E%Dm,90,mean%N", g(p.Em90mean), 1, kGPa},
        {"Średni moduł sprężystości przy zginaniu w płaszczyźnie płyty", "E%Dm,0,mean%N",
         g(p.Em0mean), 1, kGPa},
        {"Średni moduł sprężystości przy rozciąganiu w płaszczyźnie płyty", "E%Dt,0,mean%N",
         g(p.Et0mean), 1, kGPa},
        {"Średni moduł sprężystości przy ściskaniu w płaszczyźnie płyty", "E%Dc,0,mean%N",
         g(p.Ec0mean), 1, kGPa},
        {"Średni moduł odkształcenia postaciowego przy zginaniu w płaszczyźnie płyty",
         "G%Dm,0,mean%N", g(p.Gm0mean), 2, kGPa},
        {"Średni moduł odkształcenia postaciowego przy zginaniu prostopadłym do płaszczyźny płyty",
         "G%Dm,90,mean%N", g(p.Gm90mean), 2, kGPa},
        {"Gęstość, wartość charakterystyczna", "%Sr%N%Dk%N", p.qk, 0, kKgM3},
    };
}

// OSB/3: no table of values is at hand, so the window shows "-" rather than a made-up
// or zero characteristic value.
std::vector<Row> OsbRows()
{
    // The value -1 gives "-" whatever the decimals, which therefore have no effect here.
    return {
        {"Wytrzymałość na zginanie - oś większa", "f%Dm,k%N", -1, 1, kMPa},
        {"Wytrzymałość na zginanie - oś mniejsza", "f%Dm,k%N", -1, 1, kMPa},
        {"Wytrzymałość na rozciąganie prostopadłe do płaszczyny płyty", "f%Dt,k%N", -1, 1, kMPa},
        {"Moduł sprężystości przy zginaniu - oś większa", "E%Dm,90,mean%N", -1, 1, kGPa},
        {"Moduł sprężystości przy zginaniu - oś mniejsza", "E%Dm,0,mean%N", -1, 1, kGPa},
        {"Gęstość ", "%Sr%N%Dk%N", -1, 0, kKgM3},
    };
}

// Meant for the timber items 0..3; items 0 and 2 share the softwood names. The lambda is generic
// so that the name tables need not have one common type.
std::vector<std::string> ClassNamesOf(int Material)
{
    std::vector<std::string> names;
    auto add = [&names](const auto& a) { names.assign(a.begin(), a.end()); };
    if (Material == 1)
        add(Glulam03150ClassNames);
    else if (Material == 3)
        add(HardwoodClassNames);
    else
        add(SoftwoodClassNames);
    return names;
}

} // namespace

// Only a reference to the service is kept, so the service must outlive the dialog. The controls
// are filled before the signals are connected, so setting them up triggers no refill.
TDrewnoCharDlg1::TDrewnoCharDlg1(const Timber03150Service& Service, QWidget* Parent)
    : QDialog(Parent), service_(Service)
{
    setObjectName(QStringLiteral("TDrewnoCharDlg1"));
    setWindowTitle(QStringLiteral("Charaketrystyki drewna i materiałów drewnopochodnych"));
    // The dialog is still hidden, so Qt holds the resize event back until it is shown; resizeEvent
    // uses grid_, which does not exist yet at this point.
    resize(560, 520);

    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("typ_drewna1a"));
    type_->setToolTip(QStringLiteral("Rodzaj materiału"));
    type_->setMaxVisibleItems(12);
    for (const char* m : kMaterials) type_->addItem(Qs(m));

    // The order of adding matters: ChooseMaterial selects page 0 for timber and page 1 for boards
    // by number.
    pages_ = new QStackedWidget(this);
    auto* wood = new QWidget;
    wood->setObjectName(QStringLiteral("drewno"));
    class_box_ = new QComboBox(wood);
    class_box_->setObjectName(QStringLiteral("klasa_drewna1a"));
    class_box_->setToolTip(QStringLiteral("Klasa drewna"));
    QFont bold = class_box_->font();
    bold.setBold(true);
    class_box_->setFont(bold);
    for (const char* n : {"C18", "C24", "C30", "C35", "C40", "GL24", "GL30", "GL35", "GL40"})
        class_box_->addItem(QString::fromLatin1(n));
    // "C18" matches the initial value of class_.
    class_box_->setCurrentIndex(0);
    auto* woodLayout = new QHBoxLayout(wood);
    woodLayout->setContentsMargins(0, 0, 0, 0);
    woodLayout->addWidget(new QLabel(QStringLiteral("Klasa drewna")));
    woodLayout->addWidget(class_box_);
    woodLayout->addStretch();
    pages_->addWidget(wood);

    auto* boards = new QWidget;
    boards->setObjectName(QStringLiteral("plyty"));
    t_ = new QSpinBox(boards);
    t_->setObjectName(QStringLiteral("t1"));
    t_->setRange(6, 50);
    t_->setSingleStep(1);
    t_->setValue(10);
    // Without tracking, valueChanged waits until the entry is finished, so half-typed thicknesses
    // do not refill the grid.
    t_->setKeyboardTracking(false);
    auto* boardsLayout = new QHBoxLayout(boards);
    boardsLayout->setContentsMargins(0, 0, 0, 0);
    boardsLayout->addWidget(new QLabel(QStringLiteral("Grubość płyty")));
    boardsLayout->addWidget(MakeFormulaLabel("t_nom_ [mm] =", boards));
    boardsLayout->addWidget(t_);
    boardsLayout->addStretch();
    pages_->addWidget(boards);

    grid_ = new MarkupGrid(this);
    grid_->setObjectName(QStringLiteral("Wn1"));
    grid_->SetTitles({"Rodzaj właściwości", "oznaczenie", " wartość", " jedn."});
    grid_->horizontalHeader()->setMinimumSectionSize(30); // plain titles, sized below
    grid_->SetWrapColumn(0);
    grid_->SetBoldColumn(2);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    QPalette pal = grid_->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    pal.setColor(QPalette::Text, QColor(0, 0, 255));
    grid_->setPalette(pal);
    // The property column takes the width the others leave, and its texts wrap to that width, so
    // row heights depend on the window's width.
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The symbols are as wide as the longest ("E%Dm,90,mean%N"); values and units fixed.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Fixed stops the user from dragging these columns, while setColumnWidth in FitColumns still
    // works.
    for (int c = 2; c < 4; ++c)
        grid_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    // Always there, so that showing it never narrows the wrapped column after the fit.
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    auto* help = new QPushButton(QStringLiteral("Pomoc"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(type_);
    layout->addWidget(pages_);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    // activated comes only from a user's choice, not from setCurrentIndex, so setting the list in
    // code does not call ChooseMaterial again.
    connect(type_, &QComboBox::activated, this, &TDrewnoCharDlg1::ChooseMaterial);
    // Unlike activated, this signal also follows changes made in code, which is why ChooseMaterial
    // blocks it while it rebuilds the box. An index of -1 means no selection and leaves class_ as
    // it was.
    connect(class_box_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        class_ = Std(class_box_->itemText(i));
        Refill();
    });
    connect(t_, &QSpinBox::valueChanged, this, [this] { Refill(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("info_ogolne")); });
    // The widths come first because Refill fits the row heights to the columns.
    FitColumns();
    Refill();
}

// An index outside the list is ignored. Choosing the separator puts the list back on the current
// material, so material_ never becomes SeparatorItem.
void TDrewnoCharDlg1::ChooseMaterial(int Index)
{
    if (Index < 0 || Index >= type_->count()) return;
    if (Index == SeparatorItem) {
        const QSignalBlocker block(type_);
        type_->setCurrentIndex(material_);
        return;
    }
    {
        const QSignalBlocker block(type_);
        type_->setCurrentIndex(Index);
    }
    // Tested after the list is set, so the list shows the material even when nothing else has to
    // change.
    if (Index == material_) return;
    material_ = Index;
    if (Index < SeparatorItem) {
        pages_->setCurrentIndex(0);
        // The output starts as a copy of the old class, which keeps it apart from the input.
        // Boards leave class_ alone, so going from timber to a board and on to another timber type
        // converts the last timber class.
        std::string equivalent = class_;
        service_.GetEquivalentClass(class_, Index, equivalent);
        class_ = equivalent;
        // Without the blocker, the first addItem after clear() would select item 0, and the
        // handler would overwrite class_ with that name before the equivalent is selected. The one
        // refill follows below.
        const QSignalBlocker block(class_box_);
        class_box_->clear();
        for (const std::string& n : ClassNamesOf(Index)) class_box_->addItem(Qs(n));
        class_box_->setCurrentIndex(class_box_->findText(Qs(class_)));
    } else {
        pages_->setCurrentIndex(1);
    }
    Refill();
}

// Reads the current state afresh each time, so a handler needs only to store its change and call
// this.
void TDrewnoCharDlg1::Refill()
{
    std::vector<Row> rows;
    if (material_ < SeparatorItem) {
        rows = TimberRows(service_.getTimber03150(class_), material_ == 1);
    } else if (material_ == OsbItem) {
        rows = OsbRows();
    } else {
        TKlasaDrewna panel;
        // Items 5..8 become board kinds 0..3; the thickness is in millimetres, as the label beside
        // the box says.
        GetPanelValues(material_ - 5, panel, t_->value());
        rows = PanelRows(panel);
    }
    // The row count differs between materials, so it is set first: each SetCell then has its row,
    // and rows left from a longer table disappear.
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        grid_->SetCell(r, 0, row.property);
        grid_->SetCell(r, 1, row.symbol);
        grid_->SetCell(r, 2, ValueText(row.value, row.decimals));
        grid_->SetCell(r, 3, row.unit);
    }
    grid_->FitRows();
    // Again once the columns have their widths: the property texts wrap into column 0.
    QTimer::singleShot(0, grid_, &MarkupGrid::FitRows);
}

void TDrewnoCharDlg1::FitColumns()
{
    // Widths in units of the font, as the other grids of the program size their columns.
    const int unit = fontMetrics().height();
    // Multiplying before dividing keeps the integer result from losing precision. A font height of
    // 26 gives 120 and 80 pixels; a height of 13 would give 60 and 40, so the minimums of 70 and
    // 60 apply.
    grid_->setColumnWidth(2, std::max(unit * 60 / 13, 70));
    grid_->setColumnWidth(3, std::max(unit * 40 / 13, 60));
}

void TDrewnoCharDlg1::showEvent(QShowEvent* Event)
{
    // The constructor filled the grid before the dialog was laid out, so the rows are filled and
    // fitted again at every showing.
    Refill();
    QDialog::showEvent(Event);
}

void TDrewnoCharDlg1::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // A new width changes how the property texts wrap, so the row heights must follow.
    grid_->FitRows();
}
