// The main window's table editing beyond the mouse: keys on the list, the
// clipboard, undo and redo, and the form's menu.
#include "UBoolean.h"

#include "Dialogs.h"
#include "TClipboard.h"
#include "FunctionReader.h"
#include "TableClipboard.h"
#include "Translate.h"
#include "TruthTable.h"
#include "ReadMessage.h"

#include <algorithm>
#include <iterator>

using namespace forms;
using namespace core;

namespace {

const char *const Version = BOOLEAN_VERSION;  // the CMake project's version

}  // namespace

// Must run before CreateFileMenu and CreateResultMenu: both add their entries to PopupMenu1 in
// front of MenuAboutLine, so the two pointers have to be set by then. Entries made here without
// that argument go in the order of the calls.
void TFrmBoolean::CreateMenu() {
    PopupMenu1 = new TPopupMenu(*this, "PopupMenu1");
    const auto item = [this](const char *name, const std::string &caption, const char *shortCut, TNotifyEvent onClick) {
        auto *menuItem = new TMenuItem(*PopupMenu1, name);
        menuItem->SetCaption(caption);
        // An empty text means no shortcut. The separators, whose caption is "-", pass that and a
        // null handler.
        if (*shortCut)
            menuItem->SetShortCut(shortCut);
        menuItem->OnClick = std::move(onClick);
        return menuItem;
    };
    MenuUndo = item("MenuUndo", Tr("TFrmBoolean", "Undo"), "Ctrl+Z", [this] { Undo(); });
    MenuRedo = item("MenuRedo", Tr("TFrmBoolean", "Redo"), "Ctrl+Shift+Z", [this] { Redo(); });
    MenuRedo->AddSecondaryShortCut("Ctrl+Y");
    item("MenuEditLine", "-", "", nullptr);
    MenuCopyColumn = item("MenuCopyColumn", Tr("TFrmBoolean", "Copy column"), "Ctrl+C", [this] { CopyColumn(); });
    MenuCopyTable = item("MenuCopyTable", Tr("TFrmBoolean", "Copy table"), "Ctrl+Shift+C", [this] { CopyTable(); });
    MenuPaste = item("MenuPaste", Tr("TFrmBoolean", "Paste"), "Ctrl+V", [this] { Paste(); });
    MenuAboutLine = item("MenuAboutLine", "-", "", nullptr);
    MenuHelp = item("MenuHelp", Tr("TFrmBoolean", "Help..."), "F1", [this] { ShowHelp(); });
    MenuAbout = item("MenuAbout", Tr("TFrmBoolean", "About..."), "", [this] { MenuAboutClick(); });
    SetPopupMenu(PopupMenu1);
    // No step is recorded yet, so both start disabled. From then on TableChanged sets them from
    // the history.
    MenuUndo->SetEnabled(false);
    MenuRedo->SetEnabled(false);
}

TTableState TFrmBoolean::State() const { return CurrentTableState(FNumVars); }

// The closing half of every edit here: the caller takes State() first, changes Table and the list,
// then calls this with the earlier state. Taking Before after the change would make the two equal,
// and the edit would get no undo step.
void TFrmBoolean::Commit(const TTableState &Before) {
    const TTableState after = State();
    if (after == Before)
        return;  // an arrow at its end, a paste of the same table: no step, no change
    // Recorded before TableChanged, which asks the history whether Undo and Redo can be used.
    FHistory.Record(Before, after);
    TableChanged();
}

void TFrmBoolean::TableChanged() {
    MenuUndo->SetEnabled(FHistory.CanUndo());
    MenuRedo->SetEnabled(FHistory.CanRedo());
    // The three windows are null until they are first opened, hence the tests.
    if (FrmKarnaugh)
        FrmKarnaugh->TableChanged(FNumVars);
    if (FrmCheck)
        FrmCheck->TableChanged(FNumVars);
    if (FrmSteps)
        FrmSteps->TableChanged(FNumVars);
    // Before the currency check, because stopping a search can put another result in the box. The
    // call after it covers edits made while no search runs.
    SearchTableChanged();
    ShowResultCurrency();
}

std::string TFrmBoolean::RowDescription(int Row) const {
    // "row 5: a 1, b 0, c 1, output 1"
    std::string text = Tr("TFrmBoolean", "row") + " " + std::to_string(Row) + ": ";
    const std::string bits = BinaryText(static_cast<std::uint32_t>(Row), FNumVars);
    // Character v of the bits belongs to the letter 'a' + v, so with three variables row 5 is
    // "101" and reads a 1, b 0, c 1.
    for (int v = 0; v < FNumVars; ++v)
        text += std::string(1, static_cast<char>('a' + v)) + ' ' + bits[static_cast<std::size_t>(v)] + ", ";
    const std::uint8_t cell = Table[Row];
    // Any cell value other than cvFalse and cvTrue is read out as don't care.
    return text + Tr("TFrmBoolean", "output") + " " +
           (cell == cvFalse ? "0" : cell == cvTrue ? "1" : Tr("TFrmBoolean", "don't care"));
}

// Both texts are made from Table as it stands, so the cell has to be written before this is
// called.
void TFrmBoolean::ShowRow(int Row) {
    LBoxTable->SetItem(Row, RowText(Row, FNumVars));
    LBoxTable->SetItemAccessibleText(Row, RowDescription(Row));
}

// In place when N stays, so the selected row stays selected.
void TFrmBoolean::ShowState(const TTableState &State) {
    // The cells go back into Table first, since both ways below draw the rows from it.
    const int n = RestoreTableState(State);
    // A step that changed N, or a list without one row per cell, needs the list rebuilt. Otherwise
    // the rows are rewritten one by one.
    if (n != FNumVars || LBoxTable->Count() != RowCount(n)) {
        SetNumVars(n);
        return;
    }
    for (int row = 0; row < RowCount(n); ++row)
        ShowRow(row);
}

void TFrmBoolean::EditRow(int Row, bool RightButton) {
    if (Row < 0 || Row >= RowCount(FNumVars))
        return;
    const TTableState before = State();
    CycleCell(Row, RightButton);
    ShowRow(Row);
    LBoxTable->SetItemIndex(Row);
    Commit(before);
}

// The selected row, else the one the arrow keys have reached, else the first.
int TFrmBoolean::KeyRow() const {
    const int selected = LBoxTable->ItemIndex();
    if (selected >= 0)
        return selected;
    const int focused = LBoxTable->FocusedIndex();
    // A focused index beyond the list counts as none, so the answer is then row 0.
    return focused >= 0 && focused < LBoxTable->Count() ? focused : 0;
}

void TFrmBoolean::SetRowFromKey(std::uint8_t Value) {
    const int row = KeyRow();
    const TTableState before = State();
    Table[row] = Value;
    ShowRow(row);
    // Moves on to the next row, so a column can be typed from top to bottom. The last row keeps
    // the selection: with 8 rows, row 7 gives min(8, 7) = 7. This happens even when the key leaves
    // the cell as it was and Commit records nothing.
    LBoxTable->SetItemIndex(std::min(row + 1, LBoxTable->Count() - 1));
    Commit(before);
}

void TFrmBoolean::LBoxTableKeyPress(char &Key) {
    std::uint8_t value;
    if (CellOfMark(Key, value))
        SetRowFromKey(value);
    else if (Key == ' ')
        EditRow(KeyRow(), true);
    else
        return;
    // Clearing the key marks it as used. Keys not handled here return earlier with Key untouched.
    Key = 0;
}

// The menu's shortcuts do this first; the list gets these keys only if a
// shortcut could not take them.
void TFrmBoolean::LBoxTableKeyDown(int &Key, TShiftState Shift) {
    // Ctrl has to be down and Alt up. Shift is left out of the mask because it tells Ctrl+C from
    // Ctrl+Shift+C below.
    if ((Shift & (ssCtrl | ssAlt)) != ssCtrl)
        return;
    if (Key == 'C' && (Shift & ssShift))
        CopyTable();
    else if (Key == 'C')
        CopyColumn();
    else if (Key == 'V' && !(Shift & ssShift))
        Paste();
    else
        return;
    Key = 0;
}

void TFrmBoolean::Undo() {
    TTableState state = State();
    // The present state goes in and the state to show comes out in the same variable. When there
    // is no step, nothing is redrawn.
    if (!FHistory.Undo(state))
        return;
    ShowState(state);
    // Called directly and not through Commit, which would record the undo itself as a new step.
    TableChanged();
}

void TFrmBoolean::Redo() {
    TTableState state = State();
    if (!FHistory.Redo(state))
        return;
    ShowState(state);
    TableChanged();
}

void TFrmBoolean::CopyColumn() { Clipboard()->SetAsText(ColumnText(FNumVars)); }

void TFrmBoolean::CopyTable() { Clipboard()->SetAsText(TableText(FNumVars)); }

void TFrmBoolean::Paste() {
    const std::string text = Clipboard()->AsText();
    TReadFunction read;
    TReadError error;
    // The text is read into a separate function first, so a text with an error leaves the table
    // and the history alone.
    if (!ReadFunction(text, {}, read, error)) {
        MessageDlg(Tr("TFrmBoolean", "Nothing was pasted.") + "\n\n" + ReadErrorMessage(error, text),
                   TMsgDlgType::mtError, Tr("TFrmBoolean", "Paste"));
        return;
    }
    SetFunction(read);
    // The list shows a, b, c: say which letter each of the text's names became.
    if (const std::string renamed = RenamingMessage(read); !renamed.empty())
        MessageDlg(FillIn(Tr("TFrmBoolean", "The table is set; the names are read as letters: %1."), {renamed}, ""),
                   TMsgDlgType::mtInformation, Tr("TFrmBoolean", "Paste"));
}

void TFrmBoolean::SetFunction(const TReadFunction &Function) {
    if (Function.NumVars < MinVars || Function.NumVars > MaxVars)
        return;
    // Taken before the copy below overwrites Table, or there would be nothing to compare and undo.
    const TTableState before = State();
    // Only the cells that N uses are copied, 8 for three variables.
    std::copy_n(Function.Cells.begin(), RowCount(Function.NumVars), std::begin(Table));
    // FNumVars still holds the old N here, so the state is built with the function's own N.
    // ShowState compares the two and rebuilds the list if they differ.
    ShowState(CurrentTableState(Function.NumVars));
    Commit(before);
}

void TFrmBoolean::SelectRow(int Row) {
    if (Row >= 0 && Row < LBoxTable->Count())
        LBoxTable->SetItemIndex(Row);
}

void TFrmBoolean::MenuAboutClick() {
    MessageDlg(Tr("TFrmBoolean", "Boolean Simplifier") + " " + Version + "\n\n" +
                   Tr("TFrmBoolean", "Simplifies Boolean functions of up to 8 variables, with don't-cares, into a "
                                     "sum of products or a product of sums.") +
                   "\n\n" + Tr("TFrmBoolean", "Released under the MIT licence."),
               TMsgDlgType::mtInformation, Tr("TFrmBoolean", "About Boolean Simplifier"));
}
