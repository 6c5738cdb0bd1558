#pragma once
// Small helpers that build the input pages from their tables: a formula-label caption and
// a numeric edit with its name, range and messages on one row of a grid.
//
// A numeric input is declared once, where its page builds it: name, caption, range and
// messages, and the record field it shows with what its page adds after an edit. The
// declaration stays with the edit until the binder makes the input's row of it.

#include <functional>
#include <string>

#include <QGridLayout>
#include <QObject>
#include <QString>
#include <QWidget>

#include "ui/controls/MathLabel.h"
#include "ui/controls/RealEdit.h"

#include "ui/app/input/InputBinder.h"

struct TEditSpec {
    const char* Name;
    const char* Caption; // formula-label markup
    double Min, Max;
    const char* MinMessage;
    const char* MaxMessage;
    int Precision = -1;               // -1: the edit's own
    const char* Field = nullptr;      // the record field it shows ("Params.Width"); none: unbound
    std::function<void()> After = {}; // what the page adds after an edit (may be empty)
};

// The row a page declared for its edit, held by the edit until InputBinder::AddDeclared.
class TInputDeclaration : public QObject {
    Q_OBJECT
public:
    TInputDeclaration(QWidget& Control, const TEditSpec& Spec);
    std::string Field;
    TInputRange Range;
    std::function<void()> After;
};

// The "Co to jest?" text of an input control from what its page says of it: a numeric edit
// names the caption beside it (and the heading above, when the caption is a symbol only)
// and its range as it stands when asked; a check box or radio button its own text; a list
// its items. A control that has a text of its own keeps it.
void DescribeInput(QWidget* Control);
// The caption's markup as rich text, without the trailing "=" and runs of blanks.
QString CaptionHtml(const QString& Caption);

// The formula label in column Column, the edit right of it.
template <class Edit>
Edit* AddEditRow(QGridLayout* Grid, int Row, const TEditSpec& Spec, int Column = 0)
{
    QWidget* parent = Grid->parentWidget();
    auto* label = new TMathLabel(QString::fromUtf8(Spec.Caption), parent);
    auto* edit = new Edit(parent);
    edit->setObjectName(QLatin1String(Spec.Name));
    edit->SetRange(Spec.Min, Spec.Max, QString::fromUtf8(Spec.MinMessage),
                   QString::fromUtf8(Spec.MaxMessage));
    if (Spec.Precision >= 0) edit->SetPrecision(Spec.Precision);
    if (Spec.Field) new TInputDeclaration(*edit, Spec);
    edit->setFixedWidth(90);
    Grid->addWidget(label, Row, Column);
    Grid->addWidget(edit, Row, Column + 1);
    DescribeInput(edit);
    return edit;
}

// A page of a notebook that holds its title above its inputs.
QWidget* MakeNotebookPage(const QString& Title);
// The same with its object name.
QWidget* MakeNotebookPage(const char* Name, const char* Title);
