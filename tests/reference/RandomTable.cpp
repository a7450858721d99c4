/*
 * Fills cell arrays with random functions, drawing everything from the caller's generator. Since
 * each call advances that generator, the order of calls and their arguments matter for repeating a
 * table. FillFamilyCells builds a structured function first and then disturbs some cells, while
 * RenameInputs reshuffles a finished table.
 */
#include "RandomTable.h"

#include "TruthTable.h"

#include <algorithm>
#include <iterator>

namespace reference {

void FillRandomCells(std::mt19937 &random, std::uint8_t *cells, int count, unsigned oneShare,
                     unsigned dontCareShare) {
    for (int row = 0; row < count; ++row) {
        const unsigned roll = random() % 100;
        // The share of ones applies to what the don't-cares leave: shares of 20 for don't-cares
        // and 50 for ones give about 40 percent ones.
        cells[row] = roll < dontCareShare ? core::cvDontCare : random() % 100 < oneShare ? core::cvTrue : core::cvFalse;
    }
}

void FillFamilyCells(std::mt19937 &random, std::uint8_t *cells, int n, TFamily family, int flips) {
    const int rows = 1 << n;
    auto mark = [&](unsigned roll) {
        return roll < 40 ? core::cvTrue : roll < 80 ? core::cvFalse : core::cvDontCare;
    };
    if (family == TFamily::fmSymmetric) {
        std::uint8_t byCount[9];
        for (int k = 0; k <= n; ++k)
            byCount[k] = mark(random() % 100);
        for (int row = 0; row < rows; ++row)
            cells[row] = byCount[__builtin_popcount(static_cast<unsigned>(row))];
    } else {
        int weight[8], total = 0;
        for (int i = 0; i < n; ++i)
            total += weight[i] = 1 + static_cast<int>(random() % 3);
        // The threshold lies in 1..total, so before the flips the row with all inputs 0 is never 1
        // and the row with all inputs 1 always is.
        const int threshold = 1 + static_cast<int>(random() % static_cast<unsigned>(total));
        const bool dontCaresBelow = random() % 2 == 0;
        for (int row = 0; row < rows; ++row) {
            int sum = 0;
            for (int i = 0; i < n; ++i)
                sum += row >> i & 1 ? weight[i] : 0;
            cells[row] = sum >= threshold                      ? core::cvTrue
                         : dontCaresBelow && sum == threshold - 1 ? core::cvDontCare
                                                                  : core::cvFalse;
        }
    }
    // Draws may hit one cell twice or repeat its value, so flips is an upper limit on the changes.
    for (int f = 0; f < flips; ++f)
        cells[random() % static_cast<unsigned>(rows)] = mark(random() % 100);
}

void RenameInputs(std::mt19937 &random, const std::uint8_t *cells, std::uint8_t *renamed) {
    int order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    std::shuffle(std::begin(order), std::end(order), random);
    const int inverted = static_cast<int>(random() % 256);
    for (int row = 0; row < 256; ++row) {
        int to = 0;
        for (int v = 0; v < 8; ++v)
            to |= (row >> v & 1) << order[v];
        // Permuting and inverting bits are both one-to-one, so each of the 256 targets is written
        // once. With order[0] = 3 and inverted = 1, row 1 moves to 8 and then to 9. The two arrays
        // must not overlap.
        renamed[to ^ inverted] = cells[row];
    }
}

}  // namespace reference
