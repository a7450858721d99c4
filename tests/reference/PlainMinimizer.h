#pragma once

#include "Minimizer.h"

// The minimizer written as plain nested loops, step by step as the program's
// algorithm is described: enumerate candidates, test each cell, then judge
// each term on a 256-byte cover table. Slow but obviously right; the tests
// and the benchmarks hold the real minimizer against it.
namespace reference {

extern core::TTerm PlainTerms[core::MaxTerms];
extern int PlainTermCount;

// Reads core::Table exactly as core::Simplify does, writes only the lists above.
void PlainSimplify(int N);

}  // namespace reference
