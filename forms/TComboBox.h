#pragma once

#include "TControl.h"

#include <vector>

class QComboBox;

namespace forms {

// A drop-down list to pick one of a few fixed choices.
class TComboBox : public TControl {
public:
    TComboBox(TForm &Owner, const std::string &Name);

    void SetItems(const std::vector<std::string> &Items);
    int ItemIndex() const;
    void SetItemIndex(int Index);  // does not run OnChange

    TNotifyEvent OnChange;  // the user picked another item

private:
    QComboBox *FCombo;
};

}  // namespace forms
