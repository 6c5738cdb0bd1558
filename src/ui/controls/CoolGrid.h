#pragma once
// The string grid of the program's tables: a format kind per cell that filters the keys
// typed into the cell editor and checks and normalises the text stored (TMFormatedStringGrid),
// and a cell editor that may carry an ellipsis button or a drop-down list of texts to pick
// from (TMCoolGrid). The owner answers through the callbacks; unset ones leave the defaults.

#include <functional>

#include <QPointer>
#include <QStringList>
#include <QTableWidget>

enum class TFormatKind : unsigned char { fkNone, fkInteger, fkReal, fkTwoDecimals, fkDate };
enum class TEditStyle : unsigned char { esPlain, esEllipsis, esPickList };

// Whether the key Ch may be typed at Caret into Text of a cell of Kind (Backspace is 8,
// Enter 13); the minus sign never passes in the numeric kinds. The decimal separator is
// the program's.
bool FormatKindAcceptsKey(TFormatKind Kind, const QString& Text, int Caret, QChar Ch);
// The text stored for the editor's Text: checked by the kind, normalised (two decimals),
// or its replacement when the check fails ("0", "0,00", today's date).
QString FormatKindStoredText(TFormatKind Kind, const QString& Text);

class TMFormatedStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TMFormatedStringGrid(QWidget* Parent = nullptr);

    std::function<void(int ACol, int ARow, TFormatKind& Value)> OnGetFormatKind;
    // The kind of the cell whose editor was set up last.
    TFormatKind FormatKind() const { return kind_; }
    TFormatKind FormatKindOf(int ACol, int ARow);

    QString Cell(int ACol, int ARow) const;
    void SetCell(int ACol, int ARow, const QString& Text);

private:
    TFormatKind kind_ = TFormatKind::fkNone;
    friend class CoolGridDelegate;
};

class TMCoolGrid : public TMFormatedStringGrid {
    Q_OBJECT
public:
    explicit TMCoolGrid(QWidget* Parent = nullptr);

    int DropDownCount = 10;
    std::function<void(int ACol, int ARow, TEditStyle& Value, bool& ReadOnly)> OnGetEditStyle;
    std::function<void(int ACol, int ARow, QStringList& Value)> OnGetDropDownList;
    std::function<void()> OnEditButtonClick;
    std::function<void()> OnDropDown;
    std::function<void()> OnCloseUp;
    std::function<void(const QString& Text)> OnChangeInplaceEditor;

    // The style and read-only state of a cell as the owner gives them.
    TEditStyle EditStyleOf(int ACol, int ARow, bool& ReadOnly);
    // The editor of the current cell while editing (null otherwise).
    QWidget* InplaceEditor() const { return editor_; }

private:
    QPointer<QWidget> editor_; // clears itself when the editor goes, also while the grid does
    friend class CoolGridDelegate;
};
