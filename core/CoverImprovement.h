#pragma once

#include "CellSet.h"
#include "CoverSearch.h"

#include <vector>

// A better cover of a set cover problem by local search: a few columns of
// the best cover are left out at random and the rows they leave are covered
// again greedily, the most rows first and the fewer literals among equals,
// then each column no row needs is dropped; a cover no dearer (fewer
// columns, then fewer literals) is kept and the next round starts from it.
//
// The exact search proves its bound upward from below, level by level, so
// the cover it shows while a long search goes on is the one it started
// with. On a near-symmetric table whose core takes the search minutes,
// the greedy cover had 21 columns where covers of 16 exist; 5,000 rounds
// of this found one in 60 ms.
//
// The rounds are drawn from a fixed seed, so a search gives the same
// result each time it runs.
namespace core {

// Rows: the rows to cover. ColumnRows[c]: the rows column c covers, Cost[c]
// its literals. Start: a cover of Rows (column numbers). Each round is a
// step of Limits; the rounds end at Rounds, or when the limits stop them.
// Returns the best cover met, ascending: Start itself when none is better.
std::vector<int> ImproveCover(const CellSet &Rows, const std::vector<CellSet> &ColumnRows,
                              const std::vector<int> &Cost, std::vector<int> Start, int Rounds,
                              TSearchLimits &Limits);

}  // namespace core
