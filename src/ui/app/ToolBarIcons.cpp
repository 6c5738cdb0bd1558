#include "ui/app/ToolBarIcons.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>

#include "render/drawing/kinds/ProgramPictures.h"

#include "ui/controls/DrawnIcon.h"

QIcon ProgramIcon(const char* Name, TColor Fill)
{
    if (ProgramPictureSize(Name).Cx == 0) return {};
    // A button shows one of the two at a time: the other is drawn when first needed.
    const std::string name(Name);
    return DrawnIcon([name, Fill] { return ProgramPicture(name, Fill); },
                     [name, Fill] { return ProgramPicture(name, Fill, true); });
}

void SetToolBarIcons(QToolBar& Bar, TColor Fill)
{
    for (QAction* a : Bar.actions()) {
        if (a->isSeparator()) continue;
        const QIcon icon = ProgramIcon(a->objectName().toUtf8().constData(), Fill);
        if (!icon.isNull()) a->setIcon(icon);
    }
}
