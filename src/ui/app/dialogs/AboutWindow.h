#pragma once
// TAbout2, "O programie": a borderless window with the program's picture and its version.
// First the splash (on top, the user cannot close it), later the about window that a
// click on the picture, Esc or a click outside closes.

#include <QWidget>

class QLabel;

class TAbout2 : public QWidget {
    Q_OBJECT
public:
    explicit TAbout2(QWidget* Parent = nullptr);

    bool CanClose() const { return FCanClose; }
    // The splash ends: closed, no longer on top, closable from now on.
    void EndSplash();
    // "O programie": shown without being modal.
    void ShowAbout();
    // A click on the picture (closes when allowed).
    void ImageClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    bool FCanClose = false;
    QLabel* label2_;
    QLabel* label8_;
};
