#pragma once

#include "Forms.h"

#include <Qt>

// Qt's mouse buttons, modifier keys and key codes in the layer's own terms,
// shared by the controls that report mouse and key events.
namespace forms {

TMouseButton ToButton(Qt::MouseButton Button);
TShiftState ToShift(Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons);
// The virtual key code of a Qt key, or 0 for a key the layer does not name.
int ToVirtualKey(int Key);

}  // namespace forms
