#pragma once

#include "Forms.h"

#include <QFont>

namespace forms {

// The families the window names are those of another desktop; each maps to
// a list of look-alikes found on a stock Linux desktop, best first.
QFont ToQFont(const TFont &Font);

}  // namespace forms
