/*
 * Keeps the timber choices of the active element (kind, strength class, service class, load
 * duration class) equal in several copies of the same list spread over the pages. FindLists looks
 * the lists up by object name under the root widget and connects them, and it runs again when a
 * page is added. Fill carries the record to the controls. The change handlers go the other way:
 * they store the new choice in the record, copy it to the sibling lists, then mark the element
 * modified and recalculate. The record is the common reference, and a handler whose new value
 * already equals it stops there, which keeps the copies from answering each other.
 */
#include "ui/app/pages/TimberPage.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "materials/timber/Timber03150.h"

#include "ui/controls/RealEdit.h"
#include "ui/controls/TimberKindCombo.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/InputBinder.h"
#include "ui/controls/ComboItems.h"

// Entry i here and entry i of kTimberClassCombos form a pair on one page, so both arrays must keep
// the same order. The names are matched case-sensitively against the object names, hence the mixed
// spelling has to stay.
const std::array<const char*, 4> kTimberTypeCombos = {"typ_drewna1", "typ_drewna1a", "typ_drewna1b",
                                                      "typ_drewna1c"};
const std::array<const char*, 4> kTimberClassCombos = {"Klasa_drewna1", "klasa_drewna1a",
                                                       "Klasa_drewna1b", "Klasa_drewna1c"};

namespace {

// Highest number tried when searching for duration lists. Gaps in the numbering do no harm, but a
// list numbered 17 would not be found until this is raised.
constexpr int kDurationPickers = 16;
const char* const kServiceCombos[] = {"Klasa_uzytkowania1", "Klasa_uzytkowania2"};
const char* const kServiceLabels[] = {"Label46", "Label155"};
const char* const kDurationLabels[] = {"Label157", "Label163"};

QStringList ToList(const std::vector<std::string>& Items)
{
    QStringList l;
    for (const std::string& s : Items) l << ToQt(s);
    return l;
}

// Serves both the naming of a new list and the search for it, so the two cannot drift apart; 2
// gives "Klasa_obciazenia2".
QString DurationName(int N) { return QStringLiteral("Klasa_obciazenia%1").arg(N); }

} // namespace

TTimberPage::TTimberPage(InputHost& Host, Timber03150Service& Timber, QWidget& Root)
    : host_(Host), timber_(Timber), root_(Root)
{
}

// The index is zero-based as in the record: 0 describes the item "klasa 1", 2 describes "klasa 3".
// Any other value gives an empty text, which blanks the labels.
QString TTimberPage::ServiceClassText(int Index)
{
    switch (Index) {
    case 0:
        return QStringLiteral(
            "Charakteryzuje się zawartością wilgotności w materiale odpowiadającą "
            "temperaturze 20 st.C i wilgotnością względną otaczającego powietrza "
            "przekraczającą 65% tylko przez kilka tygodni w roku.");
    case 1:
        return QStringLiteral(
            "Charakteryzuje się zawartością wilgotności w materiale odpowiadającą "
            "temperaturze 20 st.C i wilgotnością względną otaczającego powietrza "
            "przekraczającą 85% tylko przez kilka tygodni w roku.");
    case 2:
        return QStringLiteral("Odpowiada warunkom powodującym wilgotność drewna wyższą, niż "
                              "odpowiadającym klasie 2.\rDotyczy tylko wyjątkowych przypadków "
                              "konstrukcji.");
    default:
        return {};
    }
}

// Cases 0 to 4 follow the item order of MakeDurationPicker, so a change in one needs the same
// change in the other. The "\r" separators are turned into line feeds by ShowDurationDescriptions.
QString TTimberPage::DurationClassText(int Index)
{
    const QString head =
        QStringLiteral("Rząd wielkości skumulowanego trwania obciążenia charakterystycznego: ");
    const QString ex = QStringLiteral("\rPrzykład obciążenia : ");
    switch (Index) {
    case 0:
        return head + QStringLiteral("więcej niż 10 lat.") + ex + QStringLiteral("ciężar własny.");
    case 1:
        return head + QStringLiteral("6 miesięcy do 10 lat.") + ex +
               QStringLiteral("obciążenie magazynu.");
    case 2:
        return head + QStringLiteral("1 tydzień do 6 miesięcy.") + ex +
               QStringLiteral("obciążenie użytkowe, śnieg występujący przez dłuższy czas.");
    case 3:
        return head + QStringLiteral("mniej niż 1 tydzień.") + ex +
               QStringLiteral("wiatr, śnieg występujący przez krótki czas.");
    case 4:
        // Has no magnitude sentence, so it does without head, and without ex, whose leading "\r"
        // would put an empty line on top.
        return QStringLiteral("Przykład obciążenia : obciążenia na skutek awarii.");
    default:
        return {};
    }
}

// The list is made empty; its items come from FillTimberLists, because they depend on the timber
// service.
QComboBox* TTimberPage::MakeTypeCombo(const QString& Name, QWidget* Parent)
{
    auto* c = new TimberKindCombo(Parent);
    c->setObjectName(Name);
    c->setMinimumWidth(260);
    return c;
}

QComboBox* TTimberPage::MakeClassCombo(const QString& Name, QWidget* Parent)
{
    auto* c = new QComboBox(Parent);
    c->setObjectName(Name);
    c->setMinimumWidth(90);
    return c;
}

// The position of an item is the number stored in LoadDurationClass: 0 for "stałe" up to 4 for
// "chwilowe". Reordering the items would change the meaning of stored records.
QComboBox* TTimberPage::MakeDurationPicker(int N, QWidget* Parent)
{
    auto* c = new QComboBox(Parent);
    c->setObjectName(DurationName(N));
    c->addItems({QStringLiteral("stałe"), QStringLiteral("długotrwałe"),
                 QStringLiteral("średniotrwałe"), QStringLiteral("krótkotrwałe"),
                 QStringLiteral("chwilowe")});
    return c;
}

QLabel* TTimberPage::MakeDescriptionLabel(const QString& Name, QWidget* Parent)
{
    auto* l = new QLabel(Parent);
    l->setObjectName(Name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The object names given here are the link to the rest of the class: FindLists searches for them,
// and the binder row of "zwksz_wyt1" uses the same name. No signal is connected here.
QWidget* TTimberPage::BuildDrewnoTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Materiał"), page), 0, 0);
    grid->addWidget(MakeTypeCombo(QStringLiteral("typ_drewna1"), page), 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Klasa drewna"), page), 1, 0);
    grid->addWidget(MakeClassCombo(QStringLiteral("Klasa_drewna1"), page), 1, 1);
    auto* inc = new QCheckBox(
        QStringLiteral("zwiększenie wartości wytrzymałości na zginanie i rozciąganie"), page);
    inc->setObjectName(QStringLiteral("zwksz_wyt1"));
    grid->addWidget(inc, 2, 0, 1, 3);
    auto* box = new QGroupBox(QStringLiteral(" Klasa użytkowania konstrukcji   "), page);
    auto* bl = new QVBoxLayout(box);
    auto* service = new QComboBox(box);
    service->setObjectName(QStringLiteral("Klasa_uzytkowania1"));
    service->addItems(
        {QStringLiteral("klasa 1"), QStringLiteral("klasa 2"), QStringLiteral("klasa 3")});
    bl->addWidget(service);
    bl->addWidget(MakeDescriptionLabel(QStringLiteral("Label46"), box));
    grid->addWidget(box, 3, 0, 1, 3);
    // The spare width goes to column 2 and the spare height to the empty row 4, which keeps the
    // controls together at the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    return page;
}

// Carries second copies of the service list and its label, plus duration list number 2. The names
// must stay listed in kServiceCombos, kServiceLabels and kDurationLabels, or the copies would no
// longer follow the record.
QWidget* TTimberPage::BuildWarunkiTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet7"));
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral(" Klasa użytkowania konstrukcji   "), page);
    auto* bl = new QVBoxLayout(box);
    auto* service = new QComboBox(box);
    service->setObjectName(QStringLiteral("Klasa_uzytkowania2"));
    service->addItems(
        {QStringLiteral("klasa 1"), QStringLiteral("klasa 2"), QStringLiteral("klasa 3")});
    bl->addWidget(service);
    bl->addWidget(MakeDescriptionLabel(QStringLiteral("Label155"), box));
    v->addWidget(box);
    auto* box2 = new QGroupBox(QStringLiteral("Klasa trwania obciążenia"), page);
    auto* bl2 = new QVBoxLayout(box2);
    bl2->addWidget(MakeDurationPicker(2, box2));
    bl2->addWidget(MakeDescriptionLabel(QStringLiteral("Label157"), box2));
    v->addWidget(box2);
    v->addStretch(1);
    return page;
}

// Gives null when no such list exists under the root yet, so callers have to test the result.
QComboBox* TTimberPage::Combo(const char* Name) const
{
    return root_.findChild<QComboBox*>(QLatin1String(Name));
}

void TTimberPage::Build(TPageSlots& Slots)
{
    Slots.Tabs[TabDrewno] = BuildDrewnoTab();
    Slots.Tabs[TabWarunki] = BuildWarunkiTab();
}

// Only the check box becomes a binder row; the lists have handlers of their own, since one choice
// has to reach several copies and, for the kind, rebuild the class lists.
void TTimberPage::Bind(InputBinder& Binder)
{
    FindLists();
    Binder.Add(QStringLiteral("zwksz_wyt1"), "Params.StrengthIncrease");
}

void TTimberPage::PageAdded() { FindLists(); }

void TTimberPage::FindLists()
{
    // The lists and labels of every page built so far, found once per page built; a list
    // found for the first time gets its handler.
    const auto known = [](const auto& Lists, const QComboBox* C) {
        return std::find(Lists.begin(), Lists.end(), C) != Lists.end();
    };
    // The earlier pointers are kept for comparison, so that a list found before is not connected
    // again; otherwise each added page would make its handler run once more per change.
    const std::array<QComboBox*, 4> oldTypes = types_, oldClasses = classes_;
    const std::vector<QComboBox*> oldServices = services_, oldDurations = durations_;
    // A missing list leaves null at its index instead of being dropped, which keeps types_[i] and
    // classes_[i] a pair. The service and duration vectors need no pairing and hold found lists
    // only.
    for (std::size_t i = 0; i < kTimberTypeCombos.size(); ++i) {
        types_[i] = Combo(kTimberTypeCombos[i]);
        classes_[i] = Combo(kTimberClassCombos[i]);
    }
    services_.clear();
    for (const char* n : kServiceCombos)
        if (QComboBox* c = Combo(n)) services_.push_back(c);
    durations_.clear();
    for (int n = 1; n <= kDurationPickers; ++n)
        if (auto* c = root_.findChild<QComboBox*>(DurationName(n))) durations_.push_back(c);
    serviceLabels_.clear();
    for (const char* n : kServiceLabels)
        if (auto* l = root_.findChild<QLabel*>(QLatin1String(n))) serviceLabels_.push_back(l);
    durationLabels_.clear();
    for (const char* n : kDurationLabels)
        if (auto* l = root_.findChild<QLabel*>(QLatin1String(n))) durationLabels_.push_back(l);
    // Gathered by type, not by name, so edits belonging to other pages are included as well.
    const auto edits = root_.findChildren<TTimberEdit*>();
    timberEdits_.assign(edits.begin(), edits.end());

    // The root is the context object, so a connection ends with the root or the list, whichever
    // goes first. The handler holds this, so the page object must outlive the signals.
    for (QComboBox* c : types_)
        if (c && !known(oldTypes, c))
            QObject::connect(c, qOverload<int>(&QComboBox::currentIndexChanged), &root_,
                             Guarded([this, c](int) { TypeChanged(c); }));
    for (QComboBox* c : classes_)
        if (c && !known(oldClasses, c))
            QObject::connect(c, qOverload<int>(&QComboBox::currentIndexChanged), &root_,
                             Guarded([this, c](int) { ClassChanged(c); }));
    for (QComboBox* c : services_)
        if (!known(oldServices, c))
            QObject::connect(c, qOverload<int>(&QComboBox::currentIndexChanged), &root_,
                             Guarded([this, c](int) { ServiceClassChanged(c); }));
    for (QComboBox* c : durations_)
        if (!known(oldDurations, c))
            QObject::connect(c, qOverload<int>(&QComboBox::currentIndexChanged), &root_,
                             Guarded([this, c](int) { DurationChanged(c); }));
}

void TTimberPage::FillTimberLists()
{
    const TElementRec& e = host_.ActiveElement();
    std::vector<std::string> kinds;
    timber_.FillTimberKinds(kinds, true);
    const QStringList kindItems = ToList(kinds);
    const QString cls = ToQt(e.Params.TimberClass.Get());
    for (std::size_t i = 0; i < types_.size(); ++i) {
        QComboBox *t = types_[i], *c = classes_[i];
        if (!t || !c) continue;
        // Refilling and selecting would otherwise emit currentIndexChanged and run TypeChanged or
        // ClassChanged halfway through the filling. The blocks end with each turn of the loop.
        const QSignalBlocker bt(t), bc(c);
        SetComboItems(*t, kindItems);
        const int index = Timber03150Service::SetTimberKind(e.Params.TimberType);
        // An index past the end clears the selection: with 3 items, index 3 becomes -1. The class
        // list below is asked for the selected kind, so this must come first.
        t->setCurrentIndex(index < t->count() ? index : -1);
        std::vector<std::string> classes;
        timber_.GetTimberClassList(t->currentIndex(), classes);
        SetComboItems(*c, ToList(classes));
        // A class absent from the list of this kind gives -1, so nothing is selected while the
        // record keeps its class.
        c->setCurrentIndex(c->findText(cls));
    }
}

void TTimberPage::UpdateTimberEdits()
{
    const TKlasaDrewna rec = timber_.getTimber03150(host_.ActiveElement().Params.TimberClass.Get());
    // Types 0 and 1 count as solid here, 2 and above do not. The answer depends on the stored
    // class, so this has to run after the class is set.
    const bool solid = rec.typ < 2;
    for (TTimberEdit* e : timberEdits_) e->SetDrewnoLite(solid);
}

void TTimberPage::ShowServiceDescriptions()
{
    QString t = ServiceClassText(host_.ActiveElement().Params.ServiceClass);
    // A label starts a new line at a line feed, so the carriage returns of the text are converted
    // first.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (QLabel* l : serviceLabels_) l->setText(t);
}

void TTimberPage::ShowDurationDescriptions()
{
    QString t = DurationClassText(host_.ActiveElement().Params.LoadDurationClass);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (QLabel* l : durationLabels_) l->setText(t);
}

// The controls receive values the record already holds, so a service or duration handler started
// by such a write would return at its equality test.
void TTimberPage::Fill()
{
    FillTimberLists();
    const TElementRec& e = host_.ActiveElement();
    for (QComboBox* c : services_) InputBinder::WriteControl(c, e.Params.ServiceClass);
    ShowServiceDescriptions();
    for (QComboBox* c : durations_) InputBinder::WriteControl(c, e.Params.LoadDurationClass);
    ShowDurationDescriptions();
    UpdateTimberEdits();
}

void TTimberPage::TypeChanged(QComboBox* Changed)
{
    if (host_.Updating()) return;
    TElementRec& e = host_.ActiveElement();
    const int index = Changed->currentIndex();
    // Compares kinds rather than list positions, as the record stores the kind.
    if (Timber03150Service::GetTimberKind(index) == e.Params.TimberType) return;
    for (QComboBox* t : types_)
        if (t && t != Changed) {
            const QSignalBlocker b(t);
            t->setCurrentIndex(index);
        }
    // The changed list's own partner is rebuilt too, since its classes also depend on the kind.
    // This follows the loop above because each class list is read from its partner's new index.
    for (std::size_t i = 0; i < types_.size(); ++i) {
        QComboBox *t = types_[i], *c = classes_[i];
        if (!t || !c) continue;
        std::vector<std::string> classes;
        timber_.GetTimberClassList(t->currentIndex(), classes);
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(ToList(classes));
    }
    // The first list decides when it exists; by now it has been given the same index. Otherwise
    // the index of the changed list is used.
    QComboBox* main = types_[0];
    e.Params.TimberType = Timber03150Service::GetTimberKind(main ? main->currentIndex() : index);
    // The old class goes in and is replaced by the counterpart for the new kind, so TimberType
    // must be set before. The result is stored first and then selected in the refilled lists.
    std::string cls = e.Params.TimberClass.Get();
    timber_.GetEquivalentClass(cls, e.Params.TimberType, cls);
    e.Params.TimberClass.Set(cls);
    for (QComboBox* c : classes_)
        if (c) {
            // Blocked so that ClassChanged stays out of it and one change of kind leads to one
            // recalculation from here.
            const QSignalBlocker b(c);
            c->setCurrentIndex(c->findText(ToQt(cls)));
        }
    host_.MarkModified();
    UpdateTimberEdits();
    host_.Recalculate();
}

void TTimberPage::ClassChanged(QComboBox* Changed)
{
    if (host_.Updating()) return;
    TElementRec& e = host_.ActiveElement();
    const QString text = Changed->currentText();
    // An empty selection is no choice and must not wipe the stored class. Names are compared,
    // because the same position means different classes under different kinds.
    if (Changed->currentIndex() < 0 || text == ToQt(e.Params.TimberClass.Get())) return;
    e.Params.TimberClass.Set(FromQt(text));
    for (QComboBox* c : classes_)
        if (c && c != Changed) {
            const QSignalBlocker b(c);
            // Searched by name for the same reason; a sibling lacking this class ends with no
            // selection.
            c->setCurrentIndex(c->findText(text));
        }
    host_.MarkModified();
    UpdateTimberEdits();
    host_.Recalculate();
}

void TTimberPage::ServiceClassChanged(QComboBox* Changed)
{
    if (host_.Updating()) return;
    TElementRec& e = host_.ActiveElement();
    const int index = Changed->currentIndex();
    if (index < 0 || index == e.Params.ServiceClass) return;
    // Stored before the siblings are written: no signal is blocked here, and a sibling's handler
    // stops because its index now equals the record.
    e.Params.ServiceClass = index;
    for (QComboBox* c : services_)
        if (c != Changed) InputBinder::WriteControl(c, index);
    ShowServiceDescriptions();
    host_.MarkModified();
    host_.Recalculate();
}

void TTimberPage::DurationChanged(QComboBox* Changed)
{
    if (host_.Updating()) return;
    TElementRec& e = host_.ActiveElement();
    const int index = Changed->currentIndex();
    if (index < 0 || index == e.Params.LoadDurationClass) return;
    e.Params.LoadDurationClass = index;
    // Includes the changed list itself, which already shows this index. For a move from 1 to 3,
    // the record holds 3 by now, so a repeated call ends at the equality test above.
    for (QComboBox* c : durations_) InputBinder::WriteControl(c, index);
    ShowDurationDescriptions();
    host_.MarkModified();
    // Comes last, when the record, the lists and the descriptions already agree on the new class.
    host_.Recalculate();
}
