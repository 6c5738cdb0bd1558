#pragma once
// Help topics: HTML pages shipped in the program folder ("help/<topic>.htm"), shown in the
// program's help window. A topic without its page falls back to the contents page.

#include <string>

#include <QString>

class QWidget;
class QTextBrowser;

// Where the help pages lie (the program folder's "help" folder); set at start-up.
void SetHelpFolder(const std::string& Folder);
const std::string& HelpFolder();

// The page of a topic, "" when it is not there.
std::string HelpTopicFile(const std::string& TopicId);

// Shows the topic's page; a missing page shows the contents ("index"); when that is
// missing too, the message "Brak pliku." with the file name. False when nothing was shown.
bool ShowHelpTopic(QWidget* Form, const std::string& TopicId);
// The contents page.
bool ShowHelpContents(QWidget* Form);

// The one help window (created on first use).
QTextBrowser* HelpWindow();
