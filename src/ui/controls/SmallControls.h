#pragma once
// Small controls of the program's library: the speed button with its groups, the check
// box and radio button whose caption wraps, the open and save dialogs with the places
// bar and the initial view, and the label that opens a link.

#include <functional>

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

class QUrl;

// A flat-capable speed button. Buttons of one parent with the same non-zero GroupIndex
// are exclusive: pressing one releases the others; with AllowAllUp a pressed button
// comes up again when clicked.
class TKwSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TKwSpeedButton(QWidget* Parent = nullptr);
    bool Down() const { return down_; }
    void SetDown(bool On);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Index) { groupIndex_ = Index; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool On) { allowAllUp_ = On; }
    void SetFlat(bool On) { setAutoRaise(On); }
    void SetButtonHint(const QString& Hint) { setToolTip(Hint); }

signals:
    void Click();

private:
    void Clicked();
    void ButtonPressed(int Group, TKwSpeedButton* Sender);

    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

enum class TButtonLayout { rlTop, rlCenter, rlBottom };

// The button's text wraps over several lines when MultiLine; ButtonLayout places the box
// at the top, centre or bottom of the text.
template <class Base>
class MultiLineButton : public Base {
public:
    MultiLineButton(const QString& Caption, TButtonLayout Layout, QWidget* Parent);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool On);
    TButtonLayout ButtonLayout() const { return layout_; }
    void SetButtonLayout(TButtonLayout L);
    void SetCaption(const QString& Caption);
    QString Caption() const { return caption_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return multiLine_; }
    int heightForWidth(int W) const override;
    // The box's top edge within the control (what the layout gives).
    int IndicatorTop() const;
    // How often the look was rebuilt (a change of MultiLine or ButtonLayout).
    int Rebuilds() const { return rebuilds_; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool hitButton(const QPoint& Pos) const override { return Base::rect().contains(Pos); }

private:
    int IndicatorWidth() const;
    QRect TextRect(int Width) const;

    QString caption_;
    bool multiLine_ = true;
    TButtonLayout layout_;
    int rebuilds_ = 0;
};

class TMLCheckBox : public MultiLineButton<QCheckBox> {
    Q_OBJECT
public:
    explicit TMLCheckBox(const QString& Caption = {}, QWidget* Parent = nullptr)
        : MultiLineButton<QCheckBox>(Caption, TButtonLayout::rlTop, Parent)
    {
    }
};

class TMLRadioButton : public MultiLineButton<QRadioButton> {
    Q_OBJECT
public:
    explicit TMLRadioButton(const QString& Caption = {}, QWidget* Parent = nullptr)
        : MultiLineButton<QRadioButton>(Caption, TButtonLayout::rlCenter, Parent)
    {
    }
};

enum class TMOpenDialogView { ovLargeIcon, ovSmallIcon, ovList, ovReport, ovThumbnails, ovTile };

// The program's file dialog: Qt's own (so that the places bar and the view apply), the
// places bar shown or hidden, the file list opened in DefaultView at every Execute.
class TMOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TMOpenDialog(QWidget* Parent = nullptr, bool Save = false);
    bool ShowPlacesBar = true;
    TMOpenDialogView DefaultView = TMOpenDialogView::ovList;
    // Applies the two settings, runs the dialog; true when confirmed.
    bool Execute();
    // What Execute applies, without running the dialog.
    void ApplyView();
    // Runs the dialog in place of exec() (tests answer it); unset, exec().
    std::function<int(QDialog&)> Runner;
};

class TMSaveDialog : public TMOpenDialog {
    Q_OBJECT
public:
    explicit TMSaveDialog(QWidget* Parent = nullptr) : TMOpenDialog(Parent, true) {}
};

enum class TUrlType { utHttp, utFTP, utEMail, utCustom };

// A label that opens its link when clicked and shows UrlFont while the mouse is over it.
// Links open through the desktop (never a command line); the address is encoded.
class TUrlLabel : public QLabel {
    Q_OBJECT
public:
    explicit TUrlLabel(QWidget* Parent = nullptr);
    QFont UrlFont;
    TUrlType UrlType = TUrlType::utHttp;
    QString Url, UrlParams, UrlSubject;
    bool UrlInNewWindow = false;
    // The link a click opens; invalid when there is none (a custom link that is no URL).
    QUrl Link() const;
    // What opens the link; unset, QDesktopServices::openUrl.
    std::function<void(const QUrl&)> Opener;

signals:
    void Clicked();
    void MouseOver();
    void MouseOut();

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    QFont normal_;
};
