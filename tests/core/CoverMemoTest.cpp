// The facts a cover search keeps about rows with no cover: when a later
// node may take one as its own, and when it may not.
#include "CoverMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

CellSet RowsOf(std::initializer_list<int> rows) {
    CellSet s;
    for (const int r : rows)
        s.Add(r);
    return s;
}

// Five columns over rows 0 to 5: 0 and 1 cover rows 0 and 1, 2 covers row
// 1, 3 covers row 5 and 4 covers rows 4 and 5.
const std::vector<CellSet> ColumnRows = {RowsOf({0, 1}), RowsOf({0, 1}), RowsOf({1}), RowsOf({5}),
                                         RowsOf({4, 5})};

std::vector<std::vector<int>> ColumnsOf() {
    std::vector<std::vector<int>> of(256);
    for (int c = 0; c < static_cast<int>(ColumnRows.size()); ++c) {
        for (int r = 0; r < 256; ++r) {
            if (ColumnRows[c].Has(r))
                of[r].push_back(c);
        }
    }
    return of;
}

TEST(CoverMemo, AFactHoldsForNoMoreRoomAndNoColumnOpenThatWasNot) {
    const std::vector<std::vector<int>> of = ColumnsOf();
    // Rows 0 and 1 have no cover of 2 terms and fewer than 5 literals with
    // columns 0, 1 and 3 open (2 and 4 ruled out).
    const std::vector<signed char> then = {0, 0, -1, 0, -1};
    const struct {
        const char *what;
        CellSet rows;
        int terms, literals;
        std::vector<signed char> state;
        bool known;
    } cases[] = {
        {"the same node", RowsOf({0, 1}), 2, 5, then, true},
        {"less room", RowsOf({0, 1}), 1, 4, then, true},
        {"a term more", RowsOf({0, 1}), 3, 5, then, false},
        {"a literal more", RowsOf({0, 1}), 2, 6, then, false},
        {"a column open over the rows that was not", RowsOf({0, 1}), 2, 5, {0, 0, 0, 0, -1}, false},
        {"a column ruled out that was open", RowsOf({0, 1}), 2, 5, {0, -1, -1, 0, -1}, true},
        {"a column taken that was open", RowsOf({0, 1}), 2, 5, {1, 0, -1, 0, -1}, true},
        {"a column open elsewhere that was not", RowsOf({0, 1}), 2, 5, {0, 0, -1, 0, 0}, true},
        {"other rows", RowsOf({0}), 2, 5, then, false},
        {"more rows", RowsOf({0, 1, 5}), 2, 5, then, false},
    };
    TCoverMemo memo;
    memo.Reset(static_cast<int>(ColumnRows.size()));
    EXPECT_FALSE(memo.Known(RowsOf({0, 1}), 2, 5, then, of)) << "nothing added yet";
    memo.Add(RowsOf({0, 1}), 2, 5, then, of);
    for (const auto &c : cases)
        EXPECT_EQ(memo.Known(c.rows, c.terms, c.literals, c.state, of), c.known) << c.what;
    memo.Reset(static_cast<int>(ColumnRows.size()));
    EXPECT_FALSE(memo.Known(RowsOf({0, 1}), 2, 5, then, of)) << "after a reset";
}

TEST(CoverMemo, KeepsTheLatestFactsAsItGrowsOverManyColumns) {
    // 300 columns, column c covering row c % 200 (five words of columns),
    // and more facts than the first table holds, each over rows 0 to 63
    // drawn from a counter, with row 50's second column, 250, ruled out.
    std::vector<std::vector<int>> of(256);
    for (int c = 0; c < 300; ++c)
        of[c % 200].push_back(c);
    std::vector<signed char> state(300, 0);
    state[250] = -1;
    auto rowsOf = [](std::uint64_t k) {
        CellSet s;
        s.w[0] = k * 0x9e3779b97f4a7c15ULL | std::uint64_t{1} << 50;
        return s;
    };
    TCoverMemo memo;
    memo.Reset(300);
    for (std::uint64_t k = 0; k < 5000; ++k)
        memo.Add(rowsOf(k), 3, 10, state, of);
    EXPECT_TRUE(memo.Known(rowsOf(4999), 3, 10, state, of));
    EXPECT_FALSE(memo.Known(rowsOf(5000), 3, 10, state, of)) << "never added";
    std::vector<signed char> opened = state;
    opened[250] = 0;
    EXPECT_FALSE(memo.Known(rowsOf(4999), 3, 10, opened, of)) << "column 250 open again";
}

}  // namespace
