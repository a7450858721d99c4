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

}  // namespace forms
