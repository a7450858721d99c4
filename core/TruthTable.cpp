/*
 * Keeps the one shared table that clearing, inverting and clicking change in place and RowText
 * reads, while HasOne scans cells its caller passes and the mark functions convert between cells
 * and characters.
 */
#include "TruthTable.h"

#include <algorithm>

namespace core {

std::uint8_t Table[TableSize] = {};

int ClampNumVars(int N) { return std::clamp(N, MinVars, MaxVars); }

bool HasOne(const std::uint8_t *Cells, int N) {
    const int rows = RowCount(N);
    // Don't-cares do not count, nor do cells past N's rows.
    return std::find(Cells, Cells + rows, cvTrue) != Cells + rows;
}

char CellMark(std::uint8_t Cell) { return Cell == cvFalse ? '0' : Cell == cvTrue ? '1' : '?'; }

bool CellOfMark(char Mark, std::uint8_t &Cell) {
    switch (Mark) {
    case '0': Cell = cvFalse; return true;
    case '1': Cell = cvTrue; return true;
    case '?': case 'x': case 'X': case '-': Cell = cvDontCare; return true;
    default: return false;
    }
}

void ClearTable() { std::fill(std::begin(Table), std::end(Table), cvFalse); }

void InvertTable() {
    for (std::uint8_t &cell : Table) {
        // The else matters: without it a cell just set to 1 would flip straight back.
        if (cell == cvFalse)
            cell = cvTrue;
        else if (cell == cvTrue)
            cell = cvFalse;
    }
}

void CycleCell(int Index, bool RightButton) {
    if (Index < 0 || Index >= TableSize)
        return;
    std::uint8_t &cell = Table[Index];
    if (cell == cvFalse)
        cell = cvTrue;
    else if (cell == cvTrue)
        cell = RightButton ? cvDontCare : cvFalse;
    else
        cell = cvFalse;
}

std::string BinaryText(std::uint32_t Value, int Digits) {
    // Keeps the shift below within 0..31, as shifting 32 bits by 32 is undefined.
    Digits = std::clamp(Digits, 0, 32);
    std::string text(Digits, '0');
    for (int i = 0; i < Digits; ++i) {
        // Value 5 in 3 digits shifts by 2, 1, 0 and gives 101.
        if (Value >> (Digits - 1 - i) & 1u)
            text[i] = '1';
    }
    return text;
}

std::string RowText(int Index, int N) {
    if (Index < 0 || Index >= TableSize)
        return {};
    return BinaryText(static_cast<std::uint32_t>(Index), ClampNumVars(N)) + ' ' + CellMark(Table[Index]);
}

}  // namespace core
