/*
 * Shows a table whose cells and column titles hold markup, stored as raw text in the table items
 * and turned into HTML only when measured or painted. The delegate sends cell text through
 * GridCellHtml and CellMarkup, while the header converts its titles itself; both lay the result
 * out with SetupDocument. SetTitles fixes the columns and must precede SetCell. FitRows comes
 * last, after texts and column widths are set, since wrapped heights depend on both.
 */
#include "materials/ui/MarkupGrid.h"

#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>

#include "materials/ui/MaterialText.h"

namespace {

constexpr int kPad = 4;

// Font, style sheet and text option are set before the HTML, so the layout starts from them. A
// Width of 0 or less becomes -1, Qt's value for no fixed width, and the document takes its natural
// size.
void SetupDocument(QTextDocument& Doc, const QFont& Font, const QString& Html, bool Wrap, int Width) {
    Doc.setDefaultFont(Font);
    Doc.setDocumentMargin(0);
    Doc.setDefaultStyleSheet(QString());
    QTextOption option;
    option.setAlignment(Wrap ? Qt::AlignLeft : Qt::AlignHCenter);
    option.setWrapMode(Wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    Doc.setDefaultTextOption(option);
    Doc.setHtml(Html);
    Doc.setTextWidth(Width > 0 ? Width : -1);
}

void DrawDocument(QPainter& Painter, QTextDocument& Doc, const QRect& Rect, const QColor& Color) {
    Painter.save();
    Painter.translate(Rect.topLeft());
    // The clip is given in the translated coordinates, hence its origin at 0,0; it keeps long text
    // out of neighbouring cells.
    Painter.setClipRect(QRect(QPoint(0, 0), Rect.size()));
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Color);
    Doc.documentLayout()->draw(&Painter, ctx);
    Painter.restore();
}

class MarkupDelegate final : public QStyledItemDelegate {
public:
    explicit MarkupDelegate(MarkupGrid* Grid) : QStyledItemDelegate(Grid), grid_(Grid) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        QStyleOptionViewItem opt = Option;
        initStyleOption(&opt, Index);
        const QString text = opt.text;
        // The style draws the background and selection with an empty text; otherwise the raw
        // markup would show under the document.
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, Painter, w);
        const bool wrap = grid_->IsWrapped(Index.column());
        QTextDocument doc;
        const QRect r = opt.rect.adjusted(kPad, 2, -kPad, 0);
        SetupDocument(doc, opt.font, GridCellHtml(*grid_, Index.column(), text), wrap, r.width());
        const bool selected = opt.state & QStyle::State_Selected;
        const QColor color = opt.palette.color(
            opt.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled,
            selected ? QPalette::HighlightedText : QPalette::Text);
        DrawDocument(*Painter, doc, r, color);
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        QStyleOptionViewItem opt = Option;
        initStyleOption(&opt, Index);
        const bool wrap = grid_->IsWrapped(Index.column());
        // A wrapped cell in a 100-pixel column is measured at 92, the width less the padding on
        // both sides.
        const int width = wrap ? grid_->columnWidth(Index.column()) - 2 * kPad : -1;
        QTextDocument doc;
        SetupDocument(doc, opt.font, GridCellHtml(*grid_, Index.column(), opt.text), wrap, width);
        const QSizeF s = doc.size();
        // Rounded up so no fraction is cut off: 40.2 by 15.5 becomes 50 by 22. The 6 extra pixels
        // include the 2 that paint leaves at the top.
        return QSize(static_cast<int>(std::ceil(s.width())) + 2 * kPad + 1,
                     static_cast<int>(std::ceil(s.height())) + 6);
    }

private:
    MarkupGrid* grid_;
};

// The column titles as markup, centred on their lines.
class MarkupHeader final : public QHeaderView {
public:
    explicit MarkupHeader(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent) {}

    QSize sizeHint() const override {
        QSize s = QHeaderView::sizeHint();
        int h = s.height();
        // The tallest title sets the height of the whole header, with Qt's own hint as the
        // minimum.
        for (int c = 0; c < count(); ++c) {
            QTextDocument doc;
            SetupDocument(doc, font(), Html(c), false, -1);
            h = std::max(h, static_cast<int>(doc.size().height()) + 6);
        }
        s.setHeight(h);
        return s;
    }

protected:
    void paintSection(QPainter* Painter, const QRect& Rect, int Section) const override {
        if (!Rect.isValid()) return;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = Rect;
        opt.section = Section;
        opt.text.clear();
        style()->drawControl(QStyle::CE_Header, &opt, Painter, this);
        QTextDocument doc;
        SetupDocument(doc, font(), Html(Section), false, Rect.width());
        QTextOption o = doc.defaultTextOption();
        o.setAlignment(Qt::AlignHCenter);
        doc.setDefaultTextOption(o);
        DrawDocument(*Painter, doc, Rect.adjusted(0, 2, 0, 0), palette().color(QPalette::ButtonText));
    }

private:
    QString Html(int Section) const {
        const QVariant v = model() ? model()->headerData(Section, Qt::Horizontal) : QVariant();
        return MarkupToHtml(Std(v.toString()));
    }
};

}  // namespace

MarkupGrid::MarkupGrid(QWidget* Parent) : QTableWidget(Parent) {
    // The new header must be in place first, or the header settings below would go to the one it
    // replaces.
    setHorizontalHeader(new MarkupHeader(this));
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new MarkupDelegate(this));
    setWordWrap(true);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

void MarkupGrid::SetTitles(const std::vector<std::string>& Titles) {
    // Columns must exist before they can be labelled; a shorter list than before drops the surplus
    // columns with their cells.
    setColumnCount(static_cast<int>(Titles.size()));
    QStringList labels;
    for (const std::string& t : Titles) labels << Qs(t);
    setHorizontalHeaderLabels(labels);
}

std::string MarkupGrid::Title(int Column) const {
    const QTableWidgetItem* item = horizontalHeaderItem(Column);
    return item ? Std(item->text()) : std::string();
}

void MarkupGrid::SetCell(int Row, int Column, const std::string& Text) {
    QTableWidgetItem* it = item(Row, Column);
    // An existing item is reused; a new one passes to the table's ownership. Row must already lie
    // within the row count, which is not changed here.
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setItem(Row, Column, it);
    }
    it->setText(Qs(Text));
}

std::string MarkupGrid::Cell(int Row, int Column) const {
    const QTableWidgetItem* it = item(Row, Column);
    return it ? Std(it->text()) : std::string();
}

void MarkupGrid::FitRows() {
    // New titles can change the header's size hint, so the layout is told. The rows are then sized
    // through the delegate's sizeHint.
    horizontalHeader()->updateGeometry();
    resizeRowsToContents();
}

QString GridCellHtml(const MarkupGrid& Grid, int Column, const QString& Text) {
    return MarkupToHtml(Grid.CellMarkup(Column, Std(Text)));
}

std::string MarkupGrid::CellMarkup(int Column, const std::string& Text) const {
    // A formatter replaces the bold rule entirely. Without one, "C24" in a bold column becomes
    // "%BC24%N".
    if (formatter_) return formatter_(Column, Text);
    return IsBold(Column) ? "%B" + Text + "%N" : Text;
}
