/*
 * Offers the installed printers, their paper sizes and the orientation, starting from what the
 * given QPrinter is set to. A change of printer refills the paper list through FillPapers, which
 * tries to keep the chosen size. The QPrinter is written only by Apply, which accept calls, so
 * cancelling leaves it untouched. It is held by reference and must outlive the dialog.
 */
#include "ui/report/PrinterSetupDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/controls/DialogButtons.h"

namespace {

// The sizes offered when the printer names none (or there is no printer).
const QPageSize::PageSizeId kCommonSizes[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5,
                                              QPageSize::Letter, QPageSize::Legal};

} // namespace

TPrinterSetupDlg::TPrinterSetupDlg(QPrinter& Printer, QWidget* Parent)
    : QDialog(Parent), printer_(Printer)
{
    setObjectName(QStringLiteral("PrinterSetupDlg"));
    setWindowTitle(QStringLiteral("Ustawiania drukarki"));
    printers_ = new QComboBox(this);
    printers_->setObjectName(QStringLiteral("PrinterCombo"));
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) {
        printers_->addItem(QStringLiteral("(brak drukarki - wydruk do pliku PDF)"));
        // The disabled list also marks that there is no real printer: FillPapers and Apply test it
        // before they use its text as a printer name.
        printers_->setEnabled(false);
    } else {
        printers_->addItems(names);
        QString current = printer_.printerName();
        // A printer that is no longer installed gives way to the system's default. If that is not
        // listed either, indexOf returns -1 and max turns it into the first entry.
        if (!names.contains(current)) current = QPrinterInfo::defaultPrinterName();
        printers_->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(current))));
    }
    papers_ = new QComboBox(this);
    papers_->setObjectName(QStringLiteral("PaperCombo"));
    portrait_ = new QRadioButton(QStringLiteral("Pionowa"), this);
    portrait_->setObjectName(QStringLiteral("Portrait"));
    landscape_ = new QRadioButton(QStringLiteral("Pozioma"), this);
    landscape_->setObjectName(QStringLiteral("Landscape"));
    (printer_.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)
        ->setChecked(true);
    // The first fill is called directly, as the signal is connected only afterwards. It needs the
    // printer list filled and papers_ still empty.
    FillPapers();
    connect(printers_, &QComboBox::currentIndexChanged, this, [this] { FillPapers(); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Drukarka:"), printers_);
    form->addRow(QStringLiteral("Papier:"), papers_);
    auto* orientation = new QGroupBox(QStringLiteral("Orientacja"), this);
    auto* h = new QHBoxLayout(orientation);
    h->addWidget(portrait_);
    h->addWidget(landscape_);
    QDialogButtonBox* box = MakeOkCancel(*this, "OkButton", "CancelButton").Box;
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(orientation);
    v->addWidget(box);
}

void TPrinterSetupDlg::FillPapers()
{
    // Read before the list is cleared: the user's present choice, or the printer's own page size
    // on the first fill.
    const QPageSize keep = papers_->count() > 0 ? papers_->currentData().value<QPageSize>()
                                                : printer_.pageLayout().pageSize();
    papers_->clear();
    QList<QPageSize> sizes;
    if (printers_->isEnabled())
        sizes = QPrinterInfo::printerInfo(printers_->currentText()).supportedPageSizes();
    if (sizes.isEmpty())
        for (QPageSize::PageSizeId id : kCommonSizes) sizes.append(QPageSize(id));
    int at = 0;
    for (const QPageSize& s : sizes) {
        // The count before adding is the index this size is about to get. The id alone is not
        // enough, because custom sizes share one id. Without a match the first entry stays
        // selected.
        if (s.id() == keep.id() && s.isEquivalentTo(keep)) at = papers_->count();
        papers_->addItem(s.name(), QVariant::fromValue(s));
    }
    papers_->setCurrentIndex(at);
}

void TPrinterSetupDlg::Apply()
{
    // The printer is chosen first, so that the paper and the orientation are set on the new one.
    if (printers_->isEnabled()) printer_.setPrinterName(printers_->currentText());
    const QPageSize size = papers_->currentData().value<QPageSize>();
    if (size.isValid()) printer_.setPageSize(size);
    printer_.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
}

void TPrinterSetupDlg::accept()
{
    Apply();
    QDialog::accept();
}
