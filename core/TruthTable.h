#pragma once

#include <cstdint>
#include <string>

// The truth table of a function of up to 8 variables: one cell per input
// combination. Bit N-1 of a row index is variable "a", bit 0 the N-th letter.
namespace core {

constexpr int TableSize = 256;  // 2^8 rows: enough for 8 variables
constexpr int MinVars = 1;
constexpr int MaxVars = 8;

constexpr std::uint8_t cvFalse = 0;
constexpr std::uint8_t cvTrue = 1;
constexpr std::uint8_t cvDontCare = 2;  // any value of 2 or more reads as this

// Lives for the whole program run; all zero at start. Cells above the row
// count of the current N keep their values so they reappear when N grows.
extern std::uint8_t Table[TableSize];

// Holds N within 1..8, so no routine indexes past the 256 cells.
int ClampNumVars(int N);

inline int RowCount(int N) { return 1 << ClampNumVars(N); }

// Whether some cell of Cells[0 .. 2^N - 1] is 1: what a result with no term
// stands for, the constant 1 rather than 0.
bool HasOne(const std::uint8_t *Cells, int N);

// A cell's mark, as the list, the map and the clipboard write it: '0', '1',
// or '?' for a don't-care.
char CellMark(std::uint8_t Cell);
// The cell a typed or pasted mark stands for: '0', '1', and the don't-care
// marks '?', 'x', 'X' and '-'. False, Cell untouched, for any other character.
bool CellOfMark(char Mark, std::uint8_t &Cell);

void ClearTable();
void InvertTable();  // swaps 0 and 1 in all 256 cells; don't-cares stay
// The value a click on row Index sets: left toggles 0/1 (a don't-care
// becomes 0), right steps 0, 1, ?, 0. An Index outside the table changes
// nothing.
void CycleCell(int Index, bool RightButton);

// Digits characters, most significant first; Digits is held within 0..32.
std::string BinaryText(std::uint32_t Value, int Digits);
// "101 1": the row's binary index, a space and its mark (0, 1 or ?). An
// Index outside the table names no cell and gives an empty text.
std::string RowText(int Index, int N);

}  // namespace core
