#pragma once

#include "MultiFunction.h"
#include "PlaFile.h"

#include <string>
#include <string_view>

// A function as a comma-separated table, laid out as the window's "Copy
// table" lays it out: a header line of names, inputs first
// ("a,b,c,f"), then one line per row, its inputs as 0 or 1 and each output
// as 0, 1 or ? ("0,1,1,?"). A spreadsheet opens and saves it as it is.
namespace core {

// The header, then the 2^N rows in order, each line ending in "\n".
std::string WriteCsv(const TMultiFunction &Function);

// Reads such a table: 2^N rows for N = 1 to 8 (N is read from their number),
// each once, in any order, with N inputs of 0 or 1 and one or more outputs
// of 0, 1 or a don't-care (?, x, X or -), the same number on every line.
// The header is optional (without it the names are a, b, ... and f or f0,
// f1, ...); a name may be in double quotes. Blanks around a field, "\r\n"
// line ends and empty lines are allowed. True with Function filled, or false
// with Error giving the line and the column.
bool ReadCsv(std::string_view Text, TMultiFunction &Function, TTextError &Error);

}  // namespace core
