// The cover search on covers made of clusters of rows joined by a few
// columns: once the search has taken or ruled out the joining columns, the
// rows left fall apart, and each part is bounded for itself. Against every
// set of columns tried: the least cost, the number of covers at that cost
// and the earliest of them.
#include "CoverSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

using namespace core;

namespace {

struct TCoverCase {
    int Rows = 0;
    std::vector<std::uint64_t> Columns;  // the rows each covers
    std::vector<int> Literals;
};

// Three clusters of four or five rows, each a ring of columns of two rows
// with one column of up to three more, and three columns across two
// clusters: 21 columns at most.
TCoverCase Clustered(std::mt19937 &random) {
    TCoverCase c;
    std::vector<std::pair<int, int>> clusters;  // first row, rows
    const int count = 3;
    for (int k = 0; k < count; ++k) {
        const int rows = 4 + static_cast<int>(random() % 2);
        clusters.push_back({c.Rows, rows});
        c.Rows += rows;
    }
    // N rows of cluster K drawn at random (some may repeat), one draw at a
    // time, so that every compiler makes the same covers.
    auto someRows = [&](int k, int n) {
        std::uint64_t rows = 0;
        for (int i = 0; i < n; ++i)
            rows |= std::uint64_t{1} << (clusters[k].first + static_cast<int>(random() % clusters[k].second));
        return rows;
    };
    auto add = [&](std::uint64_t rows) {
        c.Columns.push_back(rows);
        c.Literals.push_back(3 + static_cast<int>(random() % 2));
    };
    for (int k = 0; k < count; ++k) {
        const auto [first, rows] = clusters[k];
        for (int r = 0; r < rows; ++r)  // a ring, so that every row is covered
            add(std::uint64_t{1} << (first + r) | std::uint64_t{1} << (first + (r + 1) % rows));
        add(someRows(k, 3));
    }
    for (int bridge = 0; bridge < 3; ++bridge) {
        const int a = static_cast<int>(random() % count), b = (a + 1 + static_cast<int>(random() % (count - 1))) % count;
        const std::uint64_t rows = someRows(a, 2);
        add(rows | someRows(b, 2));
    }
    return c;
}

struct TBrute {
    TCoverCost Least{1 << 20, 0};
    std::int64_t Covers = 0;
    std::vector<int> Earliest;
};

// Every set of columns: the least cost, its covers, and the earliest of
// them in the order of sorted column lists.
TBrute EverySet(const TCoverCase &c) {
    TBrute brute;
    const int n = static_cast<int>(c.Columns.size());
    const std::uint64_t all = c.Rows == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << c.Rows) - 1;
    for (std::uint32_t set = 1; set < (std::uint32_t{1} << n); ++set) {
        std::uint64_t covered = 0;
        TCoverCost cost{std::popcount(set), 0};
        if (cost.Terms > brute.Least.Terms)
            continue;
        for (int j = 0; j < n; ++j) {
            if (set >> j & 1) {
                covered |= c.Columns[j];
                cost.Literals += c.Literals[j];
            }
        }
        if (covered != all || brute.Least < cost)
            continue;
        std::vector<int> columns;
        for (int j = 0; j < n; ++j) {
            if (set >> j & 1)
                columns.push_back(j);
        }
        if (cost < brute.Least) {
            brute = {cost, 0, columns};
        } else if (columns < brute.Earliest) {
            brute.Earliest = columns;
        }
        ++brute.Covers;
    }
    return brute;
}

}  // namespace

TEST(CoverSearchParts, ClustersJoinedByAFewColumnsAsEverySetOfColumns) {
    std::mt19937 random(2031);
    int compared = 0, joined = 0;
    for (int table = 0; table < 100; ++table) {
        const TCoverCase c = Clustered(random);
        ASSERT_LE(c.Columns.size(), 21u);
        const TBrute brute = EverySet(c);
        std::vector<CellSet> columnRows;
        for (const std::uint64_t rows : c.Columns) {
            CellSet set;
            for (int r = 0; r < c.Rows; ++r) {
                if (rows >> r & 1)
                    set.Add(r);
            }
            columnRows.push_back(set);
        }
        CellSet need;
        for (int r = 0; r < c.Rows; ++r)
            need.Add(r);
        TSearchLimits limits;
        limits.Budget = 1'000'000;
        TCoverSearch search(columnRows, c.Literals, limits);
        search.Reduce(need);
        joined += search.Parts.size() < 3 ? 1 : 0;
        TCoverCost total{static_cast<int>(search.Fixed.size()), 0};
        for (const int f : search.Fixed)
            total.Literals += c.Literals[f];
        std::vector<int> earliest = search.Fixed;
        std::int64_t covers = 1;
        for (const CellSet &part : search.Parts) {
            std::vector<int> best;
            TCoverCost cost;
            best = search.GreedyCover(part, cost);
            int bound = 0;
            ASSERT_TRUE(search.Solve(part, best, cost, bound, [] {}));
            std::vector<int> first;
            std::int64_t found = 0;
            ASSERT_TRUE(search.Count(part, cost, 1000, first, found, nullptr, &best));
            total.Terms += cost.Terms;
            total.Literals += cost.Literals;
            covers *= found;
            earliest.insert(earliest.end(), first.begin(), first.end());
        }
        std::sort(earliest.begin(), earliest.end());
        SCOPED_TRACE(table);
        EXPECT_EQ(total.Terms, brute.Least.Terms);
        EXPECT_EQ(total.Literals, brute.Least.Literals);
        EXPECT_EQ(covers, brute.Covers);
        EXPECT_EQ(earliest, brute.Earliest);
        ++compared;
    }
    EXPECT_EQ(compared, 100);
    EXPECT_GT(joined, 50) << "too few covers whose clusters stayed joined after the reductions";
}
