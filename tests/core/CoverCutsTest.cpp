// The cover search's relaxation and its cuts by halving: the relaxation's
// value and duals on covers whose answers are known, and that every cut
// found holds for every cover of the rows, however the fractional cover it
// was found from was chosen.
#include "CoverLp.h"
#include "HalfCuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

using namespace core;

namespace {

using TColumns = std::vector<std::vector<int>>;

// Five rows in a ring, each column two neighbours: halves of all five
// cover it, three whole columns are needed.
const TColumns Ring = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 4}};

// The left side of a cut at a cover given column by column (0 or 1 each,
// or any fraction), and its right side.
std::pair<double, int> CutSides(const THalfCut &Cut, const TColumns &Columns, const std::vector<double> &Take) {
    double left = 0;
    for (std::size_t j = 0; j < Columns.size(); ++j) {
        int met = 0;
        for (const int r : Columns[j])
            met += std::binary_search(Cut.Rows.begin(), Cut.Rows.end(), r) ? 1 : 0;
        const bool flipped = std::binary_search(Cut.Flipped.begin(), Cut.Flipped.end(), static_cast<int>(j));
        left += (flipped ? (met - 1) / 2 : (met + 1) / 2) * Take[j];
    }
    const int odd = static_cast<int>(Cut.Rows.size()) - static_cast<int>(Cut.Flipped.size());
    return {left, (odd + 1) / 2};
}

TEST(CoverLp, ValueAndDualsOfKnownCovers) {
    const struct {
        const char *what;
        int rows;
        TColumns columns;
        std::vector<double> cost;
        double value;
    } cases[] = {
        {"a ring of five, halves of each column", 5, Ring, {1, 1, 1, 1, 1}, 2.5},
        {"one column covers everything", 3, {{0}, {1}, {2}, {0, 1, 2}}, {1, 1, 1, 1}, 1.0},
        {"two cheap singles beat one dear pair", 2, {{0}, {1}, {0, 1}}, {1, 1, 2.5}, 2.0},
        {"a dear pair beats two singles", 2, {{0}, {1}, {0, 1}}, {1, 1, 1.5}, 1.5},
        {"a triangle of pairs", 3, {{0, 1}, {1, 2}, {0, 2}}, {1, 1, 1}, 1.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TCoverLp lp(c.rows, c.columns, c.cost);
        ASSERT_TRUE(lp.Solve(1000));
        EXPECT_NEAR(lp.Value(), c.value, 1e-9);
        // The cover is a cover, and the duals price it exactly, none of
        // them making a column cost less than nothing.
        const std::vector<double> x = lp.Primal(), u = lp.Duals();
        ASSERT_EQ(static_cast<int>(u.size()), c.rows);
        std::vector<double> covered(c.rows, 0.0);
        double priced = 0;
        for (std::size_t j = 0; j < c.columns.size(); ++j) {
            double share = 0;
            for (const int r : c.columns[j]) {
                covered[r] += x[j];
                share += u[r];
            }
            EXPECT_LE(share, c.cost[j] + 1e-9);
        }
        for (int r = 0; r < c.rows; ++r) {
            EXPECT_GE(covered[r], 1 - 1e-9);
            priced += u[r];
        }
        EXPECT_NEAR(priced, c.value, 1e-9);
    }
}

TEST(CoverLp, AnAddedRowRaisesTheValueFromWhereItWas) {
    TCoverLp lp(5, Ring, {1, 1, 1, 1, 1});
    ASSERT_TRUE(lp.Solve(1000));
    EXPECT_NEAR(lp.Value(), 2.5, 1e-9);
    lp.AddRow({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, 3);
    ASSERT_TRUE(lp.Solve(1000));
    EXPECT_NEAR(lp.Value(), 3.0, 1e-9);
    ASSERT_EQ(lp.Duals().size(), 6u);
}

TEST(CoverLp, SaysSoWhenItCannotFinish) {
    TCoverLp uncoverable(2, {{0}}, {1});
    EXPECT_FALSE(uncoverable.Solve(1000));
    TCoverLp tooFewPivots(5, Ring, {1, 1, 1, 1, 1});
    EXPECT_FALSE(tooFewPivots.Solve(1));
}

TEST(HalfCuts, TheRingsFiveRowsNeedThreeColumns) {
    const std::vector<THalfCut> cuts = BrokenHalfCuts(5, Ring, {0.5, 0.5, 0.5, 0.5, 0.5}, 0.01, 10);
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].Rows, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(cuts[0].Flipped.empty());
    EXPECT_NEAR(HalfCutShortfall(cuts[0], 5, Ring, {0.5, 0.5, 0.5, 0.5, 0.5}), 0.5, 1e-12);
    // A whole cover leaves nothing to cut.
    EXPECT_TRUE(BrokenHalfCuts(5, Ring, {1, 0, 1, 1, 0}, 0.01, 10).empty());
}

// Small random covers, their relaxations solved and cut in rounds as the
// search does: every cut holds for every cover of the rows, found by trying
// every set of columns.
TEST(HalfCuts, EveryCutFoundHoldsForEveryCover) {
    std::mt19937 random(20261217);
    int cutsChecked = 0, flippedChecked = 0, lifted = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int rows = 5 + static_cast<int>(random() % 5), columns = 5 + static_cast<int>(random() % 8);
        TColumns column(columns);
        for (int j = 0; j < columns; ++j) {
            const int size = 1 + static_cast<int>(random() % 3);
            for (int k = 0; k < size; ++k) {
                const int r = static_cast<int>(random() % rows);
                if (std::find(column[j].begin(), column[j].end(), r) == column[j].end())
                    column[j].push_back(r);
            }
            std::sort(column[j].begin(), column[j].end());
        }
        for (int r = 0; r < rows; ++r)
            column[random() % columns].push_back(r);  // every row coverable
        for (auto &c : column) {
            std::sort(c.begin(), c.end());
            c.erase(std::unique(c.begin(), c.end()), c.end());
        }
        std::vector<std::vector<double>> covers;  // every cover, as 0/1 per column
        int fewest = columns;
        for (int mask = 0; mask < (1 << columns); ++mask) {
            std::vector<char> covered(rows, 0);
            std::vector<double> take(columns, 0.0);
            for (int j = 0; j < columns; ++j) {
                if (mask >> j & 1) {
                    take[j] = 1;
                    for (const int r : column[j])
                        covered[r] = 1;
                }
            }
            if (std::count(covered.begin(), covered.end(), 1) == rows) {
                covers.push_back(take);
                fewest = std::min(fewest, __builtin_popcount(mask));
            }
        }
        TCoverLp lp(rows, column, std::vector<double>(columns, 1.0));
        ASSERT_TRUE(lp.Solve(10000));
        const double before = lp.Value();
        for (int round = 0; round < 5; ++round) {
            const std::vector<double> x = lp.Primal();
            const std::vector<THalfCut> cuts = BrokenHalfCuts(rows, column, x, 0.01, 10);
            if (cuts.empty())
                break;
            for (const THalfCut &cut : cuts) {
                ++cutsChecked;
                flippedChecked += cut.Flipped.empty() ? 0 : 1;
                const auto [atRelaxation, needs] = CutSides(cut, column, x);
                EXPECT_LT(atRelaxation, needs - 0.01);  // broken as said
                for (const std::vector<double> &cover : covers) {
                    const auto [left, right] = CutSides(cut, column, cover);
                    ASSERT_GE(left, right) << "trial " << trial << ": a cut that a cover breaks";
                }
                std::vector<std::pair<int, int>> terms;
                for (int j = 0; j < columns; ++j) {
                    std::vector<double> only(columns, 0.0);
                    only[j] = 1;
                    const int times = static_cast<int>(CutSides(cut, column, only).first);
                    if (times > 0)
                        terms.emplace_back(j, times);
                }
                lp.AddRow(terms, needs);
            }
            ASSERT_TRUE(lp.Solve(10000));
        }
        EXPECT_LE(lp.Value(), fewest + 1e-9);
        lifted += lp.Value() > before + 1e-6 ? 1 : 0;
    }
    // The trials met cuts of both kinds, and the cuts lifted relaxations.
    EXPECT_GT(cutsChecked, 100);
    EXPECT_GT(flippedChecked, 10);
    EXPECT_GT(lifted, 20);
}

}  // namespace
