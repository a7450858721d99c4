/*
 * Builds the main window and turns clicks on its controls into changes of the truth table or into
 * simplified expressions. The cells are in the global core::Table and the number of variables in
 * FNumVars; the list box rows are text made from both and have to be refreshed after a change.
 * Handlers that change either one take State() first and hand it to Commit() afterwards, which is
 * what undo rests on. The result buttons run a simplifier and a writer and then show the text,
 * leaving the table alone. The other windows are made when first asked for and kept for later
 * calls.
 */
#include "UBoolean.h"

#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "Translate.h"
#include "TruthTable.h"

using namespace forms;
using namespace core;

// Sets up the controls and their handlers but adds no rows itself: the first rows come from
// FormCreate(), reached through OnCreate. The tab order numbers run from 0 to 7 without a gap, and
// WindowTest walks through them in that order.
TFrmBoolean::TFrmBoolean() {
    SetCaption("Simplificación de funciones booleanas");
    // 306 x 420 with the frame and title bar of the desktop it was laid out on.
    SetClientSize(298, 393);
    SetPosition(TPosition::poScreenCenter);
    SetFont({"MS Sans Serif", 16});
    SetIcon("io.github.boolsimp.booleansimplifier");

    Button1 = new TButton(*this, "Button1");
    Button1->SetBounds(8, 12, 21, 21);
    Button1->SetGlyph(TGlyph::ArrowUp);
    Button1->SetTabOrder(0);
    Button1->SetHint(Tr("TFrmBoolean", "One variable more"));
    // The button shows only a glyph, so it has no caption to serve as a name for screen readers.
    Button1->SetAccessibleName(Tr("TFrmBoolean", "More variables"));
    // The handlers hold this, so the form must stay at the same address for as long as its
    // controls can fire.
    Button1->OnClick = [this] { Button1Click(); };

    // Gets no caption here; SetNumVars() writes the number into it.
    LblNumVars = new TLabel(*this, "LblNumVars");
    LblNumVars->SetBounds(8, 34, 21, 16);
    LblNumVars->SetAlignment(TAlignment::taCenter);
    LblNumVars->SetColor(TColor::clWhite);
    LblNumVars->SetAccessibleDescription(Tr("TFrmBoolean", "Number of variables"));

    Label1 = new TLabel(*this, "Label1");
    Label1->SetBounds(40, 33, 26, 16);
    Label1->SetCaption("vars");
    Label1->SetTransparent(true);

    Button2 = new TButton(*this, "Button2");
    Button2->SetBounds(8, 51, 21, 21);
    Button2->SetGlyph(TGlyph::ArrowDown);
    Button2->SetTabOrder(1);
    Button2->SetHint(Tr("TFrmBoolean", "One variable fewer"));
    Button2->SetAccessibleName(Tr("TFrmBoolean", "Fewer variables"));
    Button2->OnClick = [this] { Button2Click(); };

    LBoxTable = new TListBox(*this, "LBoxTable");
    // Sixteen rows of 16 pixels take 256 of the 265, so four variables fit without scrolling.
    // WindowTest checks this, so change the height and the item height together.
    LBoxTable->SetBounds(88, 8, 121, 265);
    LBoxTable->SetFont({"Courier", 16});
    LBoxTable->SetItemHeight(16);
    LBoxTable->SetTabOrder(2);
    LBoxTable->SetAccessibleName(Tr("TFrmBoolean", "Truth table"));
    LBoxTable->SetAccessibleDescription(
        Tr("TFrmBoolean",
           "One row per input combination: the inputs in binary, then the output, 0, 1 or ? for "
           "don't-care. A left click toggles the output between 0 and 1; a right click steps it "
           "through 0, 1 and ?.") +
        " " +
        Tr("TFrmBoolean", "Keys 0 and 1 set the output and x or ? a don't-care, then move to the next row; "
                          "Space steps it like a right click."));
    LBoxTable->SetHint(Tr("TFrmBoolean",
                          "Click: output 0 or 1. Right click: 0, 1, ?, 0.\n"
                          "Keys 0, 1, x or ?: set the output and go to the next row. Space: 0, 1, ?, 0.\n"
                          "Ctrl+C copies the outputs, Ctrl+V pastes a table, Ctrl+Z undoes."));
    LBoxTable->OnMouseUp = [this](TMouseButton Button, TShiftState Shift, int X, int Y) {
        LBoxTableMouseUp(Button, Shift, X, Y);
    };
    // Key is passed by reference here and in OnKeyPress, so what a handler writes to it reaches
    // the caller.
    LBoxTable->OnKeyDown = [this](int &Key, TShiftState Shift) { LBoxTableKeyDown(Key, Shift); };
    LBoxTable->OnKeyPress = [this](char &Key) { LBoxTableKeyPress(Key); };

    ButtonGo = new TButton(*this, "ButtonGo");
    ButtonGo->SetBounds(8, 88, 73, 25);
    ButtonGo->SetCaption("ab+cd");
    ButtonGo->SetTabOrder(3);
    ButtonGo->SetHint(Tr("TFrmBoolean", "Simplify as a sum of products, fast: the result can have more terms than "
                                        "the minimum. Ctrl+M gives the minimal sum of products."));
    ButtonGo->SetAccessibleName(Tr("TFrmBoolean", "Simplify as a sum of products"));
    ButtonGo->OnClick = [this] { ButtonGoClick(); };

    Button3 = new TButton(*this, "Button3");
    Button3->SetBounds(8, 120, 73, 25);
    Button3->SetCaption("(a+b)(c+d)");
    Button3->SetTabOrder(4);
    Button3->SetHint(Tr("TFrmBoolean", "Simplify as a product of sums, fast: the result can have more terms than "
                                       "the minimum. Ctrl+Shift+M gives the minimal product of sums."));
    Button3->SetAccessibleName(Tr("TFrmBoolean", "Simplify as a product of sums"));
    Button3->OnClick = [this] { Button3Click(); };

    Button4 = new TButton(*this, "Button4");
    Button4->SetBounds(8, 216, 73, 25);
    Button4->SetCaption("Inv tab");
    Button4->SetTabOrder(5);
    Button4->SetHint(Tr("TFrmBoolean", "Invert the table: every 0 becomes 1 and every 1 becomes 0"));
    Button4->SetAccessibleName(Tr("TFrmBoolean", "Invert table"));
    Button4->OnClick = [this] { Button4Click(); };

    Button5 = new TButton(*this, "Button5");
    Button5->SetBounds(8, 248, 73, 25);
    Button5->SetCaption("Clr tab");
    Button5->SetTabOrder(6);
    Button5->SetHint(Tr("TFrmBoolean", "Clear the table: every output becomes 0"));
    Button5->SetAccessibleName(Tr("TFrmBoolean", "Clear table"));
    Button5->OnClick = [this] { Button5Click(); };

    MemoResult = new TMemo(*this, "MemoResult");
    MemoResult->SetBounds(8, 280, 281, 105);
    MemoResult->SetBorderless(true);
    MemoResult->SetReadOnly(true);
    MemoResult->SetVerticalScrollBar(true);
    MemoResult->SetTabOrder(7);
    MemoResult->SetAccessibleName(Tr("TFrmBoolean", "Simplified expression"));
    MemoResult->SetAccessibleDescription(PlainResultDescription());

    CreateMenu();
    CreateResultMenu();
    CreateFileMenu();

    // Assigned before Loaded(), so the handler is in place by the time loading finishes.
    OnCreate = [this] { FormCreate(); };
    Loaded();
}

// Rebuilds every row from the table for N variables and changes no cell, so calling it with the
// present N is a plain refresh. N is not checked: callers keep it between MinVars and MaxVars.
void TFrmBoolean::SetNumVars(int N) {
    LBoxTable->Clear();
    FNumVars = N;
    // Before Add() the count is the number of the row about to be made; after it, count - 1 is
    // that same row. For N = 3 this adds rows 0 to 7.
    while (LBoxTable->Count() < RowCount(N)) {
        LBoxTable->Add(RowText(LBoxTable->Count(), N));
        LBoxTable->SetItemAccessibleText(LBoxTable->Count() - 1, RowDescription(LBoxTable->Count() - 1));
    }
    LblNumVars->SetCaption(std::to_string(N));
}

void TFrmBoolean::FormCreate() {
    FNumVars = 0;
    SetNumVars(3);
    ClearTable();
}

// A change of N is an undo step of its own: undoing it brings back the N
// of before, with every cell as it was.
void TFrmBoolean::Button1Click() {
    const TTableState before = State();
    // At the upper limit the rows stay as they are, and Commit() gets a state equal to the present
    // one. The same holds for Button2Click() at MinVars.
    if (FNumVars < MaxVars)
        SetNumVars(FNumVars + 1);
    Commit(before);
}

void TFrmBoolean::Button2Click() {
    const TTableState before = State();
    if (FNumVars > MinVars)
        SetNumVars(FNumVars - 1);
    Commit(before);
}

// The calls pass no result to one another, so each relies on what the one before left behind and
// their order must stay. The table is not edited, so there is no State() and Commit() pair.
void TFrmBoolean::ButtonGoClick() {
    Simplify(FNumVars);
    WriteSumOfProducts(FNumVars);
    ShowButtonResult(TResultForm::rfSumOfProducts);
}

void TFrmBoolean::Button3Click() {
    SimplifyProductOfSums(FNumVars);
    WriteProductOfSums(FNumVars);
    ShowButtonResult(TResultForm::rfProductOfSums);
}

void TFrmBoolean::Button4Click() {
    const TTableState before = State();
    InvertTable();
    // The variable count stays the same; the call is there to make the row texts follow the
    // inverted cells.
    SetNumVars(FNumVars);
    Commit(before);
}

void TFrmBoolean::Button5Click() {
    const TTableState before = State();
    // Empties the cells beyond the visible rows too, so adding a variable afterwards shows only
    // zeros.
    ClearTable();
    SetNumVars(FNumVars);
    Commit(before);
}

void TFrmBoolean::LBoxTableMouseUp(TMouseButton Button, TShiftState, int X, int Y) {
    const bool right = Button == TMouseButton::mbRight;
    const int under = LBoxTable->ItemAtPos(X, Y);
    // A right click selects the row here, while for the other buttons the list box must have moved
    // the selection before the release. With row 2 selected and a left click below the last row, r
    // is 2 but under is not, so nothing changes.
    if (right)
        LBoxTable->SetItemIndex(under);
    const int r = LBoxTable->ItemIndex();
    // Only the row the user released the button on changes: not a row that
    // stayed selected from before when the click fell below the last row.
    if (r < 0 || r != under)
        return;
    // True steps the cell through 0, 1, ? and back to 0. False toggles it, and turns ? into 0.
    EditRow(r, right);
}

void TFrmBoolean::ShowKarnaughMap() {
    if (!FrmKarnaugh)
        FrmKarnaugh = windows::MakeMapWindow(*this, *this);
    // The window may have been made under another variable count, so it is given the present one
    // before each opening.
    FrmKarnaugh->TableChanged(FNumVars);
    FrmKarnaugh->Open(ShownResultKind());
}

// The kind of the result the box shows, or is searching for; none before any.
std::optional<windows::TResultKind> TFrmBoolean::ShownResultKind() const {
    // A result already in the box wins over a search still running.
    if (FBox.Result)
        return windows::TResultKind{FBox.Result->Form, FBox.Result->Minimal};
    // A running search has no result to ask yet, so the form comes from the search itself, and it
    // is always reported as minimal.
    if (Searching())
        return windows::TResultKind{FSearch.Form(), true};
    return std::nullopt;
}

void TFrmBoolean::ShowSteps() {
    if (!FrmSteps)
        FrmSteps = windows::MakeStepsWindow(*this, *this);
    FrmSteps->TableChanged(FNumVars);
    FrmSteps->Open(ShownResultKind());
}

// Needs neither the variable count nor the result kind; the callback lets the help window open the
// same About command as the menu.
void TFrmBoolean::ShowHelp() {
    if (!FrmHelp)
        FrmHelp = windows::MakeHelpWindow(*this, [this] { MenuAboutClick(); });
    FrmHelp->Open();
}

void TFrmBoolean::ShowFunctionEntry() {
    if (!FrmFunction)
        FrmFunction = windows::MakeFunctionEntry(*this, *this);
    FrmFunction->Open();
}

void TFrmBoolean::ShowAnswerCheck() {
    if (!FrmCheck)
        FrmCheck = windows::MakeAnswerCheck(*this, *this);
    FrmCheck->Open();
}

void TFrmBoolean::EditCell(int Row, windows::TCellEdit Edit) {
    using windows::TCellEdit;
    // With three variables only rows 0 to 7 are accepted, even though the table holds cells for
    // more.
    if (Row < 0 || Row >= RowCount(FNumVars))
        return;
    // These edits depend on what the cell holds, so they share EditRow() with the list box's mouse
    // handler. They return before the State() and Commit() pair below, which leaves undo for them
    // to EditRow().
    if (Edit == TCellEdit::ceLeftClick || Edit == TCellEdit::ceRightClick || Edit == TCellEdit::ceStep) {
        EditRow(Row, Edit != TCellEdit::ceLeftClick);
        return;
    }
    const TTableState before = State();
    // The remaining edits set a fixed value whatever the cell held. Anything other than ceSetFalse
    // and ceSetTrue ends up as a don't-care, so a new TCellEdit value needs its own case here.
    Table[Row] = Edit == TCellEdit::ceSetFalse ? cvFalse : Edit == TCellEdit::ceSetTrue ? cvTrue : cvDontCare;
    // One cell changed, so one row is redrawn instead of rebuilding the list, and the selection
    // then moves to it.
    ShowRow(Row);
    LBoxTable->SetItemIndex(Row);
    Commit(before);
}
