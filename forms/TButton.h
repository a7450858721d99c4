#pragma once

#include "TControl.h"

namespace forms {

class CaptionButton;

// A push button. OnClick runs when it is clicked or pressed from the keyboard.
class TButton : public TControl {
public:
    TButton(TForm &Owner, const std::string &Name);

    void SetCaption(const std::string &Caption);
    // Draws an arrow instead of a caption.
    void SetGlyph(TGlyph Glyph);

    TNotifyEvent OnClick;

protected:
    int CaptionOverflow() const override;

private:
    CaptionButton *FButton;
};

}  // namespace forms
