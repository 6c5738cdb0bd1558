#include "ui/app/input/PageBuilder.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget* MakeNotebookPage(const QString& Title)
{
    auto* page = new QWidget;
    page->setProperty("pageTitle", Title);
    auto* v = new QVBoxLayout(page);
    auto* l = new QLabel(Title, page);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    v->addWidget(l);
    v->addStretch(1);
    return page;
}

QWidget* MakeNotebookPage(const char* Name, const char* Title)
{
    QWidget* p = MakeNotebookPage(QString::fromUtf8(Title));
    p->setObjectName(QString::fromUtf8(Name));
    return p;
}
