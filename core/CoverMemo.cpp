#include "CoverMemo.h"

#include <algorithm>

namespace core {

namespace {

// The table starts small, for the many searches that add few facts, and
// grows fourfold each time it has taken twice its slots of facts, up to
// MostFacts slots and MostColumnBytes bytes of columns: a few megabytes at
// the most.
constexpr std::size_t FirstSlots = 256;
constexpr std::size_t MostFacts = std::size_t{1} << 16;
constexpr std::size_t MostColumnBytes = std::size_t{8} << 20;

}  // namespace

void TCoverMemo::Reset(int Columns) {
    FWords = (std::max(Columns, 1) + 63) / 64;
    ++FGeneration;
    FAdded = 0;
}

std::size_t TCoverMemo::Slot(const CellSet &Rows) const {
    std::uint64_t h = 0;
    for (const std::uint64_t word : Rows.w)
        h = (h ^ word) * 0x9e3779b97f4a7c15ULL;
    return static_cast<std::size_t>(h ^ h >> 29) & (FFacts.size() - 1);
}

bool TCoverMemo::Known(const CellSet &Rows, int Terms, int Literals, const std::vector<signed char> &State,
                       const std::vector<std::vector<int>> &ColumnsOf) const {
    if (FFacts.empty())
        return false;
    const std::size_t slot = Slot(Rows);
    const TFact &fact = FFacts[slot];
    if (fact.Generation != FGeneration || fact.Terms < Terms || fact.Literals < Literals || !(fact.Rows == Rows))
        return false;
    const std::uint64_t *open = &FOpen[slot * FWords];
    bool known = true;
    ForEachRow(Rows, [&](int row) {
        for (const int c : ColumnsOf[row]) {
            if (State[c] == 0 && (open[c >> 6] >> (c & 63) & 1) == 0)
                known = false;  // a column open now that was not then
        }
    });
    return known;
}

void TCoverMemo::Add(const CellSet &Rows, int Terms, int Literals, const std::vector<signed char> &State,
                     const std::vector<std::vector<int>> &ColumnsOf) {
    const std::size_t most = std::min(MostFacts, std::max<std::size_t>(1, MostColumnBytes / (8 * FWords)));
    if (FFacts.empty() || (++FAdded > 2 * FFacts.size() && FFacts.size() < most)) {
        // Grown, or first made: the facts so far go.
        const std::size_t slots = FFacts.empty() ? std::min(FirstSlots, most) : std::min(4 * FFacts.size(), most);
        FFacts.assign(slots, TFact{});
        FOpen.assign(slots * FWords, 0);
        FAdded = 0;
    }
    const std::size_t slot = Slot(Rows);
    FFacts[slot] = {Rows, Terms, Literals, FGeneration};
    std::uint64_t *open = &FOpen[slot * FWords];
    std::fill(open, open + FWords, 0);
    ForEachRow(Rows, [&](int row) {
        for (const int c : ColumnsOf[row]) {
            if (State[c] == 0)
                open[c >> 6] |= std::uint64_t{1} << (c & 63);
        }
    });
}

}  // namespace core
