/*
 * Cuts each timber text in two at "wg " and draws the halves apart in the open list. The
 * delegate's sizeHint decides how tall a row is and paint decides how to fill it; both ask
 * FitsOnOneLine, so a change to the fit rule reaches both. The combo itself paints only the first
 * half when closed, through the same Split.
 */
#include "ui/controls/TimberKindCombo.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>

#include "model/text/Split.h"

#include "ui/platform/QtText.h"

void TimberKindComboDelegate::Split(const QString& Text, QString& Material, QString& Standard)
{
    std::string head, tail;
    SplitAtStr(FromQt(Text), "wg ", head, tail);
    Material = ToQt(head);
    Standard = ToQt(tail);
}

// The two spaces are the least gap between the halves, and the 6 pixels are the 3-pixel margins
// paint leaves on each side, so Width is the full row width. The test is strict: texts of 150 and
// 44 pixels need 200 and do not fit in 200, but fit in 201.
bool TimberKindComboDelegate::FitsOnOneLine(const QFontMetrics& Fm, const QString& Text, int Width)
{
    QString material, standard;
    Split(Text, material, standard);
    return Fm.horizontalAdvance(material + QStringLiteral("  ")) + Fm.horizontalAdvance(standard) +
               6 <
           Width;
}

void TimberKindComboDelegate::paint(QPainter* P, const QStyleOptionViewItem& Option,
                                const QModelIndex& Index) const
{
    const QRect r = Option.rect;
    // sizeHint gives an empty row 6 no height, so there is nothing to draw there.
    if (r.height() <= 1) return;
    const bool selected = Option.state & QStyle::State_Selected;
    P->save();
    P->fillRect(r, Option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    QColor text = Option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (!(Option.state & QStyle::State_Enabled))
        text = Option.palette.color(QPalette::Disabled, QPalette::Text);
    P->setPen(text);
    P->setFont(Option.font);
    const QFontMetrics fm(Option.font);
    QString material, standard;
    Split(Index.data().toString(), material, standard);
    const int h = fm.height();
    const QRect inner = r.adjusted(3, 0, -3, 0);
    if (FitsOnOneLine(fm, Index.data().toString(), r.width())) {
        P->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, material);
        P->drawText(inner, Qt::AlignRight | Qt::AlignVCenter, standard);
    } else {
        // The spare height goes equally above and below the pair: with a 40-pixel row and h = 16,
        // gap is 4, the material starts at 4 and the standard at 20. The + 1 is needed because
        // QRect::bottom() is top + height - 1.
        const int gap = (r.height() - 2 * h) / 2;
        P->drawText(QRect(inner.left(), r.top() + gap, inner.width(), h), Qt::AlignLeft, material);
        P->drawText(QRect(inner.left(), r.bottom() - gap - h + 1, inner.width(), h), Qt::AlignRight,
                    standard);
    }
    P->restore();
}

QSize TimberKindComboDelegate::sizeHint(const QStyleOptionViewItem& Option,
                                    const QModelIndex& Index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(Option, Index);
    switch (Index.row()) {
    case 1:
    case 2:
    case 5: {
        // The long glued-laminated names take two lines only where one is too narrow,
        // so a wide list keeps its rows of one height.
        const int width = ListWidth(Option);
        const QFontMetrics fm(Option.font);
        if (width > 0 && FitsOnOneLine(fm, Index.data().toString(), width)) return base;
        return {base.width(), 2 * base.height()};
    }
    case 6:
        return Index.data().toString().isEmpty() ? QSize(base.width(), 0) : base;
    default:
        return base;
    }
}

int TimberKindComboDelegate::ListWidth(const QStyleOptionViewItem& Option) const
{
    // The item rectangle may be narrower than the list when sizes are asked for, so the widest
    // known width wins.
    int width = Option.rect.width();
    if (const auto* combo = qobject_cast<const QComboBox*>(parent())) {
        width = std::max(width, combo->width());
        if (combo->view() && combo->view()->isVisible())
            width = std::max(width, combo->view()->viewport()->width());
    }
    return width;
}

TimberKindCombo::TimberKindCombo(QWidget* Parent) : QComboBox(Parent)
{
    // The combo must be the delegate's parent: ListWidth finds the combo through parent().
    setItemDelegate(new TimberKindComboDelegate(this));
}

void TimberKindCombo::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    QString material, standard;
    TimberKindComboDelegate::Split(currentText(), material, standard);
    // The cut leaves the space before "wg " on the material. Only the style option changes, so
    // currentText() still returns the whole text.
    opt.currentText = material.trimmed();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
