#pragma once

#include "Minimizer.h"

#include <string>

// An independent check of a minimizer's result, cell by cell, that shares no
// code with either minimizer.
namespace reference {

// Checks terms[0 .. count-1] against the first 2^N cells of core::Table:
// every 1 cell is covered, no 0 cell is, every term is a well-formed prime
// implicant, and no term can be dropped; a table with no 0 cell (the
// constant one) must give the empty list. Returns "" when all hold, else what
// failed first.
std::string CheckCover(int N, const core::TTerm *terms, int count);

}  // namespace reference
