/*
 * Attaches input declarations to their controls, writes the help texts of inputs and makes titled
 * notebook pages. DescribeInput names an edit or a combo box by the captions CaptionsOf finds
 * around it in the grid, and a button by its own text. A numeric edit also gets a RangeText filter
 * that renews the text on request. Because the names come from the layout, a control has to be in
 * its grid, with its captions, before it is described.
 */
#include "ui/app/input/PageBuilder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "model/text/NumberFormat.h"

#include "ui/platform/QtText.h"

// The control becomes the parent: it deletes the declaration with itself, and
// InputBinder::AddDeclared gets the control back through parent().
TInputDeclaration::TInputDeclaration(QWidget& Control, const TEditSpec& Spec)
    : QObject(&Control),
      Field(Spec.Field), Range{Spec.Min, Spec.Max, QString::fromUtf8(Spec.MinMessage),
                               QString::fromUtf8(Spec.MaxMessage)},
      After(Spec.After)
{
}

namespace {

// The caption of the grid cell left of W and the heading above it, "" for none.
void CaptionsOf(QWidget* W, QString& Caption, QString& Heading)
{
    QWidget* parent = W->parentWidget();
    auto* grid = parent ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
    // The parent's own layout may be of another kind with the grid nested in it, so the grids
    // below the parent are searched for the one holding W.
    if ((!grid || grid->indexOf(W) < 0) && parent)
        for (QGridLayout* g : parent->findChildren<QGridLayout*>())
            if (g->indexOf(W) >= 0) grid = g;
    if (!grid || grid->indexOf(W) < 0) return;
    int row = 0, col = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(W), &row, &col, &rs, &cs);
    // Walks left from W: the nearest text becomes the caption, the next one the heading. Empty
    // labels and cells without a widget are passed over.
    for (int c = col - 1; c >= 0; --c)
        if (QLayoutItem* it = grid->itemAtPosition(row, c); it && it->widget()) {
            QString text;
            if (auto* m = qobject_cast<TMathLabel*>(it->widget()))
                text = CaptionHtml(m->Caption());
            else if (auto* l = qobject_cast<QLabel*>(it->widget()))
                text = l->text().simplified();
            if (text.isEmpty()) continue;
            // A caption further left on the row names the quantity of the formula.
            if (Caption.isEmpty()) {
                Caption = text;
            } else {
                Heading = text;
                return;
            }
        }
    // Reached with the heading still empty. The first cell of the row above serves as one,
    // whatever column W is in, unless it is a formula label.
    if (row > 0)
        if (QLayoutItem* it = grid->itemAtPosition(row - 1, 0); it && it->widget())
            if (auto* l = qobject_cast<QLabel*>(it->widget()); l && !qobject_cast<TMathLabel*>(l))
                Heading = l->text().simplified();
}

QString Number(double V) { return ToQt(FormatFloat("0.###", V)); }

QString EditText(const TSpinSpeedRealEdit& E, const QString& Name)
{
    QString text = QStringLiteral("<b>") + Name + QStringLiteral("</b>");
    // Equal or reversed limits give the name alone; limits 3 and 5 add "od 3 do 5".
    if (E.MaxValue() > E.MinValue())
        text += QStringLiteral(": od ") + Number(E.MinValue()) + QStringLiteral(" do ") +
                Number(E.MaxValue());
    return text;
}

// Writes the edit's text again when it is asked for: its range may have moved since.
class RangeText final : public QObject {
public:
    RangeText(TSpinSpeedRealEdit* Edit, QString Name) : QObject(Edit), name_(std::move(Name)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Qt sends QueryWhatsThis to ask whether there is help and WhatsThis to show it. The text
        // is renewed first, and returning false lets the edit answer with it.
        if (Event->type() == QEvent::WhatsThis || Event->type() == QEvent::QueryWhatsThis)
            if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(Watched))
                e->setWhatsThis(EditText(*e, name_));
        return false;
    }

private:
    QString name_;
};

} // namespace

QString CaptionHtml(const QString& Caption)
{
    QString out;
    for (const TMathLabel::TPiece& p : TMathLabel::Parse(Caption)) {
        // Each piece is escaped before the tags are added, so a "<" in a caption stays text.
        const QString t = p.Text.toHtmlEscaped();
        switch (p.Kind) {
        case TMathLabel::PieceKind::Subscript:
            out += QStringLiteral("<sub>") + t + QStringLiteral("</sub>");
            break;
        case TMathLabel::PieceKind::Superscript:
            out += t == QLatin1String("0") ? QStringLiteral("°")
                                           : QStringLiteral("<sup>") + t + QStringLiteral("</sup>");
            break;
        default:
            out += t;
        }
    }
    out = out.simplified();
    // Drops the equals sign that leads to the input: "t [cm] =" becomes "t [cm]".
    static const QRegularExpression trailing(QStringLiteral("\\s*=\\s*$"));
    return out.remove(trailing);
}

void DescribeInput(QWidget* Control)
{
    // A text set earlier is kept. This also means that a second call for the same edit installs no
    // second filter.
    if (!Control || !Control->whatsThis().isEmpty()) return;
    if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(Control)) {
        QString caption, heading;
        CaptionsOf(e, caption, heading);
        // A caption of a symbol alone ("a_1_ [m]") is named by its heading.
        // Compiled once: every numeric edit of every page passes here at start.
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        static const QRegularExpression word(QStringLiteral("\\w{3,}"));
        QString plain = caption;
        plain.remove(tag);
        // Without three word characters in a row the caption counts as a symbol: "a1 [m]" has at
        // most two, so under the heading "Rozstaw" the name becomes "Rozstaw, a1 [m]". An empty
        // caption counts as a symbol too and leaves the heading alone.
        const bool symbolOnly = !plain.contains(word);
        QString name =
            symbolOnly && !heading.isEmpty()
                ? (caption.isEmpty() ? heading : heading + QStringLiteral(", ") + caption)
                : caption;
        if (name.isEmpty()) name = e->objectName();
        e->setWhatsThis(EditText(*e, name));
        e->installEventFilter(new RangeText(e, name));
    } else if (auto* b = qobject_cast<QAbstractButton*>(Control)) {
        b->setWhatsThis(QStringLiteral("<b>") + b->text().simplified().toHtmlEscaped() +
                        QStringLiteral("</b>"));
    } else if (auto* c = qobject_cast<QComboBox*>(Control)) {
        QStringList items;
        // The entries are listed once, as they are now, so the combo box has to be filled before
        // it is described.
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i).toHtmlEscaped();
        QString caption, heading;
        CaptionsOf(c, caption, heading);
        const QString name = !caption.isEmpty() ? caption : heading;
        c->setWhatsThis(
            (name.isEmpty() ? QString() : QStringLiteral("<b>") + name + QStringLiteral("</b>: ")) +
            items.join(QStringLiteral(", ")));
    }
}

QWidget* MakeNotebookPage(const QString& Title)
{
    // The page has no parent yet; the caller takes it over.
    auto* page = new QWidget;
    page->setProperty("pageTitle", Title);
    auto* v = new QVBoxLayout(page);
    auto* l = new QLabel(Title, page);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    v->addWidget(l);
    // The stretch takes the spare height and keeps the title at the top. Content meant to follow
    // the title directly has to be inserted before it, as an appended widget lands below.
    v->addStretch(1);
    return page;
}

QWidget* MakeNotebookPage(const char* Name, const char* Title)
{
    QWidget* p = MakeNotebookPage(QString::fromUtf8(Title));
    p->setObjectName(QString::fromUtf8(Name));
    return p;
}
