#pragma once

#include "TruthTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

// The undo and redo stacks of the truth table. A step is the whole state
// before it: all 256 cells and N, so undoing a step brings back the N of
// that moment too. 257 bytes a step keeps a thousand steps small.
namespace core {

struct TTableState {
    std::array<std::uint8_t, TableSize> Cells{};
    int NumVars = 3;

    bool operator==(const TTableState &Other) const {
        return NumVars == Other.NumVars && Cells == Other.Cells;
    }
    bool operator!=(const TTableState &Other) const { return !(*this == Other); }
};

// The state the window shows: Table and the given N.
TTableState CurrentTableState(int NumVars);
// Copies the cells back into Table and returns the N to show.
int RestoreTableState(const TTableState &State);

class TTableHistory {
public:
    static constexpr std::size_t DefaultLimit = 1000;
    explicit TTableHistory(std::size_t Limit = DefaultLimit);

    // One edit went from Before to After. An edit that changed nothing is
    // not a step; a new step drops what could be redone, and the oldest
    // step goes once the limit is reached.
    void Record(const TTableState &Before, const TTableState &After);

    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    std::size_t UndoCount() const { return FUndo.size(); }
    std::size_t RedoCount() const { return FRedo.size(); }

    // Replace Current with the state before the last step (Undo) or after
    // the last undone one (Redo); false, and Current untouched, when there
    // is none.
    bool Undo(TTableState &Current);
    bool Redo(TTableState &Current);

    void Clear();

private:
    std::size_t FLimit;
    std::deque<TTableState> FUndo;  // oldest first
    std::deque<TTableState> FRedo;  // the next to redo last
};

}  // namespace core
