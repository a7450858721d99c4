#pragma once

#include "Forms.h"

#include <optional>

class QWidget;

namespace forms {

class TForm;

// What every control has: a name, a place on its form, a font, a tab order
// and the texts that assistive technology reads out.
class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    const std::string &Name() const { return FName; }
    void SetBounds(int Left, int Top, int Width, int Height);
    void SetFont(const TFont &Font);
    // Lower numbers come first when the user presses Tab.
    void SetTabOrder(int TabOrder);
    int TabOrder() const { return FTabOrder; }
    void SetHint(const std::string &Hint);  // shown as a tooltip
    void SetAccessibleName(const std::string &Text);
    void SetAccessibleDescription(const std::string &Text);

    // Gives the control its designed font (its own, else the form's) and,
    // while the caption does not fit the control with it, a pixel smaller:
    // the fonts installed may be wider than the ones the form was laid out
    // with. The form calls it once it is loaded; a new caption, font or
    // size calls it again.
    void FitCaption();

    QWidget *Widget() const { return FWidget; }

protected:
    TControl(TForm &Owner, QWidget *Widget, const std::string &Name);
    // How many pixels the caption is too wide or too tall for the control
    // in its current font; 0 or less when it fits.
    virtual int CaptionOverflow() const { return 0; }

private:
    QWidget *FWidget;  // owned by the form's widget, as a child
    std::optional<TFont> FFont;  // unset: the form's
    std::string FName;
    int FTabOrder = -1;
};

}  // namespace forms
