#pragma once

#include "CellSet.h"

#include <vector>

// Covers by sets that each meet at most three of the rows to cover. A cover
// of k sets splits the rows into k blocks, each within one of its sets, and
// such blocks give back a cover of as many sets. So the fewest sets are the
// rows less the most a split can save: one for each pair of rows in a block,
// two for each three. Pairs alone are a matching of the graph whose edges
// join rows that share a set; blocks of three are chosen one by one, each
// choice leaving a smaller matching to find. Where most sets meet two rows,
// this is exact in few matchings, and the Lagrangian bound is not: a
// fractional cover takes halves of the sets around each odd cycle.
namespace core {

enum class TSmallCoverAnswer {
    scNone,     // no cover of that many sets
    scFound,    // a cover of at most that many sets
    scUnknown,  // the work ran out first
};

// Whether Rows have a cover of at most Sets sets. Adjacent[v] (256 entries)
// holds the rows that share a set with row v, Triples the sets meeting
// three rows, each once. Every row of Rows is in some set. Work: the most
// matchings it may compute.
TSmallCoverAnswer CoverBySmallSets(const CellSet &Rows, const std::vector<CellSet> &Adjacent,
                                   const std::vector<CellSet> &Triples, int Sets, int Work);

}  // namespace core
