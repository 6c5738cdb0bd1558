#pragma once
// The timber-type list: each item is drawn as the material and, right-aligned, the
// standard it follows ("... wg PN-EN 338:2004"); the long names take two lines when the
// list is too narrow for one.
// The closed list shows the material alone.

#include <QComboBox>
#include <QStyledItemDelegate>

class TimberKindComboDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* P, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

    // The item text cut at the first "wg " into the material and the standard.
    static void Split(const QString& Text, QString& Material, QString& Standard);
    // Whether an item of that text fits on one line of Width pixels.
    static bool FitsOnOneLine(const QFontMetrics& Fm, const QString& Text, int Width);

private:
    // The width the list's items get: the open list's, never less than the combo's.
    int ListWidth(const QStyleOptionViewItem& Option) const;
};

class TimberKindCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TimberKindCombo(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};
