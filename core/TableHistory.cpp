/*
 * Moves whole table states between two stacks: Record pushes the state before an edit, while Undo
 * and Redo exchange the caller's current state for the top of one stack, saving it on the other.
 */
#include "TableHistory.h"

#include <algorithm>
#include <iterator>

namespace core {

TTableState CurrentTableState(int NumVars) {
    TTableState state;
    std::copy(std::begin(Table), std::end(Table), state.Cells.begin());
    state.NumVars = ClampNumVars(NumVars);
    return state;
}

int RestoreTableState(const TTableState &State) {
    std::copy(State.Cells.begin(), State.Cells.end(), std::begin(Table));
    return ClampNumVars(State.NumVars);
}

// A limit of 0 becomes 1, so Record's trim leaves the step just pushed.
TTableHistory::TTableHistory(std::size_t Limit) : FLimit(std::max<std::size_t>(Limit, 1)) {}

void TTableHistory::Record(const TTableState &Before, const TTableState &After) {
    if (Before == After)
        return;
    FRedo.clear();
    FUndo.push_back(Before);
    if (FUndo.size() > FLimit)
        FUndo.pop_front();
}

bool TTableHistory::Undo(TTableState &Current) {
    if (FUndo.empty())
        return false;
    FRedo.push_back(Current);
    Current = FUndo.back();
    FUndo.pop_back();
    return true;
}

bool TTableHistory::Redo(TTableState &Current) {
    if (FRedo.empty())
        return false;
    // No trim here: this step came off FUndo, so both stacks together stay within FLimit.
    FUndo.push_back(Current);
    Current = FRedo.back();
    FRedo.pop_back();
    return true;
}

void TTableHistory::Clear() {
    FUndo.clear();
    FRedo.clear();
}

}  // namespace core
