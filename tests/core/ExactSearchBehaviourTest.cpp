// The exact minimizer's own behaviour: known minima and counts, ties,
// constants, the product of sums, and stopping by budget or Cancel with a
// sound cover kept. The comparison against a brute-force minimum over many
// tables lives with the reference tests.
#include "ExactMinimizer.h"
#include "Minimizer.h"
#include "RandomTable.h"
#include "TableText.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace core;

namespace {

std::vector<std::uint8_t> Cells(const std::string &text) {
    std::vector<std::uint8_t> cells;
    for (const char c : text)
        cells.push_back(c == '1' ? cvTrue : c == '0' ? cvFalse : cvDontCare);
    return cells;
}

std::vector<std::uint8_t> Sym345() {
    std::vector<std::uint8_t> cells(256);
    for (int row = 0; row < 256; ++row) {
        const int ones = __builtin_popcount(static_cast<unsigned>(row));
        cells[row] = ones >= 3 && ones <= 5 ? cvTrue : cvFalse;
    }
    return cells;
}

// A table whose product of sums takes about 2,000 search steps.
std::vector<std::uint8_t> HardTable() {
    return Cells("00000000000001000000000000000000010010000000000000000000001000000000000010000000000100000000000000"
                 "00000000000001000000100000000000010000000000000000000001000000000000000001000000000001000000000000"
                 "000000000000100000000000000000000000000000000000001000001000");
}

bool Matches(const TTerm &t, int row) { return (static_cast<std::uint32_t>(row) & t.Mask) == t.Value; }

// Every 1 cell (0 cell for the product of sums) covered, none of the other.
std::string CoverProblem(const std::vector<std::uint8_t> &cells, const TMinimalResult &r, bool productOfSums) {
    const std::uint8_t want = productOfSums ? cvFalse : cvTrue, avoid = productOfSums ? cvTrue : cvFalse;
    int literals = 0;
    for (const TTerm &t : r.Terms)
        literals += __builtin_popcount(t.Mask);
    if (literals != r.Literals)
        return "literal count " + std::to_string(r.Literals) + ", the terms have " + std::to_string(literals);
    for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
        const bool covered = std::any_of(r.Terms.begin(), r.Terms.end(), [&](const TTerm &t) { return Matches(t, row); });
        if (cells[row] == want && !covered)
            return "row " + std::to_string(row) + " not covered";
        if (cells[row] == avoid && covered)
            return "row " + std::to_string(row) + " covered but must not be";
    }
    return "";
}

std::string Text(const std::vector<std::uint8_t> &cells, int n) {
    std::string text;
    for (int row = 0; row < 1 << n; ++row)
        text += cells[row] == cvTrue ? '1' : cells[row] == cvFalse ? '0' : '?';
    return text;
}

int Log2(std::size_t size) { return __builtin_ctz(static_cast<unsigned>(size)); }

TMinimalResult Minimal(const std::vector<std::uint8_t> &cells, TResultForm form = TResultForm::rfSumOfProducts,
                   std::int64_t budget = TExactMinimizer::DefaultBudget) {
    TExactMinimizer m(budget);
    return m.Minimize(cells.data(), Log2(cells.size()), form);
}

// The tables of bench/adversarial-8.txt, read once; none when it cannot be
// read.
const std::vector<reference::TFormTable> &AdversarialTables() {
    static const std::vector<reference::TFormTable> tables = [] {
        bool opened = false;
        return reference::ReadFormTables(ADVERSARIAL_TABLES, opened);
    }();
    return tables;
}

}  // namespace

TEST(ExactMinimizer, Sym345NeedsFiftySixTermsProven) {
    const TMinimalResult r = Minimal(Sym345());
    EXPECT_TRUE(r.Proven);
    EXPECT_EQ(r.Terms.size(), 56u);
    EXPECT_EQ(r.Literals, 56 * 6);
    EXPECT_EQ(r.LowerBound, 56);
    EXPECT_TRUE(r.MoreSolutions);
    EXPECT_FALSE(r.Cancelled);
    EXPECT_EQ(CoverProblem(Sym345(), r, false), "");
}

// Small tables with known minima and numbers of minimal covers.
TEST(ExactMinimizer, KnownMinimaAndCounts) {
    struct Case {
        const char *cells;
        std::size_t terms;
        int literals;
        std::int64_t solutions;
    } cases[] = {
        {"01010111", 2, 3, 1},   // c + ab
        {"01101001", 4, 12, 1},  // three-input parity: every minterm alone
        {"11100111", 3, 6, 2},   // the cyclic one: two covers of three pairs
        {"0111", 2, 2, 1},       // a + b
        {"0?1?", 1, 1, 1},       // a, using both don't-cares
        {"1??0", 1, 1, 2},       // /a or /b: either prime alone
    };
    for (const Case &c : cases) {
        const std::vector<std::uint8_t> cells = Cells(c.cells);
        const TMinimalResult r = Minimal(cells);
        EXPECT_TRUE(r.Proven) << c.cells;
        EXPECT_EQ(r.Terms.size(), c.terms) << c.cells;
        EXPECT_EQ(r.Literals, c.literals) << c.cells;
        EXPECT_EQ(r.Solutions, c.solutions) << c.cells;
        EXPECT_FALSE(r.MoreSolutions) << c.cells;
        EXPECT_EQ(CoverProblem(cells, r, false), "") << c.cells;
    }
}

// Eight-variable tables, beyond the brute-force reference, where the fewest
// literals take a search of their own after the fewest terms are known.
// Their minima and counts agree with an earlier version of the search that
// bounded terms and literals as one weighted cost.
TEST(ExactMinimizer, EightVariableMinimaAndCounts) {
    struct Case {
        const char *cells;
        std::size_t terms;
        int literals;
        std::int64_t solutions;  // 101: more than 100
    } cases[] = {
        {"0100000111110111010100100000000111110110100100101100001000100101010111110111010101100000011000110011"
         "0111010010011000001110101010101100011001100110011010000010101110100010101000101011111100011010100111"
         "10101001100010010010111001110101010111011011000111001110",
         44, 267, 80},
        {"1110000000001011100101011010111111000111010001010011001111111101010000000011011010110111110001001101"
         "0000101010111110000110100110000110110011000010010011010001001011111101110101110000000110100110100000"
         "10000110000100100000011101100000011011010110111110110110",
         46, 289, 32},
        {"1111111111111111010111111101111111111111111111111111111110011111111011111111111101101111111011001110"
         "1111111001111111011111011111111011111111111111111111011111111111101101101111111111111111111111111111"
         "11111111111101111111111111001111111111111110111101111111",
         23, 91, 4},
        {"01001?0?01110?000100??111101110?101100?001111110101?1??100111?110010000110101010??1011001111101?10?1"
         "1?0?011011100??0000?????0??11?0011111??100??0000?0100110?0111111011001?1?01?0??010?010111110011?1?1"
         "0000?1?00001?00?10110011110?000?1?1?1?01111100?00111?0000",
         36, 205, 101},
        // With no term left to take and rows still open, a search once took
        // two more columns and reported 30 terms as proven.
        {"1111111101011011111001111111110111111101111111111111111111010011110111011111111011011111111111111111"
         "1001101111011111111111111111110111111111111011111101111111011111111110111111111111011111101111111111"
         "01111111111111110111011010111111011111101111111111111111",
         29, 128, 101},
    };
    for (const Case &c : cases) {
        const std::vector<std::uint8_t> cells = Cells(c.cells);
        ASSERT_EQ(cells.size(), 256u);
        const TMinimalResult r = Minimal(cells);
        EXPECT_TRUE(r.Proven);
        EXPECT_EQ(r.Terms.size(), c.terms);
        EXPECT_EQ(r.Literals, c.literals);
        EXPECT_EQ(r.MoreSolutions, c.solutions > TExactMinimizer::MaxSolutions);
        EXPECT_EQ(r.Solutions, std::min(c.solutions, TExactMinimizer::MaxSolutions));
        EXPECT_EQ(CoverProblem(cells, r, false), "");
    }
}

// Symmetric functions with don't-cares, changed in a few cells, whose
// search meets nodes that no cover lies below: there the bound grows without
// limit, and its multipliers, kept as the next nodes' start, once grew so
// large that the bound summed in floating point lost whole literals and cut
// the least cover. Both were called proven with one literal too many (50 and
// 78); an integer-programming solver gives these minima.
TEST(ExactMinimizer, GrownMultipliersNeverCutTheLeastCover) {
    struct Case {
        const char *cells;
        std::size_t terms;
        int literals;
    } cases[] = {
        {"0??????1???1?11????1?11??11?1??0???1?11??11?1??0?11?10?01??0?000???1?11??11?1??0?11?1??11??0?000?11?"
         "1??01??0?0001??0?000?0000001",
         12, 49},
        {"0??0?000?000000??000000?000?0??10000000?000?0??1000?0??10??1?11??000000?000?0??1000?0??10??1?11?000?"
         "0??10??1?1??0??1??1??11?1????000000?000?0??1000?0??10??1?11?000?0???0??1?11?0??1?11??11?1?1?0?1?0??1"
         "0??1?11?0??1?11??11?1???0??1?11??11?1????1?11???1??????0",
         16, 77},
    };
    for (const Case &c : cases) {
        const std::vector<std::uint8_t> cells = Cells(c.cells);
        const TMinimalResult r = Minimal(cells);
        EXPECT_TRUE(r.Proven) << c.cells;
        EXPECT_EQ(r.Terms.size(), c.terms) << c.cells;
        EXPECT_EQ(r.Literals, c.literals) << c.cells;
        EXPECT_GE(r.Solutions, 1) << c.cells;
        EXPECT_EQ(CoverProblem(cells, r, false), "") << c.cells;
    }
}

// The count needs no order and finds its covers as the search for the least
// cost branches, then looks for the earliest cover apart; the list of the
// covers walks them all in order. Both must give the same cover, the same
// count and the same "more than the cap", on tables with a few, with exactly
// the cap and with more minimal covers than the cap.
TEST(ExactMinimizer, CountedAndListedCoversAgreeOnTheEarliest) {
    std::mt19937 random(2030);
    int withMore = 0, compared = 0;
    for (int table = 0; table < 40; ++table) {
        const int n = 5 + table % 4;
        std::vector<std::uint8_t> cells(std::size_t{1} << n);
        if (table % 2 == 0) {
            const unsigned ones = table % 3 == 0 ? 85 : 50, dontCares = table % 4 == 0 ? 20 : 0;
            for (std::uint8_t &cell : cells) {
                const unsigned roll = random() % 100;
                cell = roll < dontCares ? cvDontCare : roll < dontCares + ones ? cvTrue : cvFalse;
            }
        } else {
            // Symmetric and threshold functions have minimal covers by the
            // thousand, most of them far from the earliest.
            reference::FillFamilyCells(random, cells.data(), n,
                                       table % 4 == 1 ? reference::TFamily::fmSymmetric : reference::TFamily::fmThreshold,
                                       static_cast<int>(random() % 4));
        }
        for (const TResultForm form : {TResultForm::rfSumOfProducts, TResultForm::rfProductOfSums}) {
            TExactMinimizer counting, listing;
            listing.KeepWorking(true);
            const TMinimalResult a = counting.Minimize(cells.data(), n, form);
            const TMinimalResult b = listing.Minimize(cells.data(), n, form);
            ASSERT_TRUE(a.Proven && b.Proven);
            EXPECT_TRUE(a.Terms == b.Terms) << Text(cells, n);
            EXPECT_EQ(a.Solutions, b.Solutions) << Text(cells, n);
            EXPECT_EQ(a.MoreSolutions, b.MoreSolutions) << Text(cells, n);
            withMore += a.MoreSolutions;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 80);
    EXPECT_GT(withMore, 5) << "too few tables had more minimal covers than the cap";

    // Tables where the earliest of the covers the count meets is not the
    // earliest of all.
    const struct {
        const char *cells;
        TResultForm form;
    } apart[] = {
        {"1000000000000000000000000000000100000000000000010000000100010111", TResultForm::rfProductOfSums},
        {"?000000100010111000101110111111000010111011111100011111011101000000101110111111001111110111010000111111011"
         "101000111?100010000000",
         TResultForm::rfSumOfProducts},
    };
    for (const auto &c : apart) {
        const std::vector<std::uint8_t> cells = Cells(c.cells);
        const int n = Log2(cells.size());
        TExactMinimizer counting, listing;
        listing.KeepWorking(true);
        const TMinimalResult a = counting.Minimize(cells.data(), n, c.form);
        const TMinimalResult b = listing.Minimize(cells.data(), n, c.form);
        ASSERT_TRUE(a.Proven && b.Proven) << c.cells;
        EXPECT_TRUE(a.Terms == b.Terms) << c.cells;
        EXPECT_TRUE(a.MoreSolutions && b.MoreSolutions) << c.cells;
    }
}

// The tables a climb toward longer searches found (bench/adversarial-8.txt),
// each in the form it names: proven at the default budget, and by a second
// path, the same table with its inputs reordered and some inverted (another
// prime order, so another tree), to the same least cost and count. The
// first tables' minima are also known from other exact searches.
TEST(ExactMinimizer, AdversarialTablesAreProvenTwoWays) {
#ifndef NDEBUG
    GTEST_SKIP() << "a few seconds a table in the sanitizers' debug build; the release build checks them";
#endif
    const std::pair<std::size_t, int> known[] = {{58, 383}, {28, 129}, {28, 128}};
    bool opened = false;
    const std::vector<reference::TFormTable> tables = reference::ReadFormTables(ADVERSARIAL_TABLES, opened);
    ASSERT_TRUE(opened) << ADVERSARIAL_TABLES;
    std::mt19937 random(2029);
    std::size_t checked = 0;
    for (const reference::TFormTable &table : tables) {
        ASSERT_EQ(table.Cells.size(), 256u) << table.Line;
        const TResultForm side = table.ProductOfSums() ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts;
        const std::vector<std::uint8_t> &cells = table.Cells;
        std::vector<std::uint8_t> renamed(256);
        reference::RenameInputs(random, cells.data(), renamed.data());
        SCOPED_TRACE(table.Line);
        const TMinimalResult a = Minimal(cells, side), b = Minimal(renamed, side);
        ASSERT_TRUE(a.Proven);
        ASSERT_TRUE(b.Proven);
        EXPECT_EQ(a.Terms.size(), b.Terms.size());
        EXPECT_EQ(a.Literals, b.Literals);
        EXPECT_EQ(a.Solutions, b.Solutions);
        EXPECT_EQ(a.MoreSolutions, b.MoreSolutions);
        EXPECT_EQ(CoverProblem(cells, a, side == TResultForm::rfProductOfSums), "");
        if (checked < std::size(known)) {
            EXPECT_EQ(a.Terms.size(), known[checked].first);
            EXPECT_EQ(a.Literals, known[checked].second);
        }
        ++checked;
    }
    EXPECT_GE(checked, std::size(known));
}

// Tables of the adversarial file whose covers the count meets far apart,
// so that it meets them by swaps and by leaving out a column that every
// cover met has, and counts the rest below the columns those questions
// prove to be in every cover. The counts are those of the search before it
// asked such questions, which walked the covers one by one (table 66's 234
// take that walk 660,000 steps). The cover shown is the earliest, as the
// list of the covers, which walks them in order, has it first: on tables
// 46 and 58 the count past the cap once gave another one, as its search for
// the earliest asked its questions while the count's giving up still held.
TEST(ExactMinimizer, CountsAndTheEarliestOfCoversMetFarApart) {
#ifndef NDEBUG
    GTEST_SKIP() << "seconds in the sanitizers' debug build; the release build checks them";
#endif
    struct Case {
        std::size_t table;
        std::size_t terms;
        int literals;
        std::int64_t solutions;  // 101: more than 100
    } cases[] = {
        {4, 25, 103, 81},  {38, 37, 212, 96},  {46, 39, 233, 101}, {56, 30, 166, 78},
        {58, 38, 230, 101}, {65, 17, 74, 100}, {66, 28, 155, 101}, {72, 27, 110, 101},
    };
    const std::vector<reference::TFormTable> &tables = AdversarialTables();
    for (const Case &c : cases) {
        ASSERT_LT(c.table, tables.size()) << ADVERSARIAL_TABLES;
        const reference::TFormTable &table = tables[c.table];
        SCOPED_TRACE(table.Line);
        const bool pos = table.ProductOfSums();
        const TResultForm form = pos ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts;
        TExactMinimizer counting, listing;
        listing.KeepWorking(true);
        const TMinimalResult r = counting.Minimize(table.Cells.data(), 8, form);
        ASSERT_TRUE(r.Proven);
        EXPECT_EQ(r.Terms.size(), c.terms);
        EXPECT_EQ(r.Literals, c.literals);
        EXPECT_EQ(r.MoreSolutions, c.solutions > TExactMinimizer::MaxSolutions);
        EXPECT_EQ(r.Solutions, std::min(c.solutions, TExactMinimizer::MaxSolutions));
        EXPECT_EQ(CoverProblem(table.Cells, r, pos), "");
        const TMinimalResult listed = listing.Minimize(table.Cells.data(), 8, form);
        ASSERT_TRUE(listed.Proven);
        EXPECT_TRUE(r.Terms == listed.Terms) << "not the earliest minimal cover";
    }
}

// Tables of the adversarial file the thorough way settles by taking turns
// with the relaxation, each within a budget that it needed some times over
// before: the literals of 68 and 69, the fewest terms known, which the
// relaxation proves once it holds the pool's cuts and that a cover has the
// fewest terms at least (162,000 and 204,000 steps without); and the terms
// of 71, 74 and 75, which the relaxation settles once it branches on the
// product of both sides' gains (67,600, 147,700 and 276,000 steps ranked by
// the worse side's bound); and the earliest cover of 72, whose question
// answered no the relaxation settles in a few hundred steps (66,600 steps
// in all when the search alone answered). The minima are CBC's.
TEST(ExactMinimizer, TurnsWithTheRelaxationSettleWithinTheirSteps) {
#ifndef NDEBUG
    GTEST_SKIP() << "seconds in the sanitizers' debug build; the release build checks them";
#endif
    struct Case {
        std::size_t table;
        std::size_t terms;
        int literals;
        std::int64_t budget;
    } cases[] = {{68, 24, 97, 100'000},  {69, 59, 378, 100'000}, {71, 30, 125, 100'000},
                 {72, 27, 110, 45'000},  {74, 30, 125, 100'000}, {75, 32, 148, 100'000}};
    const std::vector<reference::TFormTable> &tables = AdversarialTables();
    for (const Case &c : cases) {
        ASSERT_LT(c.table, tables.size()) << ADVERSARIAL_TABLES;
        const reference::TFormTable &table = tables[c.table];
        SCOPED_TRACE(table.Line);
        const bool pos = table.ProductOfSums();
        const TMinimalResult r =
            Minimal(table.Cells, pos ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts, c.budget);
        ASSERT_TRUE(r.Proven) << "not proven within " << c.budget << " steps";
        EXPECT_EQ(r.Terms.size(), c.terms);
        EXPECT_EQ(r.Literals, c.literals);
        EXPECT_EQ(CoverProblem(table.Cells, r, pos), "");
    }
}

// Symmetric tables with far more than a hundred minimal covers, which the
// images of a cover under the table's symmetries settle: in the first, the
// count, which single swaps and the questions for a cover without a column
// took 4.2 million steps over before each cover met brought its images;
// in the second, the earliest cover, whose six questions answered no took
// 45,000 to 95,000 steps each, and three of them were images of the first
// under the symmetries that keep the choices before it (512,000 steps in
// all before the images were left out unasked, and 274,000 before its
// 80,640 symmetries branched without the room for their maps).
TEST(ExactMinimizer, SymmetricTablesCountAndFindTheEarliestCoverByImages) {
#ifndef NDEBUG
    GTEST_SKIP() << "seconds in the sanitizers' debug build; the release build checks them";
#endif
    struct Case {
        const char *byWeight;  // the value of each row by its count of ones
        bool pos;
        std::size_t terms;
        int literals;
        std::int64_t budget;
    } cases[] = {{"?1?000?11", true, 16, 64, 150'000}, {"00??1??00", false, 12, 48, 200'000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.byWeight);
        std::vector<std::uint8_t> cells(256);
        for (int row = 0; row < 256; ++row)
            cells[row] = Cells(std::string(1, c.byWeight[std::popcount(static_cast<unsigned>(row))]))[0];
        const TMinimalResult r =
            Minimal(cells, c.pos ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts, c.budget);
        ASSERT_TRUE(r.Proven) << "not proven within " << c.budget << " steps";
        EXPECT_EQ(r.Terms.size(), c.terms);
        EXPECT_EQ(r.Literals, c.literals);
        EXPECT_TRUE(r.MoreSolutions);
        EXPECT_EQ(CoverProblem(cells, r, c.pos), "");
    }
}

// A table (from a climb, in bench/adversarial-8.txt) whose least cost takes
// some 30,000 steps to prove, while walking its minimal covers in order
// meets none for far longer: the working's list stops short, and the
// minimum is still proven and counted as without the list, within a budget
// the counting alone fits.
TEST(ExactMinimizer, ListingCutShortKeepsTheProofAndTheCount) {
#ifndef NDEBUG
    GTEST_SKIP() << "seconds in the sanitizers' debug build; the release build checks it";
#endif
    const std::vector<std::uint8_t> cells = Cells(
        "0?010010011010?01010100??10101?001001000100100?1100?01010011??1001?01001100?00001001001?011?101?0?1?0?0?00?11?000000???1?00??100"
        "0?10100?101000001?0001?000?111011000001?000?01??0101010?0??101?1100?00?1???0010100??1?1????10?01001????0?111?1100100?010100?0?00");
    const std::int64_t budget = 2'000'000;
    TExactMinimizer counting(budget), listing(budget);
    listing.KeepWorking(true);
    const TMinimalResult a = counting.Minimize(cells.data(), 8, TResultForm::rfProductOfSums);
    const TMinimalResult b = listing.Minimize(cells.data(), 8, TResultForm::rfProductOfSums);
    ASSERT_TRUE(a.Proven);
    ASSERT_TRUE(b.Proven) << "the listing took the budget";
    EXPECT_TRUE(a.Terms == b.Terms);
    EXPECT_EQ(a.Solutions, b.Solutions);
    EXPECT_EQ(a.MoreSolutions, b.MoreSolutions);
    ASSERT_NE(b.Working, nullptr);
    EXPECT_FALSE(b.Working->AllListed);
    ASSERT_FALSE(b.Working->Covers.empty());
    std::vector<TTerm> first = b.Working->Covers[0], shown = b.Terms;
    const auto order = [](const TTerm &x, const TTerm &y) { return std::pair(x.Mask, x.Value) < std::pair(y.Mask, y.Value); };
    std::sort(first.begin(), first.end(), order);
    std::sort(shown.begin(), shown.end(), order);
    EXPECT_TRUE(first == shown);
}

// Its search meets nodes where every open prime must be taken, so that the
// bound for leaving one out is unbounded; the fuzzer's sanitizers caught it
// turned into an int.
TEST(ExactMinimizer, UnboundedBoundsStayWhole) {
    const std::vector<std::uint8_t> cells = Cells("?0?0?00?1???00??001??11?100???1???0000000???111?000?0?011?11?100");
    const TMinimalResult r = Minimal(cells);
    EXPECT_TRUE(r.Proven);
    EXPECT_EQ(r.LowerBound, static_cast<int>(r.Terms.size()));
    EXPECT_EQ(CoverProblem(cells, r, false), "");
}

// Of the two covers of the cyclic table, the one whose first differing prime
// comes earlier in the prime order: a'b', ac, bc' (before b'c, a'c', ab).
TEST(ExactMinimizer, TiesGoToTheEarliestPrimes) {
    const std::vector<std::uint8_t> cells = Cells("11100111");
    auto search = std::make_unique<TPrimeSearch>();
    FindPrimeImplicants(cells.data(), 3, *search);
    ASSERT_EQ(search->Count, 6);
    const TMinimalResult r = Minimal(cells);
    ASSERT_EQ(r.Terms.size(), 3u);
    // Positions in the prime order; the two covers are complementary.
    std::vector<int> at;
    for (const TTerm &t : r.Terms)
        at.push_back(static_cast<int>(std::find(search->Terms, search->Terms + 6, t) - search->Terms));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(at[0], 0) << "the first prime is in one of the two covers, so in the result";
}

TEST(ExactMinimizer, ConstantsGiveNoTerms) {
    for (const char *text : {"0000", "1111", "????", "1?1?", "0?0?", "1??1"}) {
        const TMinimalResult r = Minimal(Cells(text));
        EXPECT_TRUE(r.Terms.empty()) << text;
        EXPECT_TRUE(r.Proven) << text;
        EXPECT_EQ(r.Solutions, 1) << text;
        EXPECT_EQ(r.LowerBound, 0) << text;
    }
}

TEST(ExactMinimizer, ProductOfSumsIsTheSearchOnTheInvertedCells) {
    std::mt19937 random(11);
    for (int table = 0; table < 20; ++table) {
        std::vector<std::uint8_t> cells(64), inverted(64);
        for (int row = 0; row < 64; ++row) {
            cells[row] = static_cast<std::uint8_t>(random() % 3);
            inverted[row] = cells[row] == cvDontCare ? cvDontCare : static_cast<std::uint8_t>(1 - cells[row]);
        }
        const TMinimalResult pos = Minimal(cells, TResultForm::rfProductOfSums);
        const TMinimalResult sop = Minimal(inverted);
        EXPECT_EQ(pos.Terms, sop.Terms);
        EXPECT_EQ(pos.Solutions, sop.Solutions);
        EXPECT_TRUE(pos.Proven);
        EXPECT_EQ(CoverProblem(cells, pos, true), "");
    }
}

// Same table, same result, step for step; never worse than the buttons'
// greedy cover; the core's globals untouched.
TEST(ExactMinimizer, DeterministicNoWorseThanGreedyAndLeavesTheGlobalsAlone) {
    std::mt19937 random(5);
    for (int table = 0; table < 30; ++table) {
        const int n = 4 + table % 5;
        std::vector<std::uint8_t> cells(1u << n);
        for (auto &cell : cells)
            cell = static_cast<std::uint8_t>(random() % 5 == 0 ? cvDontCare : random() % 2);
        std::copy(cells.begin(), cells.end(), Table);
        Simplify(n);
        const int greedyTerms = TermCount;
        const std::vector<TTerm> greedy(Terms, Terms + TermCount);

        const TMinimalResult a = Minimal(cells), b = Minimal(cells);
        EXPECT_EQ(CoverProblem(cells, a, false), "");
        EXPECT_TRUE(a.Proven);
        EXPECT_LE(static_cast<int>(a.Terms.size()), greedyTerms);
        EXPECT_EQ(a.Terms, b.Terms);
        EXPECT_EQ(a.Steps, b.Steps);
        EXPECT_EQ(a.Solutions, b.Solutions);
        EXPECT_EQ(std::vector<TTerm>(Terms, Terms + TermCount), greedy) << "the exact search changed Terms";
        EXPECT_TRUE(std::equal(cells.begin(), cells.end(), Table)) << "the exact search changed Table";
    }
}

// The kept working lists every minimal cover the count counts, distinct,
// each of the least cost, in the tie-break order (the result first); the
// primes the reductions took are in every one of them, and the rows they
// dropped are covered by every one too.
TEST(ExactMinimizer, KeptWorkingListsEveryMinimalCoverInOrder) {
    std::mt19937 random(23);
    int listed = 0, withMore = 0;
    for (int table = 0; table < 60; ++table) {
        const int n = 1 + table % 8;
        const TResultForm form = table % 3 == 0 ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts;
        std::vector<std::uint8_t> cells(1u << n);
        for (auto &cell : cells)
            cell = static_cast<std::uint8_t>(random() % 6 == 0 ? cvDontCare : random() % 2);
        const TMinimalResult counted = Minimal(cells, form);
        TExactMinimizer keeping;
        keeping.KeepWorking(true);
        const TMinimalResult r = keeping.Minimize(cells.data(), n, form);
        ASSERT_TRUE(r.Proven);
        ASSERT_NE(r.Working, nullptr);
        EXPECT_EQ(r.Terms, counted.Terms);
        EXPECT_EQ(r.Solutions, counted.Solutions);
        EXPECT_EQ(r.MoreSolutions, counted.MoreSolutions);
        const auto &covers = r.Working->Covers;
        if (r.Terms.empty()) {
            EXPECT_EQ(covers, std::vector<std::vector<TTerm>>(1)) << "a constant: one cover, of no term";
            continue;
        }
        ASSERT_EQ(static_cast<std::int64_t>(covers.size()), r.Solutions);
        withMore += r.MoreSolutions;
        EXPECT_EQ(covers[0], r.Terms);

        // Positions in the prime order of the cells searched.
        std::vector<std::uint8_t> searched = cells;
        for (auto &cell : searched) {
            if (form == TResultForm::rfProductOfSums && cell != cvDontCare)
                cell = static_cast<std::uint8_t>(1 - cell);
        }
        auto primes = std::make_unique<TPrimeSearch>();
        FindPrimeImplicants(searched.data(), n, *primes);
        auto positions = [&](const std::vector<TTerm> &cover) {
            std::vector<int> at;
            for (const TTerm &t : cover)
                at.push_back(static_cast<int>(std::find(primes->Terms, primes->Terms + primes->Count, t) - primes->Terms));
            return at;
        };
        std::vector<std::vector<int>> seen;
        for (const auto &cover : covers) {
            TMinimalResult one;
            one.Terms = cover;
            for (const TTerm &t : cover)
                one.Literals += std::popcount(t.Mask);
            EXPECT_EQ(CoverProblem(cells, one, form == TResultForm::rfProductOfSums), "");
            EXPECT_EQ(cover.size(), r.Terms.size());
            EXPECT_EQ(one.Literals, r.Literals);
            const std::vector<int> at = positions(cover);
            EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
            EXPECT_LT(at.back(), primes->Count) << "a term that is not a prime";
            for (const int taken : r.Working->TakenPrimes)
                EXPECT_TRUE(std::count(at.begin(), at.end(), taken)) << "a cover without a taken prime";
            if (!seen.empty()) {
                EXPECT_LT(seen.back(), at) << "covers out of order or repeated";
            }
            seen.push_back(at);
        }
        for (const TReduction &step : r.Working->Reductions) {
            if (step.Kind == TReduction::TKind::rkEssential) {
                EXPECT_TRUE(std::count(r.Working->TakenPrimes.begin(), r.Working->TakenPrimes.end(), step.Prime));
                EXPECT_TRUE(primes->CellsOf[step.Prime].Has(step.Row));
            }
        }
        ++listed;
    }
    EXPECT_GT(listed, 40);
    EXPECT_GT(withMore, 0) << "no table had more than the cap of minimal covers";
}

TEST(ExactMinimizer, ExhaustedBudgetKeepsASoundCoverAndABound) {
    const std::vector<std::uint8_t> cells = HardTable();
    const TMinimalResult r = Minimal(cells, TResultForm::rfProductOfSums, 300);
    EXPECT_FALSE(r.Proven);
    EXPECT_FALSE(r.Cancelled);
    EXPECT_LE(r.Steps, 300);
    EXPECT_EQ(CoverProblem(cells, r, true), "");
    EXPECT_GE(r.LowerBound, 1);
    EXPECT_LE(r.LowerBound, 21) << "the proven minimum of this table is 21 terms";
    EXPECT_GE(r.Terms.size(), 21u);
}

// A climb whose core needs one term more than its bound at the root, which
// only the search on the relaxation proves within these budgets (the
// Lagrangian search alone took 5.8 million steps): a budget that runs out
// in its turn still leaves a sound cover and a bound no cover beats, and
// before the end the bound has reached the minimum. (At the default budget
// it is proven, with 51 terms and 299 literals, in
// AdversarialTablesAreProvenTwoWays.)
TEST(ExactMinimizer, BudgetRunningOutInTheRelaxationsTurnKeepsASoundCoverAndBound) {
    bool opened = false;
    const std::vector<reference::TFormTable> tables = reference::ReadFormTables(ADVERSARIAL_TABLES, opened);
    ASSERT_TRUE(opened) << ADVERSARIAL_TABLES;
    ASSERT_GT(tables.size(), 55u);
    const std::vector<std::uint8_t> &cells = tables[55].Cells;
    ASSERT_TRUE(tables[55].ProductOfSums());
    bool boundAtMinimum = false;
    for (const std::int64_t budget : {21'000, 23'000, 24'500, 25'500}) {
        SCOPED_TRACE(budget);
        const TMinimalResult r = Minimal(cells, TResultForm::rfProductOfSums, budget);
        EXPECT_FALSE(r.Proven);
        EXPECT_LE(r.Steps, budget);
        EXPECT_EQ(CoverProblem(cells, r, true), "");
        EXPECT_LE(r.LowerBound, 51) << "the proven minimum of this table is 51 terms";
        EXPECT_GE(r.Terms.size(), 51u);
        boundAtMinimum = boundAtMinimum || r.LowerBound == 51;
    }
    EXPECT_TRUE(boundAtMinimum);
}

TEST(ExactMinimizer, CancelFromAnotherThreadStopsAndKeepsTheBest) {
    const std::vector<std::uint8_t> cells = HardTable();
    TExactMinimizer m;
    TMinimalResult r;
    std::thread worker([&] { r = m.Minimize(cells.data(), 8, TResultForm::rfProductOfSums); });
    // Wait until the search is under way (steps are published every 1024).
    while (m.Progress().Steps < 1024 && !m.Progress().Done)
        std::this_thread::yield();
    const TMinimalProgress during = m.Progress();
    const TMinimalResult best = m.BestSoFar();
    m.Cancel();
    worker.join();

    EXPECT_GE(during.BestTerms, 21);
    EXPECT_EQ(during.BestTerms, static_cast<int>(best.Terms.size()));
    EXPECT_EQ(CoverProblem(cells, best, true), "");
    EXPECT_TRUE(r.Cancelled);
    EXPECT_FALSE(r.Proven);
    EXPECT_EQ(CoverProblem(cells, r, true), "");
    EXPECT_LE(r.Terms.size(), best.Terms.size()) << "the result is the best found, not older";
    EXPECT_TRUE(m.Progress().Done);

    // Cancel is sticky: a cancelled object does no search but still covers.
    const TMinimalResult again = m.Minimize(cells.data(), 8, TResultForm::rfProductOfSums);
    EXPECT_TRUE(again.Cancelled);
    EXPECT_EQ(CoverProblem(cells, again, true), "");
}

// What another thread sees while the search runs only ever gets better:
// the cover it shows never costs more than one it showed before, however
// the bound moves.
TEST(ExactMinimizer, ProgressNeverShowsADearerCover) {
    const std::vector<std::uint8_t> cells = HardTable();
    TExactMinimizer m;
    std::thread worker([&] { m.Minimize(cells.data(), 8, TResultForm::rfProductOfSums); });
    std::pair<int, int> shown{1 << 30, 1 << 30};
    int looks = 0, dearer = 0;
    while (!m.Progress().Done) {
        const TMinimalProgress p = m.Progress();
        if (p.BestTerms < 0)
            continue;
        const std::pair<int, int> cost{p.BestTerms, p.BestLiterals};
        dearer += cost > shown;
        shown = std::min(shown, cost);
        ++looks;
    }
    worker.join();
    EXPECT_GT(looks, 0) << "the search ended before a first look";
    EXPECT_EQ(dearer, 0) << "a dearer cover was shown after " << shown.first << " terms, " << shown.second
                         << " literals";
    EXPECT_GE(shown.first, 21);
}

TEST(ExactMinimizer, LoadTermsFeedsTheWriters) {
    const TMinimalResult r = Minimal(Sym345());
    LoadTerms(r);
    EXPECT_EQ(TermCount, 56);
    EXPECT_TRUE(std::equal(r.Terms.begin(), r.Terms.end(), Terms));
}
