#pragma once

#include "Minimizer.h"

#include <cstdint>
#include <vector>

// The exact minimum written as plainly as it can be: list every prime
// implicant by trying all 3^N products, then try every set of 1, 2, 3, ...
// primes until some set covers the 1 cells. Exponential, meant for N <= 5;
// the tests hold the program's exact minimizer against it.
namespace reference {

struct ExactCover {
    // The fewest terms, then the fewest literals; among equal covers the one
    // whose sorted list of positions in the prime order is lexicographically
    // first. Listed in the prime order: literal count ascending, then mask
    // descending, then Value descending. Empty for a constant function.
    std::vector<core::TTerm> Terms;
    int Literals = 0;
    // Every distinct set of primes with this cost, uncapped; 1 for a constant.
    std::int64_t Solutions = 0;
    int PrimeCount = 0;  // the primes the search chose from
};

// Reads cells[0 .. 2^N - 1] (0, 1, 2 or more = don't-care), N held within
// 1..8. For a product of sums it minimises the inverted cells, so the terms
// are those the product-of-sums writer expects. Touches no global state.
ExactCover ExactMinimum(const std::uint8_t *cells, int N, bool productOfSums);

// The prime order as a comparison: true when a comes before b.
bool PrimeOrderBefore(const core::TTerm &a, const core::TTerm &b);

int LiteralCount(const core::TTerm &t);

}  // namespace reference
