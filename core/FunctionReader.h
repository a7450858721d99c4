#pragma once

#include "ReadError.h"
#include "TruthTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The one reader of a single-output function written as text: the window's
// paste and the command line's arguments and lines all come through here.
// What it reads, in this order:
// - a header "f(x, y, z) =" (or "f ="), which names the variables in order,
//   and so N; the rest of the text is then read as below;
// - an index list, when the text starts with m( M( sum( or Σ Π (∑ ∏):
//   minterms m(1,3,5), Σm(1,3,5), Σ(1,3,5), sum(1,3,5); maxterms M(0,2),
//   ΠM(0,2), Π(0,2); each optionally followed by don't-cares d(4,6),
//   + d(4,6), dc(4,6). Without a header N is the smallest that holds the
//   largest number;
// - an output column or rows (ColumnReader.h), when the text holds nothing
//   but 0, 1, the don't-care marks ? x X - and separators, or starts with
//   two marks the first of which is 0, 1 or ?, or starts with a header line
//   of names above such lines (when the header names x, x and X are that
//   variable here, not marks);
// - else an expression (ExpressionReader.h), with an optional "+ d(...)"
//   at its end. Its N is its highest letter, at least the header's count.
// A line whose first character other than blanks is '#' is a comment, read
// as blank (the window's files start with one).
// Given a number of variables, the function must have exactly that N.
// Whatever the text, nothing is read outside it or written outside the
// function, the work is bounded by the text's length, and nesting is bounded
// (no recursion grows with the text).
namespace core {

struct TReadOptions {
    int NumVars = 0;          // 1..8: the N the function must have; 0: the text decides
    bool Expression = false;  // read a text of marks alone as an expression, not as a column
};

enum class TReadKind { rkColumn, rkRows, rkList, rkExpression };

// An expression as read: nodes in the order they were completed, operands
// before what uses them, so the last node is the whole expression and a loop
// from the first evaluates it with no recursion.
enum class TExprOp : std::uint8_t { eoVariable, eoConstant, eoNot, eoAnd, eoOr, eoXor, eoXnor };

struct TExprNode {
    TExprOp Op = TExprOp::eoConstant;
    std::uint8_t Value = 0;    // eoVariable: the letter, 0 for a; eoConstant: 0 or 1
    std::int32_t Left = -1;    // operands (eoNot has Left only)
    std::int32_t Right = -1;
    std::uint32_t Begin = 0;   // the bytes of the text it was read from
    std::uint32_t End = 0;
};

struct TReadFunction {
    int NumVars = 0;                              // 1..8
    std::array<std::uint8_t, TableSize> Cells{};  // rows 0 .. 2^NumVars - 1: cvFalse, cvTrue, cvDontCare; the rest 0
    TReadKind Kind = TReadKind::rkColumn;
    // What the text calls each letter, Names[0] for a, as first written:
    // from a header, or from an expression's own names. Empty when the text
    // names no variable (a column, a list without a header).
    std::vector<std::string> Names;
    // A header "f(x, y) =" named the variables, and so gave N.
    bool NamedByHeader = false;
    // rkExpression: the expression, without the don't-cares after it.
    std::vector<TExprNode> Expression;
};

// True with Function filled; false with Error set and Function left as it was.
bool ReadFunction(std::string_view Text, const TReadOptions &Options, TReadFunction &Function, TReadError &Error);

// Each name that stands for another letter than its own, with that letter:
// {"x", 'a'} for "x is a". Empty when every name is its own letter (A is a).
std::vector<std::pair<std::string, char>> Renamings(const TReadFunction &Function);

// "x is a, y is b, z is c"; empty when nothing was renamed.
std::string RenamingText(const TReadFunction &Function);
extern const char *const RenamingTemplate;  // "%1 is %2", joined by ", "

// Bounds on what is read, so that no text can exhaust the stack or memory.
constexpr int MaxNesting = 100;                  // brackets and \overline{...} inside each other
constexpr std::size_t MaxExpressionBytes = 1 << 20;

}  // namespace core
