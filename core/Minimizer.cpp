#include "Minimizer.h"

#include "CellSet.h"
#include "TruthTable.h"

#include <bit>

namespace core {

TTerm Terms[MaxTerms];
std::int32_t TermCount = 0;
std::uint8_t Cover[256];

namespace {

struct RowSets {
    CellSet subsetsOf[256];  // rows x with x & ~m == 0, for each m
    // The non-empty masks of 8 bits in the order the first phase tries them:
    // fewer bits first, then descending. Restricted to the subsets of N bits
    // this is the order for N variables.
    std::uint8_t maskOrder[255];
};

constexpr RowSets MakeRowSets() {
    RowSets sets{};
    for (int row = 0; row < 256; ++row) {
        // Every superset m of row lists row among its subsets.
        for (int m = 0; m < 256; ++m) {
            if ((row & ~m) == 0)
                sets.subsetsOf[m].Add(row);
        }
    }
    int next = 0;
    for (int bits = 1; bits <= 8; ++bits) {
        for (int m = 255; m >= 1; --m) {
            if (std::popcount(static_cast<unsigned>(m)) == bits)
                sets.maskOrder[next++] = static_cast<std::uint8_t>(m);
        }
    }
    return sets;
}

constexpr RowSets Rows = MakeRowSets();

// The state of the buttons' searches, kept static so a call allocates
// nothing. Constant-initialized, it lies in zero pages that only a search
// touches: a program that never presses a button never clears its 0.6 MB.
constinit TGreedyCover buttonCover{};

// The rows of a term are Value plus each subset of its free bits: the
// subsets of the free bits moved up by Value, as the two never share a bit.
CellSet CellsOf(const TTerm &t, std::uint32_t full) {
    return Rows.subsetsOf[full & ~t.Mask].ShiftedUp(static_cast<int>(t.Value));
}

// Appends, in descending order of Value, every term with mask m that is a
// prime implicant: it covers no 0 cell, and no term with one literal of it
// dropped does. s.ZeroShadow[F] holds the rows that share their bits outside
// F with some 0 cell: a term whose free bits are F covers a 0 cell exactly
// when its own Value is in it.
void AppendPrimesOfMask(std::uint32_t m, std::uint32_t full, CellSet &coveredSoFar, TPrimeSearch &s) {
    const std::uint32_t freeBits = full & ~m;
    CellSet primes = ~s.ZeroShadow[freeBits] & Rows.subsetsOf[m];
    for (std::uint32_t bits = m; bits != 0 && !primes.Empty(); bits &= bits - 1)
        primes &= s.ZeroShadow[freeBits | (bits & (0u - bits))];
    for (int word = 3; word >= 0; --word) {
        std::uint64_t bits = primes.w[word];
        while (bits != 0) {
            const int high = 63 - std::countl_zero(bits);
            bits &= ~(std::uint64_t{1} << high);
            if (s.Count == MaxTerms)  // cannot happen: at most 3^8 - 1 candidates
                return;
            const TTerm term{m, static_cast<std::uint32_t>(word * 64 + high)};
            s.Terms[s.Count] = term;
            s.CellsOf[s.Count] = CellsOf(term, full);
            s.CoveredBefore[s.Count] = coveredSoFar;
            coveredSoFar |= s.CellsOf[s.Count];
            ++s.Count;
        }
    }
}

}  // namespace

void FindPrimeImplicants(const std::uint8_t *Cells, int N, TPrimeSearch &s) {
    s.NumVars = ClampNumVars(N);
    const int rows = 1 << s.NumVars;
    const std::uint32_t full = static_cast<std::uint32_t>(rows - 1);

    s.Count = 0;
    s.Zeros = CellSet{};
    s.Ones = CellSet{};
    for (int row = 0; row < rows; ++row) {
        if (Cells[row] == cvFalse)
            s.Zeros.Add(row);
        else if (Cells[row] == cvTrue)
            s.Ones.Add(row);
    }
    if (s.Zeros.Empty())
        return;  // constant one: the writers say so

    s.ZeroShadow[0] = s.Zeros;
    for (std::uint32_t freeBits = 1; freeBits <= full; ++freeBits) {
        const int lowest = std::countr_zero(freeBits);
        s.ZeroShadow[freeBits] = s.ZeroShadow[freeBits & (freeBits - 1)].SpreadAlong(lowest);
    }

    // Fewer literals first; among equal counts, masks in descending order.
    CellSet coveredSoFar;
    for (const std::uint32_t m : Rows.maskOrder) {
        if ((m & ~full) == 0)
            AppendPrimesOfMask(m, full, coveredSoFar, s);
    }
}

void FindPrimeImplicants(int N) {
    TPrimeSearch &s = buttonCover.Primes;
    FindPrimeImplicants(Table, N, s);
    TermCount = s.Count;
    for (int i = 0; i < TermCount; ++i)
        Terms[i] = s.Terms[i];
}

CellSet DropRedundantPrimes(const TPrimeSearch &s, bool *Keep) {
    // Last term first. Term d may go when every 1 cell it covers is also
    // covered by an earlier term (all still in the list) or by a later term
    // that was kept.
    CellSet coveredByKeptLater;
    for (int d = s.Count - 1; d >= 0; --d) {
        const CellSet onlyHere = s.Ones & s.CellsOf[d] & ~(s.CoveredBefore[d] | coveredByKeptLater);
        Keep[d] = !onlyHere.Empty();
        if (Keep[d])
            coveredByKeptLater |= s.CellsOf[d];
    }
    return coveredByKeptLater;
}

void Simplify(const std::uint8_t *Cells, int N, TResultForm Form, TGreedyCover &Result) {
    const int rows = RowCount(N);
    std::uint8_t inverted[TableSize];
    if (Form == TResultForm::rfProductOfSums) {
        for (int row = 0; row < rows; ++row)
            inverted[row] = Cells[row] == cvFalse ? cvTrue : Cells[row] == cvTrue ? cvFalse : Cells[row];
        Cells = inverted;
    }
    FindPrimeImplicants(Cells, N, Result.Primes);
    Result.Covered = DropRedundantPrimes(Result.Primes, Result.Keep);
    Result.Count = 0;
    for (int i = 0; i < Result.Primes.Count; ++i) {
        if (Result.Keep[i])
            Result.Terms[Result.Count++] = Result.Primes.Terms[i];
    }
}

void Simplify(int N) {
    TGreedyCover &r = buttonCover;
    Simplify(Table, N, TResultForm::rfSumOfProducts, r);
    TermCount = r.Count;
    for (int i = 0; i < r.Count; ++i)
        Terms[i] = r.Terms[i];
    const int rows = 1 << r.Primes.NumVars;
    for (int row = 0; row < 256; ++row)
        Cover[row] = row < rows && r.Covered.Has(row) ? 1 : 0;
}

void SimplifySumOfProducts(int N) { Simplify(N); }

void SimplifyProductOfSums(int N) {
    InvertTable();
    Simplify(N);
    InvertTable();
}

}  // namespace core
