#pragma once

#include "TCanvas.h"
#include "TControl.h"

#include <functional>

namespace forms {

class PaintArea;

// Key codes of OnKeyDown for the keys that are not characters; characters
// come through OnKeyPress.
enum TVirtualKey : int {
    vkReturn = 0x0D, vkEscape = 0x1B, vkSpace = 0x20, vkHome = 0x24,
    vkLeft = 0x25, vkUp = 0x26, vkRight = 0x27, vkDown = 0x28, vkEnd = 0x23,
};

// Key set to 0 by the handler: the key was used, it goes no further.
using TKeyEvent = std::function<void(int &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(char &Key)>;
using TPaintEvent = std::function<void(TCanvas &Canvas)>;
using TMouseMoveEvent = std::function<void(TShiftState Shift, int X, int Y)>;

// A control that shows whatever OnPaint draws, and reports the mouse and
// keys. OnPaint is the only drawing code: it paints the screen, and again
// an SVG file, a PNG or the clipboard's image at the control's size, so a
// saved picture is what the screen shows.
class TPaintBox : public TControl {
public:
    TPaintBox(TForm &Owner, const std::string &Name);

    int Width() const;
    int Height() const;
    void Invalidate();   // paints again soon
    void SetFocus();
    bool Focused() const;
    void SetCursorHand(bool Hand);

    bool SaveAsSvg(const std::string &FileName, const std::string &Title) const;
    bool SaveAsPng(const std::string &FileName) const;
    void CopyImage() const;  // to the clipboard

    TPaintEvent OnPaint;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseLeave;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;  // took the keyboard focus
    TNotifyEvent OnExit;   // lost it

private:
    friend class PaintArea;
    PaintArea *FArea;
};

}  // namespace forms
