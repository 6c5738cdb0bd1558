#pragma once
// The grid of the material windows: a table whose cells and column titles hold %-markup
// texts ("@@" between lines), drawn as the markup says. Cells are read-only unless the
// window makes them editable; whole rows are selected.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QTableWidget>

class MarkupGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit MarkupGrid(QWidget* Parent = nullptr);

    // Column titles (%-markup); the column count follows them.
    void SetTitles(const std::vector<std::string>& Titles);
    std::string Title(int Column) const;

    // Cell texts, UTF-8 as the window keeps them (no markup added).
    void SetCell(int Row, int Column, const std::string& Text);
    std::string Cell(int Row, int Column) const;

    // Drawing of a column: its text in bold, and word-wrapped from the left instead of
    // centred.
    void SetBoldColumn(int Column) { bold_.insert(Column); }
    void SetWrapColumn(int Column) { wrap_.insert(Column); }
    bool IsBold(int Column) const { return bold_.count(Column) > 0; }
    bool IsWrapped(int Column) const { return wrap_.count(Column) > 0; }

    // The markup a cell shows, from its text; without one a bold column shows
    // "%B" + text + "%N" and any other the text itself.
    using Formatter = std::function<std::string(int Column, const std::string& Text)>;
    void SetFormatter(Formatter F) { formatter_ = std::move(F); }
    std::string CellMarkup(int Column, const std::string& Text) const;

    // Rows as high as their texts (and the header as its titles).
    void FitRows();

private:
    std::set<int> bold_, wrap_;
    Formatter formatter_;
};
