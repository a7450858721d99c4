#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What is wrong with a text the function reader (FunctionReader.h) refused:
// a fault, its arguments and its place. The fault's message is a template
// with places %1, %2, ... for the arguments, so the window can translate the
// template and fill in the same arguments; ReadErrorText writes it in
// English for the command line.
namespace core {

enum class TReadFault {
    rfNone,
    // Columns, rows and tables
    rfNotAMark,           // %1 the character
    rfValueCount,         // %1 how many values
    rfTooManyValues,      //
    rfValuesForVars,      // %1 values, %2 variables, %3 rows they need
    rfRowOutputs,         // %1 how many values end the line, %2 them
    rfRowTwice,           // %1 the row in binary, %2 and %3 its lines
    rfRowCount,           // %1 rows, %2 inputs, %3 rows needed
    rfRowsForVars,        // %1 inputs, %2 variables
    // Index lists: m(...), M(...), d(...)
    rfExpectedOpen,       // %1 what was found
    rfExpectedIndex,      // %1 what was found
    rfExpectedComma,      // %1 what was found
    rfExpectedListEnd,    // %1 what was found
    rfIndexOutOfRange,    // %1 the number, %2 variables, %3 the last row
    rfInBoth,             // %1 the row
    // Expressions
    rfEmpty,              //
    rfExpectedOperand,    // %1 what was found
    rfUnopened,           // %1 the closing bracket, %2 the opening one it needs
    rfUnclosed,           // %1 the opening bracket, %2 the closing one it needs
    rfNotInExpression,    // %1 the character
    rfBadConstant,        // %1 the digits
    rfUnknownCommand,     // %1 the LaTeX command
    rfNotAName,           // %1 the name, %2 the header's names
    rfTooManyNames,       //
    rfBeyondVars,         // %1 the name, %2 variables
    rfTooDeep,            // %1 the deepest nesting read
    rfTooLong,            // %1 the longest text read
    rfExpectedEnd,        // %1 what was found
    // Headers: f(x, y, z) =
    rfHeaderName,         // %1 what was found
    rfHeaderTwice,        // %1 the name
    rfHeaderVars,         // %1 names in the header, %2 variables asked for
    rfVarsRange,          // %1 the number of variables asked for (the last fault)
};

struct TReadError {
    TReadFault Fault = TReadFault::rfNone;
    // The faulty part: bytes Offset .. Offset + Length of the text read.
    // Offset is the text's size and Length 0 when the fault is at its end.
    std::size_t Offset = 0;
    std::size_t Length = 0;
    // The same place for a person, both from 1: the line, and the character
    // in it (a UTF-8 sequence is one character, any other byte one).
    int Line = 1;
    int Column = 1;
    // %1, %2, ...: numbers, or text of the input already quoted and escaped
    // (ShownText). An empty argument stands for the end of the text.
    std::vector<std::string> Arguments;
};

// The English message of a fault, with its places: "%1 without %2".
const char *FaultTemplate(TReadFault Fault);

// Template with %1 .. %9 replaced by the arguments (a missing one by
// nothing); an empty argument becomes EndText.
std::string FillIn(std::string_view Template, const std::vector<std::string> &Arguments,
                   std::string_view EndText);

// Text as a message shows it: valid UTF-8 as it is; \n, \r and \t, other
// control bytes as \xNN, bytes that are not UTF-8 as \xNN, never as '?'
// (the don't-care mark); so are the bytes of the characters that would move
// or hide text on a terminal (C1 controls, line separators, direction marks).
std::string ShownText(std::string_view Text);

// Up to about 16 characters either side of the fault, shown, with "..."
// where the text goes on.
std::string ErrorContext(const TReadError &Error, std::string_view Text);

// Whether the text read has more than one line, so that a place names its
// line as well as its column.
bool HasLines(std::string_view Text);

// The English message for the command line:
// column 12: ')' without '(' in "a'b + (ab'))"
// line 3, column 1: 'z' is not 0, 1 or a don't-care (?, x, X, -) in "0\n1\nz\n1"
std::string ReadErrorText(const TReadError &Error, std::string_view Text);

// The English words ReadErrorText puts around a message, for the window to
// translate the same way: "column %1: %2 in %3", "line %1, column %2: %3 in
// %4", and the end of the text.
extern const char *const ColumnPlaceTemplate;
extern const char *const LinePlaceTemplate;
extern const char *const EndOfTextText;

}  // namespace core
