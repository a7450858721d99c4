#pragma once

#include "MultiFunction.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The PLA text format of two-level logic, as logic-synthesis tools read and
// write it: ".i 4", ".o 7", ".ilb" and ".ob" with the names, ".p" with the
// number of rows, ".type f|fd|fr|fdr", then one row a line (the inputs as
// 0, 1 or -, then the outputs as 0, 1, - or ~), and ".e". Reading never
// trusts the text: a bad one gives no function and a message with the line
// and the column.
namespace core {

// What the output symbols of a row mean ('~' means nothing in every type):
//   f    1: the row is in the function (the on-set); 0 and - mean nothing.
//   fd   1: on-set; -: don't-care; 0 means nothing. The default.
//   fr   1: on-set; 0: off-set; - means nothing.
//   fdr  1: on-set; 0: off-set; -: don't-care.
// With f and fd the rows no row puts in the on-set or the don't-cares are 0;
// with fr and fdr those in neither the on-set nor the off-set are
// don't-cares. A row's don't-care outweighs a 1 or a 0 of another row on
// the same cell; a 1 and a 0 on one cell are an error.
enum class TPlaType { ptF, ptFd, ptFr, ptFdr };

const char *PlaTypeName(TPlaType Type);  // "f", "fd", "fr", "fdr"

struct TPla {
    TMultiFunction Function;  // names from .ilb and .ob, else a, b, ... and y or y0, y1, ...
    TPlaType Type = TPlaType::ptFd;
};

// Where a text is wrong, for a person: "line 4, column 7: ...".
struct TTextError {
    std::size_t Line = 0;    // 1-based; 0: the text as a whole
    std::size_t Column = 0;  // 1-based, in bytes; 0: the line as a whole
    std::string Message;     // what is wrong, without the place
    std::string Where() const;  // "line 4, column 7" or "line 4" or ""
};

// Reads a PLA of 1 to 8 inputs and 1 to MaxOutputs outputs. Lines end in
// "\n" or "\r\n"; '#' starts a comment to the end of its line; blanks
// between the symbols of a row are ignored; ".p" may be missing; nothing
// after ".e" (or ".end") is read. True with Pla filled, or false with
// Error set and Pla unspecified.
bool ReadPla(std::string_view Text, TPla &Pla, TTextError &Error);

// One output's cover for WritePla: products whose sum is the output on
// every 1 and 0 row (don't-care rows may go either way).
using TCover = std::vector<TTerm>;

// Writes Function as a PLA whose rows are the given covers, one row per
// distinct product with a 1 for each output whose cover has it:
// - ptFd (also for ptF): the covers' rows, then rows of '-' that give each
//   output's don't-cares; the other outputs of a row are 0 ("no meaning");
// - ptFr (also for ptFdr): the covers' rows, then rows of 0 that give each
//   output's off-set less what its cover takes; "-" elsewhere. The rows
//   neither kind reaches are the don't-cares left.
// A file that would have no row gets one that means nothing ("-- 0"), as
// tools that size a function by its rows would read none as empty.
// Either way the text read back with ReadPla is Function, or Function with
// some don't-cares decided as the covers decide them. Covers.size() must be
// the number of outputs.
std::string WritePla(const TMultiFunction &Function, const std::vector<TCover> &Covers, TPlaType Type);

}  // namespace core
