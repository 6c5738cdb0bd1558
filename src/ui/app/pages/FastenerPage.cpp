/*
 * Builds the connector tab and the joint tab, and keeps their controls in step with the Connection
 * record of the active element. Build creates the widgets and stores the ones the rules need in
 * the shared Controls struct, Bind then connects the signals and hands the declared rows to the
 * binder, and Fill copies the record into the controls. A user's change goes the other way: a
 * handler returns early while the host is updating or the value is unchanged, stores the new
 * value, refreshes the dependent lists and pages, marks the document modified and asks for a
 * recalculation. The fastener kind governs the rest, since diameters depend on it, lengths depend
 * on kind and diameter, and UpdateConnectorPages shows or enables inputs by kind and joint type.
 */
#include "ui/app/pages/FastenerPage.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "materials/timber/Timber03150.h"

#include "analysis/fastener/FastenerLengths.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/FastenerJointDrawing.h"

#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/InputBinder.h"
#include "ui/app/input/PageBuilder.h"
#include "ui/app/pages/TimberPage.h"
#include "ui/controls/ComboItems.h"

namespace {

// Bolt and screw sizes are whole millimetres because their texts are made with the format "0". A
// size with a fraction would be rounded in the list, and the rounded text is what gets read back
// as the diameter.
const double kBoltDiameters[] = {10, 12, 16, 20, 24, 30};
const double kScrewDiameters[] = {4, 5, 6, 8, 10, 12, 16, 20};
// Nail sizes have at most one decimal, matching the format "0.0" of their texts, so each value
// survives the trip to text and back.
const double kNailDiameters[] = {1.5, 1.6, 1.8, 2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.7, 2.8, 3.0,
                                 3.1, 3.2, 3.4, 3.5, 3.7, 3.8, 3.9, 4.0, 4.1, 4.2, 4.4, 4.5,
                                 4.6, 4.9, 5.0, 5.1, 5.2, 5.4, 5.5, 5.6, 5.7, 5.8, 5.9, 6.0,
                                 6.1, 6.2, 6.4, 6.5, 6.6, 6.7, 7.0, 7.2, 7.6, 8.0};

QStringList ToList(const std::vector<std::string>& V)
{
    QStringList out;
    for (const std::string& s : V) out << ToQt(s);
    return out;
}

// The diameter texts of a kind code, as the lists show them.
QStringList DiameterTexts(int Code)
{
    // A code other than 1 or 2 gets the nail list, so the four nail codes 3 to 6 share one set of
    // sizes.
    QStringList out;
    if (Code == 1)
        for (double d : kBoltDiameters) out << QStringLiteral("M") + ToQt(FormatFloat("0", d));
    else if (Code == 2)
        for (double d : kScrewDiameters) out << ToQt(FormatFloat("0", d));
    else
        for (double d : kNailDiameters) out << ToQt(FormatFloat("0.0", d));
    return out;
}

// Formats one diameter the way DiameterTexts formats the items, because SelectOrFirst finds the
// stored value by exact text. A diameter of 12 gives "M12" for code 1 and "12" for code 2, and 4
// gives "4.0" for a nail. Change both functions together, or the stored size is no longer found
// and the first item is taken instead.
QString DiameterText(int Code, double D)
{
    if (Code == 1) return QStringLiteral("M") + ToQt(FormatFloat("0", D));
    return ToQt(FormatFloat(Code == 2 ? "0" : "0.0", D));
}

// Reverses DiameterText: the leading M of a bolt is dropped before parsing, so "M16" gives 16 and
// "4.5" gives 4.5.
double DiameterOf(const QString& Text)
{
    QString t = Text;
    if (t.startsWith(QLatin1Char('M'))) t.remove(0, 1);
    return StrToFloatDef0(FromQt(t));
}

// Fills a list and selects Wanted, or its first item; leaves the selected text's value.
double SelectOrFirst(QComboBox* C, const QStringList& Items, const QString& Wanted)
{
    // Signals stay blocked during the refill, so the change handlers do not see the passing
    // selections. The caller has to store the returned value itself.
    const QSignalBlocker b(C);
    SetComboItems(*C, Items);
    const int i = C->findText(Wanted);
    C->setCurrentIndex(i >= 0 ? i : 0);
    // The value is read from the selected text and not from Wanted, so the caller stores what the
    // list shows even when it fell back to the first item.
    return DiameterOf(C->currentText());
}

// Hands the grid back through G, whose former value is overwritten; BuildLacznik uses one variable
// for two boxes in turn. The stretch in column 2 takes the spare width, which keeps captions and
// inputs together on the left.
QGroupBox* Box(QWidget* Parent, const char* Title, QGridLayout*& G)
{
    auto* box = new QGroupBox(QString::fromUtf8(Title), Parent);
    G = new QGridLayout(box);
    G->setColumnStretch(2, 1);
    return box;
}

// The joint pictures, drawn with the joint drawing for a typical joint of their kind.
QPixmap JointPicture(int Type, int Variant, int Kind)
{
    // The image is painted off screen at a fixed 220 x 130, and the same size is passed to the
    // drawing below, so the two must change together.
    QImage img(220, 130, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QPainterCanvas c(p);
    TParametryObliczen params{};
    TDaneLacznika j{};
    j.JointType = Type;
    // The variant goes into both fields, so callers need not know which of them belongs to the
    // joint type.
    j.TimberTimberType = std::uint8_t(Variant);
    j.SteelTimberType = std::uint8_t(Variant);
    j.FastenerKind = std::uint8_t(Kind);
    // Sample sizes for the picture only: 12 for a bolt, 6 for a screw and 4 for a nail. The user's
    // own dimensions do not enter, so the picture depends on the type, variant and kind alone.
    j.Diameter = Kind == 1 ? 12 : Kind == 2 ? 6 : 4;
    j.Length = 80;
    j.Thickness1 = 5;
    j.Thickness2 = 4;
    j.PlateThickness = 10;
    c.Font().SetSize(6);
    PaintLaczniki(c, {220, 130}, params, j, DefaultDrawColors(), clWhite);
    return QPixmap::fromImage(img);
}

// Runs a handler when the focus leaves a combo's edit; a refused value takes the focus back.
class FocusOutFilter : public QObject {
public:
    // The target becomes the QObject parent, so the filter is deleted with the widget it watches
    // and the caller does not keep it.
    FocusOutFilter(QWidget* Target, std::function<bool()> OnExit)
        : QObject(Target), target_(Target), onExit_(std::move(OnExit))
    {
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // The handler may open a message box, which moves the focus again while it is still
        // running. The busy_ flag stops such a nested event from starting the check a second time.
        if (Event->type() == QEvent::FocusOut && !busy_) {
            busy_ = true;
            bool ok = true;
            Guarded([this, &ok] { ok = onExit_(); })();
            busy_ = false;
            // The focus change is still in progress here, so taking the focus back waits for the
            // next turn of the event loop. With target_ as the timer's context, the call is
            // dropped if the widget is destroyed first.
            if (!ok) QTimer::singleShot(0, target_, [t = target_] { t->setFocus(); });
        }
        // The event is passed on in either case, so the combo still does its own work on losing
        // the focus.
        return QObject::eventFilter(Watched, Event);
    }

private:
    QWidget* target_;
    std::function<bool()> onExit_;
    bool busy_ = false;
};

} // namespace

// Only the references are stored; the controls do not exist until Build. The host, the timber
// service and the root must outlive the page.
TFastenerPage::TFastenerPage(InputHost& Host, Timber03150Service& Timber, QWidget& Root)
    : host_(Host), timber_(Timber), root_(Root)
{
}

// The controls the page's rules work on, kept as the page builds them.
struct TFastenerPage::Controls {
    // These pointers do not own anything: the widgets belong to their Qt parents. They stay null
    // until the two build methods have run, and the handlers use most of them without a check.
    QCheckBox* NawierconyOtwor1 = nullptr;
    QComboBox* LacznikTyp1 = nullptr;
    QComboBox* d2a = nullptr;
    QComboBox* d2 = nullptr;
    QComboBox* l1 = nullptr;
    QRadioButton* ZlaczeStal_Drewno_Typ0 = nullptr;
    QRadioButton* ZlaczeDrewno_Drewno_Typ1 = nullptr;
    QRadioButton* ZlaczeStal_Drewno_Typ2 = nullptr;
    QRadioButton* ZlaczeStal_Drewno_Typ1 = nullptr;
    QComboBox* typ_drewna2 = nullptr;
    QComboBox* klasa_drewna2 = nullptr;
    QStackedWidget* Notebook2 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QStackedWidget* Notebook8 = nullptr;
    QStackedWidget* Notebook1a = nullptr;
    QCheckBox* t1_nolimit1 = nullptr;
    TSpinSpeedRealEdit* t11c = nullptr;
    TSpinSpeedRealEdit* t2b = nullptr;
    QComboBox* ZlaczeTyp1 = nullptr;
    QComboBox* klasa_sruby1 = nullptr;
    QRadioButton* ZlaczeDrewno_Drewno_Typ0 = nullptr;
    QWidget* ts1 = nullptr;
    QWidget* ts2 = nullptr;
    std::array<QLabel*, 4> Pictures{};                      // ImageQLM1 .. ImageQLM4
    QWidget *Lacznik = nullptr, *Charakterystyka = nullptr; // the tabs, whose edits declare rows
    // What shows for bolts only, what axial loading enables, the thickness t_1 while
    // limited, the service and load-duration classes.
    std::vector<QWidget*> BoltOnly, Axial, Thickness1, Conditions;
};

// Gives the name under which ShowJointPictures remembers what a label shows. Pictures 1 and 2
// combine the variant with a kind suffix, so picture 1 with variant 2 is "ZSD_2" for a bolt,
// "ZSD_22" for a screw and "ZSD_21" for a nail. Pictures 3 and 4 ignore the variant, for example
// "ZOO_3" for a bolt. The nail kinds 3 to 6 share their names.
QString TFastenerPage::JointBitmapName(int Picture, int Kind, int Variant)
{
    const QString suffix = Kind == 1   ? QString()
                           : Kind == 2 ? QStringLiteral("2")
                                       : QStringLiteral("1");
    const QString which = Kind == 1   ? QStringLiteral("3")
                          : Kind == 2 ? QStringLiteral("2")
                                      : QStringLiteral("1");
    switch (Picture) {
    case 1:
        return QStringLiteral("ZSD_") + QString::number(Variant) + suffix;
    case 2:
        return QStringLiteral("ZDD_") + QString::number(Variant) + suffix;
    case 3:
        return QStringLiteral("ZOO_") + which;
    default:
        return QStringLiteral("ZOS_") + which;
    }
}

// Fills the connector tab with two boxes, the fastener above and the joint below. The tab must
// already have a box layout, since the finished block is inserted at its top.
void TFastenerPage::BuildLacznik(QWidget* Tab)
{
    auto* top = new QWidget(Tab);
    auto* v = new QVBoxLayout(top);
    v->setContentsMargins(0, 0, 0, 0);
    QGridLayout* g = nullptr;
    QGroupBox* kindBox = Box(top, "Łącznik", g);
    g->addWidget(new QLabel(QStringLiteral("Rodzaj"), kindBox), 0, 0);
    auto* kind = new QComboBox(kindBox);
    kind->setObjectName(QStringLiteral("LacznikTyp1"));
    // The order of the items is a contract: FastenerKindCode turns the index into a kind code,
    // Fill does the reverse, and UpdateConnectorPages takes items 2 and 3 for the nails.
    kind->addItems({QStringLiteral("śruba"), QStringLiteral("wkręt stalowy"),
                    QStringLiteral("gwóźdź gładki"),
                    QStringLiteral("gwóźdź pierścieniowy lub śrubowy")});
    c_->LacznikTyp1 = kind;
    g->addWidget(kind, 0, 1);
    auto* nb2 = new QStackedWidget(kindBox);
    nb2->setObjectName(QStringLiteral("Notebook2"));
    c_->Notebook2 = nb2;
    {
        auto* inne = new QWidget(nb2);
        inne->setObjectName(QStringLiteral("inne"));
        auto* h = new QGridLayout(inne);
        h->addWidget(new QLabel(QStringLiteral("d x l  [mm] ="), inne), 0, 0);
        auto* d2 = new QComboBox(inne);
        d2->setObjectName(QStringLiteral("d2"));
        c_->d2 = d2;
        h->addWidget(d2, 0, 1);
        h->addWidget(new QLabel(QStringLiteral("x"), inne), 0, 2);
        auto* l1 = new QComboBox(inne);
        l1->setObjectName(QStringLiteral("l1"));
        c_->l1 = l1;
        // The length may be typed freely, but NoInsert keeps typed values out of the list. The
        // rules rely on that, since FillFastenerLengths tells a typed length from a listed one by
        // searching the items.
        l1->setEditable(true);
        l1->setInsertPolicy(QComboBox::NoInsert);
        // The pattern admits digits and dots only, so a minus sign cannot be typed. It also lets
        // through an empty text or one such as "1.2.3", which is why l1Exit parses the text again.
        l1->lineEdit()->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), l1));
        h->addWidget(l1, 0, 3);
        auto* drilled =
            new QCheckBox(QStringLiteral("gwóźdź osadzony w nawierconym otworze"), inne);
        drilled->setObjectName(QStringLiteral("NawierconyOtwor1"));
        c_->NawierconyOtwor1 = drilled;
        h->addWidget(drilled, 1, 0, 1, 4);
        h->setColumnStretch(4, 1);
        auto* sruby = new QWidget(nb2);
        sruby->setObjectName(QStringLiteral("sruby"));
        auto* s = new QGridLayout(sruby);
        s->addWidget(new QLabel(QStringLiteral("średnica"), sruby), 0, 0);
        auto* d2a = new QComboBox(sruby);
        d2a->setObjectName(QStringLiteral("d2a"));
        c_->d2a = d2a;
        s->addWidget(d2a, 0, 1);
        s->addWidget(new QLabel(QStringLiteral("klasa"), sruby), 0, 2);
        auto* cls = new QComboBox(sruby);
        cls->setObjectName(QStringLiteral("klasa_sruby1"));
        cls->addItems({"3.6", "4.6", "4.8", "5.6", "5.8", "6.6", "6.8"});
        c_->klasa_sruby1 = cls;
        s->addWidget(cls, 0, 3);
        s->setColumnStretch(4, 1);
        // Page 0 is for screws and nails and page 1 for bolts, the indices UpdateConnectorPages
        // selects.
        nb2->addWidget(inne);
        nb2->addWidget(sruby);
    }
    g->addWidget(nb2, 1, 0, 1, 3);
    v->addWidget(kindBox);

    QGroupBox* jointBox = Box(top, "Złącze", g);
    auto* type = new QComboBox(jointBox);
    type->setObjectName(QStringLiteral("ZlaczeTyp1"));
    c_->ZlaczeTyp1 = type;
    // The index of an item is the JointType code 0 to 3, and the pages of Notebook1a are added
    // below in the same order. Moving an item means moving its page and the tests on JointType
    // too.
    type->addItems({QStringLiteral("Łącznik obciążony poprzecznie w złączu drewno-drewno"),
                    QStringLiteral("Łącznik obciążony poprzecznie w złączu stal-drewno"),
                    QStringLiteral("Łącznik obciążony osiowo w złączu drewno-drewno"),
                    QStringLiteral("Łącznik obciążony osiowo w złączu stal-drewno")});
    g->addWidget(type, 0, 0, 1, 3);
    auto* nb1a = new QStackedWidget(jointBox);
    nb1a->setObjectName(QStringLiteral("Notebook1a"));
    c_->Notebook1a = nb1a;
    // A page of the joint's variants with its picture ImageQLM + Picture.
    const auto page = [&](const char* Name, int Picture,
                          std::vector<std::pair<const char*, const char*>> Radios) {
        // Radio buttons with the same parent exclude each other, so giving every page its own
        // widget keeps the timber and steel variants independent.
        auto* w = new QWidget(nb1a);
        w->setObjectName(QString::fromUtf8(Name));
        auto* h = new QHBoxLayout(w);
        auto* rv = new QVBoxLayout;
        std::vector<QRadioButton*> out;
        for (auto& [n, cap] : Radios) {
            auto* r = new QRadioButton(QString::fromUtf8(cap), w);
            r->setObjectName(QLatin1String(n));
            rv->addWidget(r);
            out.push_back(r);
        }
        rv->addStretch(1);
        h->addLayout(rv);
        auto* img = new QLabel(w);
        img->setObjectName(QStringLiteral("ImageQLM") + QString::number(Picture));
        c_->Pictures[Picture - 1] = img;
        h->addWidget(img);
        nb1a->addWidget(w);
        // The buttons come back in the order given, which is how the calls below know which
        // pointer is which variant.
        return out;
    };
    // The picture number is not the page index: this page, index 0, has picture 2, and the steel
    // page, index 1, has picture 1. The table in ShowJointPictures follows the same pairing.
    const auto timber = page("drewno-drewno", 2,
                             {{"ZlaczeDrewno_Drewno_Typ0", "złącze jednocięte"},
                              {"ZlaczeDrewno_Drewno_Typ1", "złącze dwucięte"}});
    c_->ZlaczeDrewno_Drewno_Typ0 = timber[0];
    c_->ZlaczeDrewno_Drewno_Typ1 = timber[1];
    const auto steel =
        page("drewno-stal", 1,
             {{"ZlaczeStal_Drewno_Typ0", "złącze z jedną zewnętrzną płytką stalową"},
              {"ZlaczeStal_Drewno_Typ1", "złącze z wewnętrzną płytką stalową"},
              {"ZlaczeStal_Drewno_Typ2", "złącze z dwiema zewnętrznymi płytkami stalowymi"}});
    c_->ZlaczeStal_Drewno_Typ0 = steel[0];
    c_->ZlaczeStal_Drewno_Typ1 = steel[1];
    c_->ZlaczeStal_Drewno_Typ2 = steel[2];
    page("obciazenie osiowe", 3, {});
    page("obciązenie osiowe stal", 4, {});
    g->addWidget(nb1a, 1, 0, 1, 3);
    v->addWidget(jointBox);
    // Position 0 puts the block before the stretch that Build has already added, so the boxes stay
    // at the top of the tab.
    static_cast<QBoxLayout*>(Tab->layout())->insertWidget(0, top);
}

// Builds the stack of joint inputs with one page for timber to timber, one for steel to timber and
// one shared by both axial types. The same record field can have an edit on several pages, such as
// Connection.Thickness1 on all three, each under its own object name.
void TFastenerPage::BuildCharakterystyka(QWidget* Tab)
{
    auto* nb1 = new QStackedWidget(Tab);
    nb1->setObjectName(QStringLiteral("Notebook1"));
    c_->Notebook1 = nb1;
    const auto grid = [&](const char* Name) {
        auto* w = new QWidget(nb1);
        w->setObjectName(QString::fromUtf8(Name));
        auto* g = new QGridLayout(w);
        g->setColumnStretch(2, 1);
        nb1->addWidget(w);
        return g;
    };
    const auto label = [](QGridLayout* G, int R, const char* Text, const char* Name = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(Text), G->parentWidget());
        if (Name) l->setObjectName(QLatin1String(Name));
        G->addWidget(l, R, 0, 1, 3);
        return l;
    };
    // The caption left of the edit on row R, named.
    const auto caption = [](QGridLayout* G, int R, const char* Name) {
        // The caption is fetched from column 0 of the grid, so AddEditRow must have filled the row
        // first. That is why the calls below pass r to AddEditRow and advance it only here.
        QWidget* w = G->itemAtPosition(R, 0)->widget();
        w->setObjectName(QLatin1String(Name));
        return w;
    };
    // Member 1's timber: the element's type and class lists, above its thickness.
    struct TMember1 {
        int Row;
        QWidget *Heading, *Type, *ClassLabel, *Class;
    };
    // Adds the rows from R downwards and returns the next free one in Row. Without a heading,
    // starting at 0, the type is on row 0, the label on 1, the class on 2, and Row is 3; with a
    // heading Row is 4. The combos have a different name on each page.
    const auto member1 = [&](QGridLayout* G, int R, const char* Heading, const char* Type,
                             const char* Class, const char* HeadingName = nullptr,
                             const char* ClassName = nullptr) {
        TMember1 m{};
        QWidget* parent = G->parentWidget();
        if (Heading) m.Heading = label(G, R++, Heading, HeadingName);
        m.Type = TTimberPage::MakeTypeCombo(QLatin1String(Type), parent);
        G->addWidget(m.Type, R++, 0, 1, 2);
        m.ClassLabel = label(G, R++, "Klasa drewna", ClassName);
        m.Class = TTimberPage::MakeClassCombo(QLatin1String(Class), parent);
        G->addWidget(m.Class, R++, 0, 1, 2);
        m.Row = R;
        return m;
    };
    // An angle of a full turn is 0; connected before the row's own handler, so it runs first.
    const auto angle = [this](TSpinSpeedRealEdit* E) {
        // Only exactly 360 is turned into 0; other angles stay as entered. It listens to leaving
        // the edit and to both spin buttons.
        const auto wrap = [E] {
            if (E->Value() == 360) E->SetValue(0);
        };
        for (auto sig : {&TSpinSpeedRealEdit::Exited, &TSpinSpeedRealEdit::UpClicked,
                         &TSpinSpeedRealEdit::DownClicked})
            QObject::connect(E, sig, &root_, wrap);
        return E;
    };
    // The thickness edits name no limit of their own: the range message alone.
    const char* kT1Min = "";
    const char* kT1Max = "";
    QWidget *alfa11a, *alfa11, *alfa21, *label145, *label142, *label140, *math143, *math144,
        *math148;
    {
        QGridLayout* g = grid("drewno-drewno");
        int r = member1(g, 0, nullptr, "typ_drewna1a", "klasa_drewna1a").Row;
        label(g, r++, "Grubość elementu drewnianego");
        AddEditRow<TSpinRealEdit>(
            g, r++, {"t11a", " t_1_ [cm] =", 1, 100, kT1Min, kT1Max, 1, "Connection.Thickness1"})
            ->SetIncrement(0.5);
        label145 = label(g, r++, "Kąt nachylenia siły w stosunku do włókien elementu", "Label145");
        alfa11a = angle(AddEditRow<TSpinRealEdit>(
            g, r, {"alfa11a", "@a@_1_ [!0!] = ", 0, 360, "", "", 1, "Connection.Angle1"}));
        math143 = caption(g, r++, "MathLabel143");
        label(g, r++, "Klasa drewna");
        auto* t2 = new QComboBox(g->parentWidget());
        t2->setObjectName(QStringLiteral("typ_drewna2"));
        c_->typ_drewna2 = t2;
        g->addWidget(t2, r++, 0, 1, 2);
        auto* k2 = new QComboBox(g->parentWidget());
        k2->setObjectName(QStringLiteral("klasa_drewna2"));
        c_->klasa_drewna2 = k2;
        g->addWidget(k2, r++, 0, 1, 2);
        label(g, r++, "Grubość elementu drewnianego");
        AddEditRow<TSpinRealEdit>(
            g, r++, {"t2a", "t_2_ [cm] =", 1, 100, kT1Min, kT1Max, 1, "Connection.Thickness2"})
            ->SetIncrement(0.5);
        label142 = label(g, r++, "Kąt nachylenia siły w stosunku do włókien elementu", "Label142");
        alfa21 = angle(AddEditRow<TSpinRealEdit>(
            g, r, {"alfa21", "@a@_2_  [!0!] =", 0, 360, "", "", 1, "Connection.Angle2"}));
        math144 = caption(g, r++, "MathLabel144");
        g->setRowStretch(r, 1);
    }
    {
        QGridLayout* g = grid("drewno-stal");
        int r = member1(g, 0, "Element drewniany", "typ_drewna1c", "Klasa_drewna1c").Row;
        label(g, r++, "Grubość elementu ");
        AddEditRow<TSpinRealEdit>(
            g, r++, {"t11", "t_1_ [cm] = ", 1, 100, kT1Min, kT1Max, 1, "Connection.Thickness1"})
            ->SetIncrement(0.5);
        label140 =
            label(g, r++, "Kąt nachylenia siły w stosunku do włókien elementu     ", "Label140");
        alfa11 = angle(AddEditRow<TSpinRealEdit>(
            g, r, {"alfa11", "@a@  [!0!] =", 0, 360, "", "", 1, "Connection.Angle1"}));
        math148 = caption(g, r++, "MathLabel148");
        label(g, r++, "Płytka stalowa");
        c_->ts1 = AddEditRow<TSpinRealEdit>(
            g, r++, {"ts1", "t [mm] = ", 2, 100, "", "", 1, "Connection.PlateThickness"});
        g->setRowStretch(r, 1);
    }
    // The force angles with their headings and captions, from both laterally loaded pages. A new
    // widget that belongs to an angle has to join this list, or it stays visible for screws and
    // nails.
    c_->BoltOnly = {alfa11,  label140, math148,  alfa11a, label145,
                    math143, alfa21,   label142, math144};
    {
        QGridLayout* g = grid("obciazenie osiowe");
        const TMember1 m = member1(g, 0, "Element drewniany", "typ_drewna1b", "Klasa_drewna1b",
                                   "Label149", "Label147");
        int r = m.Row;
        QWidget* label158 = label(g, r++, "Grubość elementu ", "Label158");
        auto* t11c = AddEditRow<TSpinRealEdit>(
            g, r, {"t11c", "t_1_ [cm] = ", 1, 100, kT1Min, kT1Max, 1, "Connection.Thickness1"});
        t11c->SetIncrement(0.5);
        c_->t11c = t11c;
        // The caption call advances r past the edit's row, so the check box below starts on a
        // fresh one.
        c_->Thickness1 = {label158, caption(g, r++, "MathLabel157"), t11c};
        auto* nolimit =
            new QCheckBox(QStringLiteral(" nieograniczona grubość elementu"), g->parentWidget());
        nolimit->setObjectName(QStringLiteral("t1_nolimit1"));
        c_->t1_nolimit1 = nolimit;
        g->addWidget(nolimit, r++, 0, 1, 3);
        auto* nb8 = new QStackedWidget(g->parentWidget());
        nb8->setObjectName(QStringLiteral("Notebook8"));
        c_->Notebook8 = nb8;
        auto* def = new QWidget(nb8);
        def->setObjectName(QStringLiteral("Default"));
        auto* dg = new QGridLayout(def);
        auto* t2Heading = new QLabel(QStringLiteral("Grubość elementu drewnianego "), def);
        t2Heading->setObjectName(QStringLiteral("MathLabel151"));
        dg->addWidget(t2Heading, 0, 0, 1, 2);
        auto* t2b = AddEditRow<TSpinRealEdit>(
            dg, 1, {"t2b", "t_2_ [cm] = ", 1, 100, kT1Min, kT1Max, 1, "Connection.Thickness2"});
        t2b->SetIncrement(0.5);
        c_->t2b = t2b;
        QWidget* math150 = caption(dg, 1, "MathLabel150");
        auto* plate = new QWidget(nb8);
        plate->setObjectName(QStringLiteral("płytka stalowa"));
        auto* pg = new QGridLayout(plate);
        pg->addWidget(new QLabel(QStringLiteral("Grubość płytki stalowej "), plate), 0, 0, 1, 2);
        c_->ts2 = AddEditRow<TSpinRealEdit>(
            pg, 1, {"ts2", "t [mm] = ", 2, 100, "", "", 1, "Connection.PlateThickness"});
        // Page 0 holds the second timber's thickness and page 1 the steel plate's.
        // UpdateConnectorPages picks the plate for joint type 3 only.
        nb8->addWidget(def);
        nb8->addWidget(plate);
        g->addWidget(nb8, r++, 0, 1, 3);
        g->setRowStretch(r, 1);
        // Inputs that are switched off for bolts. The first thickness is not among them because it
        // depends on the unlimited check box as well, and so has its own list.
        c_->Axial = {t2b, nolimit, math150, t2Heading, m.Type, m.Heading, m.ClassLabel, m.Class};
    }
    static_cast<QBoxLayout*>(Tab->layout())->insertWidget(1, nb1);
}

// Joins the kind list and the drilled-hole box into one code: 1 bolt, 2 screw, 3 or 4 smooth nail,
// 5 or 6 ringed nail, the odd nail code meaning a drilled hole. The box is ignored for bolts and
// screws, so a tick left from a nail does no harm. No selection gives 0.
int TFastenerPage::FastenerKindCode() const
{
    const bool drilled = c_->NawierconyOtwor1->isChecked();
    switch (c_->LacznikTyp1->currentIndex()) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return drilled ? 3 : 4;
    case 3:
        return drilled ? 5 : 6;
    default:
        return 0;
    }
}

// Rebuilds the diameter list for the stored kind and writes the shown size back to the record. A
// stored bolt diameter of 14 has no "M14" item, so "M10" is selected and 10 is stored. The kind
// must be in the record before the call.
void TFastenerPage::FillFastenerDiameters()
{
    TDaneLacznika& c = host_.ActiveElement().Connection;
    const int code = c.FastenerKind;
    if (code == 1)
        c.Diameter = SelectOrFirst(c_->d2a, DiameterTexts(1), DiameterText(1, c.Diameter));
    else
        c.Diameter = SelectOrFirst(c_->d2, DiameterTexts(code), DiameterText(code, c.Diameter));
    if (code != 1) FillFastenerLengths();
}

// Rebuilds the length list for the stored kind and diameter while keeping the user's length as far
// as possible. It changes the combo only, with signals blocked, so callers that want the result in
// the record call StoreLengthFromText afterwards.
void TFastenerPage::FillFastenerLengths()
{
    auto* l1 = c_->l1;
    const QSignalBlocker b(l1);
    const QString oldText = l1->currentText();
    // Whether the old length came from the list must be found out before clear, which removes the
    // items and empties the edit.
    const bool wasItem = l1->findText(oldText) >= 0;
    const int old = oldText.isEmpty() ? 0 : int(StrToFloatDef0(FromQt(oldText)));
    const TDaneLacznika& c = host_.ActiveElement().Connection;
    std::vector<std::string> lengths;
    if (c.FastenerKind >= 3 && c.FastenerKind <= 6)
        DlugosciGwozdzi(lengths, c.Diameter);
    else
        DlugosciWkretow(lengths, c.Diameter);
    l1->clear();
    l1->addItems(ToList(lengths));
    // With no listed lengths for this diameter, the old number stays as plain text, or the edit is
    // left blank if there was none.
    if (l1->count() == 0) {
        l1->setEditText(old ? ToQt(FormatFloat("0", old)) : QString());
        return;
    }
    if (old == 0) {
        l1->setCurrentIndex(0);
    } else if (!wasItem) {
        // A typed length is kept as text whatever the new list holds. The index is reset first
        // because that empties the edit, and the text has to be written after it.
        l1->setCurrentIndex(-1);
        l1->setEditText(ToQt(FormatFloat("0", old)));
    } else if (const int i = l1->findText(ToQt(FormatFloat("0", old))); i >= 0) {
        l1->setCurrentIndex(i);
    } else {
        // A listed length missing from the new list moves to the first longer item, or to the last
        // one if none is longer. With items 60, 80 and 100, an old 75 becomes 80 and an old 120
        // becomes 100.
        int pick = l1->count() - 1;
        for (int k = 0; k < l1->count(); ++k)
            if (StrToFloatDef0(FromQt(l1->itemText(k))) > old) {
                pick = k;
                break;
            }
        l1->setCurrentIndex(pick);
    }
}

// Copies the length edit to the record after a refill, whose blocked signals kept l1Change from
// doing so. A text that is not a number leaves the stored length as it was. Marking and
// recalculating are left to the caller.
void TFastenerPage::StoreLengthFromText()
{
    double v = 0;
    TDaneLacznika& c = host_.ActiveElement().Connection;
    if (TryStrToFloat(FromQt(c_->l1->currentText()), v) && v != c.Length) c.Length = v;
}

// Serves both the kind list and the drilled-hole box, since either can change the code; ticking
// the box for a smooth nail turns 4 into 3.
void TFastenerPage::LacznikTyp1Change()
{
    const int code = FastenerKindCode();
    TDaneLacznika& c = host_.ActiveElement().Connection;
    if (host_.Updating() || code == c.FastenerKind) return;
    // The kind is stored first because FillFastenerLengths reads it from the record, and the
    // diameter below must be stored before the lengths for the same reason.
    c.FastenerKind = std::uint8_t(code);
    if (code == 1) {
        c.Diameter = SelectOrFirst(c_->d2a, DiameterTexts(1), DiameterText(1, c.Diameter));
    } else {
        c.Diameter = SelectOrFirst(c_->d2, DiameterTexts(code), DiameterText(code, c.Diameter));
        FillFastenerLengths();
        // Variant 2, two outer steel plates, is offered for bolts only, so leaving bolts falls
        // back to variant 0. setChecked does not emit clicked, so the radio handler does not run
        // and the recalculation happens once, at the end.
        if (c.SteelTimberType == 2) {
            c.SteelTimberType = 0;
            c_->ZlaczeStal_Drewno_Typ0->setChecked(true);
        }
    }
    StoreLengthFromText();
    UpdateConnectorPages();
    host_.MarkModified();
    host_.Recalculate();
}

// Stores the size from whichever list belongs to the kind. For screws and nails the new diameter
// must be in the record before the lengths are refilled, and the adjusted length is then stored as
// well, so that the recalculation sees a matching pair.
void TFastenerPage::StoreChosenDiameter()
{
    TDaneLacznika& c = host_.ActiveElement().Connection;
    const bool bolt = c.FastenerKind == 1;
    c.Diameter = DiameterOf((bolt ? c_->d2a : c_->d2)->currentText());
    if (!bolt) {
        FillFastenerLengths();
        StoreLengthFromText();
    }
    ShowJointPictures();
    host_.MarkModified();
    host_.Recalculate();
}

void TFastenerPage::d2Change()
{
    if (!host_.Updating()) StoreChosenDiameter();
}

void TFastenerPage::d2aChange()
{
    if (!host_.Updating()) StoreChosenDiameter();
}

// Runs on every change of the text, including each keystroke, but takes over only texts that are
// items of the list. Any other length waits for l1Exit, so a half-typed number is not calculated.
void TFastenerPage::l1Change()
{
    if (host_.Updating()) return;
    auto* l1 = c_->l1;
    if (l1->findText(l1->currentText()) < 0) return;
    const double v = StrToFloatDef0(FromQt(l1->currentText()));
    TDaneLacznika& c = host_.ActiveElement().Connection;
    if (v == c.Length) return;
    c.Length = v;
    host_.MarkModified();
    host_.Recalculate();
}

// Checks and stores a typed length when the focus leaves the combo. Returning false makes the
// focus filter bring the focus back, while true lets it go, also when nothing had to be stored.
bool TFastenerPage::l1Exit()
{
    if (host_.Updating()) return true;
    auto* l1 = c_->l1;
    QString text = l1->currentText();
    // An empty edit counts as a length of 1 and does not raise the error message.
    if (text.isEmpty()) text = ToQt(FormatFloat("0.00", 1));
    double v = 0;
    if (!TryStrToFloat(FromQt(text), v)) {
        TaskMessageDlg("Popraw!", "Błąd w zapisie!", mkError, mbOK);
        return false;
    }
    if (v == 0) {
        TaskMessageDlg("Popraw!", "Wartość musi być większa od 0!", mkError, mbOK);
        return false;
    }
    TDaneLacznika& c = host_.ActiveElement().Connection;
    if (v == c.Length) return true;
    c.Length = v;
    {
        // The edit is rewritten in the list's own format, with signals blocked so that l1Change
        // does not answer to it.
        const QSignalBlocker b(l1);
        l1->setEditText(ToQt(FormatFloat("0", v)));
    }
    host_.MarkModified();
    host_.Recalculate();
    return true;
}

// Handles both timber radios, so it reads the resulting state and not the sender. Clicking the
// button that is already chosen changes nothing and ends at the comparison.
void TFastenerPage::ZlaczeDrewno_Drewno_Typ0Click()
{
    if (host_.Updating()) return;
    TDaneLacznika& c = host_.ActiveElement().Connection;
    const std::uint8_t v = c_->ZlaczeDrewno_Drewno_Typ1->isChecked() ? 1 : 0;
    if (v == c.TimberTimberType) return;
    c.TimberTimberType = v;
    UpdateConnectorPages();
    host_.MarkModified();
    host_.Recalculate();
}

// Handles all three steel radios in the same way: the checked button gives the variant, 2 for two
// outer plates, 1 for an inner plate and 0 for one outer plate.
void TFastenerPage::ZlaczeStal_Drewno_Typ0Click()
{
    if (host_.Updating()) return;
    TDaneLacznika& c = host_.ActiveElement().Connection;
    const std::uint8_t v = c_->ZlaczeStal_Drewno_Typ2->isChecked()   ? 2
                           : c_->ZlaczeStal_Drewno_Typ1->isChecked() ? 1
                                                                     : 0;
    if (v == c.SteelTimberType) return;
    c.SteelTimberType = v;
    UpdateConnectorPages();
    host_.MarkModified();
    host_.Recalculate();
}

// Shows the second timber member. The type has to be selected before the class list is fetched,
// because the classes are asked for by the type's index. Both combos are blocked, so their
// handlers do not write to the record meanwhile.
void TFastenerPage::FillMember2()
{
    const TDaneLacznika& c = host_.ActiveElement().Connection;
    auto* t = c_->typ_drewna2;
    auto* k = c_->klasa_drewna2;
    const QSignalBlocker bt(t), bk(k);
    std::vector<std::string> kinds;
    timber_.FillTimberKinds(kinds, true);
    SetComboItems(*t, ToList(kinds));
    const int index = Timber03150Service::SetTimberKind(c.Member2TimberType);
    // An index beyond the list leaves the type unselected. Likewise a stored class that is not in
    // the list gives -1 from findText below and shows no class.
    t->setCurrentIndex(index < t->count() ? index : -1);
    std::vector<std::string> classes;
    timber_.GetTimberClassList(t->currentIndex(), classes);
    SetComboItems(*k, ToList(classes));
    k->setCurrentIndex(k->findText(ToQt(c.Member2Class.Get())));
}

// Changes the member's timber kind and asks the service for the class to use with it, so kind and
// class are stored together before the one recalculation.
void TFastenerPage::typ_drewna2Change()
{
    if (host_.Updating()) return;
    TDaneLacznika& c = host_.ActiveElement().Connection;
    auto* t = c_->typ_drewna2;
    const int code = Timber03150Service::GetTimberKind(t->currentIndex());
    if (code == c.Member2TimberType) return;
    auto* k = c_->klasa_drewna2;
    std::vector<std::string> classes;
    timber_.GetTimberClassList(t->currentIndex(), classes);
    c.Member2TimberType = code;
    std::string cls = c.Member2Class.Get();
    timber_.GetEquivalentClass(cls, code, cls);
    c.Member2Class.Set(cls);
    {
        // Clearing and refilling would emit index changes, and klasa_drewna2Change would then
        // store passing selections over the class just set.
        const QSignalBlocker b(k);
        k->clear();
        k->addItems(ToList(classes));
        k->setCurrentIndex(k->findText(ToQt(cls)));
    }
    host_.MarkModified();
    host_.Recalculate();
}

void TFastenerPage::klasa_drewna2Change()
{
    if (host_.Updating()) return;
    TDaneLacznika& c = host_.ActiveElement().Connection;
    auto* k = c_->klasa_drewna2;
    // An index below 0 means no class is selected, and then the stored class is kept.
    if (k->currentIndex() < 0 || k->currentText() == ToQt(c.Member2Class.Get())) return;
    c.Member2Class.Set(FromQt(k->currentText()));
    host_.MarkModified();
    host_.Recalculate();
}

void TFastenerPage::ShowJointPictures()
{
    const TDaneLacznika& c = host_.ActiveElement().Connection;
    const int kind = c.FastenerKind;
    // Each row pairs a picture label with the joint type and variant to draw. The axial pictures 3
    // and 4 have no variants and use 0.
    const struct {
        int Picture, Type, Variant;
    } pics[] = {{1, 1, c.SteelTimberType}, {2, 0, c.TimberTimberType}, {3, 2, 0}, {4, 3, 0}};
    for (const auto& p : pics) {
        QLabel* l = c_->Pictures[p.Picture - 1];
        const QString name = JointBitmapName(p.Picture, kind, p.Variant);
        // The name of the last picture is kept as a property on the label, so a picture is painted
        // again only when its name changes. This makes the method cheap enough to call on every
        // page update. If a picture is to depend on something new, the name must reflect it.
        if (l->property("bitmap").toString() == name) continue;
        l->setProperty("bitmap", name);
        l->setPixmap(JointPicture(p.Type, p.Variant, kind >= 1 && kind <= 6 ? kind : 1));
    }
}

// Brings page selection, visibility and enabling in line with the record. It only touches
// controls, never the record, so it can be called after any change. It also reads the kind list
// and the unlimited check box, which must already be up to date.
void TFastenerPage::UpdateConnectorPages()
{
    const TElementRec& e = host_.ActiveElement();
    const TDaneLacznika& c = e.Connection;
    const int code = c.FastenerKind;
    const bool bolt = code == 1;
    const int type = c.JointType;
    c_->Notebook2->setCurrentIndex(bolt ? 1 : 0);
    auto* nb1 = c_->Notebook1;
    // Both axial types, 2 and 3, share page 2, and the inner stack Notebook8 then shows the second
    // timber or the steel plate.
    nb1->setCurrentIndex(type == 0 ? 0 : type == 1 ? 1 : 2);
    c_->Notebook8->setCurrentIndex(type == 3 ? 1 : 0);
    c_->Notebook1a->setCurrentIndex(type >= 0 && type <= 3 ? type : 0);
    for (QWidget* w : c_->BoltOnly) w->setVisible(bolt);
    c_->ZlaczeStal_Drewno_Typ2->setEnabled(bolt);
    const int item = c_->LacznikTyp1->currentIndex();
    c_->NawierconyOtwor1->setVisible(item == 2 || item == 3);
    ShowJointPictures();
    const bool axialInputs = code >= 2 && code <= 6;
    for (QWidget* w : c_->Axial) w->setEnabled(axialInputs);
    // The first thickness can be edited only if the fastener is not a bolt and the thickness is
    // not set as unlimited.
    const bool t1Free = axialInputs && !c_->t1_nolimit1->isChecked();
    for (QWidget* w : c_->Thickness1) w->setEnabled(t1Free);
    // The loops above work through QWidget pointers and so reach only QWidget's setEnabled; the
    // edits' own SetEnabled is called here with the same state.
    if (auto* t = c_->t11c) t->SetEnabled(t1Free);
    if (auto* t = c_->t2b) t->SetEnabled(axialInputs);
    // The condition classes are open for both lateral joints, and for axial timber joints unless
    // the fastener is a bolt. With type 3 they are disabled for every fastener.
    const bool conditions = type == 0 || type == 1 || (type == 2 && !bolt);
    for (QWidget* w : c_->Conditions) w->setEnabled(conditions);
}

// Copies the record into the controls. The order matters: the diameters refill the length list, so
// the stored length is written after them, and UpdateConnectorPages comes last because it reads
// the controls set before it.
void TFastenerPage::Fill()
{
    TElementRec& e = host_.ActiveElement();
    TDaneLacznika& c = e.Connection;
    c_->ZlaczeTyp1->setCurrentIndex(c.JointType >= 0 && c.JointType <= 3 ? int(c.JointType) : -1);
    {
        auto* kind = c_->LacznikTyp1;
        auto* drilled = c_->NawierconyOtwor1;
        const QSignalBlocker b1(kind), b2(drilled);
        const int code = c.FastenerKind;
        // The reverse of FastenerKindCode: 3 and 4 select the smooth nail, 5 and 6 the ringed one,
        // and the odd codes tick the box. Any other code shows no kind.
        kind->setCurrentIndex(code == 1                ? 0
                              : code == 2              ? 1
                              : code == 3 || code == 4 ? 2
                              : code >= 5 && code <= 6 ? 3
                                                       : -1);
        drilled->setChecked(code == 3 || code == 5);
    }
    QWidget* const radios[] = {c_->ZlaczeStal_Drewno_Typ0, c_->ZlaczeStal_Drewno_Typ1,
                               c_->ZlaczeStal_Drewno_Typ2, c_->ZlaczeDrewno_Drewno_Typ0,
                               c_->ZlaczeDrewno_Drewno_Typ1};
    for (QWidget* r : radios) r->blockSignals(true);
    // A stored variant above 2 is shown as variant 0, while the record keeps its value.
    const int sv = c.SteelTimberType <= 2 ? c.SteelTimberType : 0;
    (sv == 2   ? c_->ZlaczeStal_Drewno_Typ2
     : sv == 1 ? c_->ZlaczeStal_Drewno_Typ1
               : c_->ZlaczeStal_Drewno_Typ0)
        ->setChecked(true);
    (c.TimberTimberType == 1 ? c_->ZlaczeDrewno_Drewno_Typ1 : c_->ZlaczeDrewno_Drewno_Typ0)
        ->setChecked(true);
    for (QWidget* r : radios) r->blockSignals(false);
    FillMember2();
    // The plate edits start at 2 mm, so a smaller stored thickness is raised to 2 in the record
    // itself. Both edits show the same field and are written together.
    if (c.PlateThickness < 2) c.PlateThickness = 2.0;
    for (QWidget* w : {c_->ts1, c_->ts2}) InputBinder::WriteControl(w, c.PlateThickness);
    // For a code outside 1 to 6 the lists are left alone, since DiameterTexts would offer it the
    // nail sizes.
    if (c.FastenerKind >= 1 && c.FastenerKind <= 6) FillFastenerDiameters();
    {
        auto* l1 = c_->l1;
        const QSignalBlocker b(l1);
        // The refill may have picked a different length, so the stored one is put back here: as an
        // item if it is listed, otherwise as free text.
        const QString text = ToQt(FormatFloat("0", c.Length));
        const int i = l1->findText(text);
        if (i >= 0)
            l1->setCurrentIndex(i);
        else
            l1->setEditText(text);
    }
    UpdateConnectorPages();
}

void TFastenerPage::Build(TPageSlots& Slots)
{
    // The struct must exist before the build methods run, as they store their widgets in it.
    c_ = std::make_shared<Controls>();
    auto* lacznik = new QWidget;
    lacznik->setObjectName(QStringLiteral("TabSheet5"));
    auto* v = new QVBoxLayout(lacznik);
    // The stretch goes in first, and BuildLacznik then inserts its block above it.
    v->addStretch(1);
    BuildLacznik(lacznik);
    Slots.Tabs[TabLacznik] = lacznik;
    QWidget* joint = MakeNotebookPage("TabSheet6", "Charakterystyka złącza");
    BuildCharakterystyka(joint);
    Slots.Tabs[TabCharakterystyka] = joint;
    c_->Lacznik = lacznik;
    c_->Charakterystyka = joint;
    // This tab is made elsewhere and only remembered here, so its slot must be filled before this
    // page is built. A null slot is allowed, and Bind then searches the whole root.
    conditionsTab_ = Slots.Tabs[TabWarunki];
}

// Connects the controls made by Build, which must have run before. Call it once per Build, since a
// second call would connect every handler again and add the condition widgets twice.
void TFastenerPage::Bind(InputBinder& Binder)
{
    // The service and load-duration classes are the timber page's, on its tab.
    QWidget& conditions = conditionsTab_ ? *conditionsTab_ : root_;
    for (const char* n : {"Label154", "Label155", "Label156", "Label157", "Klasa_uzytkowania2",
                          "Klasa_obciazenia2"})
        if (auto* w = conditions.findChild<QWidget*>(QLatin1String(n))) c_->Conditions.push_back(w);
    const auto on = [this](auto* Sender, auto Signal, auto Handler) {
        // The root is the context object, so Qt ends these connections when the root is destroyed.
        // The handlers capture the page itself, which therefore has to live as long as they can
        // fire.
        QObject::connect(Sender, Signal, &root_, Guarded(Handler));
    };
    on(c_->LacznikTyp1, qOverload<int>(&QComboBox::currentIndexChanged),
       [this] { LacznikTyp1Change(); });
    // clicked and activated are emitted for user actions only, so setting these controls from code
    // does not reach the handlers. The signals for index and text changes do fire from code, which
    // is why the refills block them.
    on(c_->NawierconyOtwor1, &QCheckBox::clicked, [this] { LacznikTyp1Change(); });
    on(c_->d2, qOverload<int>(&QComboBox::activated), [this] { d2Change(); });
    on(c_->d2a, qOverload<int>(&QComboBox::activated), [this] { d2aChange(); });
    on(c_->l1, &QComboBox::currentTextChanged, [this] { l1Change(); });
    auto* l1 = c_->l1;
    // The combo holds the focus for its edit, so its own focus events tell the leaving.
    l1->installEventFilter(new FocusOutFilter(l1, [this] { return l1Exit(); }));
    for (QRadioButton* r : {c_->ZlaczeDrewno_Drewno_Typ0, c_->ZlaczeDrewno_Drewno_Typ1})
        on(r, &QRadioButton::clicked, [this] { ZlaczeDrewno_Drewno_Typ0Click(); });
    for (QRadioButton* r :
         {c_->ZlaczeStal_Drewno_Typ0, c_->ZlaczeStal_Drewno_Typ1, c_->ZlaczeStal_Drewno_Typ2})
        on(r, &QRadioButton::clicked, [this] { ZlaczeStal_Drewno_Typ0Click(); });
    on(c_->typ_drewna2, qOverload<int>(&QComboBox::currentIndexChanged),
       [this] { typ_drewna2Change(); });
    on(c_->klasa_drewna2, qOverload<int>(&QComboBox::currentIndexChanged),
       [this] { klasa_drewna2Change(); });

    // The rows made by AddEditRow carry their record paths, so they are bound by tab and not one
    // by one.
    for (QWidget* tab : {c_->Lacznik, c_->Charakterystyka}) Binder.AddDeclared(*tab);
    Binder.Add(c_->klasa_sruby1, "Connection.BoltClass");
    // The binder is given the page update as a callback, since the joint type decides which pages
    // and inputs are shown; the unlimited thickness below needs it to enable or disable its edit.
    Binder.Add(c_->ZlaczeTyp1, "Connection.JointType", [this] { UpdateConnectorPages(); });
    Binder.Add(c_->t1_nolimit1, "Params.UnlimitedThickness", [this] { UpdateConnectorPages(); });
}
