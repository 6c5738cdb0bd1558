#include "ui/platform/HintPause.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace {

class HintPauseStyle final : public QProxyStyle {
public:
    // Takes Base over; the application then owns this style.
    explicit HintPauseStyle(QStyle* Base) : QProxyStyle(Base) {}
    void SetPause(int Ms) { pause_ = Ms; }

    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_ToolTip_WakeUpDelay) return pause_;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }

private:
    int pause_ = 0;
};

} // namespace

void SetHintPause(int Milliseconds)
{
    // Gone again when the application's style is replaced; then the new style is wrapped.
    static QPointer<HintPauseStyle> style;
    if (!style) {
        // The proxy takes the current style as its child before the application lets it
        // go, so the application does not delete it.
        style = new HintPauseStyle(QApplication::style());
        QApplication::setStyle(style);
    }
    style->SetPause(std::max(0, Milliseconds));
}
