/*
 * Lets the user enter or change one timber class and copy the values of an existing class into it.
 * The caller fills Record, NewClass and TakenNames before opening the editor; showing it loads
 * Record into the edits, and OK reads the edits back into Record. While the box for basic
 * properties is ticked, the strength, stiffness and density inputs and the kind of timber drive
 * the remaining values through Derive. The copy dialog belongs to the editor, takes its lists from
 * the same service and hands back a whole record, which replaces everything except the name.
 */
#include "ui/materials/TimberlEditorDlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"

#include "materials/timber/PanelValues.h"
#include "materials/timber/Timber03150.h"

#include "ui/controls/DialogButtons.h"

#include "ui/materials/MaterialText.h"

namespace {

// The record holds strengths and moduli in Pa, while the edits show MPa and GPa, so ShowRecord
// divides by these and accept multiplies: 24 in the bending edit is stored as 24e6. Densities pass
// unscaled.
constexpr double kMPa = 1e6;
constexpr double kGPa = 1e9;

// One row of a frame: the label, the formula label and the edit.
void AddRow(QGridLayout* Grid, const char* Caption, const char* Formula, QDoubleSpinBox* Edit)
{
    // Read once before anything is added, because the first addWidget already raises the count. An
    // empty QGridLayout reports one row, so the first entry lands in row 1 and row 0 stays empty.
    const int row = Grid->rowCount();
    Grid->addWidget(new QLabel(Qs(Caption)), row, 0);
    Grid->addWidget(MakeFormulaLabel(Formula, nullptr), row, 1);
    Grid->addWidget(Edit, row, 2);
}

// Holds the unsplit item text. The display text is the kind alone, so the delegate needs this role
// to find the standard.
constexpr int kFullTextRole = Qt::UserRole + 1;

// An item text split at its first "wg ": the kind of timber and the standard.
void SplitKind(const QString& Text, QString& Kind, QString& Standard)
{
    // The standard keeps its "wg " prefix: "klejone wg X" gives "klejone" and "wg X". Text without
    // the mark is all kind, with an empty standard.
    const int at = Text.indexOf(QStringLiteral("wg "));
    Kind = at < 0 ? Text : Text.left(at).trimmed();
    Standard = at < 0 ? QString() : Text.mid(at);
}

// The open list of timber types: the kind at the left and its standard at the right, on
// one line when both fit, else on two.
class TimberKindDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* P, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override
    {
        QStyleOptionViewItem opt = Option;
        initStyleOption(&opt, Index);
        // The style then draws only the background and the selection. With the text left in, the
        // kind would be painted a second time under the lines drawn below.
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, P, opt.widget);
        QString kind, standard;
        SplitKind(Index.data(kFullTextRole).toString(), kind, standard);
        const QRect r = Option.rect.adjusted(3, 0, -3, 0);
        P->save();
        P->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                       : QPalette::Text));
        if (Fits(opt.fontMetrics, kind, standard, r.width())) {
            P->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, kind);
            P->drawText(r, Qt::AlignRight | Qt::AlignVCenter, standard);
        } else {
            // Each part gets half the row height, so a row 40 pixels high puts the kind in the
            // upper 20 and the standard in the lower 20.
            const int h = r.height() / 2;
            P->drawText(QRect(r.left(), r.top(), r.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                        kind);
            P->drawText(QRect(r.left(), r.top() + h, r.width(), h),
                        Qt::AlignRight | Qt::AlignVCenter, standard);
        }
        P->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // The two glulam types of EN 1194 and the PN-B-03150 glulam have long names: two lines.
        QSize s = QStyledItemDelegate::sizeHint(Option, Index);
        // Rows are picked by position, so these numbers must follow the order in which
        // FillTimberKinds lists the types. The choice between one and two lines in paint is made
        // separately, from the width.
        const int row = Index.row();
        if (row == 1 || row == 2 || row == 5) s.setHeight(s.height() * 2);
        return s;
    }

private:
    static bool Fits(const QFontMetrics& M, const QString& Kind, const QString& Standard, int Width)
    {
        // Asks for two spaces between the parts and 6 spare pixels: texts measuring 190 together
        // with the gap need a width of at least 196.
        return M.horizontalAdvance(Kind + QStringLiteral("  ") + Standard) + 6 <= Width;
    }
};

// Fills the type list: the closed box shows the kind alone, the open list both parts.
void FillKinds(QComboBox* Box, const std::vector<std::string>& Items)
{
    // Clearing drops the selection, so callers save the index beforehand if they need it and set
    // it again afterwards.
    Box->clear();
    for (const std::string& item : Items) {
        QString kind, standard;
        SplitKind(Qs(item), kind, standard);
        Box->addItem(kind);
        Box->setItemData(Box->count() - 1, Qs(item), kFullTextRole);
        Box->setItemData(Box->count() - 1, Qs(item), Qt::ToolTipRole);
    }
}

bool SameIgnoringCase(const std::string& A, const std::string& B)
{
    // Compared as QString, so that letters outside ASCII fold too: "Św1" equals "św1".
    return Qs(A).compare(Qs(B), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- copy dialog ----

TTimberlEditorExtDlg::TTimberlEditorExtDlg(const Timber03150Service& Service, QWidget* Parent)
    : QDialog(Parent), service_(Service)
{
    setObjectName(QStringLiteral("TTimberlEditorExtDlg"));
    setWindowTitle(QStringLiteral("Kopiuj właściwości ..."));
    types_ = new QComboBox(this);
    types_->setObjectName(QStringLiteral("typ_drewna1"));
    types_->setToolTip(QStringLiteral("Rodzaj drewna"));
    classes_ = new QComboBox(this);
    classes_->setObjectName(QStringLiteral("klasa_drewna1"));
    classes_->setToolTip(QStringLiteral("Klasa drewna"));
    classes_->setMaxVisibleItems(12);

    const TOkCancelRow buttons = MakeOkCancelRow(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral(" Wstaw właściwości jak dla klasy drewna.... ")));
    layout->addWidget(types_);
    layout->addWidget(classes_);
    layout->addLayout(buttons.Row);

    // The delegate affects the open list only; the closed box shows the item's display text.
    types_->setItemDelegate(new TimberKindDelegate(types_));
    std::vector<std::string> kinds;
    service_.FillTimberKinds(kinds, false);
    FillKinds(types_, kinds);
    types_->setCurrentIndex(0);
    FillClasses(0);
    // The activated signal comes only from a choice by the user, so code that sets the type index
    // has to call FillClasses itself.
    connect(types_, &QComboBox::activated, this, [this](int i) { FillClasses(i); });
}

// Lists the classes of one type and selects the first. An empty list leaves the index at -1, which
// accept relies on to refuse OK.
void TTimberlEditorExtDlg::FillClasses(int ListIndex)
{
    std::vector<std::string> names;
    service_.GetTimberClassList(ListIndex, names);
    classes_->clear();
    for (const std::string& n : names) classes_->addItem(Qs(n));
    classes_->setCurrentIndex(classes_->count() > 0 ? 0 : -1);
}

// Rebuilds both lists on showing, since the service's classes may have changed since the last
// time, and restores the earlier choice: the type by index, the class by name. Both are read
// before the refill, which would wipe them. An index that no longer exists falls back to the last
// type, so 7 in a list of 7 becomes 6.
void TTimberlEditorExtDlg::showEvent(QShowEvent* Event)
{
    const int index = types_->currentIndex();
    const QString current = classes_->currentText();
    std::vector<std::string> kinds;
    service_.FillTimberKinds(kinds, true);
    FillKinds(types_, kinds);
    types_->setCurrentIndex(index >= 0 && index < types_->count() ? index : types_->count() - 1);
    FillClasses(types_->currentIndex());
    const int found = classes_->findText(current);
    // When the earlier class is gone, the first one, selected by FillClasses, stays.
    if (found >= 0) classes_->setCurrentIndex(found);
    QDialog::showEvent(Event);
}

void TTimberlEditorExtDlg::accept()
{
    if (classes_->currentIndex() < 0) return; // nothing to copy
    // The class is looked up by its name alone; the chosen type only narrows the list.
    Record = service_.getTimber03150(Std(classes_->currentText()));
    QDialog::accept();
}

// ---- editor ----

TTimberlEditorDlg::TTimberlEditorDlg(const Timber03150Service& Service, QWidget* Parent)
    : QDialog(Parent), service_(Service), copy_(new TTimberlEditorExtDlg(Service, this))
{
    setObjectName(QStringLiteral("TTimberlEditorDlg"));
    setWindowTitle(QStringLiteral("Nowa klasa drewna"));

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Znak1"));
    name_->setMaxLength(20);
    name_->setToolTip(QStringLiteral("Klasa drewna"));
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("typ1"));
    // The position of an item is the value stored in the record's typ, so the order here must not
    // change.
    kind_->addItems({QStringLiteral("lite iglaste"), QStringLiteral("lite liściaste"),
                     QStringLiteral("klejone")});

    fmk_ = MakeNumberEdit("fmk1", 0, 1000, 1, 1, "Wytrzymałość na zginanie", this);
    ft0k_ = MakeNumberEdit("ft0k1", 0, 1000, 0.5, 1, "Wytrzymałość na rozciąganie wzdłuż włokien",
                           this);
    ft90k_ = MakeNumberEdit("ft90k1", 0, 1000, 0.5, 2,
                            "Wytrzymałość na rozciąganie w poprzek włókien", this);
    fc0k_ =
        MakeNumberEdit("fc0k1", 0, 1000, 0.5, 1, "Wytrzymałość na ściskanie wzdłuż włókien", this);
    fc90k_ = MakeNumberEdit("fc90k1", 0, 1000, 0.5, 1,
                            "Wytrzymałość na ściskanie w poprzek włókien", this);
    fvk_ = MakeNumberEdit("fvk1", 0, 1000, 0.1, 1, "Wytrzymałość na ścinanie", this);
    E0mean_ = MakeNumberEdit("E0mean1", 0, 1000, 0.5, 1, "Średni moduł sprężystości wzdłuż włókien",
                             this);
    E005_ = MakeNumberEdit("E0051", 0, 1000, 0.5, 1,
                           "5% kwantyl modułu sprężystości wzdłuz włókien", this);
    E90mean_ = MakeNumberEdit("E90mean1", 0, 1000, 0.01, 2,
                              "Średni moduł sprężystości w poprzek włókien", this);
    Gmean_ =
        MakeNumberEdit("Gmean1", 0, 1000, 0.01, 2, "Średni moduł odkształcenia postaciowego", this);
    qk_ = MakeNumberEdit("qk1", 0, 2000, 5, 0, "Gęstość charakterystyczna", this);
    qmean_ = MakeNumberEdit("qmean1", 0, 2000, 5, 0, "Średnia gęstość", this);

    auto* strengths = new QGroupBox(QStringLiteral(" Właściwości wytrzymałościowe [MPa] "), this);
    auto* sg = new QGridLayout(strengths);
    AddRow(sg, "Zginanie", "f_m,k_ =", fmk_);
    AddRow(sg, "Rozciąganie wzdłuż włókien", "f_t,0,k_ =", ft0k_);
    AddRow(sg, "Rozciąganie w poprzek włókien", "f_t,90,k_ =", ft90k_);
    AddRow(sg, "Ściskanie wzdłuż włókien", "f_c,0,k_ =", fc0k_);
    AddRow(sg, "Ściskanie w poprzek włókien", "f_c,90,k_ =", fc90k_);
    AddRow(sg, "Ścinanie", "f_v,k_ =", fvk_);
    auto* moduli = new QGroupBox(QStringLiteral(" Właściwości sprężyste [GPa] "), this);
    auto* mg = new QGridLayout(moduli);
    AddRow(mg, "Średni moduł sprężystości wzdłuż włókien", "E_0,mean_ =", E0mean_);
    AddRow(mg, "5% kwantyl modułu sprężystości wzdłuż włókien", "E_0,05_ =", E005_);
    AddRow(mg, "Średni moduł sprężystości w poprzek włókien", "E_90,mean_=", E90mean_);
    AddRow(mg, "Średni moduł odkształcenia postaciowego", "G_mean_ =", Gmean_);
    auto* density = new QGroupBox(QStringLiteral(" Gęstość [kg/m3] "), this);
    auto* dg = new QGridLayout(density);
    AddRow(dg, "Gęstość charakterystyczna", "@r@_k_ =", qk_);
    AddRow(dg, "Średnia gęstość", "@r@_mean_ =", qmean_);

    derive_ = new QCheckBox(QStringLiteral("definiuj tylko właściwości podstawowe"), this);
    derive_->setObjectName(QStringLiteral("przelicz1"));
    auto* copyBtn = MakeButton("KopiujBtn", QStringLiteral("Kopiuj właściwości ..."), this);
    const TOkCancelRow buttons = MakeOkCancelRow(*this);

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral(" Klasa drewna")), 0, 0);
    head->addWidget(name_, 1, 0);
    head->addWidget(new QLabel(QStringLiteral(" Rodzaj drewna")), 0, 1);
    head->addWidget(kind_, 1, 1);
    // The copy button goes at the left end of the row that already holds OK and Cancel.
    QHBoxLayout* bottom = buttons.Row;
    bottom->insertWidget(0, copyBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(strengths);
    layout->addWidget(moduli);
    layout->addWidget(density);
    layout->addWidget(derive_);
    layout->addLayout(bottom);
    // Ties the window to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(copyBtn, &QPushButton::clicked, this, &TTimberlEditorDlg::CopyProperties);
    // The clicked signal does not fire on setChecked, which is why showEvent calls these two steps
    // itself after ticking the box.
    connect(derive_, &QCheckBox::clicked, this, [this] {
        SetDerivedEnabled();
        Derive();
    });
    // With keyboard tracking off a value changes when the edit is left or stepped.
    for (QDoubleSpinBox* basic : {fmk_, E0mean_, qk_})
        connect(basic, &QDoubleSpinBox::valueChanged, this, [this] { Derive(); });
    // This signal also fires when code changes the index, so ShowRecord blocks it while loading.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { Derive(); });
}

void TTimberlEditorDlg::showEvent(QShowEvent* Event)
{
    // A longer name of a hand-edited file stays whole: cutting it would rename the class
    // under the elements that use it.
    const QString name = NewClass ? QString() : Qs(Record.Klasa);
    // The limit has to be set before the text, because setText cuts to the current limit. A name
    // of 26 characters raises it to 26; a shorter or empty one brings it back to 20.
    name_->setMaxLength(std::max<int>(20, static_cast<int>(name.size())));
    name_->setText(name);
    ShowRecord();
    // A new class starts with the box ticked, so Derive below replaces the derived values that
    // came with Record. For an existing class the box keeps its last state and the stored values
    // are shown without deriving.
    if (NewClass) derive_->setChecked(true);
    SetDerivedEnabled();
    if (NewClass) Derive();
    name_->setFocus();
    QDialog::showEvent(Event);
}

void TTimberlEditorDlg::ShowRecord()
{
    // These four inputs trigger Derive. Unblocked, the first setValue would run it on a mix of new
    // and old inputs, and a later one could overwrite stored values already shown.
    const QSignalBlocker b1(kind_), b2(fmk_), b3(E0mean_), b4(qk_);
    // A typ above the glulam value has no item in the list and is shown as softwood.
    kind_->setCurrentIndex(Record.typ <= TimberKindGlulam ? Record.typ : TimberKindSoftwood);
    fmk_->setValue(Record.fmk / kMPa);
    ft0k_->setValue(Record.ft0k / kMPa);
    ft90k_->setValue(Record.ft90k / kMPa);
    fc0k_->setValue(Record.fc0k / kMPa);
    fc90k_->setValue(Record.fc90k / kMPa);
    fvk_->setValue(Record.fvk / kMPa);
    E0mean_->setValue(Record.E0mean / kGPa);
    E005_->setValue(Record.E005 / kGPa);
    E90mean_->setValue(Record.E90mean / kGPa);
    Gmean_->setValue(Record.Gmean / kGPa);
    qk_->setValue(Record.qk);
    qmean_->setValue(Record.qmean);
}

void TTimberlEditorDlg::SetDerivedEnabled()
{
    // The mean density is not in the list: Derive does not compute it, so it stays editable along
    // with the inputs.
    const bool on = !derive_->isChecked();
    for (QDoubleSpinBox* e : {ft0k_, ft90k_, fc0k_, fc90k_, fvk_, E005_, E90mean_, Gmean_})
        e->setEnabled(on);
}

// Recomputes the dependent edits, in the units they display, and does nothing while the box is
// unticked. The edits it writes are not connected back to it, so it cannot trigger itself.
void TTimberlEditorDlg::Derive()
{
    if (!derive_->isChecked()) return;
    TDerivedValues v;
    // These three start from the displayed values, so any that DeriveBasicProperties leaves
    // untouched keeps what the user sees.
    v.fc90k = fc90k_->value();
    v.E005 = E005_->value();
    v.E90mean = E90mean_->value();
    DeriveBasicProperties(fmk_->value(), E0mean_->value(), qk_->value(), kind_->currentIndex(), v);
    ft0k_->setValue(v.ft0k);
    ft90k_->setValue(v.ft90k);
    fc0k_->setValue(v.fc0k);
    fc90k_->setValue(v.fc90k);
    fvk_->setValue(v.fvk);
    E005_->setValue(v.E005);
    E90mean_->setValue(v.E90mean);
    Gmean_->setValue(v.Gmean);
}

void TTimberlEditorDlg::CopyProperties()
{
    if (copy_->exec() != QDialog::Accepted) return;
    // The copied record carries its own class name, so the old one is put back. ShowRecord leaves
    // the name edit alone, and a name already typed there survives the copy.
    const std::string name = Record.Klasa;
    Record = copy_->Record;
    Record.Klasa = name;
    ShowRecord();
    // With the box ticked, only the basic inputs, the kind and the mean density effectively come
    // from the copied class; the rest is derived again.
    Derive();
}

void TTimberlEditorDlg::accept()
{
    // Starts from Record so that fields without an edit keep their values.
    TKlasaDrewna rec = Record;
    rec.Klasa = CutClassName(Std(name_->text()));
    // An index of -1 would turn into 255 in the unsigned byte, hence the lower bound of 0.
    rec.typ = static_cast<std::uint8_t>(std::max(kind_->currentIndex(), 0));
    rec.fmk = fmk_->value() * kMPa;
    rec.ft0k = ft0k_->value() * kMPa;
    rec.ft90k = ft90k_->value() * kMPa;
    rec.fc0k = fc0k_->value() * kMPa;
    rec.fc90k = fc90k_->value() * kMPa;
    rec.fvk = fvk_->value() * kMPa;
    rec.E0mean = E0mean_->value() * kGPa;
    rec.E005 = E005_->value() * kGPa;
    rec.E90mean = E90mean_->value() * kGPa;
    rec.Gmean = Gmean_->value() * kGPa;
    rec.qk = qk_->value();
    rec.qmean = qmean_->value();
    // Stored before the checks, so Record holds the entered values even after a refusal. Callers
    // should use it only when exec returns Accepted.
    Record = rec;

    // Reports the first failed check and moves the focus to the edit at fault. Returning its void
    // result leaves accept before the dialog can close.
    auto refuse = [this](const char* Content, QWidget* Focus) {
        TaskMessageDlg("Popraw!", Content, mkError, mbOK);
        Focus->setFocus();
    };
    if (rec.Klasa.empty()) return refuse("Znak klasy drewna nie może być wartością pustą!", name_);
    // Tests the name as cut by CutClassName, which is what gets stored, not the raw text of the
    // edit.
    if (!NameFitsUserFile(rec.Klasa))
        return refuse("Znak klasy drewna nie może zawierać znaku \"@\", tabulatora ani znaków "
                      "spoza strony kodowej Windows-1250!",
                      name_);
    // When an existing class is edited, the caller must leave its own name out of TakenNames, or
    // an unchanged name would be refused.
    for (const std::string& taken : TakenNames)
        if (SameIgnoringCase(taken, rec.Klasa))
            return refuse("Znak klasy drewna już istnieje!", name_);
    // An exact comparison is enough: the spin box rounds to its decimals, so an entry is either
    // exactly 0 or at least one unit of the last digit.
    if (rec.fmk == 0)
        return refuse("Wartość wytrzymałości na zginanie nie może być równa 0!", fmk_);
    QDialog::accept();
}
