#include "ui/controls/DrawnIcon.h"

#include <memory>
#include <utility>

#include <QGuiApplication>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// One picture of the icon, drawn the first time it is asked for.
struct LazyPicture {
    std::function<QImage()> Draw;
    QIcon Drawn;
    bool Done = false;

    bool Given() const { return Done || Draw; }
    QIcon& Icon()
    {
        if (!Done) {
            Done = true;
            Drawn = QIcon(QPixmap::fromImage(Draw()));
            Draw = nullptr;
        }
        return Drawn;
    }
};

// Answers as an icon made from the drawn pixmaps would (the disabled one added for
// QIcon::Disabled), drawing each when it is first needed.
class DrawnIconEngine : public QIconEngine {
public:
    struct Pictures {
        LazyPicture Normal, Disabled;
    };
    explicit DrawnIconEngine(std::shared_ptr<Pictures> P) : pictures_(std::move(P)) {}

    // Rect is already fitted to the picture: drawn into it, not fitted again.
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
               QIcon::State IconState) override
    {
        const QPaintDevice* device = Painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        Painter->drawPixmap(Rect, Source(Mode).pixmap(Rect.size(), ratio, Mode, IconState));
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State IconState) override
    {
        return Source(Mode).pixmap(Size, Mode, IconState);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State IconState) override
    {
        return Source(Mode).actualSize(Size, Mode, IconState);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State IconState) override
    {
        return Source(Mode).availableSizes(Mode, IconState);
    }
    // Every picture drawn here has a size: asking is no reason to draw it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DrawnIcon"); }
    // Copies share the drawings: each picture is made once for all of them.
    QIconEngine* clone() const override { return new DrawnIconEngine(pictures_); }

private:
    // The icon that answers for Mode; a disabled picture of its own is that icon's normal
    // one, so Mode becomes QIcon::Normal (nothing generated from it).
    QIcon& Source(QIcon::Mode& Mode)
    {
        if (Mode == QIcon::Disabled && pictures_->Disabled.Given()) {
            Mode = QIcon::Normal;
            return pictures_->Disabled.Icon();
        }
        return pictures_->Normal.Icon();
    }

    std::shared_ptr<Pictures> pictures_;
};

} // namespace

QIcon DrawnIcon(std::function<QImage()> Draw, std::function<QImage()> DrawDisabled)
{
    auto p = std::make_shared<DrawnIconEngine::Pictures>();
    p->Normal.Draw = std::move(Draw);
    p->Disabled.Draw = std::move(DrawDisabled);
    return QIcon(new DrawnIconEngine(std::move(p)));
}

void ShowDrawnPicture(QLabel* Label, const QString& Key, const std::function<QImage()>& Draw)
{
    if (!Label) return;
    static const char* const kKey = "drawnPictureKey";
    static const char* const kPixmap = "drawnPictureCacheKey";
    if (Label->property(kKey).toString() == Key &&
        Label->property(kPixmap).toLongLong() == Label->pixmap().cacheKey() &&
        !Label->pixmap().isNull())
        return;
    Label->setPixmap(QPixmap::fromImage(Draw()));
    Label->setProperty(kKey, Key);
    Label->setProperty(kPixmap, Label->pixmap().cacheKey());
}

QString PictureKey(const std::string& Name, std::uint32_t Fill, bool Grayed)
{
    return QString::fromStdString(Name) + QLatin1Char('/') + QString::number(Fill) +
           (Grayed ? QStringLiteral("/grey") : QString());
}
