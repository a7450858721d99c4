#pragma once

#include "TControl.h"

class QCheckBox;

namespace forms {

// A box the user ticks on or off, with its caption beside it.
class TCheckBox : public TControl {
public:
    TCheckBox(TForm &Owner, const std::string &Name);

    void SetCaption(const std::string &Caption);
    bool Checked() const;
    void SetChecked(bool Checked);  // does not run OnClick

    TNotifyEvent OnClick;  // the user ticked or cleared it

private:
    QCheckBox *FBox;
};

}  // namespace forms
