#pragma once
// The status pane (the stock icon of the last recalculation) and the drawing pane of the
// main window.

#include <functional>

#include <QPalette>
#include <QWidget>

// Stock icons of the status pane.
inline constexpr int IDI_HAND = 32513;
inline constexpr int IDI_EXCLAMATION = 32515;
inline constexpr int IDI_ASTERISK = 32516;

// Palette with the light face of the drawings (240, 240, 240) as its ground and black
// text, for the panes whose colours are fixed.
QPalette ResultsPanePalette(QPalette Palette);

class StatusPane : public QWidget {
    Q_OBJECT
public:
    explicit StatusPane(QWidget* Parent = nullptr);
    int Icon() const { return icon_; }
    void SetIcon(int Icon);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int icon_ = IDI_EXCLAMATION;
};

class DrawingPane : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QSize&)>;
    explicit DrawingPane(QWidget* Parent = nullptr);
    // What is drawn over the background; nothing when unset.
    void SetPainter(Painter P) { painter_ = std::move(P); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Painter painter_;
};
