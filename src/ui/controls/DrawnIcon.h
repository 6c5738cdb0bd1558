#pragma once
// An icon drawn the first time something shows it: a list of pictures (a combo box of
// section shapes, say) costs one drawing for the item in view instead of one for every
// item whenever the list is built or recoloured.

#include <functional>

#include <QIcon>
#include <QImage>

// DrawDisabled, when given, draws what the icon shows disabled (otherwise the style greys
// the normal picture).
QIcon DrawnIcon(std::function<QImage()> Draw, std::function<QImage()> DrawDisabled = {});
