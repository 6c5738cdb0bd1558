/*
 * Implements four independent controls: a tool button that latches within a group, a check box or
 * radio button with a wrapping caption, a file dialog with a preset sidebar and view, and a label
 * that opens a link. The grouped buttons find each other through their common parent and keep
 * their state in step by direct calls. The dialog and the label read their public settings at the
 * moment of use, so these may be changed up to then.
 */
#include "ui/controls/SmallControls.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QUrl>
#include <QUrlQuery>

// TKwSpeedButton

TKwSpeedButton::TKwSpeedButton(QWidget* Parent) : QToolButton(Parent)
{
    setCursor(Qt::ArrowCursor);
    // The latched state lives in down_, not in Qt's checked state.
    setCheckable(false);
    connect(this, &QToolButton::clicked, this, &TKwSpeedButton::Clicked);
}

// Qt raises a button on release, before it emits clicked; setting the look again from Clicked is
// what keeps a latched button pressed.
void TKwSpeedButton::SetDown(bool On)
{
    down_ = On;
    setDown(On);
}

// In group 0 the button is a plain push button. In any other group a click presses it, or raises
// it if it was down and allowAllUp_ permits that. Click is emitted before the siblings are told,
// so a directly connected handler still sees the previously pressed one down.
void TKwSpeedButton::Clicked()
{
    if (groupIndex_ != 0) SetDown(down_ && allowAllUp_ ? false : true);
    emit Click();
    if (down_ && groupIndex_ != 0 && parentWidget())
        for (auto* other :
             parentWidget()->findChildren<TKwSpeedButton*>(Qt::FindDirectChildrenOnly))
            other->ButtonPressed(groupIndex_, this);
}

// Runs on each sibling after a click that left Sender down. Raising this one keeps a single button
// down per group, and copying allowAllUp_ gives the group one common setting.
void TKwSpeedButton::ButtonPressed(int Group, TKwSpeedButton* Sender)
{
    if (Group != groupIndex_ || Sender == this) return;
    if (Sender->down_ && down_) SetDown(false);
    allowAllUp_ = Sender->allowAllUp_;
}

// MultiLineButton

template <class Base>
MultiLineButton<Base>::MultiLineButton(const QString& Caption, TButtonLayout Layout,
                                         QWidget* Parent)
    : Base(Parent), caption_(Caption), layout_(Layout)
{
    // The base class keeps the caption too, because its sizeHint measures that text; the painting
    // uses caption_.
    Base::setText(Caption);
    QSizePolicy p = Base::sizePolicy();
    // Without this flag a layout would not ask heightForWidth, and wrapped lines would be cut off.
    p.setHeightForWidth(true);
    Base::setSizePolicy(p);
}

template <class Base>
void MultiLineButton<Base>::SetMultiLine(bool On)
{
    if (On == multiLine_) return;
    multiLine_ = On;
    ++rebuilds_;
    Base::updateGeometry();
    Base::update();
}

// The layout moves the box and the text only within the existing area, so a repaint is enough and
// the geometry stays.
template <class Base>
void MultiLineButton<Base>::SetButtonLayout(TButtonLayout L)
{
    if (L == layout_) return;
    layout_ = L;
    ++rebuilds_;
    Base::update();
}

template <class Base>
void MultiLineButton<Base>::SetCaption(const QString& Caption)
{
    caption_ = Caption;
    Base::setText(Caption);
    Base::updateGeometry();
    Base::update();
}

// The indicator plus the style's gap, which is where the caption starts.
template <class Base>
int MultiLineButton<Base>::IndicatorWidth() const
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    const bool radio = std::is_same_v<Base, QRadioButton>;
    return Base::style()->pixelMetric(
               radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &opt, this) +
           Base::style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                            : QStyle::PM_CheckBoxLabelSpacing,
                                      &opt, this);
}

// Measures the caption in the width left beside the indicator: 120 wide with an indicator of 20
// wraps at 100. The height of 10000 is only ample room, and the lower limit of 1 keeps the
// rectangle valid in a very narrow button.
template <class Base>
QRect MultiLineButton<Base>::TextRect(int Width) const
{
    const int left = IndicatorWidth();
    const int flags = multiLine_ ? Qt::TextWordWrap : Qt::TextSingleLine;
    return Base::fontMetrics().boundingRect(QRect(left, 0, std::max(1, Width - left), 10000),
                                            flags | Qt::AlignLeft | Qt::AlignTop, caption_);
}

template <class Base>
QSize MultiLineButton<Base>::sizeHint() const
{
    const QSize one = Base::sizeHint();
    if (!multiLine_) return one;
    return {one.width(), std::max(one.height(), heightForWidth(one.width()))};
}

// About eight average characters beside the indicator, so a layout may squeeze the button below
// its one-line width and make it wrap.
template <class Base>
QSize MultiLineButton<Base>::minimumSizeHint() const
{
    if (!multiLine_) return Base::minimumSizeHint();
    return {IndicatorWidth() + Base::fontMetrics().averageCharWidth() * 8,
            Base::fontMetrics().height()};
}

template <class Base>
int MultiLineButton<Base>::heightForWidth(int W) const
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    const int box = Base::style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, this);
    // The 2 extra pixels leave one above and one below the box, matching the offsets in
    // IndicatorTop.
    return std::max(box, TextRect(W).height()) + 2;
}

// With a height of 47 and a box of 13, the top is 17 when centred, 1 for rlTop and 33 for the
// remaining layout.
template <class Base>
int MultiLineButton<Base>::IndicatorTop() const
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    const int box = Base::style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, this);
    if (!multiLine_ || layout_ == TButtonLayout::rlCenter) return (Base::height() - box) / 2;
    if (layout_ == TButtonLayout::rlTop) return 1;
    return Base::height() - box - 1;
}

// Draws everything itself and does not call the base class, because indicator and caption must
// follow the chosen layout together.
template <class Base>
void MultiLineButton<Base>::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= Base::isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (Base::isDown()) opt.state |= QStyle::State_Sunken;
    const bool radio = std::is_same_v<Base, QRadioButton>;
    const int box = Base::style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, this);
    const int boxW = Base::style()->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &opt, this);
    opt.rect = QRect(0, IndicatorTop(), boxW, box);
    Base::style()->drawPrimitive(
        radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &opt, &p, this);
    const QRect text(IndicatorWidth(), 0, Base::width() - IndicatorWidth(), Base::height());
    int align = Qt::AlignLeft | (multiLine_ ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (!multiLine_ || layout_ == TButtonLayout::rlCenter)
        align |= Qt::AlignVCenter;
    else
        align |= layout_ == TButtonLayout::rlTop ? Qt::AlignTop : Qt::AlignBottom;
    p.setPen(Base::palette().color(Base::isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    p.drawText(text, align, caption_);
    if (Base::hasFocus()) {
        QStyleOptionFocusRect f;
        f.initFrom(this);
        f.rect = text.adjusted(-1, 0, 0, 0);
        Base::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
    }
}

// The template bodies are defined in this source file, so each base in use must be instantiated
// here; another one would fail to link without its own line.
template class MultiLineButton<QCheckBox>;
template class MultiLineButton<QRadioButton>;

// TMOpenDialog

TMOpenDialog::TMOpenDialog(QWidget* Parent, bool Save) : QFileDialog(Parent)
{
    // The sidebar and the view modes set in ApplyView belong to Qt's own dialog, so the native one
    // is turned off.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!Save) setFileMode(QFileDialog::ExistingFile);
}

void TMOpenDialog::ApplyView()
{
    if (ShowPlacesBar) {
        QList<QUrl> places;
        for (auto where : {QStandardPaths::HomeLocation, QStandardPaths::DesktopLocation,
                           QStandardPaths::DocumentsLocation}) {
            const QString dir = QStandardPaths::writableLocation(where);
            if (!dir.isEmpty()) places << QUrl::fromLocalFile(dir);
        }
        setSidebarUrls(places);
    } else {
        setSidebarUrls({});
    }
    // Qt's dialog knows two views: the report is its detail view, every other a list.
    setViewMode(DefaultView == TMOpenDialogView::ovReport ? QFileDialog::Detail
                                                          : QFileDialog::List);
}

// Runner, when set, takes the place of exec() and must return a dialog code; any result but
// Accepted gives false.
bool TMOpenDialog::Execute()
{
    ApplyView();
    return (Runner ? Runner(*this) : exec()) == QDialog::Accepted;
}

// TUrlLabel

TUrlLabel::TUrlLabel(QWidget* Parent) : QLabel(Parent)
{
    setCursor(Qt::PointingHandCursor);
    UrlFont = font();
    UrlFont.setUnderline(true);
}

// Builds the address from the current fields, or returns an empty QUrl, which mouseReleaseEvent
// takes as nothing to open. For http and ftp the scheme is put in front here, so Url must come
// without one. Strict parsing rejects malformed text and does not try to repair it.
QUrl TUrlLabel::Link() const
{
    QUrl url;
    switch (UrlType) {
    case TUrlType::utHttp:
        url = QUrl(QStringLiteral("http://") + Url, QUrl::StrictMode);
        if (!UrlParams.isEmpty()) url.setQuery(QUrlQuery(UrlParams));
        break;
    case TUrlType::utFTP:
        url = QUrl(QStringLiteral("ftp://") + Url, QUrl::StrictMode);
        break;
    case TUrlType::utEMail: {
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(Url);
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("subject"), UrlSubject);
        url.setQuery(q);
        break;
    }
    case TUrlType::utCustom:
        // A link, never a command: only an address with a scheme of its own.
        if (Url.isEmpty()) return {};
        url = QUrl(Url, QUrl::StrictMode);
        if (url.scheme().isEmpty() || url.isRelative()) return {};
        break;
    }
    return url.isValid() ? url : QUrl();
}

void TUrlLabel::enterEvent(QEnterEvent* Event)
{
    // Saved on each entry, so a font set since the last visit is the one leaveEvent restores.
    normal_ = font();
    setFont(UrlFont);
    emit MouseOver();
    QLabel::enterEvent(Event);
}

void TUrlLabel::leaveEvent(QEvent* Event)
{
    setFont(normal_);
    emit MouseOut();
    QLabel::leaveEvent(Event);
}

// Only a left button released inside the label counts, so dragging off cancels the click. Clicked
// is emitted even when there is no valid link, and before Link is read, so a directly connected
// handler can still set the address.
void TUrlLabel::mouseReleaseEvent(QMouseEvent* Event)
{
    QLabel::mouseReleaseEvent(Event);
    if (Event->button() != Qt::LeftButton || !rect().contains(Event->position().toPoint())) return;
    emit Clicked();
    const QUrl url = Link();
    if (!url.isValid()) return;
    if (Opener)
        Opener(url);
    else
        QDesktopServices::openUrl(url);
}
