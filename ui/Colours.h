// The colours the window draws with, as exact red, green, blue triples (Qt's named colours differ).
#pragma once

#include <QColor>

namespace Colours {
inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor Grey(128, 128, 128);
inline const QColor DarkBlue(0, 0, 160);
inline const QColor Blue(0, 0, 255);
inline const QColor Yellow(255, 255, 0);
inline const QColor Aqua(0, 255, 255);
inline const QColor Lime(0, 255, 0);
inline const QColor Red(255, 0, 0);
// The keyboard's cell cursor, a colour no cell of the picture has.
inline const QColor Magenta(255, 0, 255);
// The face of windows and buttons, which is also the paint box's own brush.
inline const QColor Face(240, 240, 240);
// The text of windows and labels.
inline const QColor WindowText(0, 0, 0);
}  // namespace Colours
