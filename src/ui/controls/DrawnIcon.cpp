#include "ui/controls/DrawnIcon.h"

#include <memory>
#include <utility>

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

// Draws once, then answers as an icon made from the drawn pixmap would.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::function<QImage()> Draw)
        : state_(std::make_shared<State>(State{std::move(Draw), {}, false}))
    {
    }

    // Rect is already fitted to the picture: drawn into it, not fitted again.
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
               QIcon::State IconState) override
    {
        const QPaintDevice* device = Painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        Painter->drawPixmap(Rect, Icon().pixmap(Rect.size(), ratio, Mode, IconState));
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State IconState) override
    {
        return Icon().pixmap(Size, Mode, IconState);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State IconState) override
    {
        return Icon().actualSize(Size, Mode, IconState);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State IconState) override
    {
        return Icon().availableSizes(Mode, IconState);
    }
    // Every picture drawn here has a size: asking is no reason to draw it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DrawnIcon"); }
    // Copies share the drawing: the picture is made once for all of them.
    QIconEngine* clone() const override { return new DrawnIconEngine(state_); }

private:
    struct State {
        std::function<QImage()> Draw;
        QIcon Drawn;
        bool Done;
    };
    explicit DrawnIconEngine(std::shared_ptr<State> S) : state_(std::move(S)) {}

    QIcon& Icon()
    {
        if (!state_->Done) {
            state_->Done = true;
            state_->Drawn = QIcon(QPixmap::fromImage(state_->Draw()));
            state_->Draw = nullptr;
        }
        return state_->Drawn;
    }

    std::shared_ptr<State> state_;
};

} // namespace

QIcon DrawnIcon(std::function<QImage()> Draw)
{
    return QIcon(new DrawnIconEngine(std::move(Draw)));
}
