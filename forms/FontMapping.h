#pragma once

#include "Forms.h"

#include <QFont>

class QFontMetrics;
class QRect;
class QString;

namespace forms {

// The families the window names are those of another desktop; each maps to
// a list of look-alikes found on a stock Linux desktop, best first.
QFont ToQFont(const TFont &Font);

// How many pixels one line of Text, centred vertically in Room, reaches
// past it: across by its advance, up or down by its ink (a font's line
// spacing may be taller than the room while its letters fit). A text of
// several lines is measured by its widest line and the height of the block.
// 0 or less when it fits.
int TextOverflow(const QFontMetrics &Metrics, const QString &Text, const QRect &Room);

}  // namespace forms
