#include "ui/project/HelpTopics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "model/text/MessageBox.h"

#include "ui/platform/QtText.h"

namespace {

std::string g_folder;
QPointer<QTextBrowser> g_window;

bool Exists(const std::string& Path)
{
    const QFileInfo fi(ToQt(Path));
    return fi.isFile() && fi.isReadable();
}

bool ShowPage(const std::string& Path)
{
    QTextBrowser* w = HelpWindow();
    w->setSource(QUrl::fromLocalFile(ToQt(Path)));
    w->show();
    w->raise();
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
