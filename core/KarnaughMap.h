#pragma once

#include "Minimizer.h"

#include <string>
#include <vector>

// Where each row of the truth table sits on a Karnaugh map, and which
// rectangles of cells draw a term's loop. Up to 4 variables the map is one
// grid: the first half of the variables (rounded down) label its rows, the
// rest its columns, each in Gray order, so neighbouring cells differ in one
// variable, across the edges too. From 5 to 8 variables the map is a grid of
// 4 x 4 sub-maps over the last four variables, the sub-maps themselves laid
// out as the map of the first N - 4 variables would be: each sub-map holds
// 16 consecutive rows, and a loop is a rectangle, perhaps cut at the edges,
// in every sub-map it touches.
namespace core {

struct TMapLayout {
    int N = 0;
    int MapCols = 1, MapRows = 1;    // the grid of sub-maps (1 x 1 up to 4 variables)
    int CellCols = 2, CellRows = 1;  // cells of one sub-map
    std::string MapRowVars, MapColVars;  // "a", "b": which variables pick the sub-map
    std::string RowVars, ColVars;        // "ab", "cd": the variables of a cell's row and column
};

// N is held within 1..8.
TMapLayout MapLayout(int N);

// One cell's place: the sub-map (column, row) and the cell inside it.
struct TMapPlace {
    int MapCol = 0, MapRow = 0;
    int Col = 0, Row = 0;
};

TMapPlace PlaceOfRow(int TableRow, int N);
// The table row at a place; -1 for a place outside the map.
int RowAtPlace(const TMapPlace &Place, int N);

// The position-th value of the Gray code (0 1 3 2 ...), and back.
inline int GrayCode(int Position) { return Position ^ (Position >> 1); }
int GrayPosition(int Code);

// "01": the Gray-coded header of cell column or row Position over Digits variables.
std::string GrayHeader(int Position, int Digits);
// "a=1", "ab=01": the values of the first N - 4 variables of a sub-map; empty up to 4 variables.
std::string MapCaption(int MapCol, int MapRow, int N);

// A rectangle of cells of one sub-map, part of a term's loop. An open side
// is where the loop goes on across the sub-map's edge and comes back at the
// opposite one: it is drawn cut open there.
struct TLoopPiece {
    int MapCol = 0, MapRow = 0;
    int Col = 0, Row = 0, Width = 1, Height = 1;
    bool OpenLeft = false, OpenRight = false, OpenTop = false, OpenBottom = false;
};

// The pieces whose cells together are exactly the term's rows, each cell in
// one piece, sub-maps in row-major order.
std::vector<TLoopPiece> LoopPieces(const TTerm &Term, int N);

// Whether two terms share a row.
bool Overlap(const TTerm &A, const TTerm &B);

// Each loop's nesting level, 0 the outermost: the smallest level that no
// earlier loop sharing a cell with it has, so loops that overlap are drawn
// at different insets and never over one another.
std::vector<int> NestingLevels(const std::vector<TTerm> &Loops);

// A loop's number badge: in the cell of table row Row, at slot Slot of the
// cell's row of badge slots.
struct TBadge {
    int Loop = 0;
    int Row = 0;
    int Slot = 0;
};

// Where the loops' badges go, with SlotsPerCell slots in every cell: one
// badge for each piece of a loop where a slot is free, no slot taken
// twice. Every loop gets its first badge before any gets a second (the
// loops of fewest cells first), so a loop goes without one only when every
// slot of its cells is taken.
std::vector<TBadge> PlaceBadges(const std::vector<TTerm> &Loops, int N, int SlotsPerCell);

// The table rows a term covers among N variables, as runs of consecutive
// rows, first to last: {4, 5} and {12, 13} for rows 4, 5, 12 and 13.
struct TRowRun {
    int First = 0, Last = 0;
    bool operator==(const TRowRun &) const = default;
};
std::vector<TRowRun> RowRuns(const TTerm &Term, int N);

}  // namespace core
