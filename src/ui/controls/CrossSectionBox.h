#pragma once
// A box that shows one of a few pictures and drops a panel with all of them as buttons
// below itself (TCrossSectionBox); the panel (TCustomDropPanel) and its floating window
// (TXPDropPanel). The box holds the pictures' names only; PictureSource turns a name into
// its image (the program's pictures are drawn in code, ExplanatoryPictures.h).

#include <array>
#include <functional>

#include <QFrame>
#include <QImage>
#include <QStringList>

class QToolButton;

using TPictureSource = std::function<QImage(const QString& Name)>;

class TCustomDropPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMaxItems = 15;
    explicit TCustomDropPanel(QWidget* Parent = nullptr, Qt::WindowFlags Flags = {});

    int SelectedItem = 0;
    std::function<void()> OnSelectedColor;
    int ItemHeight = 30;
    int ItemWidth = 30;
    int ColCount = 4;
    QStringList Names;
    TPictureSource PictureSource;

    void SetItemsEnabled(bool Enabled);
    // Lays the pictures out in rows of ColCount and sizes the panel to them.
    void LayoutButtons();
    QToolButton* Button(int K) const { return buttons_[K]; }

private:
    void Clicked(int K);
    std::array<QToolButton*, kMaxItems> buttons_{};
    bool attached_ = true;
};

// The panel as a floating window on top of everything, shown without taking the focus.
class TXPDropPanel : public TCustomDropPanel {
    Q_OBJECT
public:
    explicit TXPDropPanel(QWidget* Parent = nullptr);
};

class TCrossSectionBox : public QFrame {
    Q_OBJECT
public:
    explicit TCrossSectionBox(QWidget* Parent = nullptr);
    ~TCrossSectionBox() override;

    QStringList Items() const { return items_; }
    void SetItems(const QStringList& Items);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int Index);
    int ItemHeight() const { return itemHeight_; }
    // Also makes the box ItemHeight + 8 high.
    void SetItemHeight(int H);
    int ItemWidth = 30;
    int ItemColCount = 4;
    bool UseUserHighlightColor = false;
    QColor UserHighlightColor{255, 128, 0};
    void SetSpeedButtonVisible(bool Visible);
    bool SpeedButtonVisible() const { return speedVisible_; }
    TPictureSource PictureSource;

    std::function<void()> OnChange;
    std::function<void()> OnDropDown;
    std::function<void()> OnCloseUp;

    void ButtonClick();
    void DropDown();
    void CloseUp(bool Accept);
    bool PanelShown() const { return shown_; }
    TXPDropPanel& Panel() const { return *panel_; }
    QToolButton& SpeedButton() const { return *button_; }

protected:
    void paintEvent(QPaintEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void changeEvent(QEvent* E) override;

private:
    void PanelPicked();
    void Step(int Delta);

    QStringList items_;
    int itemIndex_ = 0;
    int itemHeight_ = 30;
    bool speedVisible_ = true;
    bool shown_ = false;
    QToolButton* button_ = nullptr;
    TXPDropPanel* panel_ = nullptr;
};
