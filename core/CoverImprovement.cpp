#include "CoverImprovement.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace core {

namespace {

// The columns left out in a round: one to this many, as many as the round
// draws.
constexpr int MostLeftOut = 3;

}  // namespace

std::vector<int> ImproveCover(const CellSet &Rows, const std::vector<CellSet> &ColumnRows,
                              const std::vector<int> &Cost, std::vector<int> Start, int Rounds,
                              TSearchLimits &Limits) {
    const int columns = static_cast<int>(ColumnRows.size());
    auto costOf = [&](const std::vector<int> &Cover) {
        TCoverCost cost{static_cast<int>(Cover.size()), 0};
        for (const int c : Cover)
            cost.Literals += Cost[c];
        return cost;
    };
    std::sort(Start.begin(), Start.end());
    std::vector<int> best = Start;
    TCoverCost bestCost = costOf(best);
    std::mt19937 random(1);
    std::vector<char> inCover(columns, 0), leftOut(columns, 0);
    std::vector<int> cover, candidates;
    for (int round = 0; round < Rounds && best.size() > 1 && Limits.Step(); ++round) {
        cover = best;
        std::fill(inCover.begin(), inCover.end(), 0);
        std::fill(leftOut.begin(), leftOut.end(), 0);
        const int drawn = 1 + static_cast<int>(random() % MostLeftOut);
        const int leaving = std::min(drawn, static_cast<int>(cover.size()));
        for (int i = 0; i < leaving; ++i) {
            const std::size_t k = random() % cover.size();
            leftOut[cover[k]] = 1;
            cover[k] = cover.back();
            cover.pop_back();
        }
        CellSet covered;
        for (const int c : cover) {
            covered |= ColumnRows[c];
            inCover[c] = 1;
        }
        // Cover the rows left again, the most rows first; a column just
        // left out only where no other covers any of them, else the round
        // would undo itself.
        for (CellSet left = Rows & ~covered; !left.Empty(); left = Rows & ~covered) {
            int most = 0;
            candidates.clear();
            for (int pass = 0; pass < 2 && candidates.empty(); ++pass) {
                for (int c = 0; c < columns; ++c) {
                    if (inCover[c] || (pass == 0 && leftOut[c]))
                        continue;
                    const int rows = RowsIn(ColumnRows[c] & left);
                    if (rows == 0 || rows < most)
                        continue;
                    if (rows > most || Cost[c] < Cost[candidates.front()]) {
                        most = rows;
                        candidates.clear();
                    }
                    if (candidates.empty() || Cost[c] == Cost[candidates.front()])
                        candidates.push_back(c);
                }
            }
            if (candidates.empty())
                return best;  // Rows not coverable: Start was no cover
            const int pick = candidates[random() % candidates.size()];
            cover.push_back(pick);
            inCover[pick] = 1;
            covered |= ColumnRows[pick];
        }
        // Each column no row needs goes, the dearest first, in the order
        // drawn among equals.
        std::shuffle(cover.begin(), cover.end(), random);
        std::stable_sort(cover.begin(), cover.end(), [&](int a, int b) { return Cost[a] > Cost[b]; });
        for (std::size_t i = 0; i < cover.size();) {
            CellSet others;
            for (std::size_t j = 0; j < cover.size(); ++j) {
                if (j != i)
                    others |= ColumnRows[cover[j]];
            }
            if (Within(Rows, others))
                cover.erase(cover.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
        const TCoverCost cost = costOf(cover);
        if (cost <= bestCost) {
            std::sort(cover.begin(), cover.end());
            best = cover;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace core
