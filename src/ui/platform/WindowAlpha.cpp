/*
 * Scales the byte linearly, so 51 gives 0.2; null is ignored.
 */
#include "ui/platform/WindowAlpha.h"

#include <QWidget>

void SetWindowAlpha(QWidget* Window, unsigned char Alpha)
{
    if (Window) Window->setWindowOpacity(Alpha / 255.0);
}
