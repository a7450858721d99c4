#pragma once

#include "TruthTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The truth table as clipboard text, and clipboard text read back as a
// table. Reading never trusts the text: a bad one gives a message that says
// what is wrong and no table.
namespace core {

// The output column of N variables as one line of 2^N marks, "01?1...".
std::string ColumnText(int N);
// The whole table, tab-separated, under a header line: "a\tb\tc\tout",
// then "0\t0\t0\t0" and so on, one line per row and a final newline.
std::string TableText(int N);

struct TPastedTable {
    bool Ok = false;
    int NumVars = 0;                             // 1..8 when Ok
    std::array<std::uint8_t, TableSize> Cells{};  // cells 0 to 2^NumVars - 1 when Ok
    std::string Error;                           // what is wrong when not Ok
};

// Reads 2^k values, k from 1 to 8, in any of these forms:
// - runs of marks, "01?1", split or not by new lines, tabs, commas,
//   semicolons or spaces;
// - rows as the list shows them, "101 1", or as a table with one column per
//   input, "1\t0\t1\t1": every line then holds the row's binary index and,
//   last, its output; lines may come in any order;
// - either of these under a header line of names ("a\tb\tc\tout").
// 0 and 1 are themselves; ?, x, X and - are don't-cares. The text is read
// once from the start and no further than needed to know it is too long.
TPastedTable ParseTableText(std::string_view Text);

}  // namespace core
