#include "EventMapping.h"

namespace forms {

TMouseButton ToButton(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
    }
}

TShiftState ToShift(Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons) {
    TShiftState shift = 0;
    if (Keys & Qt::ShiftModifier) shift |= ssShift;
    if (Keys & Qt::AltModifier) shift |= ssAlt;
    if (Keys & Qt::ControlModifier) shift |= ssCtrl;
    if (Buttons & Qt::LeftButton) shift |= ssLeft;
    if (Buttons & Qt::RightButton) shift |= ssRight;
    if (Buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

int ToVirtualKey(int Key) {
    if ((Key >= Qt::Key_0 && Key <= Qt::Key_9) || (Key >= Qt::Key_A && Key <= Qt::Key_Z))
        return Key;  // Qt's codes for these are their upper-case characters
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F12)
        return vkF1 + (Key - Qt::Key_F1);
    switch (Key) {
    case Qt::Key_Backspace: return vkBack;
    case Qt::Key_Tab: return vkTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Space: return vkSpace;
    case Qt::Key_PageUp: return vkPrior;
    case Qt::Key_PageDown: return vkNext;
    case Qt::Key_End: return vkEnd;
    case Qt::Key_Home: return vkHome;
    case Qt::Key_Left: return vkLeft;
    case Qt::Key_Up: return vkUp;
    case Qt::Key_Right: return vkRight;
    case Qt::Key_Down: return vkDown;
    case Qt::Key_Insert: return vkInsert;
    case Qt::Key_Delete: return vkDelete;
    default: return 0;
    }
}

}  // namespace forms
