#include "KarnaughMap.h"

#include "TruthTable.h"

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

}  // namespace core
