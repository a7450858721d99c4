// The symmetries of a table, against every order and complementing of its
// variables tried one by one; and the search for the fewest terms that
// branches by them, against the same search without them.
#include "CoverSearch.h"
#include "CoverSymmetry.h"
#include "Minimizer.h"
#include "RandomTable.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <random>
#include <vector>

using namespace core;

namespace {

// Every map that permutes and complements the variables and keeps every
// cell, the long way.
std::vector<TCellMap> EveryMapKeeping(const std::uint8_t *cells, int n) {
    std::vector<TCellMap> found;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    do {
        for (int flips = 0; flips < (1 << n); ++flips) {
            TCellMap map;
            for (int x = 0; x < 256; ++x)
                map[x] = static_cast<std::uint8_t>(x);
            bool keeps = true;
            for (int x = 0; x < (1 << n); ++x) {
                int y = 0;
                for (int i = 0; i < n; ++i)
                    y |= ((x >> i & 1) ^ (flips >> i & 1)) << order[i];
                map[x] = static_cast<std::uint8_t>(y);
                keeps = keeps && cells[x] == cells[y];
            }
            if (keeps)
                found.push_back(map);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return found;
}

// A function of the number of inputs that are 1, with don't-cares, some of
// its inputs complemented: its symmetries then complement variables too.
void FillSymmetric(std::mt19937 &random, std::uint8_t *cells, int n) {
    std::uint8_t byCount[9];
    for (int k = 0; k <= n; ++k)
        byCount[k] = static_cast<std::uint8_t>(random() % 3);
    const int flips = static_cast<int>(random() % (1u << n));
    for (int x = 0; x < (1 << n); ++x)
        cells[x] = byCount[std::popcount(static_cast<unsigned>(x ^ flips))];
}

TEST(TableSymmetries, AreEveryMapThatKeepsTheTable) {
    std::mt19937 random(31);
    for (int t = 0; t < 240; ++t) {
        const int n = 1 + t % 4;
        std::uint8_t cells[TableSize] = {};
        if (t % 3 == 0)
            reference::FillRandomCells(random, cells, 1 << n, 50, 20);
        else
            FillSymmetric(random, cells, n);
        if (t % 3 == 2)
            cells[random() % (1u << n)] = static_cast<std::uint8_t>(random() % 3);  // a symmetry or two less
        const std::vector<TCellMap> got = TableSymmetries(cells, n, 100'000);
        std::vector<TCellMap> want = EveryMapKeeping(cells, n);
        ASSERT_FALSE(got.empty());
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(got[0][x], x) << "the identity comes first";
        std::vector<TCellMap> sorted = got;
        std::sort(sorted.begin(), sorted.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(sorted, want) << "table " << t << " of " << n << " variables";
    }
}

TEST(TableSymmetries, PastTheMostOnlyTheIdentity) {
    // A table of one value: all 4! orders times 2^4 complementings.
    const std::uint8_t cells[TableSize] = {};
    EXPECT_EQ(TableSymmetries(cells, 4, 384).size(), 384u);
    const std::vector<TCellMap> capped = TableSymmetries(cells, 4, 383);
    ASSERT_EQ(capped.size(), 1u);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(capped[0][x], x);
}

TEST(MapTerm, CoversTheImagesOfTheTermsCells) {
    // Every map of four variables: those that keep a table of one value.
    const std::vector<TCellMap> maps = EveryMapKeeping(std::vector<std::uint8_t>(16, 0).data(), 4);
    ASSERT_EQ(maps.size(), 384u);
    int compared = 0;
    for (const TCellMap &map : maps) {
        for (std::uint32_t mask = 0; mask < 16; ++mask) {
            for (std::uint32_t value = 0; value < 16; ++value) {
                if ((value & ~mask) != 0)
                    continue;
                const TTerm image = MapTerm(map, {mask, value});
                for (int x = 0; x < 16; ++x) {
                    const bool inTerm = (x & mask) == value;
                    const bool inImage = (map[x] & image.Mask) == image.Value;
                    ASSERT_EQ(inTerm, inImage);
                }
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 384 * 81);
}

// The search as the exact minimizer sets it up: the 1 cells as rows, the
// primes that cover one as columns, each part solved for its least cost.
struct TSolved {
    TCoverCost Cost;
    std::int64_t Steps = 0;
};

TSolved SolveTable(const std::uint8_t *cells, int n, bool withSymmetries) {
    static TPrimeSearch primes;  // large: off the stack
    FindPrimeImplicants(cells, n, primes);
    std::vector<CellSet> columnRows;
    std::vector<int> literals;
    std::vector<TTerm> terms;
    for (int i = 0; i < primes.Count; ++i) {
        if ((primes.CellsOf[i] & primes.Ones).Empty())
            continue;
        columnRows.push_back(primes.CellsOf[i] & primes.Ones);
        literals.push_back(LiteralCount(primes.Terms[i]));
        terms.push_back(primes.Terms[i]);
    }
    TSearchLimits limits;
    limits.Budget = 20'000'000;
    TCoverSearch search(columnRows, literals, limits);
    if (withSymmetries)
        search.SetSymmetries([cells, n] { return TableSymmetries(cells, n, 100'000); }, terms);
    search.Reduce(primes.Ones);
    TSolved solved;
    solved.Cost = search.CostOf(search.Fixed);
    for (const CellSet &part : search.Parts) {
        TCoverCost cost;
        std::vector<int> best = search.GreedyCover(part, cost);
        int bound = 1;
        EXPECT_TRUE(search.Solve(part, best, cost, bound, [] {}));
        EXPECT_EQ(bound, cost.Terms);
        solved.Cost.Terms += cost.Terms;
        solved.Cost.Literals += cost.Literals;
    }
    solved.Steps = limits.Steps;
    return solved;
}

TEST(CoverSearchBySymmetry, FindsTheSameLeastCostInFewerSteps) {
    // Functions of the number of inputs that are 1, with don't-cares, some
    // with inputs complemented, others with a cell or two changed, in both
    // forms, drawn in turn; the ones here are those whose searches branch.
    // Tables 36, 339 and 385 take the search without symmetries 217,000 to
    // 431,000 steps (seconds each), so their least costs, which it proved,
    // are written here; the others are searched both ways. In the order
    // drawn.
    struct TCase {
        int Table;
        TCoverCost Cost;  // 0 terms: as the search without symmetries finds
    };
    const TCase cases[] = {
        {36, {13, 52}}, {285, {}}, {339, {15, 50}}, {371, {}}, {377, {}}, {385, {14, 42}},
    };
    std::mt19937 random(2027);
    int next = 0, compared = 0;
    for (int t = 0; next < static_cast<int>(std::size(cases)); ++t) {
        const int n = 7 + t % 2;
        std::uint8_t cells[TableSize] = {};
        if (t % 4 < 2)
            FillSymmetric(random, cells, n);
        else
            reference::FillFamilyCells(random, cells, n, reference::TFamily::fmSymmetric, static_cast<int>(random() % 3));
        if (t % 2 == 1) {
            for (int x = 0; x < (1 << n); ++x)
                cells[x] = cells[x] == cvDontCare ? cvDontCare : static_cast<std::uint8_t>(cvTrue - cells[x]);
        }
        if (t != cases[next].Table)
            continue;
        const TCase &c = cases[next++];
        const TSolved with = SolveTable(cells, n, true);
        if (c.Cost.Terms > 0) {
            EXPECT_EQ(with.Cost.Terms, c.Cost.Terms) << "table " << t;
            EXPECT_EQ(with.Cost.Literals, c.Cost.Literals) << "table " << t;
            EXPECT_LT(with.Steps, 3'000) << "table " << t;
        } else {
            const TSolved without = SolveTable(cells, n, false);
            EXPECT_EQ(with.Cost.Terms, without.Cost.Terms) << "table " << t;
            EXPECT_EQ(with.Cost.Literals, without.Cost.Literals) << "table " << t;
            EXPECT_LT(with.Steps, without.Steps) << "table " << t;
        }
        ++compared;
    }
    EXPECT_EQ(compared, 6);
}

}  // namespace
