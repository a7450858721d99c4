#pragma once

#include "TCanvas.h"
#include "TControl.h"

#include <functional>

namespace forms {

class PaintArea;

using TPaintEvent = std::function<void(TCanvas &Canvas)>;
using TMouseMoveEvent = std::function<void(TShiftState Shift, int X, int Y)>;

// A control that shows whatever OnPaint draws, and reports the mouse and
// keys. OnPaint is the only drawing code: it paints the screen, and again
// an SVG file, a PNG or the clipboard's image at the control's size, so a
// saved picture is what the screen shows.
class TPaintBox : public TControl {
public:
    TPaintBox(TForm &Owner, const std::string &Name);
    ~TPaintBox() override;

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
