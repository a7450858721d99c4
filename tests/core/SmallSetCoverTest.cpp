// Maximum matchings and the fewest small sets covering rows, against
// brute force on small random graphs and set systems.
#include "GraphMatching.h"
#include "SmallSetCover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace core;

namespace {

CellSet FirstRows(int n) {
    CellSet s;
    for (int v = 0; v < n; ++v)
        s.Add(v);
    return s;
}

// The largest matching by trying every edge at the lowest vertex left.
int MatchingByBruteForce(const std::vector<CellSet> &adjacent, CellSet left) {
    const int v = LowestRow(left);
    if (v < 0)
        return 0;
    CellSet rest = left;
    rest.Remove(v);
    int best = MatchingByBruteForce(adjacent, rest);  // v unmatched
    for (int u = 0; u < 256; ++u) {
        if (rest.Has(u) && adjacent[v].Has(u)) {
            CellSet without = rest;
            without.Remove(u);
            best = std::max(best, 1 + MatchingByBruteForce(adjacent, without));
        }
    }
    return best;
}

// Odd cycles joined by a few chords are where a search without blossoms
// misses paths: the graphs are drawn from cycles of five and seven and
// random edges, at 6 to 14 vertices, and some started from a matching that
// is not maximum.
TEST(GraphMatching, MatchesBruteForceOnGraphsOfOddCycles) {
    std::mt19937 random(17);
    for (int trial = 0; trial < 400; ++trial) {
        const int n = 6 + static_cast<int>(random() % 9);
        std::vector<CellSet> adjacent(256);
        auto join = [&](int a, int b) {
            if (a != b) {
                adjacent[a].Add(b);
                adjacent[b].Add(a);
            }
        };
        const int cycle = trial % 2 == 0 ? 5 : 7;
        for (int i = 0; i < std::min(cycle, n); ++i)
            join(i, (i + 1) % std::min(cycle, n));
        const int chords = static_cast<int>(random() % (n + 1));
        for (int i = 0; i < chords; ++i)
            join(static_cast<int>(random() % n), static_cast<int>(random() % n));
        TMates mates;
        mates.fill(-1);
        if (trial % 3 == 0) {
            // A greedy start of whatever edges come first.
            for (int a = 0; a < n; ++a) {
                for (int b = a + 1; b < n; ++b) {
                    if (adjacent[a].Has(b) && mates[a] < 0 && mates[b] < 0) {
                        mates[a] = b;
                        mates[b] = a;
                    }
                }
            }
        }
        const CellSet all = FirstRows(n);
        const int size = MaximumMatching(adjacent, all, mates);
        ASSERT_EQ(size, MatchingByBruteForce(adjacent, all)) << "trial " << trial;
        int matched = 0;
        for (int v = 0; v < n; ++v) {
            if (mates[v] >= 0) {
                ++matched;
                ASSERT_EQ(mates[mates[v]], v);
                ASSERT_TRUE(adjacent[v].Has(mates[v]));
            }
        }
        ASSERT_EQ(matched, 2 * size);
        // The same matching carried to fewer vertices.
        CellSet fewer = all;
        fewer.Remove(0);
        fewer.Remove(2);
        ASSERT_EQ(MaximumMatching(adjacent, fewer, mates), MatchingByBruteForce(adjacent, fewer)) << trial;
    }
}

// The fewest sets of a system by trying every subset of its sets of two
// and three, each row they leave taking a set of its own.
int FewestSetsByBruteForce(const std::vector<CellSet> &sets, const CellSet &rows) {
    int best = 1 << 20;
    for (unsigned pick = 0; pick < (1u << sets.size()); ++pick) {
        CellSet covered;
        for (std::size_t s = 0; s < sets.size(); ++s) {
            if (pick >> s & 1)
                covered |= sets[s];
        }
        best = std::min(best, std::popcount(pick) + RowsIn(rows & ~covered));
    }
    return best;
}

// Systems of pairs and threes over 7 to 12 rows, every row in a set: each
// answer at the fewest sets, one fewer and one more, with work enough.
// Rows in no pair or three have a set of their own; some systems have
// more threes than pairs.
TEST(SmallSetCover, AnswersAsBruteForceAroundTheFewestSets) {
    std::mt19937 random(5);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 7 + static_cast<int>(random() % 6);
        const int threes = static_cast<int>(random() % 6);
        const int pairs = static_cast<int>(random() % 9);
        std::vector<CellSet> sets;
        auto draw = [&](int size) {
            CellSet s;
            while (RowsIn(s) < size)
                s.Add(static_cast<int>(random() % n));
            sets.push_back(s);
        };
        for (int i = 0; i < threes; ++i)
            draw(3);
        for (int i = 0; i < pairs; ++i)
            draw(2);
        std::vector<CellSet> adjacent(256), triples;
        for (const CellSet &s : sets) {
            for (int v = 0; v < n; ++v) {
                if (s.Has(v)) {
                    adjacent[v] |= s;
                    adjacent[v].Remove(v);
                }
            }
            if (RowsIn(s) == 3 && std::find(triples.begin(), triples.end(), s) == triples.end())
                triples.push_back(s);
        }
        const CellSet rows = FirstRows(n);
        const int fewest = FewestSetsByBruteForce(sets, rows);
        EXPECT_EQ(CoverBySmallSets(rows, adjacent, triples, fewest, 1000), TSmallCoverAnswer::scFound) << trial;
        EXPECT_EQ(CoverBySmallSets(rows, adjacent, triples, fewest + 1, 1000), TSmallCoverAnswer::scFound) << trial;
        EXPECT_EQ(CoverBySmallSets(rows, adjacent, triples, fewest - 1, 1000), TSmallCoverAnswer::scNone) << trial;
    }
}

// Out of work, the answer is unknown, never none: five disjoint threes
// over fifteen rows, cut into pairs too, need five sets, and a search of
// one matching cannot show that four will not do.
TEST(SmallSetCover, RunningOutOfWorkIsNoProof) {
    std::vector<CellSet> adjacent(256), triples;
    for (int t = 0; t < 5; ++t) {
        CellSet s;
        for (int v = 3 * t; v < 3 * t + 3; ++v)
            s.Add(v);
        triples.push_back(s);
        for (int v = 3 * t; v < 3 * t + 3; ++v) {
            adjacent[v] = s;
            adjacent[v].Remove(v);
        }
    }
    const CellSet rows = FirstRows(15);
    EXPECT_EQ(CoverBySmallSets(rows, adjacent, triples, 5, 1000), TSmallCoverAnswer::scFound);
    EXPECT_EQ(CoverBySmallSets(rows, adjacent, triples, 4, 1000), TSmallCoverAnswer::scNone);
    EXPECT_EQ(CoverBySmallSets(rows, adjacent, triples, 5, 1), TSmallCoverAnswer::scUnknown);
}

}  // namespace
