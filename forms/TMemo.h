#pragma once

#include "TControl.h"

class QPlainTextEdit;

namespace forms {

// A box of wrapped text. Read-only, its text can still be selected with the
// mouse or the keyboard and copied.
class TMemo : public TControl {
public:
    TMemo(TForm &Owner, const std::string &Name);

    void SetText(const std::string &Text);
    void SetReadOnly(bool ReadOnly);
    void SetBorderless(bool Borderless);
    void SetVerticalScrollBar(bool Always);  // else only when the text is too long
    // An entry below the box's own (Copy, Select All) in its right-click
    // menu; ShortCut, such as "Ctrl+K", is only shown beside the caption.
    void AddMenuEntry(const std::string &Caption, const std::string &ShortCut, TNotifyEvent OnClick);

private:
    QPlainTextEdit *FEdit;
};

}  // namespace forms
