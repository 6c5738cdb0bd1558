/*
 * Builds a start window of four clickable rows and passes the chosen one to callbacks set by the
 * owner. Each row has a tag from 10 to 13, stored as a property on its button and labels, and the
 * tag drives the icon, the hover colour and the action. A button reports through its clicked
 * signal and a label through eventFilter, and both end in RowClick. The first three actions also
 * close the window, while the help leaves it open.
 */
#include "ui/app/dialogs/WelcomeDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/text/Platform.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/SystemColors.h"

#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

namespace {

const char* const kInvite = "Otwórz plik przykładowych obliczeń, zmień niektóre dane,\n"
                            "wydrukuj go lub wstaw do edytora tekstu.";

// The row pictures, drawn: a sheet, two example sheets and a question mark.
QIcon RowIcon(int Tag)
{
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 90), 1.5));
    // Tag 13 gets a yellow disc with a question mark, and other tags get a white sheet.
    p.setBrush(Tag == 13 ? QColor(255, 240, 160) : QColor(250, 250, 250));
    if (Tag == 13) {
        p.drawEllipse(4, 4, 32, 32);
        QFont f(QStringLiteral("Arial"), 18);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(4, 4, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    } else {
        p.drawRect(9, 4, 22, 32);
        p.setBrush(ToQColor(DefaultDrawColors()[csDWypelnienie]));
        p.drawRect(12, 22, 16, 5);
        // The digit comes from the tag: 11 gives 1 and 12 gives 2. Tag 10, the new project, stays
        // a blank sheet.
        if (Tag != 10) {
            QFont f(QStringLiteral("Arial"), 9);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRect(9, 6, 22, 14), Qt::AlignCenter, QString::number(Tag - 10));
        }
    }
    return QIcon(pm);
}

} // namespace

TWelcomeDlg::TWelcomeDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("WelcomeDlg"));
    setWindowTitle(QStringLiteral("Witamy"));
    setFixedSize(489, 407);
    auto* v = new QVBoxLayout(this);
    auto* head = new QLabel(QStringLiteral("Lumora  v.") + ToQt(GetVersionText(true)), this);
    head->setObjectName(QStringLiteral("Label10"));
    head->setAlignment(Qt::AlignCenter);
    QFont hf(QStringLiteral("Tahoma"), 16);
    hf.setBold(true);
    head->setFont(hf);
    head->setStyleSheet(QStringLiteral("color: blue"));
    // The heading has no tag, so entering it reads as 0 and clears the highlight.
    head->installEventFilter(this);
    v->addWidget(head);

    struct Row {
        int Tag;
        const char* Button;
        const char* Label;
        const char* Caption;
        // Null for rows without a second line. It also decides whether the caption is bold.
        const char* Label2;
    };
    const Row rows[] = {{10, "SpeedButton4", "Label4", "Nowe obliczenia", nullptr},
                        {11, "SpeedButton1", "Label8", "Przykład nr 1", "Label5"},
                        {12, "SpeedButton2", "Label7", "Przykład nr 2", "Label9"},
                        {13, "SpeedButton5", "Label6", "Przeglądnij plik pomocy", nullptr}};
    for (const Row& r : rows) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* g = new QGridLayout(frame);
        auto* b = new QToolButton(frame);
        b->setObjectName(QLatin1String(r.Button));
        b->setAutoRaise(true);
        // Remembered so that showEvent can draw the icon later.
        iconButtons_.push_back(b);
        b->setIconSize(QSize(40, 40));
        // The same tag on the button and both labels makes eventFilter treat them as one row.
        b->setProperty("tag", r.Tag);
        b->installEventFilter(this);
        g->addWidget(b, 0, 0, 2, 1);
        auto* l = new QLabel(QString::fromUtf8(r.Caption), frame);
        l->setObjectName(QLatin1String(r.Label));
        l->setProperty("tag", r.Tag);
        l->setCursor(Qt::PointingHandCursor);
        if (r.Label2) {
            QFont bf = l->font();
            bf.setBold(true);
            l->setFont(bf);
        }
        l->installEventFilter(this);
        g->addWidget(l, 0, 1);
        if (r.Label2) {
            auto* l2 = new QLabel(QString::fromUtf8(kInvite), frame);
            l2->setObjectName(QLatin1String(r.Label2));
            l2->setProperty("tag", r.Tag);
            l2->setCursor(Qt::PointingHandCursor);
            l2->installEventFilter(this);
            g->addWidget(l2, 1, 1);
        }
        g->setColumnStretch(1, 1);
        v->addWidget(frame);
        // The tag is captured by value, since r does not outlive the loop.
        connect(b, &QToolButton::clicked, this, Guarded([this, tag = r.Tag] { RowClick(tag); }));
    }
    check_ = new QCheckBox(QStringLiteral("nie pokazuj więcej tego okna"), this);
    check_->setObjectName(QStringLiteral("CheckBox1"));
    check_->installEventFilter(this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(check_);
    bottom->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Zamknij"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    // 2 differs from both Accepted (1) and Rejected (0). The row actions that close the window use
    // the same result.
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    bottom->addWidget(cancel);
    v->addLayout(bottom);
    installEventFilter(this); // the window itself: no row
    // Starts with no row lit.
    Highlight(0);
}

// The row pictures are drawn on the first showing: their text needs fonts that the start
// of the program does not.
void TWelcomeDlg::showEvent(QShowEvent* Event)
{
    for (QToolButton* b : iconButtons_) b->setIcon(RowIcon(b->property("tag").toInt()));
    // Emptying the list makes later showings skip the drawing.
    iconButtons_.clear();
    QDialog::showEvent(Event);
}

bool TWelcomeDlg::DontShowAgain() const { return check_->isChecked(); }
void TWelcomeDlg::SetDontShowAgain(bool On) { check_->setChecked(On); }

void TWelcomeDlg::SpeedButton4Click()
{
    // Closing comes first here, so the new project starts with this window already hidden; the two
    // examples do it the other way round. An unset callback leaves just the closing.
    done(2);
    if (OnNewProject) OnNewProject();
}

void TWelcomeDlg::SpeedButton1Click()
{
    if (OnOpenExample) OnOpenExample(1);
    done(2);
}

void TWelcomeDlg::SpeedButton2Click()
{
    if (OnOpenExample) OnOpenExample(2);
    done(2);
}

void TWelcomeDlg::Label6Click()
{
    if (OnShowHelp) OnShowHelp();
}

void TWelcomeDlg::Highlight(int Tag)
{
    // The search also reaches the labels inside the frames. The heading has tag 0 and is skipped
    // below, so it keeps its own blue.
    for (QLabel* l : findChildren<QLabel*>()) {
        const int t = l->property("tag").toInt();
        if (t < 10 || t > 30) continue;
        // An empty style sheet gives the label its normal colour back. Highlight(11) turns both
        // labels of the first example blue and resets those of the other rows.
        l->setStyleSheet(t == Tag ? QStringLiteral("color: blue") : QString());
    }
}

void TWelcomeDlg::RowClick(int Tag)
{
    switch (Tag) {
    case 10:
        SpeedButton4Click();
        break;
    case 11:
        SpeedButton1Click();
        break;
    case 12:
        SpeedButton2Click();
        break;
    case 13:
        Label6Click();
        break;
    default:
        break;
    }
}

bool TWelcomeDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    // A widget without the property yields 0, so entering the window itself or the check box
    // clears the highlight. The event is not consumed and goes on to its widget.
    if (Event->type() == QEvent::Enter) Highlight(Watched->property("tag").toInt());
    if (Event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(Watched)) {
        // Labels have no clicked signal, so the release of the button serves as the click.
        const int tag = Watched->property("tag").toInt();
        Guarded([this, tag] { RowClick(tag); })();
        // Only a row's label consumes the release. For the heading RowClick does nothing and the
        // event goes on.
        return tag >= 10;
    }
    return QDialog::eventFilter(Watched, Event);
}
