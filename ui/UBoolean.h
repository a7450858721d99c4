#pragma once

#include "TButton.h"
#include "TForm.h"
#include "TLabel.h"
#include "TListBox.h"
#include "TMemo.h"
#include "UKarnaugh.h"

#include <memory>

// The main window: the truth table as a list of rows, the number of
// variables with its two arrows, the result buttons and the result box.
class TFrmBoolean : public forms::TForm {
public:
    TFrmBoolean();

    forms::TButton *Button1;     // up arrow: one variable more
    forms::TLabel *LblNumVars;
    forms::TLabel *Label1;
    forms::TButton *Button2;     // down arrow: one variable fewer
    forms::TListBox *LBoxTable;
    forms::TButton *ButtonGo;    // "ab+cd"
    forms::TButton *Button3;     // "(a+b)(c+d)"
    forms::TButton *Button4;     // "Inv tab"
    forms::TButton *Button5;     // "Clr tab"
    forms::TMemo *MemoResult;

    // Rebuilds the list for N variables, one row per cell, and shows N.
    void SetNumVars(int N);
    int NumVars() const { return FNumVars; }

    // Opens the Karnaugh map window beside this one, or raises it.
    void ShowKarnaughMap();
    TFrmKarnaugh *KarnaughMap() const { return FrmKarnaugh.get(); }

private:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void ButtonGoClick();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void LBoxTableMouseUp(forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);

    void KarnaughEditCell(int Row, TCellEdit Edit);
    void TableChanged();

    int FNumVars = 0;
    std::unique_ptr<TFrmKarnaugh> FrmKarnaugh;  // made when first opened
};
