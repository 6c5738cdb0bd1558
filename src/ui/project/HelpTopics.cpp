#include "ui/project/HelpTopics.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "model/text/MessageBox.h"

#include "ui/platform/ProgramWindows.h"
#include "ui/platform/QtText.h"

namespace {

std::string g_folder;
QPointer<QTextBrowser> g_window;

bool Exists(const std::string& Path)
{
    const QFileInfo fi(ToQt(Path));
    return fi.isFile() && fi.isReadable();
}

// A modal dialog blocks every window but its own: help asked for while one waits becomes
// a window of that dialog, so it stands above it and takes input. When the dialog goes,
// the help window stays, a window of its own again.
class HelpOwnerWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if ((Event->type() == QEvent::Hide || Event->type() == QEvent::Close) && g_window &&
            g_window->parent() == Watched) {
            const bool shown = g_window->isVisible();
            const QRect at = g_window->geometry();
            Watched->removeEventFilter(this);
            g_window->setParent(nullptr, Qt::Window);
            g_window->setGeometry(at);
            if (shown) g_window->show();
        }
        return false;
    }
};

HelpOwnerWatch* OwnerWatch()
{
    static QPointer<HelpOwnerWatch> watch;
    if (!watch) watch = new HelpOwnerWatch(QCoreApplication::instance());
    return watch;
}

bool ShowPage(const std::string& Path)
{
    QTextBrowser* w = HelpWindow();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && w->parentWidget() != modal && !w->isAncestorOf(modal)) {
        const bool wasShown = w->isVisible();
        w->setParent(modal, Qt::Window);
        modal->installEventFilter(OwnerWatch());
        // Beside the dialog, on its screen.
        if (!wasShown) {
            const QRect d = modal->frameGeometry();
            w->move(d.right() + 1 - w->width() / 2, d.top() + 20);
        }
    }
    w->setSource(QUrl::fromLocalFile(ToQt(Path)));
    w->show();
    KeepOnScreen(*w);
    w->raise();
    w->activateWindow();
    return true;
}

} // namespace

void SetHelpFolder(const std::string& Folder)
{
    g_folder = Folder;
    if (!g_folder.empty() && g_folder.back() != '/') g_folder += '/';
}

const std::string& HelpFolder() { return g_folder; }

std::string HelpTopicFile(const std::string& TopicId)
{
    // A topic is a bare name: anything that could leave the folder is no topic.
    if (TopicId.empty() || TopicId.find_first_of("/\\") != std::string::npos ||
        TopicId.find("..") != std::string::npos)
        return {};
    const std::string path = g_folder + TopicId + ".htm";
    return Exists(path) ? path : std::string();
}

QTextBrowser* HelpWindow()
{
    if (!g_window) {
        g_window = new QTextBrowser;
        // Freed with the application, as every other window of the run is.
        qAddPostRoutine([] { delete g_window.data(); });
        g_window->setObjectName(QStringLiteral("HelpWindow"));
        g_window->setAttribute(Qt::WA_DeleteOnClose, false);
        g_window->setWindowTitle(QStringLiteral("Lumora - pomoc"));
        g_window->setOpenExternalLinks(true);
        g_window->resize(640, 520);
    }
    return g_window;
}

bool ShowHelpTopic(QWidget*, const std::string& TopicId)
{
    std::string page = HelpTopicFile(TopicId);
    if (page.empty()) page = HelpTopicFile("index");
    if (page.empty()) {
        TaskMessageDlg("Brak pliku.", g_folder + TopicId + ".htm", mkWarning, mbOK);
        return false;
    }
    return ShowPage(page);
}

bool ShowHelpContents(QWidget* Form) { return ShowHelpTopic(Form, "index"); }
