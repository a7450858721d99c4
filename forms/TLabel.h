#pragma once

#include "TControl.h"

class QLabel;

namespace forms {

// A line of text the user cannot edit or focus.
class TLabel : public TControl {
public:
    TLabel(TForm &Owner, const std::string &Name);

    void SetCaption(const std::string &Caption);
    void SetAlignment(TAlignment Alignment);
    void SetColor(TColor Color);            // fills the label's whole area
    void SetTransparent(bool Transparent);  // shows the form behind the text

protected:
    int CaptionOverflow() const override;

private:
    QLabel *FLabel;
};

}  // namespace forms
