#pragma once

#include "TControl.h"

class QPlainTextEdit;

namespace forms {

class TPopupMenu;

// A box of wrapped text. Read-only, its text can still be selected with the
// mouse or the keyboard and copied.
class TMemo : public TControl {
public:
    TMemo(TForm &Owner, const std::string &Name);

    void SetText(const std::string &Text);
    std::string Text() const;
    void SetReadOnly(bool ReadOnly);
    void SetBorderless(bool Borderless);
    void SetVerticalScrollBar(bool Always);  // else only when the text is too long
    // Opens on a right click on the box and on the menu key, in place of
    // the box's own menu; nullptr brings that back.
    void SetPopupMenu(TPopupMenu *Menu);
    bool HasSelection() const;
    void CopySelection();  // to the clipboard; nothing without a selection
    void SelectAll();

private:
    QPlainTextEdit *FEdit;
};

}  // namespace forms
