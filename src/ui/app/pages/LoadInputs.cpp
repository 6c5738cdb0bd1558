/*
 * Keeps two fields of the active element, the deflection limit and the load level, in step with
 * the combo boxes that show them on several pages. A change in one box is stored in the element
 * and copied to its twins with their signals blocked, then MarkModified and Recalculate run. The
 * twins' lists live in a registry object under the window's root; the handlers hold a pointer to
 * them, so FindTwins can renew the lists after another page is built. Filling goes the other way,
 * from the element's value to the boxes.
 */
#include "ui/app/pages/LoadInputs.h"

#include <cmath>

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "render/drawing/kinds/ProgramPictures.h"

#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/InputBinder.h"

namespace {

// The position is the stored code: item 3, l/300, is kept in the element as -3, so reordering or
// inserting items would change the meaning of stored values.
const char* const kLimits[7] = {"l/150", "l/200", "l/250", "l/300", "l/350", "l/400", "l/500"};
const char* const kLevels[3] = {"na górnej powierzchni", "w osi środkowej",
                                "na dolnej powierzchni"};

// Numbers without a combo are skipped, so the list holds what stands under Root at the time of the
// call and has to be searched for again after a new page.
QList<QComboBox*> Named(QWidget& Root, const QString& Prefix, int First, int Last)
{
    QList<QComboBox*> out;
    for (int i = First; i <= Last; ++i)
        if (auto* c = Root.findChild<QComboBox*>(Prefix + QString::number(i))) out << c;
    return out;
}

QString LimitText(double Ug)
{
    // -3 gives index 3 and the text l/300; 2.5 gives a negative index and is written as a number
    // with one decimal and cm.
    const long long i = Round(-Ug);
    if (i >= 0 && i <= 6) return QLatin1String(kLimits[i]);
    return ToQt(FormatFloat("0.0", Ug)) + QStringLiteral(" cm");
}

void ShowLimit(QComboBox* C, const QString& Text)
{
    // Without the blocker, currentTextChanged would run DeflectionLimitExit again for each twin
    // being set.
    const QSignalBlocker b(C);
    const int i = C->findText(Text);
    if (i >= 0)
        C->setCurrentIndex(i);
    else
        C->setEditText(Text);
}

// Leaving the combo: the handler runs as a focus-out does.
class LeaveFilter : public QObject {
public:
    LeaveFilter(QObject* Parent, std::function<void()> OnLeave)
        : QObject(Parent), leave_(std::move(OnLeave))
    {
    }
    bool eventFilter(QObject*, QEvent* E) override
    {
        if (E->type() == QEvent::FocusOut) leave_();
        return false;
    }

private:
    std::function<void()> leave_;
};

} // namespace

namespace LoadInputs {

QComboBox* MakeDeflectionLimitCombo(const QString& Name, QWidget* Parent)
{
    auto* c = new QComboBox(Parent);
    c->setObjectName(Name);
    c->setEditable(true);
    // Typed text must not become an item, because an item's index is what gets stored.
    c->setInsertPolicy(QComboBox::NoInsert);
    for (const char* t : kLimits) c->addItem(QLatin1String(t));
    return c;
}

namespace {

// The twins' lists, a child of the window's root.
class TwinRegistry final : public QObject {
public:
    explicit TwinRegistry(QWidget& Root) : QObject(&Root) {}
    TTwinCombos Twins;
};

TwinRegistry& RegistryOf(QWidget& Root)
{
    // The registry is found among Root's direct children by its C++ type. When there is none, one
    // is made and filled with the combos that exist by then; Root owns it and deletes it.
    for (QObject* c : Root.children())
        if (auto* r = dynamic_cast<TwinRegistry*>(c)) return *r;
    auto* r = new TwinRegistry(Root);
    r->Twins = {DeflectionLimitCombos(Root), LoadLevelPickers(Root)};
    return *r;
}

} // namespace

const TTwinCombos& Twins(QWidget& Root) { return RegistryOf(Root).Twins; }

void FindTwins(QWidget& Root)
{
    // The lists are replaced inside the same registry object, so pointers taken from Twins stay
    // valid and connected handlers see the new combos.
    RegistryOf(Root).Twins = {DeflectionLimitCombos(Root), LoadLevelPickers(Root)};
}

QList<QComboBox*> DeflectionLimitCombos(QWidget& Root)
{
    return Named(Root, QStringLiteral("ug"), 1, 9);
}

QList<QComboBox*> LoadLevelPickers(QWidget& Root)
{
    return Named(Root, QStringLiteral("ao"), 1, 4);
}

void DeflectionLimitExit(InputHost& Host, QWidget& Root, QComboBox* Combo)
{
    DeflectionLimitExit(Host, DeflectionLimitCombos(Root), Combo);
}

void DeflectionLimitExit(InputHost& Host, const QList<QComboBox*>& Twins, QComboBox* Combo)
{
    if (Host.Updating()) return;
    QString text = Combo->currentText();
    if (text.isEmpty()) text = QStringLiteral("0");
    TElementRec& e = Host.ActiveElement();
    const int item = Combo->findText(text);
    if (item >= 0) {
        // An unchanged value ends here, so merely leaving the box neither marks the element
        // modified nor recalculates.
        if (-item == e.Params.DeflectionLimit) return;
        e.Params.DeflectionLimit = -item;
    } else {
        if (text.contains(QStringLiteral("cm"))) text.chop(2);
        double v = 0;
        if (!TryStrToFloat(FromQt(text), v)) {
            TaskMessageDlg("Popraw!", "Błąd w zapisie!", mkError, mbOK);
            Combo->setFocus();
            return;
        }
        if (v == e.Params.DeflectionLimit) return;
        e.Params.DeflectionLimit = v;
    }
    // The text is made from the stored value, not from what was typed, so an entered 2.5 comes
    // back with its unit.
    const QString shown = LimitText(e.Params.DeflectionLimit);
    for (QComboBox* t : Twins) ShowLimit(t, shown);
    Host.MarkModified();
    Host.Recalculate();
}

void ConnectDeflectionLimit(InputHost& Host, QWidget& Root, QComboBox* Combo)
{
    // Only digits (and the text of the items and of a shown limit) are typed.
    static const QRegularExpression typed(QStringLiteral("l/\\d*|\\d*([.,]\\d*)?( cm)?"));
    Combo->lineEdit()->setValidator(new QRegularExpressionValidator(typed, Combo));
    // The twins of the pages built so far, and of those built later.
    const TTwinCombos* twins = &Twins(Root);
    auto leave =
        Guarded([&Host, twins, Combo] { DeflectionLimitExit(Host, twins->Limits, Combo); });
    // In an editable combo the keyboard focus can sit in the inner line edit, so both objects are
    // watched; a second call for a value already stored returns early.
    Combo->installEventFilter(new LeaveFilter(Combo, leave));
    Combo->lineEdit()->installEventFilter(new LeaveFilter(Combo, leave));
    QObject::connect(Combo, &QComboBox::currentTextChanged, Combo,
                     Guarded([&Host, twins, Combo](const QString& t) {
                         // A half-typed text such as l/1 names no item and waits until the box is
                         // left.
                         if (Combo->findText(t) >= 0)
                             DeflectionLimitExit(Host, twins->Limits, Combo);
                     }));
}

void FillDeflectionLimits(const QList<QComboBox*>& Combos, double Ug)
{
    const QString shown = LimitText(Ug);
    for (QComboBox* c : Combos) ShowLimit(c, shown);
}

QComboBox* MakeLoadLevelPicker(const QString& Name, QWidget* Parent)
{
    auto* c = new QComboBox(Parent);
    c->setObjectName(Name);
    for (const char* t : kLevels) c->addItem(QString::fromUtf8(t));
    return c;
}

void ConnectLoadLevel(InputHost& Host, QWidget& Root, QComboBox* Picker)
{
    const TTwinCombos* twins = &Twins(Root);
    QObject::connect(Picker, qOverload<int>(&QComboBox::currentIndexChanged), Picker,
                     Guarded([&Host, twins, Picker](int Item) {
                         if (Host.Updating() || Item < 0) return;
                         // FillLoadLevels makes the same mapping backwards, so the two must change
                         // together, and with the order of kLevels.
                         const double v = Item == 0 ? 0.5 : Item == 1 ? 0.0 : -0.5;
                         TElementRec& e = Host.ActiveElement();
                         if (v == e.Params.LoadLevel) return;
                         e.Params.LoadLevel = v;
                         for (QComboBox* t : twins->Levels)
                             if (t != Picker) {
                                 const QSignalBlocker b(t);
                                 t->setCurrentIndex(Item);
                             }
                         Host.MarkModified();
                         Host.Recalculate();
                     }));
}

void FillLoadLevels(const QList<QComboBox*>& Pickers, double Level)
{
    // The margin takes a stored 0.4995 as 0.5; a level in between, such as 0.3, gives -1 and
    // leaves the picker with nothing selected.
    const int item = Level >= 0.499 ? 0 : Level == 0 ? 1 : Level <= -0.499 ? 2 : -1;
    for (QComboBox* t : Pickers) {
        const QSignalBlocker b(t);
        t->setCurrentIndex(item);
    }
}

void ShowLoadLevelPictures(QComboBox* Picker, const std::string& Prefix, TColor Fill)
{
    if (!Picker) return;
    const TSize size = ProgramPictureSize(Prefix + '0');
    Picker->setIconSize({size.Cx, size.Cy});
    for (int i = 0; i < 3 && i < Picker->count(); ++i) {
        const std::string name = Prefix + std::to_string(i);
        QIcon icon(QPixmap::fromImage(ProgramPicture(name, Fill)));
        icon.addPixmap(QPixmap::fromImage(ProgramPicture(name, Fill, true)), QIcon::Disabled);
        Picker->setItemIcon(i, icon);
    }
}

} // namespace LoadInputs
