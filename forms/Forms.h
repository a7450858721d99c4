#pragma once

#include <functional>
#include <string>

// The small vocabulary the window is written in: fonts, mouse buttons,
// shift states and the event types of the controls.
namespace forms {

// A font by family and height in pixels. A positive height is the cell
// height (the line's full height); a negative one is the character height.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 16;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and buttons held during a mouse event, as a set of flags.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

// Drawn in place of a caption: this platform has no font of arrow glyphs.
enum class TGlyph { None, ArrowUp, ArrowDown };

enum class TPosition { poDesigned, poScreenCenter };

enum class TColor { clDefault, clWhite };

using TNotifyEvent = std::function<void()>;
using TMouseEvent = std::function<void(TMouseButton Button, TShiftState Shift, int X, int Y)>;

// Keys by their virtual key codes: a letter or digit is its upper-case
// character ('C', '0'); the rest are below. A handler that sets Key to 0
// has used the key, and the control does nothing more with it.
enum TVirtualKey : int {
    vkBack = 0x08, vkTab = 0x09, vkReturn = 0x0D, vkEscape = 0x1B, vkSpace = 0x20,
    vkPrior = 0x21, vkNext = 0x22, vkEnd = 0x23, vkHome = 0x24,
    vkLeft = 0x25, vkUp = 0x26, vkRight = 0x27, vkDown = 0x28,
    vkInsert = 0x2D, vkDelete = 0x2E, vkF1 = 0x70,
};
using TKeyEvent = std::function<void(int &Key, TShiftState Shift)>;
// A typed character; setting Key to 0 drops it.
using TKeyPressEvent = std::function<void(char &Key)>;

}  // namespace forms
