#pragma once
// The numeric edits of the program: one single-line edit that accepts only the
// characters of a number, shows its value with a fixed count of decimals and the
// decimal separator of the program, keeps it in a range and refuses to let the focus go
// while its text lies outside the range. The family differs in its inner buttons, its
// steps, its keys and its out-of-range message; each member is a small subclass.
//
// Signals: Exited (the focus left with a value in range), UpClicked and DownClicked
// (after a step), ButtonClicked (the "..." button). Writing Value fires none of them.

#include <QLineEdit>
#include <QString>

class QToolButton;

class TSpinSpeedRealEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Real, SpinReal, SpeedReal, SpinSpeedReal, Timber, IntegerSpin };

    explicit TSpinSpeedRealEdit(QWidget* Parent = nullptr);

    Kind EditKind() const { return kind_; }

    // Empty text reads 0; a text that does not read gives MinValue.
    double Value() const;
    // Clamped (unless the range is empty), then written with Precision decimals.
    void SetValue(double V);

    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void SetMinValue(double V) { min_ = V; }
    void SetMaxValue(double V) { max_ = V; }
    const QString& MinMessage() const { return minMessage_; }
    const QString& MaxMessage() const { return maxMessage_; }
    // Range and messages at once.
    void SetRange(double Min, double Max, const QString& MinMessage = {},
                  const QString& MaxMessage = {});
    int Precision() const { return precision_; }
    void SetPrecision(int Decimals) { precision_ = Decimals; }
    double Increment() const { return increment_; }
    void SetIncrement(double Step) { increment_ = Step; }

    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool On) { editorEnabled_ = On; }
    bool SpeedButtonVisible() const { return speedVisible_; }
    void SetSpeedButtonVisible(bool On);
    bool UpDownVisible() const { return upDownVisible_; }
    void SetUpDownVisible(bool On);
    void SetButtonHint(const QString& Hint);

    // Greys the edit and its buttons.
    void SetEnabled(bool On);

    // A step up or down, as the spin buttons and the arrow keys make it.
    void StepUp();
    void StepDown();

    // The test made when the focus leaves: shows the out-of-range message and returns
    // false when the value lies outside the range; otherwise rewrites the text clamped and
    // with Precision decimals and returns true.
    bool CheckLeave();

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }
    QToolButton* SpeedButton() const { return speed_; }

signals:
    void Exited();
    void UpClicked();
    void DownClicked();
    void ButtonClicked();

protected:
    TSpinSpeedRealEdit(Kind K, QWidget* Parent);

    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

    // The value after one step from V (the timber edit steps through sizes).
    virtual double NextUp(double V) const { return V + increment_; }
    virtual double NextDown(double V) const { return V - increment_; }
    double Clamped(double V) const;
    void ShowRangeMessage(bool Below) const;

private:
    bool HasSpin() const;
    bool HasSpeed() const;
    void LayOutButtons();
    // The text set unless the edit shows it already and holds nothing a new text would reset.
    void ShowText(const QString& Text);
    bool AcceptChar(QChar C);

    Kind kind_;
    double min_ = 0, max_ = 0;
    QString minMessage_, maxMessage_;
    int precision_ = 2;
    double increment_ = 1.0;
    bool editorEnabled_ = true;
    bool speedVisible_ = true;
    bool upDownVisible_ = true;
    bool checking_ = false;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QToolButton* speed_ = nullptr;
};

// No inner buttons; clamps only when MaxValue > MinValue; "-" alone reads 0.
class TRealEdit : public TSpinSpeedRealEdit {
    Q_OBJECT
public:
    explicit TRealEdit(QWidget* Parent = nullptr);
};

// Spin buttons, step 0.8 by default.
class TSpinRealEdit : public TSpinSpeedRealEdit {
    Q_OBJECT
public:
    explicit TSpinRealEdit(QWidget* Parent = nullptr);
};

// The "..." button only; arrow keys do nothing.
class TSpeedRealEdit : public TSpinSpeedRealEdit {
    Q_OBJECT
public:
    explicit TSpeedRealEdit(QWidget* Parent = nullptr);
};

// A timber size in cm with one decimal; the steps go through the standard sizes of sawn
// timber (DrewnoLite) or of glued laminated timber.
class TTimberEdit : public TSpinSpeedRealEdit {
    Q_OBJECT
public:
    explicit TTimberEdit(QWidget* Parent = nullptr);
    bool DrewnoLite() const { return lite_; }
    // Changes the size table only; the value stays.
    void SetDrewnoLite(bool On) { lite_ = On; }

    // The standard size after and before V in the chosen table.
    static double SizeUp(double V, bool Lite);
    static double SizeDown(double V, bool Lite);

protected:
    double NextUp(double V) const override { return SizeUp(V, lite_); }
    double NextDown(double V) const override { return SizeDown(V, lite_); }

private:
    bool lite_ = true;
};

// A whole number with spin buttons that step by 1 within the range.
class TIntegerSpinEdit : public TSpinSpeedRealEdit {
    Q_OBJECT
public:
    explicit TIntegerSpinEdit(QWidget* Parent = nullptr);
};
