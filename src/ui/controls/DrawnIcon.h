#pragma once
// An icon drawn the first time something shows it: a list of pictures (a combo box of
// section shapes, say) costs one drawing for the item in view instead of one for every
// item whenever the list is built or recoloured.

#include <cstdint>
#include <functional>
#include <string>

#include <QIcon>
#include <QImage>
#include <QString>

// DrawDisabled, when given, draws what the icon shows disabled (otherwise the style greys
// the normal picture).
QIcon DrawnIcon(std::function<QImage()> Draw, std::function<QImage()> DrawDisabled = {});

class QLabel;

// Label shows the picture Draw makes; Key names that picture (its name, colours, form).
// Asked again for the picture it still shows, nothing is drawn.
void ShowDrawnPicture(QLabel* Label, const QString& Key, const std::function<QImage()>& Draw);
// The key of a picture drawn by name in a fill colour, greyed or not.
QString PictureKey(const std::string& Name, std::uint32_t Fill, bool Grayed = false);
