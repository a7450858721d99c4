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

    // After the list has handled a mouse release of any button, with the
    // point in client coordinates. A press inside the list and a release
    // dragged off it still come here, so the point may lie outside the
    // client area (ItemAtPos gives -1) or below the last row.
    TMouseEvent OnMouseUp;

private:
    RowList *FList;
};

}  // namespace forms
