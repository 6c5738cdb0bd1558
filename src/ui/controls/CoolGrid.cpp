#include "ui/controls/CoolGrid.h"

#include <cmath>

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "model/text/NumberFormat.h"

namespace {

QChar Sep() { return QChar::fromLatin1(GetDecimalSeparator()); }

bool ReadReal(const QString& Text, double& V)
{
    QString t = Text.trimmed();
    t.replace(Sep(), QLatin1Char('.'));
    bool ok = false;
    V = t.toDouble(&ok);
    return ok && std::isfinite(V);
}

QString DateFormat() { return QLocale().dateFormat(QLocale::ShortFormat); }

// The pick list of a cell: tells the grid's owner before it drops down.
class PickListEdit : public QComboBox {
public:
    PickListEdit(QWidget* Parent, std::function<void()> OnDropDown)
        : QComboBox(Parent), onDropDown_(std::move(OnDropDown))
    {
    }
    void showPopup() override
    {
        if (onDropDown_) onDropDown_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> onDropDown_;
};

// The key filter of a cell editor: a rejected key is dropped without a beep.
class KeyFilter : public QObject {
public:
    KeyFilter(TFormatKind Kind, QLineEdit* Edit) : QObject(Edit), kind_(Kind), edit_(Edit) {}

protected:
    bool eventFilter(QObject* O, QEvent* E) override
    {
        if (E->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(E);
            const QString t = k->text();
            if (!t.isEmpty() && t[0].isPrint() &&
                !FormatKindAcceptsKey(kind_, edit_->text(), edit_->cursorPosition(), t[0]))
                return true;
        }
        return QObject::eventFilter(O, E);
    }

private:
    TFormatKind kind_;
    QLineEdit* edit_;
};

} // namespace

bool FormatKindAcceptsKey(TFormatKind Kind, const QString& Text, int Caret, QChar Ch)
{
    if (Ch == QChar(8) || Ch == QChar(13)) return true;
    switch (Kind) {
    case TFormatKind::fkNone:
    case TFormatKind::fkDate:
        return true;
    case TFormatKind::fkInteger:
        return Ch >= QLatin1Char('0') && Ch <= QLatin1Char('9');
    case TFormatKind::fkReal:
    case TFormatKind::fkTwoDecimals: {
        const int sep = Text.indexOf(Sep());
        if (Ch == Sep()) return sep < 0;
        if (!(Ch >= QLatin1Char('0') && Ch <= QLatin1Char('9'))) return false;
        if (Kind == TFormatKind::fkTwoDecimals && sep >= 0 && Caret > sep &&
            Text.size() - sep - 1 >= 2)
            return false;
        return true;
    }
    }
    return true;
}

QString FormatKindStoredText(TFormatKind Kind, const QString& Text)
{
    const QString zero = QStringLiteral("0") + Sep() + QStringLiteral("00");
    double v = 0;
    switch (Kind) {
    case TFormatKind::fkNone:
        return Text;
    case TFormatKind::fkInteger: {
        bool ok = false;
        Text.trimmed().toLongLong(&ok);
        return ok ? Text : QStringLiteral("0");
    }
    case TFormatKind::fkReal:
        return ReadReal(Text, v) ? Text : zero;
    case TFormatKind::fkTwoDecimals:
        if (!ReadReal(Text, v)) return zero;
        return QString::fromStdString(FormatFloat("0.00", std::round(v * 10000) / 10000));
    case TFormatKind::fkDate: {
        const QDate d = QDate::fromString(Text.trimmed(), DateFormat());
        return d.isValid() ? Text : QDate::currentDate().toString(DateFormat());
    }
    }
    return Text;
}

// The cell editors of both grids.
class CoolGridDelegate : public QStyledItemDelegate {
public:
    explicit CoolGridDelegate(TMFormatedStringGrid* Grid) : QStyledItemDelegate(Grid), grid_(Grid)
    {
    }

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&,
                          const QModelIndex& Index) const override
    {
        const int col = Index.column(), row = Index.row();
        grid_->kind_ = grid_->FormatKindOf(col, row);
        auto* cool = qobject_cast<TMCoolGrid*>(grid_);
        TEditStyle style = TEditStyle::esPlain;
        bool readOnly = false;
        if (cool) style = cool->EditStyleOf(col, row, readOnly);
        QWidget* editor = nullptr;
        QLineEdit* line = nullptr;
        if (style == TEditStyle::esPickList) {
            auto* combo = new PickListEdit(Parent, cool->OnDropDown);
            combo->setEditable(true);
            combo->setObjectName(QStringLiteral("InplaceEdit"));
            QStringList items;
            if (cool->OnGetDropDownList) cool->OnGetDropDownList(col, row, items);
            combo->addItems(items);
            combo->setMaxVisibleItems(std::max(1, cool->DropDownCount));
            line = combo->lineEdit();
            QObject::connect(
                combo, qOverload<int>(&QComboBox::activated), combo, [cool, combo](int) {
                    if (!(cool->model()->flags(cool->currentIndex()) & Qt::ItemIsEditable)) return;
                    cool->model()->setData(cool->currentIndex(), combo->currentText());
                    if (cool->OnCloseUp) cool->OnCloseUp();
                });
            editor = combo;
        } else if (style == TEditStyle::esEllipsis) {
            auto* box = new QWidget(Parent);
            box->setObjectName(QStringLiteral("InplaceEdit"));
            auto* lay = new QHBoxLayout(box);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(0);
            line = new QLineEdit(box);
            auto* button = new QToolButton(box);
            button->setText(QStringLiteral("..."));
            button->setObjectName(QStringLiteral("EditButton"));
            lay->addWidget(line);
            lay->addWidget(button);
            box->setFocusProxy(line);
            QObject::connect(button, &QToolButton::clicked, box, [cool] {
                if (cool->OnEditButtonClick) cool->OnEditButtonClick();
            });
            editor = box;
        } else {
            line = new QLineEdit(Parent);
            line->setObjectName(QStringLiteral("InplaceEdit"));
            editor = line;
        }
        line->setReadOnly(readOnly);
        if (grid_->kind_ == TFormatKind::fkDate) line->setInputMask(QStringLiteral("99/99/0000;_"));
        line->installEventFilter(new KeyFilter(grid_->kind_, line));
        if (cool) {
            QObject::connect(line, &QLineEdit::textChanged, line, [cool](const QString& t) {
                if (cool->OnChangeInplaceEditor) cool->OnChangeInplaceEditor(t);
            });
            cool->editor_ = editor;
        }
        return editor;
    }

    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override
    {
        if (QLineEdit* l = LineOf(Editor)) l->setText(Index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* Editor, QAbstractItemModel* Model,
                      const QModelIndex& Index) const override
    {
        if (QLineEdit* l = LineOf(Editor))
            Model->setData(Index, FormatKindStoredText(grid_->kind_, l->text()));
    }

private:
    static QLineEdit* LineOf(QWidget* Editor)
    {
        if (auto* c = qobject_cast<QComboBox*>(Editor)) return c->lineEdit();
        if (auto* l = qobject_cast<QLineEdit*>(Editor)) return l;
        return Editor->findChild<QLineEdit*>();
    }

    TMFormatedStringGrid* grid_;
};

TMFormatedStringGrid::TMFormatedStringGrid(QWidget* Parent) : QTableWidget(Parent)
{
    setItemDelegate(new CoolGridDelegate(this));
}

TFormatKind TMFormatedStringGrid::FormatKindOf(int ACol, int ARow)
{
    TFormatKind k = TFormatKind::fkNone;
    if (OnGetFormatKind) OnGetFormatKind(ACol, ARow, k);
    return k;
}

QString TMFormatedStringGrid::Cell(int ACol, int ARow) const
{
    const QTableWidgetItem* it = item(ARow, ACol);
    return it ? it->text() : QString();
}

void TMFormatedStringGrid::SetCell(int ACol, int ARow, const QString& Text)
{
    QTableWidgetItem* it = item(ARow, ACol);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(ARow, ACol, it);
    }
    it->setText(Text);
}

TMCoolGrid::TMCoolGrid(QWidget* Parent) : TMFormatedStringGrid(Parent) {}

TEditStyle TMCoolGrid::EditStyleOf(int ACol, int ARow, bool& ReadOnly)
{
    TEditStyle s = TEditStyle::esPlain;
    ReadOnly = false;
    if (OnGetEditStyle) OnGetEditStyle(ACol, ARow, s, ReadOnly);
    return s;
}
