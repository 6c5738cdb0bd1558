/*
 * Supports roof pages whose partial factors may be typed as well as picked, and adds small helpers
 * for load texts, edit colours and scrolling. ShowFactor puts a record value into a combo, and
 * ConnectFactorCombo takes the user's value back to the active element, followed by the optional
 * After, the modified mark and a recalculation.
 */
#include "ui/app/pages/RoofPageSupport.h"

#include <algorithm>
#include <cstring>

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QWidget>

#include "model/text/NumberFormat.h"

#include "ui/materials/RoofLoadCalculators.h"

#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/input/InputBinder.h"

void ClearLoadText(TDllString& Slot)
{
    // The length makes the text empty; the spaces remove the old characters from the buffer behind
    // it.
    Slot.Length = 0;
    std::memset(Slot.Text, ' ', sizeof Slot.Text);
}

void ShowFactor(QComboBox* Combo, double Value)
{
    if (Combo) {
        // Blocked signals keep a fill from looking like the user's own edit.
        const QSignalBlocker b(Combo);
        Combo->setEditText(ToQt(FormatFloat("0.00", Value)));
    }
}

void ConnectFactorCombo(QWidget& Root, InputHost& Host, const char* Name,
                        std::function<Unaligned<double>&(TElementRec&)> Field)
{
    ConnectFactorCombo(Root.findChild<QComboBox*>(QLatin1String(Name)), Host, std::move(Field));
}

void ConnectFactorCombo(QComboBox* Combo, InputHost& Host,
                        std::function<Unaligned<double>&(TElementRec&)> Field,
                        std::function<void()> After)
{
    QComboBox* c = Combo;
    if (!c) return;
    InstallFactorKeyFilter(*c);
    auto exit = [c, &Host, Field, After] {
        if (Host.Updating()) return;
        double v = 0;
        if (!FactorComboExit(*c, v)) return;
        TElementRec& e = Host.ActiveElement();
        // Picking an entry and then leaving the field can both run this, so an unchanged factor
        // stops here without a second recalculation.
        if (double(Field(e)) == v) return;
        Field(e) = v;
        if (After) After();
        Host.MarkModified();
        Host.Recalculate();
    };
    QObject::connect(c, qOverload<int>(&QComboBox::activated), c, Guarded([exit](int) { exit(); }));
    if (QLineEdit* le = c->lineEdit())
        QObject::connect(le, &QLineEdit::editingFinished, c, Guarded(exit));
}

void SetWindowColour(QWidget& W, bool Enabled)
{
    QPalette p = W.palette();
    p.setColor(QPalette::Base, W.palette().color(Enabled ? QPalette::Window : QPalette::Button));
    if (Enabled) p.setColor(QPalette::Base, QColor(Qt::white));
    W.setPalette(p);
}

QWidget* InScrollBox(QWidget* Page)
{
    auto* box = new QScrollArea;
    box->setObjectName(QStringLiteral("ScrollBox_") + Page->objectName());
    box->setWidgetResizable(true);
    box->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of Page; the caller has to place the returned box, which has
    // no parent yet.
    box->setWidget(Page);
    return box;
}
