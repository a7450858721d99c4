#pragma once

#include "TControl.h"

namespace forms {

class RowList;

// A single-selection list of text rows, all of one height. A left (or
// middle) press selects the row under the pointer; a right press leaves the
// selection alone, so the handler of OnMouseUp decides what it selects.
class TListBox : public TControl {
public:
    TListBox(TForm &Owner, const std::string &Name);

    void SetItemHeight(int Height);

    void Clear();                                     // no rows afterwards
    int Count() const;
    void Add(const std::string &Text);                // appends a row at the end
    void SetItem(int Row, const std::string &Text);   // a row outside the list is ignored
    int ItemIndex() const;                            // the selected row, or -1
    void SetItemIndex(int Row);                       // selects Row; any other index selects none
    // The row under the client point (X, Y); Count() below the last row;
    // -1 outside the client area.
    int ItemAtPos(int X, int Y) const;

    // The row the arrow keys move, selected or not, or -1 before there is one.
    int FocusedIndex() const;
    // What assistive technology reads for the row in place of its text.
    void SetItemAccessibleText(int Row, const std::string &Text);

    // After the list has handled a mouse release of any button, with the
    // point in client coordinates. A press inside the list and a release
    // dragged off it still come here, so the point may lie outside the
    // client area (ItemAtPos gives -1) or below the last row. Held Ctrl and
    // Shift keys and a double click change nothing: each press is a plain
    // press.
    TMouseEvent OnMouseUp;
    // Before the list handles a key press itself (moving with the arrows,
    // Page Up and Down, Home and End). Copying is the form's: the list
    // never puts its own text on the clipboard.
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

private:
    RowList *FList;
};

}  // namespace forms
