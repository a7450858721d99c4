#pragma once

#include "KarnaughMap.h"
#include "Minimizer.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TComboBox.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPaintBox.h"
#include "TTimer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the map asks the main window to do to a row: what a click on the
// row does, or what a key in the list does.
enum class TCellEdit { ceLeftClick, ceRightClick, ceSetFalse, ceSetTrue, ceSetDontCare, ceStep };

// The Karnaugh map window: the truth table as a map of 1 to 8 variables,
// the cells editable, with the terms of a result drawn on it as loops and
// listed beside it. It reads core::Table and changes it only through
// OnEditCell, which the main window carries out as it would for its list.
class TFrmKarnaugh : public forms::TForm {
public:
    TFrmKarnaugh();
    ~TFrmKarnaugh() override;

    forms::TComboBox *CBoxForm;       // sum of products (loops of 1s) or product of sums (0s)
    forms::TComboBox *CBoxResult;     // as the buttons give it, or minimal
    forms::TCheckBox *ChkRowNumbers;
    forms::TButton *ButtonSave;
    forms::TButton *ButtonCopy;
    forms::TPaintBox *PbMap;
    forms::TMemo *MemoExpression;
    forms::TLabel *LblCost;
    forms::TLabel *LblStatus;
    forms::TPaintBox *PbTerms;

    // The table or the number of variables changed: the map, its loops and
    // the list of terms follow at once.
    void TableChanged(int N);
    std::function<void(int Row, TCellEdit Edit)> OnEditCell;
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, in this window: the main window's
    // undo and redo, which take the map's edits back as well as the list's.
    forms::TNotifyEvent OnUndo;
    forms::TNotifyEvent OnRedo;
    // Ctrl+V in this window: the main window's paste, so that every form
    // its reader takes sets the table from here too, as one undo step.
    forms::TNotifyEvent OnPaste;

    // An SVG picture when the name ends in .svg, else a PNG image.
    bool SaveMap(const std::string &FileName);

    // What the window shows, for the tests and the benchmark.
    int NumVars() const { return FNumVars; }
    const std::vector<core::TTerm> &LoopTerms() const { return FLoops; }
    std::string ExpressionText() const { return FExpression; }
    std::string CostText() const { return FCostText; }
    // The minimum is still being searched (or about to be).
    bool Searching() const { return FSearch != nullptr || FSearchPending; }
    int FocusedRow() const { return FFocusRow; }
    int HighlightedTerm() const;
    forms::TRect CellRect(int Row) const;    // in PbMap's client coordinates
    forms::TRect TermRowRect(int Term) const;  // in PbTerms's

private:
    // Where things are drawn, for the current size and N.
    struct TGeometry {
        core::TMapLayout Layout;
        int Cell = 0;
        int HeaderW = 0, HeaderH = 0, CaptionH = 0, Gap = 0;
        int Left = 0, Top = 0;
        forms::TRect CellsOf(int MapCol, int MapRow) const;  // the cells area of a sub-map
        forms::TRect CellAt(const core::TMapPlace &Place) const;
    };
    TGeometry Geometry() const;

    void FormResize();
    void Recompute();      // the table or the form changed
    void ChooseLoops();    // which result the map draws
    void ShowResult();
    std::vector<core::TTerm> WithConstantLoop(std::vector<core::TTerm> Terms) const;
    void RestartSearch();  // the minimum of the table as it is now, off this thread
    void StopSearch();
    void TimerSearchTimer();
    std::string ExpressionOf(const std::vector<core::TTerm> &Terms) const;
    bool ProductOfSums() const;
    std::string TermText(int Term) const;
    forms::TRgb LoopColor(int Term, bool Dark) const;
    forms::TPenStyle LoopPen(int Term) const;

    void PbMapPaint(forms::TCanvas &Canvas);
    void PaintLoops(forms::TCanvas &Canvas, const TGeometry &G, bool Dark);
    void PbMapMouseUp(forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void PbMapKeyDown(int &Key, forms::TShiftState Shift);
    void PbMapKeyPress(char &Key);
    void PbTermsPaint(forms::TCanvas &Canvas);
    void PbTermsMouseMove(forms::TShiftState Shift, int X, int Y);
    void PbTermsKeyDown(int &Key, forms::TShiftState Shift);
    void ButtonSaveClick();
    void ButtonCopyClick();
    void SetHoverTerm(int Term);
    void Edit(int Row, TCellEdit Edit);
    int RowAtPos(int X, int Y) const;
    int TermAtPos(int X, int Y) const;
    int TermRowsPerColumn() const;
    int TermColumnWidth() const;

    int FNumVars = 3;
    int FFocusRow = 0;
    int FHoverTerm = -1;
    int FFocusTerm = 0;
    int FFirstTerm = 0;  // the first term the list shows, when not all fit
    std::vector<core::TTerm> FGreedy;   // the result as the buttons give it, for the form chosen
    struct TSearch;                     // one run of the exact minimizer on its own thread
    std::unique_ptr<TSearch> FSearch;   // the run for the table as it is now
    std::vector<std::unique_ptr<TSearch>> FStopping;  // cancelled runs, finishing
    std::unique_ptr<forms::TTimer> TimerSearch;       // starts and polls the runs
    bool FSearchPending = false;        // a run starts at the timer's next tick
    bool FMinimalKnown = false;         // FMinimal holds a cover (final or best so far)
    bool FMinimalProven = false;
    int FMinimalBound = 0;
    std::vector<core::TTerm> FMinimal;  // the minimal cover, or the best found so far
    std::vector<core::TTerm> FLoops;    // the terms drawn
    std::vector<int> FLevels;           // each loop's nesting level: 0 outermost
    std::string FExpression;
    std::string FCostText;
    std::string FStatus;  // what the map says above itself while the search runs
};
