#pragma once

#include "ReadError.h"
#include "TruthTable.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// What the parts of the function reader share: characters of UTF-8 text,
// the table's marks and separators, and errors with their place.
namespace core::read {

// The length of the valid UTF-8 sequence at Text[At], or 0 when the bytes
// there are none (a lone continuation byte, a cut or overlong sequence).
std::size_t SequenceLength(std::string_view Text, std::size_t At);

// The code point at Text[At] and its length in bytes; a byte that starts no
// valid sequence is itself with length 1 (and a code point of 0xFFFFFFFF,
// which nothing matches).
struct TCharacter {
    std::uint32_t Code;
    std::size_t Length;
};
TCharacter CharacterAt(std::string_view Text, std::size_t At);

// 0 and 1, and the don't-cares ?, x, X and -: the table's own marks.
inline bool IsMark(char c) {
    std::uint8_t cell;
    return CellOfMark(c, cell);
}
// What separates values: blanks, commas, semicolons and underscores (line
// breaks are the lines' own).
inline bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '_' || c == '\v' || c == '\f';
}
inline bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }
// Blanks and line breaks.
inline bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || IsLineBreak(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// ASCII letters.
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// What follows the first letter of a name: x1, in_0.
inline bool IsNameCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
inline char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The character at At, or '\0' past the end.
inline char At(std::string_view Text, std::size_t At) { return At < Text.size() ? Text[At] : '\0'; }
// The first place from At that is no blank or line break.
inline std::size_t SkipSpaces(std::string_view Text, std::size_t At) {
    while (At < Text.size() && IsSpace(Text[At]))
        ++At;
    return At;
}
// ASCII letters in lower case, so names compare case aside.
std::string Folded(std::string_view Word);

// The character at Text[At] quoted for a message ('z', '\n', '\xe2', '∧'),
// or "" (the end of the text) when At is past the end.
std::string Found(std::string_view Text, std::size_t At);
// Part of the text quoted: 'x1'.
std::string Quoted(std::string_view Part);

// An error at bytes At .. At + Length of Text, its line and column counted.
TReadError Error(TReadFault Fault, std::string_view Text, std::size_t At, std::size_t Length,
                 std::initializer_list<std::string> Arguments = {});

}  // namespace core::read
