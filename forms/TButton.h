#pragma once

#include "TControl.h"

class QPushButton;

namespace forms {

// A push button. OnClick runs when it is clicked or pressed from the keyboard.
class TButton : public TControl {
public:
    TButton(TForm &Owner, const std::string &Name);

    void SetCaption(const std::string &Caption);
    // Draws an arrow instead of a caption.
    void SetGlyph(TGlyph Glyph);

    TNotifyEvent OnClick;

private:
    QPushButton *FButton;
};

}  // namespace forms
