#pragma once

#include "Forms.h"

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

    QWidget *Widget() const { return FWidget; }

protected:
    TControl(TForm &Owner, QWidget *Widget, const std::string &Name);

private:
    QWidget *FWidget;  // owned by the form's widget, as a child
    std::string FName;
    int FTabOrder = -1;
};

}  // namespace forms
