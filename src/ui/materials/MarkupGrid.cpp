/*
 * A table widget whose cells and column titles are drawn as formatted markup instead of plain
 * text. Cells keep the raw markup; the delegate asks the grid for the final text through
 * CellMarkup, lets the Qt style draw the background, and then draws the text on a canvas laid over
 * the painter. The header does the same with its titles. Measuring and drawing share the font
 * setup, line splitting and line height, so a change to one must be matched in the other or rows
 * and titles no longer fit their text.
 */
#include "ui/materials/MarkupGrid.h"

#include <cmath>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/materials/MaterialText.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/QPainterCanvas.h"

namespace {

// Left and right margin of a cell's text in pixels; paint and sizeHint must both use it, or the
// text wraps at a width other than the one measured.
constexpr int kPad = 4;

// The canvas takes the widget's font and the text colour; texts are drawn transparent.
void SetCanvasFont(Canvas& C, const QFont& F, const QColor& Color)
{
    TFont& f = C.Font();
    f.Name = F.family().toStdString();
    f.PixelsPerInch = C.PixelsPerInch();
    // QFont reports a point size of -1 when its size was set in pixels; the pixel size is then
    // used, negated. Of the styles only bold is carried over.
    if (F.pointSize() > 0)
        f.SetSize(F.pointSize());
    else
        f.Height = -F.pixelSize();
    f.Style = F.bold() ? static_cast<unsigned>(fsBold) : 0u;
    f.Color = FromQColor(Color);
    C.Brush().SetStyle(TBrushStyle::bsClear);
}

std::vector<std::string> Lines(const std::string& Markup)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        // "a@@b" gives "a" and "b", and "a@@" gives "a" and an empty line. Empty text still gives
        // one line, so an empty cell keeps the height of a line.
        const std::size_t at = Markup.find("@@", from);
        lines.push_back(
            Markup.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return lines;
        from = at + 2;
    }
}

// The sample has an accented capital and a descender, so the height does not depend on the letters
// of a particular line.
int LineHeight(Canvas& C) { return C.TextHeight("ŹWg"); }

// The lines of a markup text ("@@" between them) from the top of Rect: each centred, or
// word-wrapped from the left edge.
void DrawMarkup(Canvas& C, const QRect& Rect, const std::string& Markup, bool Wrap)
{
    int y = Rect.top();
    for (const std::string& line : Lines(Markup)) {
        if (Wrap) {
            DrawFormattedTextWrapped(C, Rect.left(), Rect.right(), y, line);
        } else {
            TRect r;
            DrawFormattedTextCentered(C, Rect.center().x(), y, line, r);
        }
        y += LineHeight(C);
    }
}

// The size the lines take: wrapped into Width, or each on its own line.
QSize MarkupSize(const QFont& Font, const std::string& Markup, bool Wrap, int Width)
{
    // Measures without a painter, so it also works outside a paint event. The colour is needed by
    // SetCanvasFont but has no effect on the size.
    MetricsCanvas c;
    SetCanvasFont(c, Font, Qt::black);
    int w = 0, h = 0;
    for (const std::string& line : Lines(Markup)) {
        if (Wrap && Width > 0) {
            // The lower bound keeps an empty line one line high. A wrapped text reports the full
            // Width, an unwrapped one its widest line.
            h += std::max(WrappedTextHeight2(c, 0, Width, line), LineHeight(c));
            w = Width;
        } else {
            h += LineHeight(c);
            w = std::max(w, FormattedTextWidth(c, line));
        }
    }
    return QSize(w, h);
}

// Paints and measures the cells. It reads the grid's wrap setting, column width and formatter at
// each call, so changes to them need no new delegate.
class MarkupDelegate final : public QStyledItemDelegate {
public:
    explicit MarkupDelegate(MarkupGrid* Grid) : QStyledItemDelegate(Grid), grid_(Grid) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override
    {
        QStyleOptionViewItem opt = Option;
        initStyleOption(&opt, Index);
        const std::string text = grid_->CellMarkup(Index.column(), Std(opt.text));
        // With the text removed, the style draws only the rest of the item, such as background and
        // selection; otherwise the raw markup would show beneath the formatted text.
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, Painter, w);
        const bool selected = opt.state & QStyle::State_Selected;
        // The text colour has to follow the selection and the enabled state here, because the
        // style no longer draws the text.
        const QColor color = opt.palette.color(
            opt.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled,
            selected ? QPalette::HighlightedText : QPalette::Text);
        Painter->save();
        // Keeps long text from running into neighbouring cells; the save and restore around it
        // undo the clip for the next cell.
        Painter->setClipRect(opt.rect);
        QPainterCanvas canvas(*Painter);
        SetCanvasFont(canvas, opt.font, color);
        DrawMarkup(canvas, opt.rect.adjusted(kPad, 3, -kPad, 0), text,
                   grid_->IsWrapped(Index.column()));
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyleOptionViewItem opt = Option;
        initStyleOption(&opt, Index);
        const bool wrap = grid_->IsWrapped(Index.column());
        // Wraps to the column's present width less both margins: a 342 pixel column leaves 334.
        // Without wrapping, -1 tells MarkupSize to measure whole lines.
        const int width = wrap ? grid_->columnWidth(Index.column()) - 2 * kPad : -1;
        const QSize s =
            MarkupSize(opt.font, grid_->CellMarkup(Index.column(), Std(opt.text)), wrap, width);
        // The 7 extra pixels of height are the 3 that paint leaves above the text plus 4 below:
        // two lines of 16 need 39.
        return QSize(s.width() + 2 * kPad + 1, s.height() + 7);
    }

private:
    MarkupGrid* grid_;
};

// The column titles as markup, centred on their lines.
class MarkupHeader final : public QHeaderView {
public:
    explicit MarkupHeader(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent) {}

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        int h = s.height();
        // The base class measures titles as plain text, so the header is raised to the tallest
        // title with its line breaks counted, plus 6 pixels. It never gets lower than the base
        // height.
        for (int c = 0; c < count(); ++c)
            h = std::max(h, MarkupSize(font(), Title(c), false, -1).height() + 6);
        s.setHeight(h);
        return s;
    }

protected:
    void paintSection(QPainter* Painter, const QRect& Rect, int Section) const override
    {
        if (!Rect.isValid()) return;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = Rect;
        opt.section = Section;
        // Emptied for the same reason as in the cells: the style draws the section, and the title
        // follows as markup.
        opt.text.clear();
        style()->drawControl(QStyle::CE_Header, &opt, Painter, this);
        Painter->save();
        Painter->setClipRect(Rect);
        QPainterCanvas canvas(*Painter);
        SetCanvasFont(canvas, font(), palette().color(QPalette::ButtonText));
        DrawMarkup(canvas, Rect.adjusted(0, 2, 0, 0), Title(Section), false);
        Painter->restore();
    }

private:
    std::string Title(int Section) const
    {
        const QVariant v = model() ? model()->headerData(Section, Qt::Horizontal) : QVariant();
        return Std(v.toString());
    }
};

} // namespace

MarkupGrid::MarkupGrid(QWidget* Parent) : QTableWidget(Parent)
{
    // Replaced first, because the header settings below must reach this header and not the default
    // one.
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

void MarkupGrid::SetTitles(const std::vector<std::string>& Titles)
{
    // Labels are applied only to columns that exist, so the count is set before them.
    setColumnCount(static_cast<int>(Titles.size()));
    QStringList labels;
    for (const std::string& t : Titles) labels << Qs(t);
    setHorizontalHeaderLabels(labels);
    // No title is ever cut: a stretched column is at least as wide as the widest title.
    int widest = 0;
    for (const std::string& t : Titles)
        widest = std::max(widest, MarkupSize(horizontalHeader()->font(), t, false, -1).width());
    // The minimum applies to every column, not just the one with the widest title: a widest title
    // of 120 pixels gives 124. It is measured with the header's font at this moment, so a later
    // font change needs SetTitles again.
    horizontalHeader()->setMinimumSectionSize(widest + kPad);
}

std::string MarkupGrid::Title(int Column) const
{
    const QTableWidgetItem* item = horizontalHeaderItem(Column);
    return item ? Std(item->text()) : std::string();
}

void MarkupGrid::SetCell(int Row, int Column, const std::string& Text)
{
    // Items are made on first use and reused afterwards. The row and column must already exist,
    // since setItem does not enlarge the table. The flags leave out editing, so text changes only
    // through code.
    QTableWidgetItem* it = item(Row, Column);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setItem(Row, Column, it);
    }
    it->setText(Qs(Text));
}

std::string MarkupGrid::Cell(int Row, int Column) const
{
    const QTableWidgetItem* it = item(Row, Column);
    // Returns the stored text without the formatter or bold marks, so it can be compared with
    // names. A cell never set reads as empty.
    return it ? Std(it->text()) : std::string();
}

void MarkupGrid::FitRows()
{
    // Makes the layout ask the header for its height again. The row heights come from the
    // delegate's sizeHint, which wraps to the present column widths, so call this after the widths
    // are settled.
    horizontalHeader()->updateGeometry();
    resizeRowsToContents();
}

std::string MarkupGrid::CellMarkup(int Column, const std::string& Text) const
{
    // A formatter replaces the bold rule altogether and must add any bold marks itself. Without
    // one, "Dach" in a bold column becomes "%BDach%N".
    if (formatter_) return formatter_(Column, Text);
    return IsBold(Column) ? "%B" + Text + "%N" : Text;
}
