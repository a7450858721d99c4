#pragma once

#include "ReadError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The function reader's part for output columns, rows and tables: 2^k
// values k = 1..8, in any of these shapes:
// - runs of marks, "01?1", split or not by new lines, tabs, commas,
//   semicolons, underscores or spaces;
// - rows as the list shows them, "101 1", or as a table with one column per
//   input, "1\t0\t1\t1": every line then holds the row's binary index and,
//   last, its output; lines may come in any order;
// - either of these under a header line of names ("a\tb\tc\tout").
// 0 and 1 are themselves; ?, x, X and - are don't-cares. The text is read
// once from the start and no further than needed to know it is too long.
namespace core::read {

struct TColumn {
    int NumVars = 0;
    bool Rows = false;  // read as rows (each with its index), not as a run of values
};

// Reads Text from byte Begin on (what comes before, a header "f(a,b) =", is
// not looked at); NumVars is the N the table must have, or 0 when its size
// decides. Fills Cells[0 .. 2^N - 1]; offsets in Error are in the whole Text.
bool ReadColumn(std::string_view Text, std::size_t Begin, int NumVars, std::uint8_t *Cells, TColumn &Column,
                TReadError &Error);

// Whether the first line from Begin on is a table's header line: more lines
// follow, every field begins with a letter and one holds a character that is
// no mark ("a b out" and "out" are headers, "x" and "0 1 z" are not).
bool StartsWithHeaderLine(std::string_view Text, std::size_t Begin);

}  // namespace core::read
