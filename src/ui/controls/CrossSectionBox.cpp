#include "ui/controls/CrossSectionBox.h"

#include <algorithm>

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>

namespace {

QImage Picture(const TPictureSource& Source, const QString& Name)
{
    return Source ? Source(Name) : QImage();
}

} // namespace

TCustomDropPanel::TCustomDropPanel(QWidget* Parent, Qt::WindowFlags Flags) : QFrame(Parent, Flags)
{
    resize(101, 262);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int k = 0; k < kMaxItems; ++k) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setObjectName(QStringLiteral("Item%1").arg(k));
        b->hide();
        group->addButton(b, k);
        connect(b, &QToolButton::clicked, this, [this, k] { Clicked(k); });
        buttons_[k] = b;
    }
}

void TCustomDropPanel::SetItemsEnabled(bool Enabled)
{
    for (QToolButton* b : buttons_) b->setEnabled(Enabled);
}

void TCustomDropPanel::Clicked(int K)
{
    if (!attached_ || !isVisible()) return;
    SelectedItem = K;
    if (OnSelectedColor) OnSelectedColor();
}

void TCustomDropPanel::LayoutButtons()
{
    const int n = std::min<int>(Names.size(), kMaxItems), c = std::max(1, ColCount);
    const int w = ItemWidth, h = ItemHeight;
    resize(std::min((w + 10) * c + 8, n * (w + 10) + 8), (n + c - 1) / c * (h + 2) + 8);
    attached_ = false;
    int x = 4, row = 0;
    for (int k = 0; k < kMaxItems; ++k) {
        QToolButton* b = buttons_[k];
        if (k < n) {
            b->setGeometry(x, row * (h + 2) + 4, w + 10, h + 2);
            b->setIcon(QIcon(QPixmap::fromImage(Picture(PictureSource, Names[k]))));
            b->setIconSize({w, h});
            b->setChecked(false);
            b->show();
            x += w + 10;
            if (x >= c * (w + 10) + 4) {
                ++row;
                x = 4;
            }
        } else {
            b->hide();
        }
    }
    if (SelectedItem >= 0 && SelectedItem < n) buttons_[SelectedItem]->setChecked(true);
    attached_ = true;
    update();
}

TXPDropPanel::TXPDropPanel(QWidget* Parent)
    : TCustomDropPanel(Parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

TCrossSectionBox::TCrossSectionBox(QWidget* Parent) : QFrame(Parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    button_ = new QToolButton(this);
    button_->setText(QStringLiteral("..."));
    button_->setObjectName(QStringLiteral("SpeedButton"));
    button_->setCursor(Qt::ArrowCursor);
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, [this] { ButtonClick(); });
    panel_ = new TXPDropPanel(this);
    panel_->hide();
    panel_->OnSelectedColor = [this] { PanelPicked(); };
    SetItemHeight(30);
    resize(120, height());
}

TCrossSectionBox::~TCrossSectionBox() = default;

void TCrossSectionBox::SetItems(const QStringList& Items)
{
    items_ = Items.mid(0, TCustomDropPanel::kMaxItems);
    SetItemIndex(itemIndex_);
    update();
}

void TCrossSectionBox::SetItemIndex(int Index)
{
    itemIndex_ = items_.isEmpty() ? 0 : std::clamp(Index, 0, int(items_.size()) - 1);
    update();
}

void TCrossSectionBox::SetItemHeight(int H)
{
    itemHeight_ = H;
    setFixedHeight(H + 8);
}

void TCrossSectionBox::SetSpeedButtonVisible(bool Visible)
{
    speedVisible_ = Visible;
    button_->setVisible(Visible);
    update();
}

void TCrossSectionBox::ButtonClick()
{
    setFocus();
    DropDown();
}

void TCrossSectionBox::DropDown()
{
    if (shown_) return;
    if (OnDropDown) OnDropDown();
    panel_->ColCount = std::max(1, ItemColCount);
    panel_->ItemWidth = ItemWidth;
    panel_->ItemHeight = itemHeight_;
    panel_->Names = items_;
    panel_->SelectedItem = itemIndex_;
    panel_->PictureSource = PictureSource;
    panel_->LayoutButtons();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QRect screen =
        this->screen() ? this->screen()->geometry() : QRect(0, 0, 1 << 15, 1 << 15);
    int top = topLeft.y() + height(), left = topLeft.x();
    if (top + panel_->height() > screen.bottom()) top = topLeft.y() - panel_->height();
    if (left + panel_->width() > screen.right()) left = topLeft.x() + width() - panel_->width();
    panel_->move(left, top);
    shown_ = true;
    panel_->show();
    update();
}

void TCrossSectionBox::CloseUp(bool Accept)
{
    if (!shown_) return;
    panel_->hide();
    shown_ = false;
    update();
    if (Accept && panel_->SelectedItem != itemIndex_) {
        itemIndex_ = panel_->SelectedItem;
        update();
        if (OnChange) OnChange();
    }
    if (OnCloseUp) OnCloseUp();
    setFocus();
}

void TCrossSectionBox::PanelPicked()
{
    repaint();
    CloseUp(true);
}

void TCrossSectionBox::Step(int Delta)
{
    if (items_.isEmpty()) return;
    const int next = std::clamp(itemIndex_ + Delta, 0, int(items_.size()) - 1);
    if (next == itemIndex_) return;
    itemIndex_ = next;
    update();
    if (OnChange) OnChange();
}

void TCrossSectionBox::keyPressEvent(QKeyEvent* E)
{
    const bool alt = E->modifiers() & Qt::AltModifier;
    if (shown_ && !alt &&
        (E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter || E->key() == Qt::Key_Escape)) {
        CloseUp(E->key() != Qt::Key_Escape);
        return;
    }
    if (alt && (E->key() == Qt::Key_Up || E->key() == Qt::Key_Down)) {
        if (shown_)
            CloseUp(true);
        else
            DropDown();
        return;
    }
    switch (E->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        Step(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        Step(1);
        break;
    default:
        QFrame::keyPressEvent(E);
        break;
    }
}

void TCrossSectionBox::mousePressEvent(QMouseEvent* E)
{
    if (E->button() == Qt::LeftButton) {
        setFocus();
        if (shown_)
            CloseUp(false);
        else
            DropDown();
    }
    QFrame::mousePressEvent(E);
}

void TCrossSectionBox::focusInEvent(QFocusEvent* E)
{
    QFrame::focusInEvent(E);
    update();
}

void TCrossSectionBox::focusOutEvent(QFocusEvent* E)
{
    QFrame::focusOutEvent(E);
    // The panel itself never takes the focus; any other focus change closes it.
    CloseUp(false);
    update();
}

void TCrossSectionBox::resizeEvent(QResizeEvent* E)
{
    QFrame::resizeEvent(E);
    const int w = std::max(16, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    button_->setGeometry(width() - w - 4, 2, w, height() - 4);
}

void TCrossSectionBox::changeEvent(QEvent* E)
{
    QFrame::changeEvent(E);
    if (E->type() == QEvent::EnabledChange) {
        button_->setEnabled(isEnabled());
        setBackgroundRole(isEnabled() ? QPalette::Base : QPalette::Button);
        update();
    }
}

void TCrossSectionBox::paintEvent(QPaintEvent* E)
{
    QFrame::paintEvent(E);
    QPainter p(this);
    const int buttons = speedVisible_ ? button_->width() : 0;
    QRect r(1, 1, width() - buttons - 6, height() - 6);
    r.translate(2, 2);
    QColor brush = palette().color(isEnabled() ? QPalette::Base : QPalette::Button);
    const bool focused = hasFocus() && isEnabled() && !shown_;
    if (focused) {
        if (UseUserHighlightColor) {
            const auto tint = [](int c) { return c + qRound((255 - c) * 0.72); };
            brush = QColor(tint(UserHighlightColor.red()), tint(UserHighlightColor.green()),
                           tint(UserHighlightColor.blue()));
        } else {
            brush = palette().color(QPalette::Highlight);
        }
    }
    p.setBrush(brush);
    p.setPen(isEnabled() ? palette().color(QPalette::Base) : brush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (focused) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = r;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
    r.adjust(1, 0, -1, 0);
    if (items_.isEmpty()) return;
    QImage img = Picture(PictureSource, items_[itemIndex_]);
    if (img.isNull()) return;
    if (!isEnabled()) img = img.convertToFormat(QImage::Format_Grayscale8);
    p.drawImage(r.left() + (r.width() - img.width()) / 2, r.top() + (r.height() - img.height()) / 2,
                img);
}
