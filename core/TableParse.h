#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads a truth table typed by a person, in one of two ways:
// - the output column, row 0 first: "01010111", "0101_0111", "01?1";
//   0 and 1 are values, "?", "x", "X" and "-" don't-cares, "_" and blanks
//   are ignored, and the length (2, 4, ..., 256) gives the number of variables;
// - a minterm list, when the number of variables is known: "m(1,3,5,6,7)",
//   optionally followed by the don't-cares "d(4)" (or "+ d(4)").
// Whatever the text, the parser reads it once from start to end and never
// writes outside the table.
namespace core {

struct TParsedTable {
    int NumVars = 0;
    std::uint8_t Cells[256] = {};  // rows 0 .. 2^NumVars - 1: cvFalse, cvTrue, cvDontCare
};

enum class TParseFault {
    pfNone,
    pfBadCharacter,  // a character that is not a value in a column
    pfLength,        // a column whose length is not 2^N for N in 1..8
    pfLengthForVars, // a column whose length does not match the given N
    pfNeedsVars,     // a minterm list with no number of variables given
    pfSyntax,        // a minterm list that does not keep to m(...) d(...)
    pfOutOfRange,    // a minterm number of 2^N or more
    pfInBoth,        // a minterm both in m(...) and d(...)
};

struct TParseError {
    TParseFault Fault = TParseFault::pfNone;
    std::size_t Column = 0;  // 1-based place of the fault in the text; 0: the whole text
    std::string Message;     // what is wrong, for a person, without the place
};

// NumVars: 1..8, or 0 when the column's length decides it (a minterm list
// then cannot be read). True with Table filled, or false with Error set and
// Table unspecified.
bool ParseTable(std::string_view Text, int NumVars, TParsedTable &Table, TParseError &Error);

}  // namespace core
