#pragma once

#include "Minimizer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The symmetries of a truth table: maps of its cells onto themselves that
// permute the variables and complement some of them, and keep every cell's
// value. Each maps prime implicants onto prime implicants of as many
// literals and 1 cells onto 1 cells, so it maps every cover onto a cover of
// the same cost. The exact search uses them to try only one of each set of
// equivalent choices.
namespace core {

// Cell x goes to Map[x]; cells past the table's own stay where they are.
using TCellMap = std::array<std::uint8_t, 256>;

// The table's symmetries over its NumVars variables, the identity first;
// the identity alone when there are more than Most, which bounds the time
// and the memory they take.
std::vector<TCellMap> TableSymmetries(const std::uint8_t *Cells, int NumVars, std::size_t Most);

// The term that Map makes of Term: its cells are the images of Term's.
TTerm MapTerm(const TCellMap &Map, const TTerm &Term);

}  // namespace core
