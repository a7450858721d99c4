#pragma once

#include "CellSet.h"

#include <bit>
#include <cstdint>

// Simplify turns the first 2^N cells of Table into a short list of product
// terms whose sum equals the function on every 0 and 1 cell: all prime
// implicants in a fixed order, then a greedy pass that drops redundant ones
// from the last found to the first. The work is done on a table passed in,
// in state of the caller's (Simplify(Cells, N, Form, Result) below); the
// functions on Table and the globals Terms, TermCount and Cover are the main
// window's, and adapters over it.
namespace core {

// A product term over the N bits of a row index. Invariant: Value has no bit
// outside Mask. It covers every row that agrees with Value on Mask's bits.
struct TTerm {
    std::uint32_t Mask;   // bit set: that variable appears in the term
    std::uint32_t Value;  // for each variable present, 1 = plain, 0 = complemented
};

inline bool operator==(const TTerm &a, const TTerm &b) {
    return a.Mask == b.Mask && a.Value == b.Value;
}

// The number of literals of a term: its mask's bits.
inline int LiteralCount(const TTerm &Term) { return std::popcount(Term.Mask); }

// Which function a term list stands for: the sum of its products (loops of
// 1s), or the product of sums of the inverted table's terms (loops of 0s).
enum class TResultForm { rfSumOfProducts, rfProductOfSums };

// Room for every candidate term of 8 variables (3^8 - 1 non-empty products),
// so the list of prime implicants can never overflow, whatever the table.
constexpr int MaxTerms = 6560;

extern TTerm Terms[MaxTerms];
extern std::int32_t TermCount;
// After Simplify: 1 at each row covered by the result list, else 0.
extern std::uint8_t Cover[256];

// N is held within 1..8. Reads Table[0 .. 2^N - 1] only and never changes
// Table; the result is Terms[0 .. TermCount - 1]. An empty list means a
// constant (no 0 cell, or no 1 cell), decided by the writers.
void Simplify(int N);

// The first phase alone: leaves every prime implicant in Terms, each once,
// ordered by literal count, then mask descending, then Value descending.
void FindPrimeImplicants(int N);

// Each form's whole path with this minimizer; the table is left as it was.
void SimplifySumOfProducts(int N);  // Simplify(N)
void SimplifyProductOfSums(int N);  // InvertTable, Simplify(N), InvertTable: the inverted table's terms

// The working state of one prime search, owned by its caller so that
// searches on different threads share nothing. About 0.5 MB: keep it static
// or on the heap, not on a thread's stack.
struct TPrimeSearch {
    TTerm Terms[MaxTerms];          // the prime implicants, in the first phase's order
    std::int32_t Count = 0;
    CellSet CellsOf[MaxTerms];      // the rows Terms[i] covers
    CellSet CoveredBefore[MaxTerms];  // the rows Terms[0 .. i-1] cover
    CellSet Ones;                   // the 1 cells of the table searched
    CellSet Zeros;
    int NumVars = 1;
    CellSet ZeroShadow[256];        // scratch: see Minimizer.cpp
};

// FindPrimeImplicants on Cells[0 .. 2^N - 1] (the first phase's order, no
// prime when there is no 0 cell), into Search alone: reentrant, allocates
// nothing, and reads no global.
void FindPrimeImplicants(const std::uint8_t *Cells, int N, TPrimeSearch &Search);

// The second phase on the primes in Search: from the last prime to the
// first, a prime goes when every 1 cell it covers is also covered by an
// earlier prime or by a later one that stayed. Keep[i] (room for
// Search.Count entries) tells whether Search.Terms[i] stays; returns the
// rows the primes that stay cover. Allocates nothing.
CellSet DropRedundantPrimes(const TPrimeSearch &Search, bool *Keep);

// The greedy result of one table, in state of its own, so that results on
// different threads, or of different tables, share nothing. About 0.6 MB:
// keep it static or on the heap, not on a thread's stack.
struct TGreedyCover {
    TPrimeSearch Primes;    // of the cells searched (inverted for a product of sums)
    bool Keep[MaxTerms];    // Primes.Terms[i] stayed
    TTerm Terms[MaxTerms];  // the primes that stayed, in the first phase's order
    std::int32_t Count = 0;
    CellSet Covered;        // the rows they cover
};

// Simplify on Cells[0 .. 2^N - 1], into Result alone: the same terms in
// the same order as Simplify(N) leaves for the same cells. For
// rfProductOfSums the search runs on the inverted cells and the terms are
// those of the inverted table, as SimplifyProductOfSums leaves them.
// Reentrant, allocates nothing, reads no global.
void Simplify(const std::uint8_t *Cells, int N, TResultForm Form, TGreedyCover &Result);

}  // namespace core
