#include "ui/platform/QtMessageBox.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Closing the window is Cancel whatever the buttons; an asked-for position is applied
// once Qt has placed the box.
class PolishMessageBox : public QMessageBox {
public:
    PolishMessageBox(QWidget* parent, int x, int y) : QMessageBox(parent), x_(x), y_(y) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (clickedButton())
            QMessageBox::closeEvent(e);
        else
            QDialog::closeEvent(e); // closes even without an escape button, nothing clicked
    }

    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (x_ >= 0 || y_ >= 0) move(x_ >= 0 ? x_ : x(), y_ >= 0 ? y_ : y());
    }

private:
    int x_, y_;
};

// "a\n\rb" (the single-text form), CR LF and lone CR all become one line break.
QString DisplayText(const std::string& text)
{
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString Title(unsigned char kind)
{
    const std::string title = MessageKindTitle(kind);
    if (!title.empty()) return QString::fromStdString(title);
    if (!QApplication::applicationName().isEmpty()) return QApplication::applicationName();
    return QFileInfo(QApplication::applicationFilePath()).fileName();
}

constexpr int kMinWidth = 150;
constexpr int kMinHeight = 55;
// The title bar beside its caption: the window's icon, three buttons and the margins,
// counted in caption heights.
constexpr int kTitleBarChrome = 8;

// The width a title bar needs to show Title whole, measured in a bold caption font (the
// window manager's is rarely lighter).
int TitleRoom(const QWidget& Box, const QString& Title)
{
    QFont f = Box.font();
    f.setBold(true);
    const QFontMetrics fm(f);
    return fm.horizontalAdvance(Title) + kTitleBarChrome * fm.height();
}

QMessageBox::Icon KindIcon(unsigned char kind)
{
    switch (kind) {
    case mkWarning:
        return QMessageBox::Warning;
    case mkError:
        return QMessageBox::Critical;
    case mkInformation:
        return QMessageBox::Information;
    case mkConfirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int QtMessageBox::Show(const MessageRequest& Request)
{
    QWidget* owner = owner_ ? owner_.data() : QApplication::activeWindow();
    PolishMessageBox box(owner, Request.X, Request.Y);
    box.setWindowTitle(Title(Request.Kind));
    box.setIcon(KindIcon(Request.Kind));
    box.setTextFormat(Qt::PlainText);
    box.setText(DisplayText(Request.Instruction));
    if (!Request.Content.empty()) {
        box.setInformativeText(DisplayText(Request.Content));
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }

    // One role for all, so Qt keeps our order and picks no escape or default button itself.
    const unsigned shown = EffectiveButtons(Request.Buttons);
    QHash<QAbstractButton*, int> results;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    for (const auto& b : MessageButtons()) {
        if (!(shown & b.Bit)) continue;
        QPushButton* button = box.addButton(QString::fromUtf8(b.Caption), QMessageBox::ActionRole);
        // The focused button is the default one, so Return and Enter press it.
        button->setAutoDefault(true);
        results.insert(button, b.Result);
        if (b.Bit == mbOK) ok = button;
        if (b.Bit == mbCancel) cancel = button;
    }
    if (cancel)
        box.setEscapeButton(cancel);
    else if (ok)
        box.setEscapeButton(ok);

    // Qt fits the box to its texts; a short text still leaves room for the title (150 ×
    // 55 at least, and the caption whole beside the title bar's icon and buttons), through
    // the layout, which Qt sizes the box by.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::max(kMinWidth, TitleRoom(box, box.windowTitle())),
                                      kMinHeight, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      0, 0, grid->rowCount(), grid->columnCount());

    box.exec();
    return results.value(box.clickedButton(), mrCancel); // no button: closed, so Cancel
}
