// The shared minimizer of several outputs: against the plain reference on
// every function of the smallest sizes and seeded ones up to 4 inputs and 3
// outputs, against the exact minimizer of one output, against the outputs'
// own minima, and its behaviour when stopped.
#include "ExactMinimizer.h"
#include "ExactReference.h"
#include "Minimizer.h"
#include "RandomTable.h"
#include "SharedMinimizer.h"
#include "SharedReference.h"
#include "TableText.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace core;

namespace {

// Several outputs of N inputs: Outputs blocks of 2^N cells.
struct Function {
    int N = 1;
    int Outputs = 0;
    std::vector<std::uint8_t> Cells;

    const std::uint8_t *Output(int k) const { return Cells.data() + (static_cast<std::size_t>(k) << N); }
};

std::string Text(const Function &f) {
    std::string text = std::to_string(f.N) + " inputs:";
    for (int k = 0; k < f.Outputs; ++k) {
        text += ' ';
        text += reference::CellsText(f.Output(k), f.N);
    }
    return text;
}

std::string TermsText(const std::vector<TTerm> &terms, int n) {
    std::string text;
    for (const TTerm &t : terms) {
        text += text.empty() ? "" : " ";
        for (int bit = n - 1; bit >= 0; --bit) {
            if (t.Mask >> bit & 1)
                text += std::string(t.Value >> bit & 1 ? "" : "/") + static_cast<char>('a' + n - 1 - bit);
        }
    }
    return text.empty() ? "(none)" : text;
}

bool Covers(const TTerm &t, int row) { return (static_cast<std::uint32_t>(row) & t.Mask) == t.Value; }

// What must hold of any result, proven or not: distinct products in the
// prime order, their literals counted once each, every output's sum equal to
// it on each 0 and 1 cell (none for a constant), every product used, and a
// bound that agrees.
std::string ResultProblem(const Function &f, const TSharedResult &r) {
    const int rows = 1 << f.N;
    if (!std::is_sorted(r.Terms.begin(), r.Terms.end(), reference::PrimeOrderBefore) ||
        std::adjacent_find(r.Terms.begin(), r.Terms.end()) != r.Terms.end())
        return "products not distinct in the prime order: " + TermsText(r.Terms, f.N);
    int literals = 0;
    for (const TTerm &t : r.Terms)
        literals += reference::LiteralCount(t);
    if (literals != r.Literals)
        return "Literals " + std::to_string(r.Literals) + ", the products have " + std::to_string(literals);
    if (static_cast<int>(r.OutputTerms.size()) != f.Outputs)
        return "OutputTerms has " + std::to_string(r.OutputTerms.size()) + " outputs";
    std::vector<bool> used(r.Terms.size(), false);
    for (int k = 0; k < f.Outputs; ++k) {
        const std::vector<int> &sum = r.OutputTerms[k];
        if (!std::is_sorted(sum.begin(), sum.end()) || std::adjacent_find(sum.begin(), sum.end()) != sum.end())
            return "output " + std::to_string(k) + "'s products are not ascending";
        bool anyZero = false, anyOne = false;
        for (int row = 0; row < rows; ++row) {
            anyZero = anyZero || f.Output(k)[row] == cvFalse;
            anyOne = anyOne || f.Output(k)[row] == cvTrue;
        }
        if ((!anyZero || !anyOne) && !sum.empty())
            return "constant output " + std::to_string(k) + " takes products";
        for (const int i : sum) {
            if (i < 0 || i >= static_cast<int>(r.Terms.size()))
                return "output " + std::to_string(k) + " takes product " + std::to_string(i);
            used[i] = true;
        }
        for (int row = 0; row < rows && anyZero && anyOne; ++row) {
            const bool covered = std::any_of(sum.begin(), sum.end(), [&](int i) { return Covers(r.Terms[i], row); });
            const std::uint8_t cell = f.Output(k)[row];
            if ((cell == cvTrue && !covered) || (cell == cvFalse && covered))
                return "output " + std::to_string(k) + " is wrong on row " + std::to_string(row);
        }
    }
    if (std::find(used.begin(), used.end(), false) != used.end())
        return "a product no output takes: " + TermsText(r.Terms, f.N);
    if (r.LowerBound > static_cast<int>(r.Terms.size()) || (r.Proven && r.LowerBound != static_cast<int>(r.Terms.size())))
        return "LowerBound " + std::to_string(r.LowerBound) + " for " + std::to_string(r.Terms.size()) + " products";
    return "";
}

// The first difference from the plain reference, or "" when the result is
// its proven minimum, product for product.
std::string DifferenceFromReference(const Function &f) {
    TSharedMinimizer shared;
    const TSharedResult got = shared.Minimize(f.Cells.data(), f.N, f.Outputs);
    const reference::SharedCover want = reference::SharedMinimum(f.Cells.data(), f.N, f.Outputs);
    const std::string where = Text(f) + ": ";
    if (const std::string problem = ResultProblem(f, got); !problem.empty())
        return where + problem;
    if (got.Terms != want.Terms)
        return where + "products " + TermsText(got.Terms, f.N) + ", the minimum is " + TermsText(want.Terms, f.N);
    if (got.Literals != want.Literals)
        return where + "Literals " + std::to_string(got.Literals) + " for " + std::to_string(want.Literals);
    if (!got.Proven || got.Cancelled)
        return where + "not proven";
    return "";
}

Function RandomFunction(std::mt19937 &random, int n, int outputs) {
    Function f{n, outputs, std::vector<std::uint8_t>(static_cast<std::size_t>(outputs) << n)};
    const unsigned oneShare = random() % 101, dontCareShare = random() % 31;
    reference::FillRandomCells(random, f.Cells.data(), static_cast<int>(f.Cells.size()), oneShare, dontCareShare);
    return f;
}

// Digits 0 to 9 on rows 0 to 9 (a the most significant input), rows 10 to
// 15 don't-cares; the segments a to g, with the tails on 6, 7 and 9 as
// "1011111", "1110000" and "1111011".
Function SevenSegmentDecoder() {
    const char *segments[10] = {"1111110", "0110000", "1101101", "1111001", "0110011",
                                "1011011", "1011111", "1110000", "1111111", "1111011"};
    Function f{4, 7, std::vector<std::uint8_t>(7 * 16)};
    for (int k = 0; k < 7; ++k) {
        for (int row = 0; row < 16; ++row)
            f.Cells[k * 16 + row] = row < 10 ? static_cast<std::uint8_t>(segments[row][k] - '0') : cvDontCare;
    }
    return f;
}

// Each output's own proven minimum, as TExactMinimizer finds it.
std::vector<TMinimalResult> OutputMinima(const Function &f) {
    std::vector<TMinimalResult> minima;
    for (int k = 0; k < f.Outputs; ++k) {
        TExactMinimizer exact;
        minima.push_back(exact.Minimize(f.Output(k), f.N, TResultForm::rfSumOfProducts));
    }
    return minima;
}

}  // namespace

TEST(SharedMinimizer, SevenSegmentDecoderSharesNineProducts) {
    const Function f = SevenSegmentDecoder();
    ASSERT_EQ(DifferenceFromReference(f), "");
    TSharedMinimizer shared;
    const TSharedResult r = shared.Minimize(f.Cells.data(), f.N, f.Outputs);
    EXPECT_TRUE(r.Proven);
    EXPECT_EQ(TermsText(r.Terms, 4), "a /bc /b/c b/d /b/d cd c/d /c/d b/cd");
    EXPECT_EQ(r.Literals, 18);
    // Apart, the seven outputs take 25 products (13 distinct ones pooled).
    int apart = 0;
    std::set<std::pair<std::uint32_t, std::uint32_t>> pooled;
    for (const TMinimalResult &m : OutputMinima(f)) {
        apart += static_cast<int>(m.Terms.size());
        for (const TTerm &t : m.Terms)
            pooled.insert({t.Mask, t.Value});
    }
    EXPECT_EQ(apart, 25);
    EXPECT_LT(r.Terms.size(), pooled.size());
}

// The sanitizers' debug build runs the search some twenty times slower: it
// takes every fourth function of the tables below, a quarter of them.
#ifdef NDEBUG
constexpr int Stride = 1;
#else
constexpr int Stride = 4;
#endif

// Every function of 1 input with up to 3 outputs and of 2 inputs with 2,
// don't-cares included, and every one of 2 inputs with 3 outputs without.
TEST(SharedMinimizer, EveryTinyFunctionAsReference) {
    struct Size {
        int n, outputs, values;  // values: 3 with don't-cares, 2 without
    };
    for (const Size size : {Size{1, 1, 3}, Size{1, 2, 3}, Size{1, 3, 3}, Size{2, 2, 3}, Size{2, 3, 2}}) {
        Function f{size.n, size.outputs, std::vector<std::uint8_t>(static_cast<std::size_t>(size.outputs) << size.n)};
        int functions = 1;
        for (std::size_t i = 0; i < f.Cells.size(); ++i)
            functions *= size.values;
        for (int code = 0; code < functions; code += Stride) {
            int digits = code;
            for (std::uint8_t &cell : f.Cells) {
                cell = static_cast<std::uint8_t>(digits % size.values);
                digits /= size.values;
            }
            ASSERT_EQ(DifferenceFromReference(f), "");
        }
    }
}

TEST(SharedMinimizer, SeededFunctionsOfUpToFourInputsAndThreeOutputsAsReference) {
    std::mt19937 random(2412);
    for (const auto &[n, outputs, functions] : {std::tuple{2, 3, 200}, {3, 2, 300}, {3, 3, 300}, {4, 1, 200},
                                                {4, 2, 300}, {4, 3, 300}}) {
        for (int i = 0; i < functions; i += Stride)
            ASSERT_EQ(DifferenceFromReference(RandomFunction(random, n, outputs)), "");
    }
}

// One output: the same cover as the exact minimizer, term for term.
TEST(SharedMinimizer, OneOutputIsTheExactMinimum) {
    std::mt19937 random(77);
    for (int n = 1; n <= 8; ++n) {
        for (int i = 0; i < (n <= 5 ? 40 : 15); ++i) {
            const Function f = RandomFunction(random, n, 1);
            SCOPED_TRACE(Text(f));
            TSharedMinimizer shared;
            const TSharedResult got = shared.Minimize(f.Cells.data(), f.N, 1);
            const TMinimalResult want = OutputMinima(f)[0];
            ASSERT_EQ(ResultProblem(f, got), "");
            ASSERT_TRUE(got.Proven && want.Proven);
            EXPECT_EQ(TermsText(got.Terms, n), TermsText(want.Terms, n));
            EXPECT_EQ(got.Literals, want.Literals);
        }
    }
}

// Beyond the reference's reach: the outputs' own minimal covers pooled are
// a shared cover, so the shared minimum never takes more products, nor more
// literals in as many. And the products do not depend on the order of the
// outputs: with the outputs reversed the rows come in another order, the
// search takes another path, and any cover it wrongly cut away shows.
TEST(SharedMinimizer, NoWorseThanTheOutputsMinimaPooledInAnyOrder) {
#ifdef NDEBUG
    const std::vector<std::tuple<int, int, int>> sizes = {{5, 4, 30}, {6, 3, 20}, {6, 6, 10}, {7, 3, 4}, {8, 2, 3}};
#else
    const std::vector<std::tuple<int, int, int>> sizes = {{5, 4, 10}, {6, 3, 6}, {6, 6, 2}, {7, 3, 1}};
#endif
    std::mt19937 random(2025);
    for (const auto &[n, outputs, functions] : sizes) {
        for (int i = 0; i < functions; ++i) {
            const Function f = RandomFunction(random, n, outputs);
            SCOPED_TRACE(Text(f));
            TSharedMinimizer shared;
            const TSharedResult r = shared.Minimize(f.Cells.data(), f.N, f.Outputs);
            ASSERT_EQ(ResultProblem(f, r), "");
            ASSERT_TRUE(r.Proven);

            std::set<std::pair<int, std::pair<std::uint32_t, std::uint32_t>>> pooled;
            int apart = 0;
            for (const TMinimalResult &m : OutputMinima(f)) {
                apart += static_cast<int>(m.Terms.size());
                for (const TTerm &t : m.Terms)
                    pooled.insert({reference::LiteralCount(t), {t.Mask, t.Value}});
            }
            int pooledLiterals = 0;
            for (const auto &p : pooled)
                pooledLiterals += p.first;
            EXPECT_LE(r.Terms.size(), pooled.size());
            EXPECT_LE(static_cast<int>(r.Terms.size()), apart);
            if (r.Terms.size() == pooled.size()) {
                EXPECT_LE(r.Literals, pooledLiterals);
            }

            Function reversed = f;
            for (int k = 0; k < outputs; ++k)
                std::copy(f.Output(k), f.Output(k) + (1 << n), reversed.Cells.begin() + ((outputs - 1 - k) << n));
            TSharedMinimizer other;
            const TSharedResult s = other.Minimize(reversed.Cells.data(), n, outputs);
            ASSERT_TRUE(s.Proven);
            EXPECT_EQ(TermsText(s.Terms, n), TermsText(r.Terms, n));
            for (int k = 0; k < outputs; ++k) {
                EXPECT_EQ(s.OutputTerms[outputs - 1 - k], r.OutputTerms[k]);
            }
        }
    }
}

// More outputs than a 64-bit word holds: copies of a few functions among
// constants. Copies need nothing more, so the result is the few functions'
// own shared minimum, each copy taking its original's products.
TEST(SharedMinimizer, SeventyOutputsOfFewFunctions) {
    std::mt19937 random(70);
    const Function few = RandomFunction(random, 6, 3);
    Function many{6, 70, std::vector<std::uint8_t>(70 * 64)};
    for (int k = 0; k < 70; ++k) {
        std::uint8_t *cells = many.Cells.data() + k * 64;
        if (k % 10 == 9)
            std::fill(cells, cells + 64, k % 20 == 9 ? cvTrue : cvFalse);  // constants
        else
            std::copy(few.Output(k % 3), few.Output(k % 3) + 64, cells);
    }
    TSharedMinimizer first, second;
    const TSharedResult a = first.Minimize(few.Cells.data(), 6, 3);
    const TSharedResult b = second.Minimize(many.Cells.data(), 6, 70);
    ASSERT_EQ(ResultProblem(many, b), "");
    ASSERT_TRUE(a.Proven && b.Proven);
    EXPECT_EQ(TermsText(b.Terms, 6), TermsText(a.Terms, 6));
    EXPECT_EQ(b.Literals, a.Literals);
    for (int k = 0; k < 70; ++k) {
        if (k % 10 != 9) {
            EXPECT_EQ(b.OutputTerms[k], a.OutputTerms[k % 3]) << "output " << k;
        }
    }
}

TEST(SharedMinimizer, ConstantsAndOddSizes) {
    struct Case {
        const char *name;
        Function f;
    };
    const Case cases[] = {
        {"no output", {3, 0, {}}},
        {"zero, one and all don't-care",
         {2, 3, {cvFalse, cvFalse, cvFalse, cvFalse, cvTrue, cvDontCare, cvTrue, cvTrue, 2, 3, 200, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TSharedMinimizer shared;
        const TSharedResult r = shared.Minimize(c.f.Cells.data(), c.f.N, c.f.Outputs);
        EXPECT_EQ(ResultProblem(c.f, r), "");
        EXPECT_TRUE(r.Proven);
        EXPECT_TRUE(r.Terms.empty());
        EXPECT_EQ(r.OutputTerms.size(), static_cast<std::size_t>(c.f.Outputs));
        EXPECT_TRUE(shared.Progress().Done);
    }
    // N is held within 1..8, and fewer than no outputs are none.
    const std::uint8_t cells[2] = {cvFalse, cvTrue};
    TSharedMinimizer low, negative;
    const TSharedResult r = low.Minimize(cells, 0, 1);
    EXPECT_EQ(TermsText(r.Terms, 1), "a");
    EXPECT_TRUE(negative.Minimize(cells, 1, -4).OutputTerms.empty());
}

// A search stopped by its budget or by Cancel keeps a sound cover, no worse
// than the buttons' greedy covers of the outputs pooled, and a bound.
TEST(SharedMinimizer, StoppedSearchKeepsASoundCoverAndABound) {
    std::mt19937 random(8);
    Function f{8, 4, std::vector<std::uint8_t>(4 * 256)};
    reference::FillRandomCells(random, f.Cells.data(), 4 * 256, 50, 0);
    std::set<std::pair<std::uint32_t, std::uint32_t>> greedy;
    for (int k = 0; k < 4; ++k) {
        std::copy(f.Output(k), f.Output(k) + 256, Table);
        Simplify(8);
        for (int i = 0; i < TermCount; ++i)
            greedy.insert({Terms[i].Mask, Terms[i].Value});
    }
    for (const std::int64_t budget : {std::int64_t{1}, std::int64_t{50}, std::int64_t{400}}) {
        SCOPED_TRACE("budget " + std::to_string(budget));
        TSharedMinimizer shared(budget);
        const TSharedResult r = shared.Minimize(f.Cells.data(), 8, 4);
        EXPECT_EQ(ResultProblem(f, r), "");
        EXPECT_FALSE(r.Proven);
        EXPECT_FALSE(r.Cancelled);
        EXPECT_LE(r.Steps, budget);
        EXPECT_LE(r.Terms.size(), greedy.size());
        EXPECT_GT(r.LowerBound, 0);
        const TMinimalProgress progress = shared.Progress();
        EXPECT_TRUE(progress.Done);
        EXPECT_EQ(progress.BestTerms, static_cast<int>(r.Terms.size()));
        EXPECT_EQ(progress.LowerBound, r.LowerBound);
    }

    TSharedMinimizer shared;
    TSharedResult r;
    std::thread worker([&] { r = shared.Minimize(f.Cells.data(), 8, 4); });
    while (shared.Progress().Steps < 1024 && !shared.Progress().Done)
        std::this_thread::yield();
    const TMinimalProgress during = shared.Progress();
    shared.Cancel();
    worker.join();
    ASSERT_FALSE(during.Done) << "the search ended before it could be cancelled";
    EXPECT_GE(during.Steps, 1024);
    EXPECT_GE(during.BestTerms, during.LowerBound);
    EXPECT_TRUE(r.Cancelled);
    EXPECT_FALSE(r.Proven);
    EXPECT_EQ(ResultProblem(f, r), "");
    EXPECT_EQ(shared.BestSoFar().Terms, r.Terms);
    // Cancel is sticky: a cancelled object searches no more but still covers.
    const TSharedResult again = shared.Minimize(f.Cells.data(), 8, 4);
    EXPECT_TRUE(again.Cancelled);
    EXPECT_EQ(ResultProblem(f, again), "");
}
