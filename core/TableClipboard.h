#pragma once

#include "TruthTable.h"

#include <string>

// The truth table as clipboard text. FunctionReader.h reads both shapes
// back, as every other way of writing a function.
namespace core {

// The output column of N variables as one line of 2^N marks, "01?1...".
std::string ColumnText(int N);
// The whole table, tab-separated, under a header line: "a\tb\tc\tout",
// then "0\t0\t0\t0" and so on, one line per row and a final newline.
std::string TableText(int N);

}  // namespace core
