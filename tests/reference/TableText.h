#pragma once

#include <cstdint>
#include <string>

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

}  // namespace reference
