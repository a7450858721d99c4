// The local search that improves a cover the exact search keeps while it
// proves its bound: it finds the better cover where the greedy one falls
// short, prefers fewer literals among covers of as many columns, never
// returns a worse cover or one that leaves a row, and stops with its limits.
#include "CoverImprovement.h"

#include <gtest/gtest.h>

#include <vector>

using namespace core;

namespace {

CellSet RowSet(const std::vector<int> &Rows) {
    CellSet set;
    for (const int row : Rows)
        set.Add(row);
    return set;
}

struct TProblem {
    CellSet Rows;
    std::vector<CellSet> Columns;
    std::vector<int> Cost;
};

// Rows 0..13. The greedy cover takes the column of eight rows, then four,
// then two; the two halves of seven rows each cover it all.
TProblem GreedyTrap() {
    TProblem p;
    p.Rows = RowSet({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    p.Columns = {RowSet({0, 1, 2, 3, 4, 5, 6}), RowSet({7, 8, 9, 10, 11, 12, 13}),
                 RowSet({0, 1, 2, 3, 7, 8, 9, 10}), RowSet({4, 5, 11, 12}), RowSet({6, 13})};
    p.Cost = {3, 3, 3, 3, 3};
    return p;
}

bool Covers(const TProblem &P, const std::vector<int> &Cover) {
    CellSet covered;
    for (const int c : Cover)
        covered |= P.Columns[c];
    return Within(P.Rows, covered);
}

int Literals(const TProblem &P, const std::vector<int> &Cover) {
    int literals = 0;
    for (const int c : Cover)
        literals += P.Cost[c];
    return literals;
}

TSearchLimits Limits(std::int64_t Budget) {
    TSearchLimits limits;
    limits.Budget = Budget;
    return limits;
}

}  // namespace

TEST(CoverImprovement, FindsTheBetterCoverAndKeepsTheLiteralsDown) {
    TProblem trap = GreedyTrap();
    // The same rows with a dearer copy of each half beside the cheap one.
    TProblem dearer = trap;
    dearer.Columns.push_back(trap.Columns[0]);
    dearer.Columns.push_back(trap.Columns[1]);
    dearer.Cost = {3, 3, 3, 3, 3, 5, 5};
    struct Case {
        const char *name;
        TProblem problem;
        std::vector<int> start;
        std::vector<int> want;
    } cases[] = {
        {"the greedy cover of three", trap, {2, 3, 4}, {0, 1}},
        {"the dearer halves", dearer, {5, 6}, {0, 1}},
        {"already the least", trap, {1, 0}, {0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TSearchLimits limits = Limits(1000);
        const std::vector<int> got = ImproveCover(c.problem.Rows, c.problem.Columns, c.problem.Cost, c.start, 200, limits);
        EXPECT_EQ(got, c.want);
        EXPECT_LE(limits.Steps, 200);
    }
}

TEST(CoverImprovement, NeverWorseAndAlwaysACover) {
    // Rows 0..39 and columns of every run of 3 to 7 rows around the ring,
    // from a cover of every run of three taken one row apart.
    TProblem ring;
    for (int row = 0; row < 40; ++row)
        ring.Rows.Add(row);
    for (int length = 3; length <= 7; ++length) {
        for (int first = 0; first < 40; ++first) {
            CellSet run;
            for (int k = 0; k < length; ++k)
                run.Add((first + k) % 40);
            ring.Columns.push_back(run);
            ring.Cost.push_back(10 - length);
        }
    }
    std::vector<int> start;
    for (int first = 0; first < 40; first += 2)
        start.push_back(first);  // runs of three, overlapping
    for (const int rounds : {0, 1, 50, 2000}) {
        SCOPED_TRACE(rounds);
        TSearchLimits limits = Limits(100000);
        const std::vector<int> got = ImproveCover(ring.Rows, ring.Columns, ring.Cost, start, rounds, limits);
        EXPECT_TRUE(Covers(ring, got));
        EXPECT_LE(got.size(), start.size());
        if (got.size() == start.size()) {
            EXPECT_LE(Literals(ring, got), Literals(ring, start));
        }
        if (rounds >= 2000) {
            EXPECT_EQ(got.size(), 6u) << "six runs of seven cover the ring of 40";
        }
    }
}

TEST(CoverImprovement, StopsWithItsLimits) {
    const TProblem trap = GreedyTrap();
    TSearchLimits spent = Limits(0);
    EXPECT_EQ(ImproveCover(trap.Rows, trap.Columns, trap.Cost, {4, 2, 3}, 200, spent), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(spent.Stopped);
}
