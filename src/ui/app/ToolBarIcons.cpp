#include "ui/app/ToolBarIcons.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>

#include "render/drawing/kinds/ProgramPictures.h"

QIcon ProgramIcon(const char* Name, TColor Fill)
{
    const QImage normal = ProgramPicture(Name, Fill);
    if (normal.isNull()) return {};
    QIcon icon(QPixmap::fromImage(normal));
    icon.addPixmap(QPixmap::fromImage(ProgramPicture(Name, Fill, true)), QIcon::Disabled);
    return icon;
}

void SetToolBarIcons(QToolBar& Bar, TColor Fill)
{
    for (QAction* a : Bar.actions()) {
        if (a->isSeparator()) continue;
        const QIcon icon = ProgramIcon(a->objectName().toUtf8().constData(), Fill);
        if (!icon.isNull()) a->setIcon(icon);
    }
}
