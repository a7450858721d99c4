#pragma once

#include <bitset>
#include <optional>
#include <string>

// Reads an expression text back into the function it denotes, so a test
// can compare the words the user sees with the table they came from.
namespace reference {

using Function = std::bitset<256>;  // bit r: the value at row r

// "c + ab", "0" or "1" over N variables. Empty when the text does not keep
// to the writer's format exactly (spacing, letters in order, no repeats).
std::optional<Function> ParseSumOfProducts(const std::string &text, int N);

// "(a+c) (b+c)", a single "a+/b", "0" or "1"; the same strictness.
std::optional<Function> ParseProductOfSums(const std::string &text, int N);

// "" when the text, read back, equals the first 2^N cells of core::Table on
// every 0 and 1 cell; else what is wrong.
std::string CheckText(const std::string &text, int N, bool productOfSums);

}  // namespace reference
