// The search by the linear relaxation against brute force: at the fewest
// columns it finds a cover, one fewer it proves none, on random set systems
// and on rings of odd length side by side, where the relaxation is half a
// column short on each ring and only rounding each part up closes the gap.
#include "RelaxedCoverSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace core;

namespace {

// The fewest columns covering Left, branching on its lowest row.
int FewestByBruteForce(const std::vector<CellSet> &columns, const CellSet &left) {
    const int row = LowestRow(left);
    if (row < 0)
        return 0;
    int best = 1 << 20;
    for (const CellSet &column : columns) {
        if (column.Has(row))
            best = std::min(best, 1 + FewestByBruteForce(columns, left & ~column));
    }
    return best;
}

// Rings of the given lengths side by side: a row per place, a column per
// pair of neighbours.
std::vector<CellSet> Rings(const std::vector<int> &lengths, int &rows) {
    std::vector<CellSet> columns;
    rows = 0;
    for (const int length : lengths) {
        for (int i = 0; i < length; ++i) {
            CellSet pair;
            pair.Add(rows + i);
            pair.Add(rows + (i + 1) % length);
            columns.push_back(pair);
        }
        rows += length;
    }
    return columns;
}

// The answer at the fewest columns and one fewer, and whether the cover
// found is one: "" when both are right.
std::string Check(int rows, const std::vector<CellSet> &columns) {
    CellSet all;
    for (int row = 0; row < rows; ++row)
        all.Add(row);
    const int fewest = FewestByBruteForce(columns, all);
    TSearchLimits limits;
    limits.Budget = 10'000'000;
    TRelaxedCoverSearch search(rows, columns, limits);
    std::vector<int> cover;
    if (search.CoverWithin(fewest - 1, cover) != TRelaxedCoverSearch::TAnswer::anNone)
        return "no proof that " + std::to_string(fewest - 1) + " columns cannot do";
    if (search.CoverWithin(fewest, cover) != TRelaxedCoverSearch::TAnswer::anFound)
        return "no cover of " + std::to_string(fewest) + " columns found";
    CellSet covered;
    for (const int c : cover)
        covered |= columns[c];
    if (covered != all || static_cast<int>(cover.size()) > fewest)
        return "the cover found is not one of " + std::to_string(fewest) + " columns";
    return "";
}

}  // namespace

TEST(RelaxedCoverSearch, FindsTheFewestColumnsAndProvesNoneFewer) {
    std::mt19937 random(31);
    for (int trial = 0; trial < 300; ++trial) {
        const int rows = 6 + static_cast<int>(random() % 14);
        const int count = rows + static_cast<int>(random() % 12);
        std::vector<CellSet> columns(count);
        for (CellSet &column : columns) {
            const int size = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < size; ++i)
                column.Add(static_cast<int>(random() % rows));
        }
        for (int row = 0; row < rows; ++row)
            columns[random() % count].Add(row);  // each row in a column at least
        SCOPED_TRACE(trial);
        EXPECT_EQ(Check(rows, columns), "");
    }
}

// With a cut every cover meets priced too: at least the fewest columns in
// all, which below a node with columns taken asks only for the rest. Every
// cover of the fewest is listed, so that a node the cut cuts wrongly loses
// some.
TEST(RelaxedCoverSearch, PricesACutByWhatItStillNeeds) {
    std::mt19937 random(41);
    // Odd rings side by side first, where the relaxation of the rows alone
    // is half a column short on each and the cut is what bounds.
    const std::vector<std::vector<int>> rings = {{5, 5}, {3, 5}, {5, 7}, {3, 3, 3}, {3, 3, 5}};
    for (int trial = 0; trial < 200; ++trial) {
        int rows = 5 + static_cast<int>(random() % 7);
        int count = rows + static_cast<int>(random() % 5);
        std::vector<CellSet> columns(count);
        for (CellSet &column : columns) {
            for (int i = 0, size = 1 + static_cast<int>(random() % 3); i < size; ++i)
                column.Add(static_cast<int>(random() % rows));
        }
        for (int row = 0; row < rows; ++row)
            columns[random() % count].Add(row);
        if (trial < static_cast<int>(rings.size())) {
            columns = Rings(rings[trial], rows);
            count = static_cast<int>(columns.size());
        }
        CellSet all;
        for (int row = 0; row < rows; ++row)
            all.Add(row);
        const int fewest = FewestByBruteForce(columns, all);
        std::vector<std::vector<int>> want;
        for (int subset = 1; subset < 1 << count; ++subset) {
            CellSet covered;
            std::vector<int> cover;
            for (int c = 0; c < count; ++c) {
                if (subset >> c & 1) {
                    covered |= columns[c];
                    cover.push_back(c);
                }
            }
            if (covered == all && static_cast<int>(cover.size()) == fewest)
                want.push_back(cover);
        }
        std::sort(want.begin(), want.end());
        std::vector<std::pair<int, int>> everyColumn;
        for (int c = 0; c < count; ++c)
            everyColumn.emplace_back(c, 1);
        TSearchLimits limits;
        limits.Budget = 10'000'000;
        TRelaxedCoverSearch search(rows, columns, limits);
        search.AddCut(everyColumn, fewest);
        std::vector<int> cover;
        std::vector<std::vector<int>> got;
        SCOPED_TRACE(trial);
        EXPECT_EQ(search.CoverWithin(fewest - 1, cover), TRelaxedCoverSearch::TAnswer::anNone);
        EXPECT_EQ(search.CoversWithin(fewest, 1000, got), TRelaxedCoverSearch::TAnswer::anFound);
        EXPECT_EQ(got, want);
    }
}

TEST(RelaxedCoverSearch, FindsTheFewestOnOddRingsSideBySide) {
    for (const std::vector<int> &lengths :
         {std::vector<int>{5}, {7}, {5, 5}, {3, 5, 7}, {5, 5, 5, 5}, {4, 5}, {9, 3, 3}}) {
        int rows = 0;
        const std::vector<CellSet> columns = Rings(lengths, rows);
        SCOPED_TRACE(lengths.size());
        EXPECT_EQ(Check(rows, columns), "");
    }
}

// With costs that weigh a column above any number of literals, as the
// exact minimizer's literals and count do: a cover of the least cost and
// none below it, and every cover of the least cost, against every subset
// of the columns; past the cap it stops, with the cap passed.
TEST(RelaxedCoverSearch, ListsEveryCoverOfTheLeastCost) {
    std::mt19937 random(37);
    int many = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int rows = 4 + static_cast<int>(random() % 8);
        const int count = rows + static_cast<int>(random() % 6);
        std::vector<CellSet> columns(count);
        std::vector<int> cost(count);
        for (int c = 0; c < count; ++c) {
            for (int i = 0, size = 1 + static_cast<int>(random() % 3); i < size; ++i)
                columns[c].Add(static_cast<int>(random() % rows));
            cost[c] = 16 + static_cast<int>(random() % 3);  // ties are common
        }
        for (int row = 0; row < rows; ++row)
            columns[random() % count].Add(row);
        CellSet all;
        for (int row = 0; row < rows; ++row)
            all.Add(row);
        int least = 1 << 20;
        std::vector<std::vector<int>> want;
        for (int subset = 1; subset < 1 << count; ++subset) {
            CellSet covered;
            int total = 0;
            std::vector<int> cover;
            for (int c = 0; c < count; ++c) {
                if (subset >> c & 1) {
                    covered |= columns[c];
                    total += cost[c];
                    cover.push_back(c);
                }
            }
            if (covered != all || total > least)
                continue;
            if (total < least)
                want.clear();
            least = total;
            want.push_back(cover);
        }
        std::sort(want.begin(), want.end());
        many += want.size() > 1;
        TSearchLimits limits;
        limits.Budget = 10'000'000;
        TRelaxedCoverSearch search(rows, columns, limits, cost);
        std::vector<std::vector<int>> got;
        SCOPED_TRACE(trial);
        std::vector<int> cover;
        EXPECT_EQ(search.CoverWithin(least - 1, cover), TRelaxedCoverSearch::TAnswer::anNone);
        EXPECT_EQ(search.CoverWithin(least, cover), TRelaxedCoverSearch::TAnswer::anFound);
        EXPECT_TRUE(std::binary_search(want.begin(), want.end(), cover));
        EXPECT_EQ(search.CoversWithin(least - 1, 100, got), TRelaxedCoverSearch::TAnswer::anNone);
        EXPECT_TRUE(got.empty());
        EXPECT_EQ(search.CoversWithin(least, 100, got), TRelaxedCoverSearch::TAnswer::anFound);
        EXPECT_EQ(got, want);
        if (want.size() > 1) {
            EXPECT_EQ(search.CoversWithin(least, 1, got), TRelaxedCoverSearch::TAnswer::anFound);
            EXPECT_EQ(got.size(), 2u);  // the cap passed, no more
        }
    }
    EXPECT_GT(many, 50);  // the lists are not only of one
}

// Out of steps, or past the steps it was given, it says so and proves
// nothing; given them again, it answers.
TEST(RelaxedCoverSearch, AnswersNothingOnceOutOfSteps) {
    int rows = 0;
    const std::vector<CellSet> columns = Rings({5, 5, 5, 5, 5, 5}, rows);
    std::vector<int> cover;
    TSearchLimits few;
    few.Budget = 3;
    TRelaxedCoverSearch stopped(rows, columns, few);
    EXPECT_EQ(stopped.CoverWithin(17, cover), TRelaxedCoverSearch::TAnswer::anStopped);
    EXPECT_TRUE(few.Stopped);

    TSearchLimits enough;
    enough.Budget = 1'000'000;
    TRelaxedCoverSearch search(rows, columns, enough);
    EXPECT_EQ(search.CoverWithin(17, cover, enough.Steps + 2), TRelaxedCoverSearch::TAnswer::anGaveUp);
    EXPECT_FALSE(enough.Stopped);
    EXPECT_EQ(search.CoverWithin(17, cover), TRelaxedCoverSearch::TAnswer::anNone);
    EXPECT_EQ(search.CoverWithin(18, cover), TRelaxedCoverSearch::TAnswer::anFound);
    EXPECT_EQ(cover.size(), 18u);
}
