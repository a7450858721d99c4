#pragma once

#include "TButton.h"
#include "TForm.h"
#include "TLabel.h"
#include "TListBox.h"
#include "TMemo.h"
#include "TMenu.h"
#include "ExactMinimizer.h"
#include "MinimalSearch.h"
#include "Notation.h"
#include "TableHistory.h"
#include "WindowLinks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The main window: the truth table as a list of rows, the number of
// variables with its two arrows, the result buttons and the result box.
// The windows it opens (windows/) reach it as their host.
class TFrmBoolean : public forms::TForm, private windows::TMapHost, private windows::TFunctionHost,
                    private windows::TStepsHost {
public:
    TFrmBoolean();
    ~TFrmBoolean() override;  // a running search is cancelled and waited for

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

    // The form's menu: a right click beside the controls opens it, and its
    // shortcuts work anywhere in the window. More entries go above the line
    // before Help: new forms::TMenuItem(*PopupMenu1, "MenuName", MenuAboutLine).
    forms::TPopupMenu *PopupMenu1;
    forms::TMenuItem *MenuUndo;
    forms::TMenuItem *MenuRedo;
    forms::TMenuItem *MenuCopyColumn;
    forms::TMenuItem *MenuCopyTable;
    forms::TMenuItem *MenuPaste;
    forms::TMenuItem *MenuKarnaugh;   // opens the Karnaugh map window
    forms::TMenuItem *MenuFunction;   // Ctrl+E: the function entry dialog
    forms::TMenuItem *MenuCheckAnswer;  // Ctrl+Shift+E: the answer check dialog
    forms::TMenuItem *MenuSteps;      // Ctrl+T: opens the Steps window
    forms::TMenuItem *MenuOpen;       // Ctrl+O
    forms::TMenuItem *MenuSave;       // Ctrl+S
    forms::TMenuItem *MenuSaveAs;     // Ctrl+Shift+S
    forms::TMenuItem *MenuAboutLine;  // the separator above Help and About
    forms::TMenuItem *MenuHelp;       // F1: the help window
    forms::TMenuItem *MenuAbout;
    forms::TMenuItem *MenuMinimalSop;  // Ctrl+M
    forms::TMenuItem *MenuMinimalPos;  // Ctrl+Shift+M

    // The result box's menu, on a right click on it or the menu key. More
    // entries go above the line before Copy as:
    // new forms::TMenuItem(*PopupMemo, "MemoName", MemoCopyAsLine).
    forms::TPopupMenu *PopupMemo;
    forms::TMenuItem *MemoCopy;
    forms::TMenuItem *MemoSelectAll;
    forms::TMenuItem *MemoMinimalSop;
    forms::TMenuItem *MemoMinimalPos;
    forms::TMenuItem *MemoKarnaugh;
    forms::TMenuItem *MemoSteps;
    forms::TMenuItem *MemoCopyAsLine;
    forms::TMenuItem *MemoCopyAs;      // opens PopupCopyAs; disabled while the box holds no result
    forms::TPopupMenu *PopupCopyAs;    // one entry per notation, in core::TNotation's order

    // Rebuilds the list for N variables, one row per cell, and shows N.
    void SetNumVars(int N);
    int NumVars() const { return FNumVars; }

    // Sets the cell of Row as a click on its row does (the right button
    // steps 0, 1, ?, 0), as one undo step, and selects the row. A row
    // outside the table changes nothing.
    void EditRow(int Row, bool RightButton);
    // Runs after every change of the table or of N, whatever made it: a
    // click, a key, Inv tab, Clr tab, a paste, undo and redo, the arrows.
    // The list and the label show the change already; whatever else
    // follows the table is brought up to date here.
    void TableChanged();

    void Undo() override;  // the last step, N included; the result box stays
    void Redo() override;
    void CopyColumn();  // the outputs as one line, "01010111"
    void CopyTable();   // tab-separated with a header line, for spreadsheets
    void Paste() override;  // the clipboard's table, or a message that says what is wrong
    // Sets the table to the function's cells and N, as one undo step (none
    // when nothing changes), after which the result box's currency follows
    // as after any edit: what a paste does once it has read its text, and
    // what the function dialog's OK does.
    void SetFunction(const core::TReadFunction &Function) override;
    // Selects the row in the list, scrolled into view, changing nothing.
    void SelectRow(int Row) override;

    // The table's files (UBooleanFiles.cpp): .txt, .csv or .pla by the
    // name's ending, any other read by its content and saved as .txt.
    void Open();    // asks for a file, then opens it
    void Save();    // to the last file's name; asks for one when there is none
    void SaveAs();  // asks for a name, the last one offered
    // Sets the table from the file as one undo step, asking which output
    // when it has several; a file that cannot be read changes nothing and
    // a message says why. True when the table was set.
    bool OpenFile(const std::string &Path);
    // Writes the table to Path whole, or leaves the file there as it was
    // and says why. True when written.
    bool SaveFile(const std::string &Path);
    const std::string &FileName() const { return FFileName; }  // the one Save writes to; "" for none

    // Opens the Karnaugh map window beside this one, or raises it, on the
    // form and kind of the result the box shows.
    void ShowKarnaughMap();
    windows::TMapWindowLink *KarnaughMap() const { return FrmKarnaugh.get(); }
    // Opens the Steps window, or raises it, on the form and kind of the
    // result the box shows (the buttons' sum of products when none).
    void ShowSteps();
    windows::TStepsWindowLink *StepsWindow() const { return FrmSteps.get(); }
    void ShowHelp() override;  // F1
    // "Function..." (Ctrl+E): a function typed or pasted in any form the
    // reader takes, set as the table on OK.
    void ShowFunctionEntry();
    windows::TFunctionEntryLink *FunctionEntry() const { return FrmFunction.get(); }
    // "Check an answer..." (Ctrl+Shift+E): an expression checked against the table.
    void ShowAnswerCheck();
    windows::TAnswerCheckLink *AnswerCheck() const { return FrmCheck.get(); }
    windows::THelpWindowLink *HelpWindow() const { return FrmHelp.get(); }
    // Starts the search for the proven minimum of the table in Form, off the
    // window's thread; the box says how it goes and then shows the result.
    // A search already running is dropped for the new one.
    void ShowMinimal(core::TResultForm Form);
    bool Searching() const { return FSearch.Running(); }
    windows::TMinimalSearch &MinimalSearch() { return FSearch; }  // for tests: to hold it at a step
    // The result the box shows, written in Notation, to the clipboard.
    void CopyResultAs(core::TNotation Notation);
    // For tests: the search steps a minimal result may take (default
    // core::TExactMinimizer::DefaultBudget); a search that runs out shows
    // its best cover as not proven.
    void SetMinimalBudget(std::int64_t Steps) { FMinimalBudget = Steps; }

private:
    std::optional<windows::TResultKind> ShownResultKind() const;
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void ButtonGoClick();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void LBoxTableMouseUp(forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void LBoxTableKeyDown(int &Key, forms::TShiftState Shift);
    void LBoxTableKeyPress(char &Key);
    void MenuAboutClick();

    void CreateMenu();
    void CreateFileMenu();
    int KeyRow() const;  // the row a key acts on
    void SetRowFromKey(std::uint8_t Value);
    void ShowRow(int Row);
    void ShowState(const core::TTableState &State);
    std::string RowDescription(int Row) const;
    core::TTableState State() const;
    // Ends an edit that began in state Before: if anything changed, one
    // undo step and TableChanged.
    void Commit(const core::TTableState &Before);

    // The result box and its minimal results (UBooleanMinimal.cpp).
    struct TShownResult {  // what the box shows, for Copy as
        std::vector<core::TTerm> Terms;
        int NumVars = 1;
        core::TResultForm Form = core::TResultForm::rfSumOfProducts;
        bool ConstantOne = false;
        bool Minimal = false;
        core::TTableState Table;  // the table it is the result of
    };
    struct TBoxState {  // the box as the user sees it, to bring back
        std::string Text;
        std::string Description;  // "" for the plain one
        std::optional<TShownResult> Result;
    };
    void CreateResultMenu();
    static std::string PlainResultDescription();
    // The buttons' result, from the core's Terms, in the box.
    void ShowButtonResult(core::TResultForm Form);
    void ShowBox(const TBoxState &Box);
    // The box's tooltip, description and Copy as entries, saying whether
    // its result is of the table as it is now or of an earlier one.
    void ShowResultCurrency();
    void SearchProgressed();
    void ShowSearchResult(const core::TMinimalResult &Result, bool StoppedByEdit);
    void StopSearch();           // cancels and drops a running search
    void SearchTableChanged();   // an edit stops a running search, keeping its best cover

    int FNumVars = 0;
    core::TTableHistory FHistory;

    // An edit made on the map, carried out as the list's own click or key.
    void EditCell(int Row, windows::TCellEdit Edit) override;
    std::unique_ptr<windows::TMapWindowLink> FrmKarnaugh;  // made when first opened
    std::unique_ptr<windows::THelpWindowLink> FrmHelp;     // likewise
    int TableNumVars() const override { return FNumVars; }
    std::unique_ptr<windows::TFunctionEntryLink> FrmFunction;  // likewise
    std::unique_ptr<windows::TAnswerCheckLink> FrmCheck;       // likewise
    std::unique_ptr<windows::TStepsWindowLink> FrmSteps;   // likewise
    // A minimal solution chosen in the Steps window: in the box, "solution 2
    // of 3" said, and on the map.
    void ShowSolution(const windows::TChosenSolution &Solution) override;
    std::unique_ptr<windows::TFileDialogsLink> FFileDialogs;  // made with the window: it takes the drops
    std::string FFileName;
    TBoxState FBox;        // what the box shows now
    TBoxState FBoxBefore;  // and before the running search began
    std::vector<std::string> FCopyAsCaptions;  // the Copy as entries, for a current result
    std::optional<std::pair<std::string, bool>> FCurrencyShown;  // the description last shown, and whether of an earlier table
    std::int64_t FMinimalBudget = core::TExactMinimizer::DefaultBudget;
    core::TTableState FSearchTable;    // the table the running search is of
    windows::TMinimalSearch FSearch;  // the proven minimum, off the window's thread
};
