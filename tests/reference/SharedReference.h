#pragma once

#include "Minimizer.h"

#include <cstdint>
#include <vector>

// The shared minimum of several outputs written as plainly as it can be:
// every product of the inputs is tried against every cell of every output;
// the primes of several outputs are the products that no larger product
// fits all the outputs of; then, for k = 0, 1, 2, ..., every set of k primes
// that covers each 1 cell of each output by a product that fits the output
// is listed (each once, by branching on an uncovered cell over the primes
// left that cover it), until some k has one. No bound, no reduction.
// Exponential, meant for up to 4 inputs and 3 outputs; the tests hold
// core::TSharedMinimizer against it.
namespace reference {

struct SharedCover {
    // The fewest distinct products, then the fewest literals (each product
    // once); among equal covers the one whose sorted list of positions in
    // the prime order is first. Listed in the prime order.
    std::vector<core::TTerm> Terms;
    int Literals = 0;
    int PrimeCount = 0;  // the primes the search chose from
};

// Reads Outputs blocks of 2^N cells (0, 1, 2 or more = don't-care), output
// k's row r at cells[k * 2^N + r]. An output with no 0 cell or no 1 cell is
// a constant and needs no product. Touches no global state.
SharedCover SharedMinimum(const std::uint8_t *cells, int N, int outputs);

// True when the product fits output k of the cells (covers none of its 0
// cells), checked cell by cell.
bool FitsOutput(const core::TTerm &t, const std::uint8_t *cells, int N, int k);

}  // namespace reference
