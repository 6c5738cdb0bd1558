/*
 * Builds the OK and "Anuluj" buttons of a dialog and wires them to accept and reject, either in a
 * button box or in a plain row. Both ways return the raw pointers, and the dialog, or the box
 * inside it, owns the buttons.
 */
#include "ui/controls/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>

QPushButton* MakeButton(const char* Name, const QString& Caption, QWidget* Parent)
{
    auto* b = new QPushButton(Caption, Parent);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
}

TOkCancelButtons MakeOkCancel(QDialog& Dialog, const char* OkName, const char* CancelName,
                           bool OkDefault)
{
    TOkCancelButtons r;
    r.Box = new QDialogButtonBox(&Dialog);
    r.Ok = r.Box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    r.Ok->setObjectName(QString::fromLatin1(OkName));
    r.Cancel = r.Box->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    r.Cancel->setObjectName(QString::fromLatin1(CancelName));
    if (OkDefault) r.Ok->setDefault(true);
    // The box's signals are connected, not the buttons' own, so a button added to Box later with
    // an accept or reject role also closes the dialog.
    QObject::connect(r.Box, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(r.Box, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    return r;
}

TOkCancelRow MakeOkCancelRow(QDialog& Dialog, bool OkDefault)
{
    TOkCancelRow r;
    r.Ok = MakeButton("OKBtn", QStringLiteral("OK"), &Dialog);
    if (OkDefault) r.Ok->setDefault(true);
    r.Cancel = MakeButton("CancelBtn", QStringLiteral("Anuluj"), &Dialog);
    QObject::connect(r.Ok, &QPushButton::clicked, &Dialog, &QDialog::accept);
    QObject::connect(r.Cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
    // The row has no parent yet: the caller must add it to a layout.
    r.Row = new QHBoxLayout;
    r.Row->addStretch();
    r.Row->addWidget(r.Ok);
    r.Row->addWidget(r.Cancel);
    return r;
}
