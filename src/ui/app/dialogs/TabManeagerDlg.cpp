/*
 * Shows the project's elements as rows that can be moved, deleted and edited, and rebuilds the
 * element list from them on OK. FormShow fills the rows from FList, and each row carries its
 * former number, kind, name and full description as item data. The buttons change only the rows;
 * FList stays as it was until accept, which uses the former numbers to pick the records in their
 * new order. UpdateButtons keeps the buttons in step with the current row, and done stores the
 * window's placement.
 */
#include "ui/app/dialogs/TabManeagerDlg.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/record/ElementTexts.h"
#include "model/text/MessageBox.h"

#include "project/Settings.h"
#include "ui/project/HelpTopics.h"

#include "ui/controls/DialogButtons.h"
#include "ui/platform/QtFormPlacement.h"
#include "ui/platform/QtText.h"

#include "ui/app/dialogs/AddPosDlg.h"

namespace {

// The constructor reads the placement under this key and done writes it, so both must use the same
// one.
constexpr const char* kPlacementKey = "DefaultElementsManagerDlg";
// Row data beside the texts: the former number (1-based), the kind and the whole
// description.
constexpr int kFormerRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kDescriptionRole = Qt::UserRole + 2;
constexpr int kNameRole = Qt::UserRole + 3;
constexpr int kIconSide = 20;
// Applied in FormShow after the columns are fitted, so one long name cannot push the description
// out of view.
constexpr int kMaxNameWidth = 260;

// The move buttons' pictures: a filled arrow head up or down, with a bar at its tip for
// "to the first" and "to the last", so the four read apart at a glance.
QIcon MoveIcon(bool Up, bool ToEnd, const QColor& Colour)
{
    QPixmap pm(kIconSide, kIconSide);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour);
    if (!Up) { // drawn as the up arrow, mirrored
        // Together the two calls map y to 20 - y: a tip at 3 lands at 17, and the arrow points
        // down.
        p.translate(0, kIconSide);
        p.scale(1, -1);
    }
    // The bar covers y from 1.5 to 4.5, so with a bar the tip starts lower, at 6, and a gap stays
    // between them.
    const double tip = ToEnd ? 6 : 3, base = ToEnd ? 17 : 16;
    p.drawPolygon(QPolygonF({QPointF(10, tip), QPointF(2, base), QPointF(18, base)}));
    if (ToEnd) p.drawRect(QRectF(2, 1.5, 16, 3));
    return QIcon(pm);
}

} // namespace

TTabManeagerDlg::TTabManeagerDlg(SettingsStore& Settings, QWidget* Parent)
    : QDialog(Parent), settings_(Settings)
{
    setObjectName(QStringLiteral("TabManeagerDlg"));
    setWindowTitle(QStringLiteral("Menadżer elementów"));
    setSizeGripEnabled(true);
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("VirtualStringTree1"));
    list_->setRootIsDecorated(false);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({QStringLiteral("L.p."), QStringLiteral("Nazwa"),
                            QStringLiteral("Opcja obliczeń"), QStringLiteral("Opis")});
    list_->setColumnWidth(0, 50);
    list_->setColumnWidth(1, 150);
    list_->setColumnWidth(2, 150);
    list_->setColumnWidth(3, 450);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { EditRow(); });
    h->addWidget(list_, 1);
    auto* side = new QVBoxLayout;
    const std::pair<const char*, const char*> tips[6] = {
        {"SpeedButton1", "Pierwsza pozycja"},      {"SpeedButton2", "O jedną pozycję w górę"},
        {"SpeedButton3", "O jedną pozycję w dół"}, {"SpeedButton4", "Ostatnia pozycja"},
        {"SpeedButton5", "Usuń pozycję"},          {"SpeedButton6", "Edytuj pozycję"}};
    const QString glyphs[6] = {QStringLiteral("⤒"), QStringLiteral("↑"), QStringLiteral("↓"),
                               QStringLiteral("⤓"), QStringLiteral("✕"), QStringLiteral("✎")};
    // tips, glyphs and actions run in parallel, and UpdateButtons addresses buttons_ by the same
    // indexes. A new button has to go into all of them at the same place.
    void (TTabManeagerDlg::*actions[6])() = {
        &TTabManeagerDlg::MoveFirst, &TTabManeagerDlg::MoveUp,    &TTabManeagerDlg::MoveDown,
        &TTabManeagerDlg::MoveLast,  &TTabManeagerDlg::DeleteRow, &TTabManeagerDlg::EditRow};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(tips[i].first));
        b->setToolTip(QString::fromUtf8(tips[i].second));
        b->setText(glyphs[i]);
        // The four move buttons get drawn icons: 0 and 1 point up, 0 and 3 have the bar. A tool
        // button with an icon shows no text by default, so the glyph is seen only on the last two.
        if (i < 4) {
            b->setIcon(MoveIcon(i < 2, i == 0 || i == 3, palette().color(QPalette::ButtonText)));
            b->setIconSize(QSize(kIconSide, kIconSide));
        }
        b->setAutoRaise(true);
        b->setFixedSize(28, 28);
        // The buttons are refreshed after the action as well, since a move changes the row's index
        // while the current item stays the same.
        connect(b, &QToolButton::clicked, this, [this, f = actions[i]] {
            (this->*f)();
            UpdateButtons();
        });
        side->addWidget(b);
        buttons_[i] = b;
    }
    side->addStretch(1);
    h->addLayout(side);
    v->addLayout(h, 1);
    QDialogButtonBox* box = MakeOkCancel(*this, "BitBtn2", "BitBtn1", false).Box;
    QPushButton* help = box->addButton(QStringLiteral("Pomoc"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("BitBtn3"));
    connect(box, &QDialogButtonBox::helpRequested, this,
            [this] { ShowHelpTopic(this, "elementy"); });
    v->addWidget(box);
    resize(860, 360);
    // Comes after resize so that a stored placement can replace the default size.
    TFormPlacement placement;
    ReadFormPlacement(settings_, kPlacementKey, placement);
    ApplyFormPlacement(*this, placement);
}

void TTabManeagerDlg::SetRowTexts(QTreeWidgetItem* Item, int Former, const std::string& Name,
                                  int Kind, const std::string& Description)
{
    // Former is the 1-based place of the record in FList. It must survive moves and edits
    // unchanged, because accept finds the record by it.
    Item->setData(0, kFormerRole, Former);
    Item->setData(0, kKindRole, Kind);
    Item->setData(0, kNameRole, ToQt(Name));
    Item->setData(0, kDescriptionRole, ToQt(Description));
    // This is the former number, not the present position, so after a move the first column still
    // shows the old order.
    Item->setText(0, QString::number(Former) + QStringLiteral("."));
    Item->setText(1, ToQt(Name));
    Item->setText(2, ToQt(KindName(Kind)));
    const QString d = ToQt(Description);
    // Only the first line fits in the row: "Purlin\r\nnorth side" is shown as "Purlin...". The
    // whole text stays in kDescriptionRole, which is what editing and accept read.
    const qsizetype br = d.indexOf(QStringLiteral("\r\n"));
    Item->setText(3, br < 0 ? d : d.left(br) + QStringLiteral("..."));
}

void TTabManeagerDlg::FormShow()
{
    list_->clear();
    // Both limits count: FCount = 5 with three records gives three rows, and FCount = 2 with three
    // records gives two.
    for (int i = 0; i < FCount && i < static_cast<int>(FList.size()); ++i) {
        auto* item = new QTreeWidgetItem(list_);
        SetRowTexts(item, i + 1, FList[i].Name.Get(), FList[i].Params.Kind,
                    FList[i].Description.Get());
    }
    // The number, name and kind columns as wide as their texts (a long name within
    // bounds); the description takes the rest.
    const int gap = list_->fontMetrics().averageCharWidth() * 2;
    // Two average characters of air are added to each fitted width.
    for (int c = 0; c < 3; ++c) {
        list_->resizeColumnToContents(c);
        list_->setColumnWidth(c, list_->columnWidth(c) + gap);
    }
    list_->setColumnWidth(1, std::min(list_->columnWidth(1), kMaxNameWidth));
    UpdateButtons();
}

void TTabManeagerDlg::showEvent(QShowEvent* Event)
{
    FormShow();
    QDialog::showEvent(Event);
}

void TTabManeagerDlg::UpdateButtons()
{
    QTreeWidgetItem* item = list_->currentItem();
    const int n = list_->topLevelItemCount();
    // Without a current row a is -1, which would pass the a < n - 1 test below; the item check in
    // each condition prevents that.
    const int a = item ? list_->indexOfTopLevelItem(item) : -1;
    buttons_[0]->setEnabled(item && a > 0);
    buttons_[1]->setEnabled(item && a > 0);
    buttons_[2]->setEnabled(item && a < n - 1);
    buttons_[3]->setEnabled(item && a < n - 1);
    // Same limit as in DeleteRow: the only row cannot be deleted.
    buttons_[4]->setEnabled(item && n > 1);
    buttons_[5]->setEnabled(item != nullptr);
}

void TTabManeagerDlg::MoveTo(int To)
{
    QTreeWidgetItem* item = list_->currentItem();
    if (!item) return;
    const int from = list_->indexOfTopLevelItem(item);
    // Out-of-range targets are ignored, so MoveUp on the first row (-1) and MoveDown on the last
    // (n) do nothing.
    if (To < 0 || To >= list_->topLevelItemCount() || To == from) return;
    // Taking the item out does not delete it, and its data goes with it. To is the index after
    // removal: moving B from 1 to 3 in A B C D leaves A C D, and inserting at 3 gives A C D B.
    list_->takeTopLevelItem(from);
    list_->insertTopLevelItem(To, item);
    // Taking the row out made another one current, so the moved row is selected again and repeated
    // clicks keep moving it.
    list_->setCurrentItem(item);
}

void TTabManeagerDlg::MoveFirst() { MoveTo(0); }
void TTabManeagerDlg::MoveLast() { MoveTo(list_->topLevelItemCount() - 1); }
void TTabManeagerDlg::MoveUp()
{
    if (QTreeWidgetItem* item = list_->currentItem()) MoveTo(list_->indexOfTopLevelItem(item) - 1);
}
void TTabManeagerDlg::MoveDown()
{
    if (QTreeWidgetItem* item = list_->currentItem()) MoveTo(list_->indexOfTopLevelItem(item) + 1);
}

void TTabManeagerDlg::DeleteRow()
{
    QTreeWidgetItem* item = list_->currentItem();
    // The last row stays: a project never loses its last element here.
    if (!item || list_->topLevelItemCount() <= 1) return;
    if (TaskMessageDlg("Usunąć?", "Czy na pewno usunąć zaznaczony element?", mkConfirmation,
                       mbYesNo) != mrYes)
        return;
    // Deleting a tree item also removes it from the list. The record itself stays in FList until
    // accept leaves it out.
    delete item;
}

void TTabManeagerDlg::EditRow()
{
    QTreeWidgetItem* item = list_->currentItem();
    if (!item) return;
    TAddPosDlg dlg(this);
    QStringList others;
    // The edited row is left out by pointer, so its own name does not count as taken and can be
    // kept.
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i) != item)
            others << list_->topLevelItem(i)->data(0, kNameRole).toString();
    dlg.SetTakenNames(others);
    const int kind = item->data(0, kKindRole).toInt();
    for (int k : kKindListOrder) dlg.KindList()->addItem(ToQt(KindName(k)));
    dlg.KindList()->setCurrentIndex(ListEntryOfKind(kind));
    // The kind is shown but cannot be changed here, so the value read above is written back as it
    // was.
    dlg.KindList()->setEnabled(false);
    dlg.FName = FromQt(item->data(0, kNameRole).toString());
    dlg.FDescription = FromQt(item->data(0, kDescriptionRole).toString());
    dlg.FNewElement = false;
    dlg.FormShow();
    const int result = DialogRunner ? DialogRunner(dlg) : dlg.exec();
    if (result != QDialog::Accepted) return;
    // The former number is passed through unchanged; only the name and description are new.
    SetRowTexts(item, item->data(0, kFormerRole).toInt(), dlg.FName, kind, dlg.FDescription);
}

void TTabManeagerDlg::accept()
{
    const int n = list_->topLevelItemCount();
    QTreeWidgetItem* focused = list_->currentItem();
    // The position in the new order, or 0 when no row is current.
    FActive = focused ? list_->indexOfTopLevelItem(focused) : 0;
    if (n == 0) {
        // An empty list still yields one element: resize keeps the first record if there is one
        // and otherwise creates a default one.
        FCount = 1;
        FList.resize(1);
        FActive = 0;
    } else {
        // The project's print parameters belong to record 0, whichever element comes first.
        const TParametryWydruku print = FList[0].PrintParams;
        // Built beside FList because the former numbers refer to the old order. With A B C, C
        // moved to the top and B deleted, the rows carry 3 and 1, so records 2 and 0 are copied
        // and the result is C A.
        TTarnList rows;
        rows.reserve(n);
        for (int k = 0; k < n; ++k) {
            QTreeWidgetItem* item = list_->topLevelItem(k);
            const int former = item->data(0, kFormerRole).toInt() - 1;
            TElementRec e = FList.at(former);
            e.Name.Set(FromQt(item->data(0, kNameRole).toString()));
            e.Description.Set(FromQt(item->data(0, kDescriptionRole).toString()));
            rows.push_back(e);
        }
        // The first record brought its own print parameters along, and these are replaced by the
        // ones saved from the old record 0.
        rows[0].PrintParams = print;
        FList = std::move(rows);
        FCount = n;
    }
    QDialog::accept();
}

void TTabManeagerDlg::done(int Result)
{
    // QDialog's accept and reject both end in done, so the placement is stored for Cancel as well
    // as for OK.
    WriteFormPlacement(settings_, kPlacementKey, CurrentFormPlacement(*this));
    QDialog::done(Result);
}
