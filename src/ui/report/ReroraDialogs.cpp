/*
 * Holds the dialogs for the report and trace fonts, the drawing colours, printing and the
 * word-processor export. Each reads its values from the SettingsStore in its constructor and keeps
 * the edits in its widgets or members. OK stores nothing by itself: the values reach the store
 * only through Save, whose result tells whether the writes succeeded. Names and units must
 * therefore agree between a constructor and its Save; some sizes are held in half points, and the
 * page margins in tenths of a millimetre.
 */
#include "ui/report/ReroraDialogs.h"

#include <cmath>

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"

#include "ui/report/MarginDlg.h"

#include "project/Settings.h"
#include "project/SettingsStore.h"

#include "ui/controls/DialogButtons.h"

#include "ui/platform/QtText.h"

namespace {

constexpr std::string_view kPrinting = "Printing";
constexpr std::string_view kWord = "Word";

QDialogButtonBox* Buttons(QDialog* Dlg)
{
    return MakeOkCancel(*Dlg, "OkButton", "CancelButton").Box;
}

QFontComboBox* FontCombo(QWidget* Parent, const std::string& Name, const char* ObjectName)
{
    auto* c = new QFontComboBox(Parent);
    c->setObjectName(QLatin1String(ObjectName));
    // An editable box accepts any text, so a stored font that is not installed here is still shown
    // and saved back unchanged.
    c->setEditable(true);
    c->setCurrentText(ToQt(Name));
    return c;
}

// Shows a size held in half points as points: 21 appears as 10.5. The limits are in half points
// too and are halved the same way.
QDoubleSpinBox* PointsEdit(QWidget* Parent, int HalfPoints, const char* ObjectName)
{
    auto* s = new QDoubleSpinBox(Parent);
    s->setObjectName(QLatin1String(ObjectName));
    s->setDecimals(1);
    s->setSingleStep(0.5);
    s->setRange(kMinFontSize / 2.0, kMaxFontSize / 2.0);
    s->setValue(HalfPoints / 2.0);
    return s;
}

// The way back from PointsEdit. A typed value between the steps goes to the nearest half point:
// 10.3 gives 20.6, rounded to 21, which is 10.5 points.
int HalfPoints(const QDoubleSpinBox* S) { return static_cast<int>(std::lround(S->value() * 2)); }

QCheckBox* Check(QWidget* Parent, const QString& Caption, bool On, const char* ObjectName)
{
    auto* c = new QCheckBox(Caption, Parent);
    c->setObjectName(QLatin1String(ObjectName));
    c->setChecked(On);
    return c;
}

// Trimming turns a name of blanks into an empty one, which the Save methods do not write.
std::string FontText(const QFontComboBox* C) { return C->currentText().trimmed().toStdString(); }

// The slots the colour dialog edits: every named slot, "Wymiary" once (slot 4).
std::vector<int> EditedSlots()
{
    std::vector<int> edited;
    // Slots count from 1, and those without a name are not offered. csWymiary2 is left out because
    // SetColor gives it the colour of csWymiary.
    for (int s = 1; s <= kCommonColorCount; ++s)
        if (!ColorSlotName(s).empty() && s != csWymiary2) edited.push_back(s);
    return edited;
}

} // namespace

// ---- font ----

TKstFontDlg::TKstFontDlg(const SettingsStore& Store, TKstFont Font, QWidget* Parent)
    : QDialog(Parent), font_(Font)
{
    setObjectName(QStringLiteral("TKstFontDlg"));
    setWindowTitle(QStringLiteral("Czcionka"));
    std::string name;
    int size = 0;
    // The same dialog serves two fonts; font_ makes Save write back to the one read here.
    if (Font == TKstFont::Report)
        ReadReportFont(Store, name, size);
    else
        ReadTraceFont(Store, name, size);
    family_ = FontCombo(this, name, "FontCombo");
    size_ = PointsEdit(this, size, "SizeEdit");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Czcionka:"), family_);
    form->addRow(QStringLiteral("Rozmiar:"), size_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(Buttons(this));
}

bool TKstFontDlg::Save(SettingsStore& Store) const
{
    const std::string name = FontText(family_);
    // Without a font name nothing is written, not even the size, and the caller gets false.
    if (name.empty()) return false;
    return font_ == TKstFont::Report ? WriteReportFont(Store, name, HalfPoints(size_))
                                     : WriteTraceFont(Store, name, HalfPoints(size_));
}

// ---- colours ----

TKstColorDlg::TKstColorDlg(const SettingsStore& Store, int Page, QWidget* Parent)
    : QDialog(Parent), page_(Page)
{
    setObjectName(QStringLiteral("TKstColorDlg"));
    setWindowTitle(QStringLiteral("Kolory rysunków"));
    ReadDrawColors(Store, colors_);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ColorList"));
    for (int slot : EditedSlots()) {
        auto* item = new QListWidgetItem(ToQt(std::string(ColorSlotName(slot))), list_);
        // The row carries its slot number, since rows and slots do not run in step once some slots
        // are left out.
        item->setData(Qt::UserRole, slot);
    }
    // The swatches come from colors_, which was read above, and need the slot number stored in
    // each item.
    for (int r = 0; r < list_->count(); ++r) ShowRow(r);
    list_->setCurrentRow(0);
    auto* change = new QPushButton(QStringLiteral("Zmień..."), this);
    change->setObjectName(QStringLiteral("ChangeButton"));
    connect(change, &QPushButton::clicked, this, &TKstColorDlg::PickSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TKstColorDlg::PickSelected);
    auto* v = new QVBoxLayout(this);
    v->addWidget(list_);
    v->addWidget(change);
    v->addWidget(Buttons(this));
}

void TKstColorDlg::ShowRow(int Row)
{
    QListWidgetItem* item = list_->item(Row);
    QPixmap swatch(16, 16);
    swatch.fill(ToQColor(colors_[item->data(Qt::UserRole).toInt()]));
    item->setIcon(QIcon(swatch));
}

void TKstColorDlg::SetColor(int Slot, TColor Color)
{
    // Numbers outside 1 to kCommonColorCount are ignored, which keeps the index into colors_
    // within the named range.
    if (Slot < 1 || Slot > kCommonColorCount) return;
    colors_[Slot] = Color;
    // The two dimension slots keep one colour. The second has no row of its own, so only the row
    // of the first is redrawn.
    if (Slot == csWymiary) colors_[csWymiary2] = Color;
    for (int r = 0; r < list_->count(); ++r)
        if (list_->item(r)->data(Qt::UserRole).toInt() == Slot) ShowRow(r);
}

void TKstColorDlg::PickSelected()
{
    QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    const int slot = item->data(Qt::UserRole).toInt();
    const QColor c = QColorDialog::getColor(ToQColor(colors_[slot]), this, item->text());
    // Cancelling the colour dialog returns an invalid colour, and the slot keeps its old one.
    if (c.isValid()) SetColor(slot, FromQColor(c));
}

bool TKstColorDlg::Save(SettingsStore& Store) const
{
    bool ok = true;
    // The write stands before "&& ok", so the remaining colours are still written after one has
    // failed; the other way round the first failure would skip them all.
    for (int slot : EditedSlots())
        ok = WriteSettingInteger(Store, kBrenlowKey, kColorsSection, ColorSlotName(slot),
                                 colors_[slot]) &&
             ok;
    return ok;
}

// ---- print settings ----

TKstPrintDlg::TKstPrintDlg(const SettingsStore& Store, QWidget* Parent, double SheetWidth,
                           double SheetHeight)
    : QDialog(Parent), sheetW_(SheetWidth), sheetH_(SheetHeight)
{
    setObjectName(QStringLiteral("TKstPrintDlg"));
    setWindowTitle(QStringLiteral("Ustawienia wydruku"));
    // The three readers fix the key and the section, so the lines below differ only in the name
    // and the default used when nothing is stored.
    auto str = [&](std::string_view name, const char* def) {
        return ReadSettingString(Store, kBrenlowKey, kPrinting, name, def);
    };
    auto boolean = [&](std::string_view name, bool def) {
        return ReadSettingBool(Store, kBrenlowKey, kPrinting, name, def);
    };
    auto integer = [&](std::string_view name, int def) {
        return ReadSettingInteger(Store, kBrenlowKey, kPrinting, name, def);
    };

    headerType_ = new QSpinBox(this);
    headerType_->setObjectName(QStringLiteral("HeaderType"));
    headerType_->setRange(0, 9);
    headerType_->setValue(std::clamp(integer("HeaderType", 0), 0, 9));
    logo_ = new QLineEdit(ToQt(str("LogoPath", "(brak)")), this);
    logo_->setObjectName(QStringLiteral("LogoPath"));
    logo_->setMaxLength(255);
    drawLogo_ =
        Check(this, QStringLiteral("Logo w nagłówku"), boolean("DrawLogo", true), "DrawLogo");
    drawFrame_ =
        Check(this, QStringLiteral("Ramka nagłówka"), boolean("DrawFrame", false), "DrawFrame");
    totalPages_ = Check(this, QStringLiteral("Liczba stron przy numerze strony"),
                        boolean("ShowTotalPageNumber", true), "ShowTotalPageNumber");
    objectInfo_ = Check(this, QStringLiteral("Obiekt w nagłówku"), boolean("ShowObjectInfo", false),
                        "ShowObjectInfo");
    numberInfo_ = Check(this, QStringLiteral("Numer projektu w nagłówku"),
                        boolean("ShowNumberInfo", false), "ShowNumberInfo");

    static const char* const kMarginNames[4] = {"MarginLeft", "MarginRight", "MarginTop",
                                                "MarginBottom"};
    // Tenths of a millimetre, in the order of the names above: 250 is shown as 25.0 mm. Save
    // multiplies by 10 again.
    static const int kMarginDefaults[4] = {250, 200, 100, 250};
    static const char* const kMarginCaptions[4] = {"Lewy:", "Prawy:", "Górny:", "Dolny:"};
    auto* marginBox = new QGroupBox(QStringLiteral("Marginesy (milimetry)"), this);
    auto* marginForm = new QFormLayout(marginBox);
    for (int i = 0; i < 4; ++i) {
        auto* s = new QDoubleSpinBox(marginBox);
        s->setObjectName(QLatin1String(kMarginNames[i]));
        s->setDecimals(1);
        s->setSingleStep(1);
        // The range is set before the value, which is otherwise held to the spin box's own default
        // limits. A stored 30, that is 3 mm, is raised to 5.0 and saved as 50.
        s->setRange(5, 100);
        s->setValue(integer(kMarginNames[i], kMarginDefaults[i]) * 0.1);
        marginForm->addRow(QString::fromUtf8(kMarginCaptions[i]), s);
        // The order left, right, top, bottom is relied on by EditMargins, accept and Save.
        margins_[static_cast<std::size_t>(i)] = s;
    }
    auto* marginEditor = new QPushButton(QStringLiteral("Ustaw..."), marginBox);
    marginEditor->setObjectName(QStringLiteral("MarginButton"));
    marginEditor->setToolTip(QStringLiteral("Ustaw marginesy strony"));
    // Otherwise Return in one of the fields could press this button instead of the dialog's OK.
    marginEditor->setAutoDefault(false);
    connect(marginEditor, &QPushButton::clicked, this, &TKstPrintDlg::EditMargins);
    marginForm->addRow(QString(), marginEditor);
    // The stored name begins with a space, here and in Save alike; changing only one of them would
    // lose the user's font.
    family_ = FontCombo(this, str(" FontName", "Times New Roman"), "FontName");
    size_ = new QSpinBox(this);
    size_->setObjectName(QStringLiteral("FontSize"));
    size_->setRange(4, 72);
    // Whole points here, unlike the half points of the other dialogs.
    size_->setValue(std::clamp(integer("FontSize", 12), 4, 72));
    colour_ = Check(this, QStringLiteral("Wydruk w kolorze"), boolean("ColorPrinting", true),
                    "ColorPrinting");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Rodzaj nagłówka:"), headerType_);
    form->addRow(QStringLiteral("Logo:"), logo_);
    form->addRow(QStringLiteral("Czcionka:"), family_);
    form->addRow(QStringLiteral("Rozmiar:"), size_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    for (QCheckBox* c : {drawLogo_, drawFrame_, totalPages_, objectInfo_, numberInfo_, colour_})
        v->addWidget(c);
    v->addWidget(marginBox);
    v->addWidget(Buttons(this));
}

// Hands the four margins to the margin editor and takes them back only on OK. Both arrays run
// left, right, top, bottom, so they are copied index by index. The spin boxes round the result to
// a tenth and hold it within 5 to 100 mm, and nothing is stored until Save.
void TKstPrintDlg::EditMargins()
{
    TMarginDlg dlg(this);
    for (std::size_t i = 0; i < margins_.size(); ++i) dlg.FMargins[i] = margins_[i]->value();
    if (dlg.exec() != QDialog::Accepted) return;
    for (std::size_t i = 0; i < margins_.size(); ++i) margins_[i]->setValue(dlg.FMargins[i]);
}

void TKstPrintDlg::accept()
{
    const double l = margins_[0]->value(), r = margins_[1]->value();
    const double t = margins_[2]->value(), b = margins_[3]->value();
    // Opposite margins may use up the sheet but not exceed it: on a sheet 148 mm wide, 100 + 60 is
    // refused and 100 + 48 passes. Each margin is at least 5, so the sheet size given to the
    // constructor must be a real one; with 0 no margins would pass.
    if (t + b > sheetH_ || l + r > sheetW_) {
        TaskMessageDlg("Popraw!", "Błąd w definicji marginesów.", mkError, mbOK);
        return; // stays open
    }
    QDialog::accept();
}

bool TKstPrintDlg::Save(SettingsStore& Store) const
{
    auto str = [&](std::string_view name, const std::string& v) {
        return WriteSettingString(Store, kBrenlowKey, kPrinting, name, v);
    };
    auto boolean = [&](std::string_view name, const QCheckBox* c) {
        return WriteSettingBool(Store, kBrenlowKey, kPrinting, name, c->isChecked());
    };
    auto integer = [&](std::string_view name, int v) {
        return WriteSettingInteger(Store, kBrenlowKey, kPrinting, name, v);
    };
    static const char* const kMarginNames[4] = {"MarginLeft", "MarginRight", "MarginTop",
                                                "MarginBottom"};
    // Every write comes before "&& ok", so a failed one does not stop those after it, and a single
    // failure still makes the result false.
    bool ok = integer("HeaderType", headerType_->value());
    ok = str("LogoPath", logo_->text().toStdString()) && ok;
    ok = boolean("DrawLogo", drawLogo_) && ok;
    ok = boolean("DrawFrame", drawFrame_) && ok;
    ok = boolean("ShowTotalPageNumber", totalPages_) && ok;
    ok = boolean("ShowObjectInfo", objectInfo_) && ok;
    ok = boolean("ShowNumberInfo", numberInfo_) && ok;
    // Rounding matters because tenths are not exact in binary: a product slightly under 253 would
    // be cut to 252 by the cast alone.
    for (int i = 0; i < 4; ++i)
        ok = integer(kMarginNames[i], static_cast<int>(std::lround(
                                          margins_[static_cast<std::size_t>(i)]->value() * 10))) &&
             ok;
    const std::string font = FontText(family_);
    // An empty font name keeps the stored one and does not count as a failure.
    if (!font.empty()) ok = str(" FontName", font) && ok;
    ok = integer("FontSize", size_->value()) && ok;
    ok = boolean("ColorPrinting", colour_) && ok;
    return ok;
}

// ---- word-processor export ----

TKstWordDlg::TKstWordDlg(const SettingsStore& Store, QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("TKstWordDlg"));
    setWindowTitle(QStringLiteral("Ustawienia eksportu do edytora"));
    const int size = ReadSettingInteger(Store, kBrenlowKey, kWord, "FontSize", 20);
    family_ = FontCombo(this, ReadSettingString(Store, kBrenlowKey, kWord, "FontName", "Arial"),
                        "FontName");
    // Half points: 20 is 10 points. A stored size outside the limits is replaced by 20 instead of
    // being moved to the nearest limit.
    size_ = PointsEdit(this, size >= kMinFontSize && size <= kMaxFontSize ? size : 20, "FontSize");
    colour_ =
        Check(this, QStringLiteral("Kolory w tekście"),
              ReadSettingBool(Store, kBrenlowKey, kWord, "ColorPrinting", true), "ColorPrinting");
    // The stored name is "MonochromePicutre", here and in Save, while the object name is spelled
    // differently. The two stored spellings have to stay the same, or the setting is not found
    // again.
    mono_ = Check(this, QStringLiteral("Rysunki czarno-białe"),
                  ReadSettingBool(Store, kBrenlowKey, kWord, "MonochromePicutre", false),
                  "MonochromePicture");
    // These two have no control in the dialog. They are read only so that Save can write them back
    // unchanged; if they were never stored, Save writes the defaults 0 and false.
    actionTyp_ = ReadSettingInteger(Store, kBrenlowKey, kWord, "ActionTyp", 0);
    wordDde_ = ReadSettingBool(Store, kBrenlowKey, kWord, "WordDDE", false);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Czcionka:"), family_);
    form->addRow(QStringLiteral("Rozmiar:"), size_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(colour_);
    v->addWidget(mono_);
    v->addWidget(Buttons(this));
}

// Writes every value even after a failure, as the print dialog does. An empty font name leaves the
// stored one alone, and the size goes back in half points.
bool TKstWordDlg::Save(SettingsStore& Store) const
{
    bool ok = true;
    const std::string font = FontText(family_);
    if (!font.empty()) ok = WriteSettingString(Store, kBrenlowKey, kWord, "FontName", font);
    ok = WriteSettingInteger(Store, kBrenlowKey, kWord, "FontSize", HalfPoints(size_)) && ok;
    ok = WriteSettingBool(Store, kBrenlowKey, kWord, "ColorPrinting", colour_->isChecked()) && ok;
    ok = WriteSettingBool(Store, kBrenlowKey, kWord, "MonochromePicutre", mono_->isChecked()) && ok;
    ok = WriteSettingInteger(Store, kBrenlowKey, kWord, "ActionTyp", actionTyp_) && ok;
    ok = WriteSettingBool(Store, kBrenlowKey, kWord, "WordDDE", wordDde_) && ok;
    return ok;
}
