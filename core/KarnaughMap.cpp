#include "KarnaughMap.h"

#include "TruthTable.h"

#include <algorithm>

namespace core {

namespace {

// How the n <= 4 variables of one grid split: the first n / 2 name the rows.
int RowDigits(int n) { return n / 2; }
int ColDigits(int n) { return n - n / 2; }

std::string Letters(int First, int Count) {
    std::string letters;
    for (int i = 0; i < Count; ++i)
        letters += static_cast<char>('a' + First + i);
    return letters;
}

// One side of the map: Digits variables starting at bit Offset of a row
// index, laid out over 2^Digits positions in Gray order.
struct Axis {
    int Offset;
    int Digits;
};

struct Run {
    int Start, Length;
    bool OpenLow, OpenHigh;
};

// The runs of positions along the axis where the term's fixed bits agree:
// one run, or two when the run wraps around from the last position to the
// first, each then open at the cut edge.
std::vector<Run> RunsAlong(const Axis &axis, const TTerm &term) {
    const int size = 1 << axis.Digits;
    const std::uint32_t bits = (static_cast<std::uint32_t>(size) - 1) << axis.Offset;
    bool covered[4] = {};
    int count = 0;
    for (int p = 0; p < size; ++p) {
        const std::uint32_t at = static_cast<std::uint32_t>(GrayCode(p)) << axis.Offset;
        covered[p] = ((at ^ term.Value) & term.Mask & bits) == 0;
        count += covered[p];
    }
    if (count == size)
        return {{0, size, false, false}};
    std::vector<Run> runs;
    for (int p = 0; p < size; ++p) {
        if (!covered[p] || (p > 0 && covered[p - 1]))
            continue;
        int end = p;
        while (end < size && covered[end])
            ++end;
        runs.push_back({p, end - p, false, false});
    }
    if (runs.size() == 2 && covered[0] && covered[size - 1]) {
        runs.front().OpenLow = true;
        runs.back().OpenHigh = true;
    }
    return runs;
}

struct Axes {
    Axis mapRow, mapCol, cellRow, cellCol;
};

Axes AxesOf(int n) {
    const int cells = n < 4 ? n : 4;
    const int maps = n - cells;
    return {{4 + ColDigits(maps), RowDigits(maps)},
            {4, ColDigits(maps)},
            {ColDigits(cells), RowDigits(cells)},
            {0, ColDigits(cells)}};
}

int Field(int row, const Axis &axis) { return row >> axis.Offset & ((1 << axis.Digits) - 1); }

}  // namespace

int GrayPosition(int Code) {
    int position = 0;
    for (; Code != 0; Code >>= 1)
        position ^= Code;
    return position;
}

TMapLayout MapLayout(int N) {
    TMapLayout layout;
    layout.N = ClampNumVars(N);
    const Axes axes = AxesOf(layout.N);
    layout.MapRows = 1 << axes.mapRow.Digits;
    layout.MapCols = 1 << axes.mapCol.Digits;
    layout.CellRows = 1 << axes.cellRow.Digits;
    layout.CellCols = 1 << axes.cellCol.Digits;
    int next = 0;
    for (auto [axis, name] : {std::pair{&axes.mapRow, &layout.MapRowVars},
                              std::pair{&axes.mapCol, &layout.MapColVars},
                              std::pair{&axes.cellRow, &layout.RowVars},
                              std::pair{&axes.cellCol, &layout.ColVars}}) {
        *name = Letters(next, axis->Digits);
        next += axis->Digits;
    }
    return layout;
}

TMapPlace PlaceOfRow(int TableRow, int N) {
    const Axes axes = AxesOf(ClampNumVars(N));
    return {GrayPosition(Field(TableRow, axes.mapCol)), GrayPosition(Field(TableRow, axes.mapRow)),
            GrayPosition(Field(TableRow, axes.cellCol)), GrayPosition(Field(TableRow, axes.cellRow))};
}

int RowAtPlace(const TMapPlace &Place, int N) {
    const TMapLayout layout = MapLayout(N);
    if (Place.MapCol < 0 || Place.MapCol >= layout.MapCols || Place.MapRow < 0 ||
        Place.MapRow >= layout.MapRows || Place.Col < 0 || Place.Col >= layout.CellCols ||
        Place.Row < 0 || Place.Row >= layout.CellRows)
        return -1;
    const Axes axes = AxesOf(layout.N);
    return GrayCode(Place.MapRow) << axes.mapRow.Offset | GrayCode(Place.MapCol) << axes.mapCol.Offset |
           GrayCode(Place.Row) << axes.cellRow.Offset | GrayCode(Place.Col) << axes.cellCol.Offset;
}

std::string GrayHeader(int Position, int Digits) {
    return BinaryText(static_cast<std::uint32_t>(GrayCode(Position)), Digits);
}

std::string MapCaption(int MapCol, int MapRow, int N) {
    const int n = ClampNumVars(N);
    if (n <= 4)
        return {};
    const int row = RowAtPlace({MapCol, MapRow, 0, 0}, n);
    if (row < 0)
        return {};
    return Letters(0, n - 4) + "=" + BinaryText(static_cast<std::uint32_t>(row >> 4), n - 4);
}

std::vector<TLoopPiece> LoopPieces(const TTerm &Term, int N) {
    const Axes axes = AxesOf(ClampNumVars(N));
    std::vector<TLoopPiece> pieces;
    const std::vector<Run> mapRows = RunsAlong(axes.mapRow, Term);
    const std::vector<Run> mapCols = RunsAlong(axes.mapCol, Term);
    const std::vector<Run> rows = RunsAlong(axes.cellRow, Term);
    const std::vector<Run> cols = RunsAlong(axes.cellCol, Term);
    // Sub-maps are never joined into one loop: each one the term touches
    // gets its own pieces.
    for (const Run &mapRow : mapRows) {
        for (int mr = mapRow.Start; mr < mapRow.Start + mapRow.Length; ++mr) {
            for (const Run &mapCol : mapCols) {
                for (int mc = mapCol.Start; mc < mapCol.Start + mapCol.Length; ++mc) {
                    for (const Run &row : rows) {
                        for (const Run &col : cols) {
                            pieces.push_back({mc, mr, col.Start, row.Start, col.Length, row.Length,
                                              col.OpenLow, col.OpenHigh, row.OpenLow, row.OpenHigh});
                        }
                    }
                }
            }
        }
    }
    return pieces;
}

bool Overlap(const TTerm &A, const TTerm &B) { return ((A.Value ^ B.Value) & A.Mask & B.Mask) == 0; }

std::vector<int> NestingLevels(const std::vector<TTerm> &Loops) {
    std::vector<int> levels(Loops.size(), 0);
    std::vector<bool> used;
    for (std::size_t i = 0; i < Loops.size(); ++i) {
        used.assign(i + 1, false);
        for (std::size_t j = 0; j < i; ++j) {
            if (Overlap(Loops[i], Loops[j]))
                used[static_cast<std::size_t>(levels[j])] = true;  // a level is at most j < i
        }
        int level = 0;
        while (used[static_cast<std::size_t>(level)])
            ++level;
        levels[i] = level;
    }
    return levels;
}

std::vector<TBadge> PlaceBadges(const std::vector<TTerm> &Loops, int N, int SlotsPerCell) {
    const int n = ClampNumVars(N);
    std::vector<TBadge> badges;
    if (SlotsPerCell <= 0)
        return badges;
    // taken[row * slots + slot]
    std::vector<bool> taken(static_cast<std::size_t>(RowCount(n) * SlotsPerCell), false);
    // The first free slot in the piece, cells in row-major order from its
    // top left; false when all are taken.
    const auto place = [&](int loop, const TLoopPiece &piece) {
        for (int r = piece.Row; r < piece.Row + piece.Height; ++r) {
            for (int c = piece.Col; c < piece.Col + piece.Width; ++c) {
                const int row = RowAtPlace({piece.MapCol, piece.MapRow, c, r}, n);
                for (int slot = 0; slot < SlotsPerCell; ++slot) {
                    const auto at = static_cast<std::size_t>(row * SlotsPerCell + slot);
                    if (!taken[at]) {
                        taken[at] = true;
                        badges.push_back({loop, row, slot});
                        return true;
                    }
                }
            }
        }
        return false;
    };
    std::vector<std::vector<TLoopPiece>> pieces;
    for (const TTerm &loop : Loops)
        pieces.push_back(LoopPieces(loop, n));
    // The first badge of each loop, in its first piece that has room; the
    // loops of fewest cells first, as they have the fewest slots to choose
    // from.
    std::vector<std::size_t> order(Loops.size());
    for (std::size_t l = 0; l < order.size(); ++l)
        order[l] = l;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return LiteralCount(Loops[a]) > LiteralCount(Loops[b]);
    });
    std::vector<std::size_t> placedIn(Loops.size());
    for (const std::size_t l : order) {
        placedIn[l] = pieces[l].size();
        for (std::size_t p = 0; p < pieces[l].size(); ++p) {
            if (place(static_cast<int>(l), pieces[l][p])) {
                placedIn[l] = p;
                break;
            }
        }
    }
    // Then one in each other piece: a loop cut open at an edge, or spread
    // over sub-maps, is numbered in each part.
    for (std::size_t l = 0; l < Loops.size(); ++l) {
        for (std::size_t p = 0; p < pieces[l].size(); ++p) {
            if (p != placedIn[l])
                place(static_cast<int>(l), pieces[l][p]);
        }
    }
    return badges;
}

std::vector<TRowRun> RowRuns(const TTerm &Term, int N) {
    const int rows = RowCount(N);
    std::vector<TRowRun> runs;
    for (int row = 0; row < rows; ++row) {
        if (((static_cast<std::uint32_t>(row) ^ Term.Value) & Term.Mask) != 0)
            continue;
        if (!runs.empty() && runs.back().Last == row - 1)
            runs.back().Last = row;
        else
            runs.push_back({row, row});
    }
    return runs;
}

}  // namespace core
