#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Tables written as one character a row, row 0 first: "01?1" is a function
// of 2 variables with a don't-care in row 2.
namespace reference {

// Writes the cells into core::Table from row 0 and returns N (the length
// must be 2, 4, ..., 256). Rows after the text are left as they are.
int LoadTable(const std::string &cells);

// The first 2^N cells of core::Table in the same notation.
std::string TableCells(int N);

// The first 2^N of the given cells in the same notation.
std::string CellsText(const std::uint8_t *cells, int N);

// A line of the climbs' files (bench/adversarial-8.txt and the slow one):
// FORM CELLS, the form "sop" or "pos" and the output column, row 0 first.
struct TFormTable {
    std::string Line;
    std::string Form;
    std::vector<std::uint8_t> Cells;  // the column, read as core's cell values
    bool ProductOfSums() const { return Form == "pos"; }
};

// The tables of such a file in order, blank and '#' lines left out. Opened
// is false when the file cannot be read.
std::vector<TFormTable> ReadFormTables(const std::string &Path, bool &Opened);

}  // namespace reference
