#pragma once

#include "CellSet.h"

#include <cstdint>
#include <vector>

// What a cover search has learnt below its nodes: sets of rows that no
// cover within some room covers. The search meets the same rows left again
// and again below different choices (on a long search by terms nearly every
// node), and each time would prove the same again.
//
// A fact is kept with the columns that were open then among those that
// cover a row of it, the terms and the literals there was room for: a later
// node with the same rows left, no more room and no column open among those
// that was not open then has no cover either. One fact per slot of a fixed
// table, a newer one taking the place of an older one with the same slot.
namespace core {

class TCoverMemo {
public:
    // Forgets every fact, for a search over Columns columns.
    void Reset(int Columns);

    // Whether Rows are known to have no cover of at most Terms columns open
    // in State (0 open) and fewer than Literals literals. ColumnsOf[row]:
    // the columns that cover the row.
    bool Known(const CellSet &Rows, int Terms, int Literals, const std::vector<signed char> &State,
               const std::vector<std::vector<int>> &ColumnsOf) const;

    // Keeps that Rows have no cover within that room from the columns open
    // in State.
    void Add(const CellSet &Rows, int Terms, int Literals, const std::vector<signed char> &State,
             const std::vector<std::vector<int>> &ColumnsOf);

private:
    struct TFact {
        CellSet Rows;
        int Terms = 0;
        int Literals = 0;
        std::uint64_t Generation = 0;  // facts of an earlier generation are forgotten
    };
    std::size_t Slot(const CellSet &Rows) const;

    int FWords = 1;  // words of a set of columns
    std::uint64_t FGeneration = 1;
    std::size_t FAdded = 0;  // facts added since the table was made
    std::vector<TFact> FFacts;
    std::vector<std::uint64_t> FOpen;  // each slot's open columns, FWords each
};

}  // namespace core
