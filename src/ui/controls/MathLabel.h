#pragma once
// A label whose caption carries its own markup: "_" around a subscript, "!" around a
// superscript, "@" around Symbol-font text (drawn as the Greek letters it stands for); a
// doubled marker is the marker itself. "l_ey_ =", "@s@_c,90,d_ [MPa] =".

#include <vector>

#include <QFont>
#include <QString>
#include <QWidget>

class TMathLabel : public QWidget {
    Q_OBJECT
public:
    explicit TMathLabel(const QString& Caption = {}, QWidget* Parent = nullptr);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& Caption);
    const QFont& IndexFont() const { return indexFont_; }
    void SetIndexFont(const QFont& Font);

    enum class PieceKind { Plain, Superscript, Subscript, Symbol };
    struct TPiece {
        PieceKind Kind;
        QString Text; // Symbol pieces already turned into the letters they show
    };
    // The caption cut into the pieces the label draws, in order.
    static std::vector<TPiece> Parse(const QString& Caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    QString caption_;
    QFont indexFont_;
};
