#pragma once

#include "ReadError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The function reader's part for index lists: minterms m(1,3,5), Σm(1,3,5),
// Σ(1,3,5), sum(1,3,5); maxterms M(0,2), ΠM(0,2), Π(0,2); each optionally
// followed by don't-cares d(4,6), + d(4,6) or dc(4,6) (also after ',', '·'
// or '*', and as Σd(...)). Numbers are decimal, separated by commas.
namespace core::read {

struct TIndex {
    std::uint32_t Value;  // held at 256 at most, so no number overflows
    std::size_t Begin, End;  // its digits in the text
};

// Whether Text[At] starts a list: m( M( sum( (any case) or Σ ∑ Π ∏.
bool StartsList(std::string_view Text, std::size_t At);

// Whether Text[At] starts don't-cares: d( or dc( (any case) and, inside, a
// number or ')': "d(a+b)" is an expression.
bool StartsDontCares(std::string_view Text, std::size_t At);

// "(1, 3, 5)" from Text[At] (blanks first allowed); At moves past ')'.
bool ReadIndices(std::string_view Text, std::size_t &At, std::vector<TIndex> &Indices, TReadError &Error);

// "d(4, 6)" from Text[At] (optionally Σd); At moves past ')'.
bool ReadDontCares(std::string_view Text, std::size_t &At, std::vector<TIndex> &Indices, TReadError &Error);

// The whole list from Text[At] to the end. NumVars: the N it must have, or
// 0 for the smallest that holds its largest number. Fills Cells[0 .. 2^N - 1].
bool ReadList(std::string_view Text, std::size_t At, int NumVars, std::uint8_t *Cells, int &N, TReadError &Error);

// Sets each don't-care's cell, after checking it is a row of N variables.
bool MarkDontCares(std::string_view Text, const std::vector<TIndex> &DontCares, int N, std::uint8_t *Cells,
                   TReadError &Error);

// The error for a number out of range for N variables.
TReadError OutOfRange(std::string_view Text, const TIndex &Index, int N);

}  // namespace core::read
