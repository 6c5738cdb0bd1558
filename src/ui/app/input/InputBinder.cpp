#include "ui/app/input/InputBinder.h"

#include <stdexcept>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

InputBinder::InputBinder(InputHost& Host, QWidget& Root) : host_(Host), root_(Root) {}

QWidget* InputBinder::Find(const QString& Name) const
{
    if (root_.objectName() == Name) return &root_;
    return root_.findChild<QWidget*>(Name);
}

const TInputRow* InputBinder::RowOf(const QString& Control) const
{
    for (const auto& r : rows_)
        if (r->Control == Control) return r.get();
    return nullptr;
}

void InputBinder::Add(const QString& Control, const QStringList& Mirrors,
                      std::function<double(const TElementRec&)> Get,
                      std::function<void(TElementRec&, double)> Set, std::function<void()> After)
{
    Add(TInputRow{Control, Mirrors, std::move(Get), std::move(Set), std::move(After)});
}

void InputBinder::Add(TInputRow Row)
{
    QWidget* w = Find(Row.Control);
    if (!w) throw std::logic_error("no control " + FromQt(Row.Control));
    for (const QString& m : Row.Mirrors)
        if (!Find(m)) throw std::logic_error("no mirror " + FromQt(m));
    const QString name = Row.Control;
    rows_.push_back(std::make_unique<TInputRow>(std::move(Row)));
    auto handle = Guarded([this, name] { Handle(name); });
    if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(w)) {
        connect(e, &TSpinSpeedRealEdit::Exited, this, handle);
        connect(e, &TSpinSpeedRealEdit::UpClicked, this, handle);
        connect(e, &TSpinSpeedRealEdit::DownClicked, this, handle);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, handle);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        connect(b, &QAbstractButton::toggled, this, handle);
    } else {
        throw std::logic_error("control of no bindable kind " + FromQt(name));
    }
}

double InputBinder::ReadControl(QWidget* Control)
{
    if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(Control)) return e->Value();
    if (auto* c = qobject_cast<QComboBox*>(Control)) return c->currentIndex();
    if (auto* b = qobject_cast<QAbstractButton*>(Control)) return b->isChecked() ? 1 : 0;
    return 0;
}

void InputBinder::WriteControl(QWidget* Control, double Value)
{
    const QSignalBlocker block(Control);
    if (auto* e = qobject_cast<TSpinSpeedRealEdit*>(Control)) {
        e->SetValue(Value);
    } else if (auto* c = qobject_cast<QComboBox*>(Control)) {
        const int i = static_cast<int>(Value);
        c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
    } else if (auto* b = qobject_cast<QAbstractButton*>(Control)) {
        b->setChecked(Value != 0);
    }
}

void InputBinder::Fill()
{
    const TElementRec& e = host_.ActiveElement();
    for (const auto& r : rows_) WriteControl(Find(r->Control), r->Get(e));
}

void InputBinder::Handle(const QString& Control)
{
    const TInputRow* row = RowOf(Control);
    if (!row || host_.Updating()) return;
    const double v = ReadControl(Find(Control));
    TElementRec& e = host_.ActiveElement();
    if (row->Get(e) == v) return;
    row->Set(e, v);
    for (const QString& m : row->Mirrors) WriteControl(Find(m), v);
    if (row->After) row->After();
    host_.MarkModified();
    host_.Recalculate();
}
