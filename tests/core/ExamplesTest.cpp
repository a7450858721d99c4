/*
 * Checks the greedy simplifier and its writer against worked tables whose exact texts are known.
 * Data passes through globals: LoadTable fills Table and gives N, a simplifying call leaves its
 * terms in Terms and TermCount, and a writing call turns those into ResultText, so the calls must
 * come in that order. Later tests cover N outside 1 to 8, the strict read-back, and the pass on
 * cells handed in, which must agree with the one on globals.
 */
#include "ExpressionParse.h"
#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "RandomTable.h"
#include "TableText.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

using namespace core;
using reference::LoadTable;

namespace {

struct Example {
    const char *cells;   // rows 0 .. 2^N - 1
    // An empty string is checked and means no primes. Primes can exist without being needed: 0?
    // has the prime a, yet its sum is 0.
    const char *primes;  // the first phase, or nullptr when not checked
    const char *sumOfProducts;
    const char *productOfSums;
};

const Example Examples[] = {
    {"01010111", "c, ab", "c + ab", "(a+c) (b+c)"},
    {"11100111", "ab, /a/b, ac, /a/c, b/c, /bc", "ab + /a/b + ac + /a/c", "(/a+b+c) (a+/b+/c)"},
    {"01101001", "abc, a/b/c, /ab/c, /a/bc", "abc + a/b/c + /ab/c + /a/bc",
     "(/a+/b+c) (/a+b+/c) (a+/b+/c) (a+b+c)"},
    {"1111111111100111", "/a, bc, /b/c, bd, /b/d, c/d, /cd", "/a + bc + /b/c + bd + /b/d",
     "(/a+/b+c+d) (/a+b+/c+/d)"},
    {"0110", "a/b, /ab", "a/b + /ab", "(/a+/b) (a+b)"},
    {"010?0101", "c", "c", "c"},
    {"10", "/a", "/a", "/a"},
    {"00000000", "", "0", "0"},
    {"11111111", "", "1", "1"},
    {"????????", "", "0", "0"},
    {"0111", "a, b", "a + b", "a+b"},
    {"0001", "ab", "ab", "(a) (b)"},
    {"1110", "/a, /b", "/a + /b", "/a+/b"},
    {"01010100", nullptr, "/ac + /bc", "(c) (/a+/b)"},
    {"1111101111111111", nullptr, "a + /b + c + /d", "a+/b+c+/d"},
    {"???1", "", "1", "1"},
    {"?1111111", "", "1", "1"},
    {"00?00?00", "a/bc, /ab/c", "0", "0"},  // don't-cares give primes, none needed
    {"00", "", "0", "0"},
    {"11", "", "1", "1"},
    {"01", "a", "a", "a"},
    {"0?", "a", "0", "0"},
    {"0000000001010101", nullptr, "ad", "(a) (d)"},
    {"0000000001000000", nullptr, "a/b/cd", "(a) (/b) (/c) (d)"},
};

// The term list as "c, ab", or "" for an empty list.
std::string ListText(int n) {
    // Caught before writing, because the writer gives a constant when there are no terms: the
    // table 00 has no primes, but its sum is written 0.
    if (TermCount == 0)
        return "";
    WriteSumOfProducts(n);
    std::string text = ResultText;
    // Each pass searches from the start again; this ends because the text put in holds no " + "
    // itself.
    for (std::size_t at; (at = text.find(" + ")) != std::string::npos;)
        text.replace(at, 3, ", ");
    return text;
}

std::string SumOfProducts(int n) {
    Simplify(n);
    WriteSumOfProducts(n);
    return ResultText;
}

std::string ProductOfSums(int n) {
    SimplifyProductOfSums(n);
    WriteProductOfSums(n);
    return ResultText;
}

}  // namespace

// Each example is run with the rows above 2^N filled three ways, since
// those cells must never change the result.
TEST(Examples, EveryWorkedExampleMatchesExactly) {
    for (const Example &example : Examples) {
        for (std::uint8_t above : {cvFalse, cvTrue, cvDontCare}) {
            SCOPED_TRACE(testing::Message() << example.cells << " with rows above set to " << int(above));
            std::fill(std::begin(Table), std::end(Table), above);
            const int n = LoadTable(example.cells);
            if (example.primes) {
                // The list is left in the shared Terms, so it has to be compared before
                // SumOfProducts below runs its own pass.
                FindPrimeImplicants(n);
                EXPECT_EQ(ListText(n), example.primes);
            }
            EXPECT_EQ(SumOfProducts(n), example.sumOfProducts);

            std::uint8_t before[TableSize];
            std::copy(std::begin(Table), std::end(Table), before);
            EXPECT_EQ(ProductOfSums(n), example.productOfSums);
            EXPECT_TRUE(std::equal(std::begin(Table), std::end(Table), before))
                << "the product of sums left the table changed";
        }
    }
}

TEST(Examples, NumberOfVariablesOutsideOneToEightIsHeldAtTheNearestBound) {
    // With 1s above the loaded rows, too high a bound would read some of them. At N = 1 only rows
    // 0 and 1 count, giving /a.
    std::fill(std::begin(Table), std::end(Table), cvTrue);
    LoadTable("10");
    EXPECT_EQ(SumOfProducts(0), "/a");
    EXPECT_EQ(SumOfProducts(-5), "/a");
    LoadTable("0000000000000000000000000000000000000000000000000000000000000000"
              "0000000000000000000000000000000000000000000000000000000000000000"
              "0000000000000000000000000000000000000000000000000000000000000000"
              "0000000000000000000000000000000000000000000000000000000000000001");
    EXPECT_EQ(SumOfProducts(9), "abcdefgh");
    EXPECT_EQ(ProductOfSums(1000), "(a) (b) (c) (d) (e) (f) (g) (h)");
}

// The read-back the property tests and the fuzzer rely on must reject what
// the writer never produces and catch a wrong function.
TEST(Examples, ReadBackIsStrictAndCatchesWrongTexts) {
    LoadTable("01010111");
    EXPECT_EQ(reference::CheckText("c + ab", 3, false), "");
    EXPECT_EQ(reference::CheckText("(a+c) (b+c)", 3, true), "");
    // The first two are well formed but wrong: c + a is 1 in row 4 where the table has 0, and ab +
    // c/b is 0 in row 3 where it has 1. Others, such as c+ab and c + ba, state the right function
    // in a form the writer does not use.
    for (const char *wrong : {"c + a", "ab + c/b", "c+ab", "c + ba", "c + aab", "c + ", "", "2"})
        EXPECT_NE(reference::CheckText(wrong, 3, false), "") << wrong;
    for (const char *wrong : {"(a+c)", "(a+c)(b+c)", "(a+c) (b)", "a+c b+c", "(a+c) (b+c) "})
        EXPECT_NE(reference::CheckText(wrong, 3, true), "") << wrong;
}

// The buttons' functions on Table are adapters over the greedy pass on a
// table passed in: both give the same terms and cover for the same cells,
// and the pure one reads and writes no global.
TEST(Examples, GreedyPassOnCellsPassedInMatchesTheButtons) {
    std::mt19937 random(2024);
    auto cover = std::make_unique<TGreedyCover>();
    for (int table = 0; table < 400; ++table) {
        // N runs through 1 to 8 while each third table is a product of sums. As 3 and 8 share no
        // factor, both forms meet each N: N = 1 is a product in table 0 and a sum in table 8.
        const int n = 1 + table % 8;
        const TResultForm form = table % 3 == 0 ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts;
        std::uint8_t cells[TableSize];
        reference::FillRandomCells(random, cells, TableSize, 30 + table % 40, table % 4 * 10);
        SCOPED_TRACE(testing::Message() << reference::CellsText(cells, n) << (table % 3 == 0 ? " as POS" : ""));

        std::copy(std::begin(cells), std::end(cells), std::begin(Table));
        if (form == TResultForm::rfProductOfSums)
            SimplifyProductOfSums(n);
        else
            Simplify(n);
        // Copied out now, since the globals are overwritten before the second pass.
        const std::vector<TTerm> buttons(Terms, Terms + TermCount);
        const std::vector<std::uint8_t> buttonCover(Cover, Cover + 256);

        // Globals that the pure pass must leave as they are.
        std::fill(std::begin(Table), std::end(Table), cvTrue);
        TermCount = 1;
        Terms[0] = {1, 1};
        Simplify(cells, n, form, *cover);
        EXPECT_EQ(std::vector<TTerm>(cover->Terms, cover->Terms + cover->Count), buttons);
        for (int row = 0; row < RowCount(n); ++row)
            EXPECT_EQ(cover->Covered.Has(row), buttonCover[row] == 1) << "row " << row;
        // Keep runs parallel to Primes and must be set exactly for those that ended up in the
        // final terms.
        for (int i = 0; i < cover->Primes.Count; ++i)
            EXPECT_EQ(cover->Keep[i], std::find(buttons.begin(), buttons.end(), cover->Primes.Terms[i]) != buttons.end());
        EXPECT_TRUE(std::all_of(std::begin(Table), std::end(Table), [](std::uint8_t c) { return c == cvTrue; }));
        EXPECT_EQ(TermCount, 1);
    }
}
