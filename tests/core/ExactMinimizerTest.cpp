#include "CoverCheck.h"
#include "ExactMinimizer.h"
#include "ExactReference.h"
#include "ExpressionParse.h"
#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "RandomTable.h"
#include "TableText.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace core;
using reference::CellsText;

namespace {

constexpr TResultForm Sop = TResultForm::rfSumOfProducts;
constexpr TResultForm Pos = TResultForm::rfProductOfSums;

// "a/b + c" for failure messages, letters as the writer assigns them.
std::string TermsText(const std::vector<TTerm> &terms, int n) {
    std::string text;
    for (const TTerm &t : terms) {
        text += text.empty() ? "" : " + ";
        for (int bit = n - 1; bit >= 0; --bit) {
            if (t.Mask >> bit & 1)
                text += std::string(t.Value >> bit & 1 ? "" : "/") + static_cast<char>('a' + n - 1 - bit);
        }
    }
    return text.empty() ? "(none)" : text;
}

// The first thing in which the exact minimizer's result for the cells
// differs from the reference's, or "" when it is the same proven minimum.
std::string DifferenceFromReference(const std::uint8_t *cells, int n, TResultForm form) {
    // One minimizer for every table, as the program keeps one: a new one
    // clears half a megabyte, which under the sanitizers costs more than
    // the search of a small table.
    static TExactMinimizer exact;
    const TMinimalResult got = exact.Minimize(cells, n, form);
    const reference::ExactCover want = reference::ExactMinimum(cells, n, form == Pos);
    const std::string where = std::string(form == Pos ? "product of sums" : "sum of products") +
                              " of " + CellsText(cells, n) + ": ";
    if (got.Terms != want.Terms)
        return where + "terms " + TermsText(got.Terms, n) + ", the minimum is " + TermsText(want.Terms, n);
    if (got.Literals != want.Literals)
        return where + "Literals " + std::to_string(got.Literals) + " for " + std::to_string(want.Literals);
    if (!got.Proven || got.Cancelled)
        return where + "not proven";
    if (got.LowerBound != static_cast<int>(want.Terms.size()))
        return where + "LowerBound " + std::to_string(got.LowerBound);
    const bool more = want.Solutions > TExactMinimizer::MaxSolutions;
    // Past the cap the count stops at it and says "more".
    if (got.MoreSolutions != more || got.Solutions != (more ? TExactMinimizer::MaxSolutions : want.Solutions))
        return where + std::to_string(got.Solutions) + (got.MoreSolutions ? " or more" : "") +
               " solutions, the reference counts " + std::to_string(want.Solutions);
    return "";
}

// Sparse, dense and don't-care heavy tables all occur; all 256 cells are
// set so rows past 2^N hold something too.
void FillRandomTable(std::mt19937 &random, std::uint8_t *cells) {
    const unsigned oneShare = random() % 101, dontCareShare = random() % 31;
    reference::FillRandomCells(random, cells, TableSize, oneShare, dontCareShare);
}

int LiteralsOf(const TTerm *terms, int count) {
    int literals = 0;
    for (int i = 0; i < count; ++i)
        literals += reference::LiteralCount(terms[i]);
    return literals;
}

// What must hold of any result, proven or not, for the table in core::Table:
// a cover of the searched table by primes, listed in the prime order, no
// worse than the greedy cover the globals hold on entry, bounds that agree;
// the search leaves the globals alone, and its text reads back as the table.
void ExpectSoundAndNoWorseThanGreedy(const TMinimalResult &result, int n, TResultForm form,
                                     const std::vector<TTerm> &greedy) {
    ASSERT_EQ(std::vector<TTerm>(Terms, Terms + TermCount), greedy) << "the search changed Terms";

    if (form == Pos)
        InvertTable();
    const std::string problem = reference::CheckCover(n, result.Terms.data(), static_cast<int>(result.Terms.size()));
    if (form == Pos)
        InvertTable();
    ASSERT_EQ(problem, "") << TermsText(result.Terms, n);
    EXPECT_TRUE(std::is_sorted(result.Terms.begin(), result.Terms.end(), reference::PrimeOrderBefore))
        << TermsText(result.Terms, n);
    EXPECT_EQ(result.Literals, LiteralsOf(result.Terms.data(), static_cast<int>(result.Terms.size())));

    const int terms = static_cast<int>(result.Terms.size()), greedyTerms = static_cast<int>(greedy.size());
    EXPECT_LE(terms, greedyTerms) << TermsText(result.Terms, n) << " against greedy " << TermsText(greedy, n);
    if (terms == greedyTerms) {
        EXPECT_LE(result.Literals, LiteralsOf(greedy.data(), greedyTerms)) << TermsText(result.Terms, n);
    }
    EXPECT_LE(result.LowerBound, terms);
    if (result.Proven) {
        EXPECT_EQ(result.LowerBound, terms);
    }

    LoadTerms(result);
    form == Pos ? WriteProductOfSums(n) : WriteSumOfProducts(n);
    EXPECT_EQ(reference::CheckText(ResultText, n, form == Pos), "");
}

// Runs the greedy path of the form on core::Table, then the exact search on
// the same cells, and checks the result as above.
void CheckAgainstGreedy(int n, TResultForm form, TExactMinimizer &exact, TMinimalResult &result) {
    std::uint8_t before[TableSize];
    std::copy(std::begin(Table), std::end(Table), before);
    form == Pos ? SimplifyProductOfSums(n) : SimplifySumOfProducts(n);
    const std::vector<TTerm> greedy(Terms, Terms + TermCount);

    result = exact.Minimize(Table, n, form);
    ASSERT_TRUE(std::equal(std::begin(Table), std::end(Table), before)) << "the search changed Table";
    ExpectSoundAndNoWorseThanGreedy(result, n, form, greedy);
}

// 1 exactly when three, four or five of the eight inputs are 1.
void LoadSym345() {
    for (int row = 0; row < 256; ++row) {
        const auto ones = std::bitset<8>(static_cast<unsigned>(row)).count();
        Table[row] = ones >= 3 && ones <= 5 ? cvTrue : cvFalse;
    }
}

}  // namespace

// Worked out by hand; each also checks the reference itself. The first two
// are tables where the greedy pass keeps four terms.
TEST(ExactMinimizerCheck, KnownMinimaAndTheirTexts) {
    struct Case {
        const char *name;
        const char *cells;
        TResultForm form;
        const char *text;
        int solutions;
    };
    const Case cases[] = {
        // Six primes in a ring; two covers take every other one.
        {"ring of six", "01111110", Sop, "a/b + /ac + b/c", 2},
        // Row 8 pairs only with 0, so 1 must pair with 5 and 6 with 7.
        {"forced pairs", "1100011110000000", Sop, "/abc + /a/cd + /b/c/d", 1},
        {"ring of six, product of sums", "01111110", Pos, "(/a+/b+/c) (a+b+c)", 1},
        {"single sum", "1110", Pos, "/a+/b", 1},
        {"don't-cares widen the term", "1?0?", Sop, "/a", 1},
        {"constant zero", "0000", Sop, "0", 1},
        {"constant one", "1?11", Sop, "1", 1},
        {"constant one as a product of sums", "11?1", Pos, "1", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int n = reference::LoadTable(c.cells);
        const reference::ExactCover want = reference::ExactMinimum(Table, n, c.form == Pos);
        EXPECT_EQ(want.Solutions, c.solutions) << "the reference";

        TExactMinimizer exact;
        const TMinimalResult result = exact.Minimize(Table, n, c.form);
        EXPECT_TRUE(result.Proven);
        EXPECT_EQ(result.Solutions, c.solutions);
        LoadTerms(result);
        c.form == Pos ? WriteProductOfSums(n) : WriteSumOfProducts(n);
        EXPECT_EQ(ResultText, c.text);
    }
}

TEST(ExactMinimizerCheck, EveryTableOfUpToThreeVariablesAsReference) {
    std::uint8_t cells[8];
    for (int n = 1; n <= 3; ++n) {
        int tables = 1;
        for (int row = 0; row < (1 << n); ++row)
            tables *= 3;
        for (int code = 0; code < tables; ++code) {
            int digits = code;
            for (int row = 0; row < (1 << n); ++row, digits /= 3)
                cells[row] = static_cast<std::uint8_t>(digits % 3);
            for (TResultForm form : {Sop, Pos})
                ASSERT_EQ(DifferenceFromReference(cells, n, form), "");
        }
    }
}

TEST(ExactMinimizerCheck, SeededRandomTablesOfFourAndFiveVariablesAsReference) {
    std::mt19937 random(20261216);
    std::uint8_t cells[TableSize];
    for (const auto &[n, tables] : {std::pair{4, 1500}, std::pair{5, 400}}) {
        for (int table = 0; table < tables; ++table) {
            FillRandomTable(random, cells);
            for (TResultForm form : {Sop, Pos})
                ASSERT_EQ(DifferenceFromReference(cells, n, form), "");
        }
    }
}

TEST(ExactMinimizerCheck, SeededRandomTablesUpToEightVariablesNoWorseThanGreedy) {
    std::mt19937 random(1216);
    for (const auto &[n, tables] : {std::pair{1, 20}, {2, 40}, {3, 100}, {4, 200}, {5, 200}, {6, 60},
                                    {7, 20}, {8, 10}}) {
        for (int table = 0; table < tables; ++table) {
            FillRandomTable(random, Table);
            for (TResultForm form : {Sop, Pos}) {
                SCOPED_TRACE(std::string(form == Pos ? "product of sums" : "sum of products") + " of " +
                             reference::TableCells(n));
                TExactMinimizer exact;
                TMinimalResult result;
                CheckAgainstGreedy(n, form, exact, result);
                EXPECT_FALSE(result.Cancelled);
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

// Beyond the reach of the reference: the least cost and the number of
// minimal covers do not depend on how the inputs are named or which way each
// one reads. The same table with its variables reordered and some inverted
// has another prime order, so the search takes another path; one that cut
// away a cover it should have kept shows as a difference. The tables are
// mostly ones, where the sums of products need the longest searches.
TEST(ExactMinimizerCheck, RenamedInputsGiveTheSameMinimum) {
#ifdef NDEBUG
    constexpr int tables = 60;
#else
    constexpr int tables = 8;  // the sanitizers' debug build: each table takes a second there
#endif
    std::mt19937 random(2028);
    std::uint8_t cells[TableSize], renamed[TableSize];
    for (int table = 0; table < tables; ++table) {
        const unsigned oneShare = table % 2 == 0 ? 90 : 80, dontCareShare = table % 2 == 0 ? 0 : 5;
        for (std::uint8_t &cell : cells) {
            const unsigned roll = random() % 100;
            cell = roll < dontCareShare ? cvDontCare : roll < dontCareShare + oneShare ? cvTrue : cvFalse;
        }
        reference::RenameInputs(random, cells, renamed);
        for (TResultForm form : {Sop, Pos}) {
            SCOPED_TRACE(std::string(form == Pos ? "product of sums" : "sum of products") + " of " +
                         CellsText(cells, 8) + " and of " + CellsText(renamed, 8));
            TExactMinimizer first, second;
            const TMinimalResult a = first.Minimize(cells, 8, form), b = second.Minimize(renamed, 8, form);
            ASSERT_TRUE(a.Proven && b.Proven);
            EXPECT_EQ(a.Terms.size(), b.Terms.size());
            EXPECT_EQ(a.Literals, b.Literals);
            EXPECT_EQ(a.Solutions, b.Solutions);
            EXPECT_EQ(a.MoreSolutions, b.MoreSolutions);
            if (HasFailure())
                return;
        }
    }
}

// A search stopped by its budget or by Cancel still hands back a usable
// cover, no worse than the greedy one, and never claims a proof it has not
// finished. Neither function is settled by essential primes alone, so the
// budgets stop the search at different depths.
TEST(ExactMinimizerCheck, StoppedSearchStillGivesAPrimeCover) {
    struct Function {
        const char *name;
        std::vector<int> zeroRows;  // rows cleared after loading the function of 3 to 5 of 8
    };
    const Function functions[] = {
        {"3 to 5 of 8 inputs", {}},
        {"3 to 5 of 8 inputs but rows 19, 73 and 180", {19, 73, 180}},  // found by the fuzzer
    };
    struct Run {
        std::int64_t budget;
        bool cancelFirst;
    };
    const Run runs[] = {{1, false}, {10, false}, {100, false}, {1000, false}, {3000, false},
                        {TExactMinimizer::DefaultBudget, true}};
    for (const Function &f : functions) {
        for (const Run &run : runs) {
            for (TResultForm form : {Sop, Pos}) {
                SCOPED_TRACE(std::string(f.name) + (form == Pos ? ", inverted, product of sums" : ", sum of products") +
                             (run.cancelFirst ? ", cancelled before it starts" : ", budget " + std::to_string(run.budget)));
                LoadSym345();
                for (int row : f.zeroRows)
                    Table[row] = cvFalse;
                if (form == Pos)  // the search runs on the inverted cells: the same function
                    InvertTable();
                TExactMinimizer exact(run.budget);
                if (run.cancelFirst)
                    exact.Cancel();
                TMinimalResult result;
                CheckAgainstGreedy(8, form, exact, result);
                EXPECT_EQ(result.Cancelled, run.cancelFirst);
                if (run.cancelFirst || run.budget == 1) {
                    EXPECT_FALSE(result.Proven);
                }
                if (!result.Proven) {
                    EXPECT_LE(result.Steps, run.budget);
                }
            }
        }
    }
}
