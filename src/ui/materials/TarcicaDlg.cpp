/*
 * Shows the sawn timber sizes as a clickable table and turns the picked cell into a section: h and
 * b in mm, a name, five properties and a drawing. The fixed tables below are the source for all of
 * it, and the painting, the search and the calculation read them through TableCell. Showing the
 * window reads the colours and runs FindSection, which looks up the caller's h and b; a click runs
 * SelectCell. Both paths end in Recompute, the one place that writes h, b, the texts and the state
 * of OK, and then asks for repainting.
 */
#include "ui/materials/TarcicaDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "model/text/NumberFormat.h"

#include "ui/materials/MaterialText.h"

#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/SectionDrawing.h"

#include "ui/controls/CoolGrid.h"
#include "ui/controls/DialogButtons.h"

namespace {

// Rows: the widths b; columns: the heights h ("-": no such size).
constexpr const char* kHeights[14] = {"50",  "63",  "75",  "100", "115", "125", "140",
                                      "150", "160", "175", "200", "225", "250", "275"};
// Each width titles a row, in the order of the strings in kKinds, and each height a column. The
// three arrays must change together; kRows and kCols are one larger for the titles.
constexpr const char* kWidths[16] = {"19", "22", "25",  "28",  "32",  "38",  "45",  "50",
                                     "63", "75", "100", "125", "150", "175", "200", "250"};
// One string for each width, one character for each height, so a string has 14 characters but more
// bytes where it holds Ł. The sixth, for 38 mm, has Ł in second place: the size 38/63.
constexpr const char* kKinds[16] = {
    "--DDDDDDDDDDD-", "--DDDDDDDDDDD-", "--DDDDDDDDDDD-", "--DDDDDDDDDDD-",
    "--DDDDDDDDDDD-", "-Ł-DDDDDDDDDD-", "Ł--DDDDDDDDDD-", "-ŁŁ---BBBBBBB-",
    "---Ł-Ł-BBBBBB-", "---Ł-ŁŁBBBBBB-", "---K-KKKKKBBB-", "---K-KKKKK----",
    "------KKKK----", "------KKKK----", "----------LLLL", "----------LLLL"};

// The kind letter of row r (1..16) and column c (1..14); "Ł" is two bytes in UTF-8.
const char* Letter(int R, int C)
{
    static const char* const X = "X";
    const char* s = kKinds[R - 1];
    int col = 0;
    // The walk counts characters in col and bytes in p. For row 6, column 4 it passes "-", the two
    // bytes of Ł and "-", and stops at byte 4, the first D; plain indexing with 3 would hit the
    // dash before it.
    for (const char* p = s; *p; ++col) {
        const bool two = (static_cast<unsigned char>(*p) & 0xE0) == 0xC0;
        if (col == C - 1) {
            if (*p == '-') return X;
            if (two) return "Ł";
            static const char* const letters[] = {"D", "K", "B", "L"};
            for (const char* l : letters)
                if (*l == *p) return l;
            return X;
        }
        p += two ? 2 : 1;
    }
    return X;
}

// The trailing space belongs to the name, since Recompute appends the size directly. An unknown
// letter gives an empty text.
QString KindName(const QString& L)
{
    if (L == "D") return QStringLiteral("Deska ");
    if (L == QStringLiteral("Ł")) return QStringLiteral("Łata ");
    if (L == "K") return QStringLiteral("Krawędziak ");
    if (L == "B") return QStringLiteral("Bal ");
    if (L == "L") return QStringLiteral("Belka ");
    return {};
}

QColor KindColor(const QString& L)
{
    if (L == "D") return {249, 242, 6};
    if (L == "B") return {230, 230, 0};
    if (L == QStringLiteral("Ł")) return {230, 210, 72};
    if (L == "K") return {215, 191, 30};
    if (L == "L") return {211, 126, 33};
    return {};
}

QString F1(double V) { return QString::fromStdString(FormatFloat("0.0", V)); }

// Paints the titles, the gaps and the coloured sizes with a radio button. The button is only a
// picture; clicks reach the window through the grid's cellClicked signal.
class TarcicaDelegate : public QStyledItemDelegate {
public:
    TarcicaDelegate(const TTarcicaDlg* Dlg, QObject* Parent)
        : QStyledItemDelegate(Parent), dlg_(Dlg)
    {
    }
    void paint(QPainter* P, const QStyleOptionViewItem& O, const QModelIndex& I) const override
    {
        const int r = I.row(), c = I.column();
        // The text comes from TableCell and not from the model, so what is painted and what
        // SelectCell accepts cannot differ.
        const QString t = QString::fromUtf8(TTarcicaDlg::TableCell(r, c));
        const QColor face = O.palette.color(QPalette::Button);
        P->save();
        if (r == 0 && c == 0) {
            P->fillRect(O.rect, face);
            P->drawLine(O.rect.topLeft(), O.rect.bottomRight());
        } else if (r == 0 || c == 0) {
            // Width titles sit at the right, clear of the vertical band TarcicaGrid paints over
            // the left of column 0; height titles sit at the bottom, below the horizontal band.
            P->fillRect(O.rect, face);
            P->drawText(
                O.rect.adjusted(2, 2, -4, -2),
                (c == 0 ? Qt::AlignRight | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignBottom), t);
        } else if (t == "X") {
            P->fillRect(O.rect, face);
        } else {
            P->fillRect(O.rect, KindColor(t));
            QStyleOptionButton radio;
            radio.rect = QRect(O.rect.center() - QPoint(6, 6), QSize(13, 13));
            radio.state =
                QStyle::State_Enabled |
                (r == dlg_->SelectedRow() && c == dlg_->SelectedCol() ? QStyle::State_On
                                                                      : QStyle::State_Off);
            O.widget->style()->drawControl(QStyle::CE_RadioButton, &radio, P, O.widget);
        }
        P->restore();
    }

private:
    const TTarcicaDlg* dlg_;
};

// The grid with its two title bands: "Szerokość [mm]" up the left edge of the width
// titles, "Wysokość [mm]" across the upper half of the height titles.
class TarcicaGrid : public TMCoolGrid {
public:
    using TMCoolGrid::TMCoolGrid;

protected:
    void paintEvent(QPaintEvent* E) override
    {
        TMCoolGrid::paintEvent(E);
        QPainter p(viewport());
        const int th = fontMetrics().height();
        const int row0 = rowHeight(0), col0 = columnWidth(0);
        const int bottom = rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1);
        const int right =
            columnViewportPosition(columnCount() - 1) + columnWidth(columnCount() - 1);
        const QColor face = palette().color(QPalette::Button);
        const QRect left(0, 0, th + 4, bottom - 1);
        p.fillRect(left, face);
        p.drawRect(left);
        p.save();
        // Turning about the band's centre makes the text run upwards. The text rectangle has width
        // and height swapped, because the turned x axis runs along the band's height; restore
        // brings back the viewport's axes for the upper band.
        p.translate(left.center());
        p.rotate(-90);
        p.drawText(QRect(-left.height() / 2, -left.width() / 2, left.height(), left.width()),
                   Qt::AlignCenter, QStringLiteral("Szerokość [mm]"));
        p.restore();
        const QRect top(col0, 0, right - col0 - 1, row0 / 2);
        p.fillRect(top, face);
        p.drawRect(top);
        p.drawText(top.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Wysokość [mm]"));
    }
};

// Draws the current section. It reads h, b, the colours and the check box at each painting, so
// Recompute only has to call update.
class PaintBox : public QWidget {
public:
    PaintBox(TTarcicaDlg* Dlg, const QCheckBox* Turned, QWidget* Parent)
        : QWidget(Parent), dlg_(Dlg), turned_(Turned)
    {
        setMinimumSize(200, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterCanvas c(painter);
        c.Brush().SetColor(clBtnFace);
        c.Pen().Color = clBtnFace;
        c.Rectangle(0, 0, width(), height());
        c.Pen().Color = clBlack;
        if (dlg_->h != -1 && dlg_->b != -1) {
            const TCommonColors& col = dlg_->Colors();
            const bool t = turned_->isChecked();
            // 275 and 250 are the table's largest height and width. They swap for a turned section
            // because h and b already come swapped from Recompute.
            RysujPrzekrojProstokatny(c, {width(), height()}, true, dlg_->h, dlg_->b, t ? 250 : 275,
                                     t ? 275 : 250, {col[csDKontur], col[csDWypelnienie]});
        }
    }

private:
    TTarcicaDlg* dlg_;
    const QCheckBox* turned_;
};

} // namespace

const char* TTarcicaDlg::TableCell(int Row, int Col)
{
    if (Row < 0 || Row >= kRows || Col < 0 || Col >= kCols) return "";
    if (Row == 0 && Col == 0) return "";
    if (Row == 0) return kHeights[Col - 1];
    if (Col == 0) return kWidths[Row - 1];
    return Letter(Row, Col);
}

TTarcicaDlg::TTarcicaDlg(const SettingsStore* Settings, QWidget* Parent)
    : QDialog(Parent), settings_(Settings), colors_(DefaultDrawColors())
{
    setObjectName(QStringLiteral("TarcicaDlg"));
    setWindowTitle(QStringLiteral("Tarcica iglasta ogólnego przeznaczenia (wg PN-75/D-96000)"));
    grid_ = new TarcicaGrid(this);
    grid_->setObjectName(QStringLiteral("Tarcica1"));
    grid_->setRowCount(kRows);
    grid_->setColumnCount(kCols);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setItemDelegate(new TarcicaDelegate(this, grid_));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) grid_->SetCell(c, r, QString::fromUtf8(TableCell(r, c)));
    const QFontMetrics fm(grid_->font());
    const int tw = fm.horizontalAdvance(QStringLiteral("2500")), th = fm.height();
    grid_->horizontalHeader()->setDefaultSectionSize(tw + 4);
    grid_->verticalHeader()->setDefaultSectionSize(th + 4);
    grid_->setRowHeight(0, 2 * th + 8);
    grid_->setColumnWidth(0, th + tw + 8);
    // The table fills the grid: the size columns and rows share what the titles leave.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The mode of the single section has to follow the one for the whole header, which would
    // overwrite it. The title column keeps the width set above while the others stretch.
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->verticalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid_->setMinimumSize(15 * (tw + 6) + th + 12, 2 * th + 8 + 16 * (th + 6));
    connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) { SelectCell(r, c); });

    obrot_ = new QCheckBox(QStringLiteral("Obróć przekrój o 90 stopni"), this);
    obrot_->setObjectName(QStringLiteral("Obrot1"));
    obrot_->setToolTip(obrot_->text());
    // FindSection sets the box with filling_ on and calls Recompute itself afterwards; a click by
    // the user recomputes at once.
    connect(obrot_, &QCheckBox::toggled, this, [this] {
        if (!filling_) Recompute();
    });
    auto* chosen = new QLabel(QStringLiteral("Wybrany przekrój"), this);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("LabelPrzekroj"));
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    pb2_ = new PaintBox(this, obrot_, this);
    pb2_->setObjectName(QStringLiteral("PB2"));
    auto* propsTitle = new QLabel(QStringLiteral("Cechy geometryczne przekroju:"), this);
    auto* right = new QVBoxLayout;
    right->addWidget(obrot_);
    right->addWidget(chosen);
    right->addWidget(name_);
    right->addWidget(pb2_, 1);
    right->addWidget(propsTitle);
    const char* names[5] = {"MathLabelA", "MathLabelIy", "MathLabelIz", "MathLabelWy",
                            "MathLabelWz"};
    for (int k = 0; k < 5; ++k) {
        props_[k] = MakeFormulaLabel("", this);
        props_[k]->setObjectName(QLatin1String(names[k]));
        right->addWidget(props_[k]);
    }
    const TOkCancelButtons okCancel = MakeOkCancel(*this, "OKBtn", "CancelBtn", false);
    QDialogButtonBox* buttons = okCancel.Box;
    ok_ = okCancel.Ok;
    okCancel.Cancel->setToolTip(QStringLiteral("Zrezygnuj z wprowadzonych zmian"));
    auto* top = new QHBoxLayout;
    top->addWidget(grid_, 1);
    top->addLayout(right);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buttons);
}

void TTarcicaDlg::showEvent(QShowEvent* E)
{
    if (settings_) ReadDrawColors(*settings_, colors_);
    FindSection();
    QDialog::showEvent(E);
}

// Tries the section as it is and then turned. With h = 50 and b = 150 the cell at height 50 and
// width 150 is a gap, but row 8, column 8 (width 50, height 150) holds B, so that cell is chosen
// and the box is checked.
void TTarcicaDlg::FindSection()
{
    const auto text = [](double V) { return QString::fromStdString(FormatFloat("0", V)); };
    const auto find = [&](const QString& Col, const QString& Row, int& R, int& C) {
        R = C = -1;
        for (int c = 1; c < kCols; ++c)
            if (QString::fromUtf8(TableCell(0, c)) == Col) C = c;
        for (int r = 1; r < kRows; ++r)
            if (QString::fromUtf8(TableCell(r, 0)) == Row) R = r;
        return R > 0 && C > 0 && QString::fromUtf8(TableCell(R, C)) != "X";
    };
    filling_ = true;
    int r = -1, c = -1;
    // Cell 1, 1 holds X, so a section that is not found ends as no section: Recompute sets h and b
    // to -1 and disables OK.
    row_ = col_ = 1;
    if (h != -1 && b != -1) {
        // The upright position goes first, so a size that fits both ways, such as 100 x 100, is
        // shown unturned.
        if (find(text(h), text(b), r, c)) {
            row_ = r;
            col_ = c;
            obrot_->setChecked(false);
        } else if (find(text(b), text(h), r, c)) {
            row_ = r;
            col_ = c;
            obrot_->setChecked(true);
        }
    }
    filling_ = false;
    Recompute();
}

bool TTarcicaDlg::SelectCell(int Row, int Col)
{
    if (Row < 1 || Col < 1 || Row >= kRows || Col >= kCols ||
        QString::fromUtf8(TableCell(Row, Col)) == "X")
        return false;
    row_ = Row;
    col_ = Col;
    Recompute();
    return true;
}

QString TTarcicaDlg::SectionName() const { return name_->text(); }

QString TTarcicaDlg::PropertiesText(int K) const
{
    return K >= 0 && K < 5 ? propsText_[K] : QString();
}

// h and b are written at each selection and not at OK, so the caller may use them only after an
// accepted result.
void TTarcicaDlg::Recompute()
{
    const QString letter = QString::fromUtf8(TableCell(row_, col_));
    const bool turned = obrot_->isChecked();
    // Reached only from the starting cell 1, 1, since SelectCell refuses a gap and FindSection's
    // search skips it.
    if (letter == "X") {
        name_->setText(QStringLiteral("(brak)"));
        const char* units[5] = {"A = (brak) cm!2!", "I_y_ = (brak) cm!4!", "I_z_ = (brak) cm!4!",
                                "W_y_ = (brak) cm!3!", "W_z_ = (brak) cm!3!"};
        for (int k = 0; k < 5; ++k) propsText_[k] = QString::fromUtf8(units[k]);
        h = b = -1;
        ok_->setEnabled(false);
    } else {
        const QString colT = QString::fromUtf8(TableCell(0, col_)),
                      rowT = QString::fromUtf8(TableCell(row_, 0));
        // Unturned, the column gives h and the row b; turning exchanges them, but the name keeps
        // the width first. Row 8, column 8 gives h = 150 and b = 50, or turned h = 50 and b = 150,
        // and the name "Bal 50/150" either way.
        if (turned) {
            b = colT.toDouble();
            h = rowT.toDouble();
            name_->setText(KindName(letter) + colT + '/' + rowT);
        } else {
            h = colT.toDouble();
            b = rowT.toDouble();
            name_->setText(KindName(letter) + rowT + '/' + colT);
        }
        // Sizes are in mm and results in cm, hence the divisors 100, 1e4 and 1e3. An upright 50 x
        // 150 gives A = 7500 / 100 = 75.0 and W_y = 50 * 150 * 150 / 6 / 1000 = 187.5.
        const double A = b * h / 100, Iy = b * h * h * h / 12 / 1e4, Iz = h * b * b * b / 12 / 1e4,
                     Wy = b * h * h / 6 / 1e3, Wz = h * b * b / 6 / 1e3;
        propsText_[0] = QStringLiteral("A = ") + F1(A) + QStringLiteral(" cm!2!");
        propsText_[1] = QStringLiteral("I_y_ = ") + F1(Iy) + QStringLiteral(" cm!4!");
        propsText_[2] = QStringLiteral("I_z_ = ") + F1(Iz) + QStringLiteral(" cm!4!");
        propsText_[3] = QStringLiteral("W_y_ = ") + F1(Wy) + QStringLiteral(" cm!3!");
        propsText_[4] = QStringLiteral("W_z_ = ") + F1(Wz) + QStringLiteral(" cm!3!");
        ok_->setEnabled(true);
    }
    // propsText_ keeps the markup that PropertiesText returns; only the labels get HTML.
    for (int k = 0; k < 5; ++k) props_[k]->setText(FormulaToHtml(propsText_[k].toStdString()));
    grid_->viewport()->update();
    pb2_->update();
}
