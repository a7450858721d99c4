/*
 * Parses expression text by walking one index through it and marking rows in a 256-bit function.
 * ReadLiterals consumes a single product or sum and leaves the index on the first character it did
 * not take; the two parsers check the separators around it and apply the result to each row it
 * concerns. A sum of products starts all 0 and sets rows, a product of sums starts all 1 and
 * clears them. CheckText compares the outcome with the table and ignores don't-care cells.
 */
#include "ExpressionParse.h"

#include "TruthTable.h"

#include <vector>

namespace reference {

namespace {

struct Literals {
    std::uint32_t mask = 0, value = 0;  // value: 1 where the letter is plain
};

// Reads letters (each optionally after "/") up to the end or to `stop`,
// separated by `joiner` when it is not 0. Letters must rise strictly.
std::optional<Literals> ReadLiterals(const std::string &text, std::size_t &at, int n, char joiner) {
    // At least one letter is required, so an empty product or sum, or a joiner with nothing after
    // it, gives nullopt.
    Literals result;
    int lastLetter = -1;
    for (bool first = true;; first = false) {
        if (!first) {
            if (joiner == 0) {
                // Letters up to h go on even when n is smaller, so that the range test below
                // rejects them.
                if (at >= text.size() || !(text[at] == '/' || (text[at] >= 'a' && text[at] <= 'h')))
                    break;
            } else {
                if (at >= text.size() || text[at] != joiner)
                    break;
                ++at;
            }
        }
        const bool complemented = at < text.size() && text[at] == '/';
        if (complemented)
            ++at;
        if (at >= text.size())
            return std::nullopt;
        const int letter = text[at] - 'a';
        if (letter < 0 || letter >= n || letter <= lastLetter)
            return std::nullopt;
        lastLetter = letter;
        ++at;
        // The first letter is the highest row bit: for n = 3, a is 4, b is 2 and c is 1.
        const std::uint32_t bit = 1u << (n - 1 - letter);
        result.mask |= bit;
        if (!complemented)
            result.value |= bit;
    }
    return result;
}

Function Constant(bool one, int n) {
    Function f;
    for (int row = 0; row < (1 << n); ++row)
        f[row] = one;
    return f;
}

}  // namespace

std::optional<Function> ParseSumOfProducts(const std::string &text, int N) {
    const int n = core::ClampNumVars(N);
    if (text == "0" || text == "1")
        return Constant(text == "1", n);
    Function f;
    std::size_t at = 0;
    while (true) {
        const auto term = ReadLiterals(text, at, n, 0);
        if (!term)
            return std::nullopt;
        for (int row = 0; row < (1 << n); ++row) {
            if ((static_cast<std::uint32_t>(row) & term->mask) == term->value)
                f[row] = true;
        }
        if (at == text.size())
            return f;
        // The index is still inside the text here, so compare cannot throw. A trailing " + "
        // passes this test but leaves ReadLiterals nothing to read, which fails.
        if (text.compare(at, 3, " + ") != 0)
            return std::nullopt;
        at += 3;
    }
}

std::optional<Function> ParseProductOfSums(const std::string &text, int N) {
    const int n = core::ClampNumVars(N);
    if (text == "0" || text == "1")
        return Constant(text == "1", n);
    Function f = Constant(true, n);
    auto applySum = [&](const Literals &sum) {
        // The sum is 0 only on rows where every letter is 0: plain letters
        // 0, complemented letters 1.
        const std::uint32_t zeroWhen = sum.mask & ~sum.value;
        for (int row = 0; row < (1 << n); ++row) {
            if ((static_cast<std::uint32_t>(row) & sum.mask) == zeroWhen)
                f[row] = false;
        }
    };
    std::size_t at = 0;
    // Text without a leading parenthesis must be one bare sum that uses up the whole text. Empty
    // text comes here too, since text[0] is then the terminating null, and ReadLiterals rejects
    // it.
    if (text[0] != '(') {
        const auto sum = ReadLiterals(text, at, n, '+');
        if (!sum || at != text.size())
            return std::nullopt;
        applySum(*sum);
        return f;
    }
    int sums = 0;
    while (true) {
        if (at >= text.size() || text[at] != '(')
            return std::nullopt;
        ++at;
        const auto sum = ReadLiterals(text, at, n, '+');
        if (!sum || at >= text.size() || text[at] != ')')
            return std::nullopt;
        ++at;
        applySum(*sum);
        ++sums;
        // A lone sum is written without parentheses, so "(a+b)" is refused while "(a+b) (a+c)" is
        // accepted.
        if (at == text.size())
            return sums >= 2 ? std::optional<Function>(f) : std::nullopt;
        if (text[at] != ' ')
            return std::nullopt;
        ++at;
    }
}

std::string CheckText(const std::string &text, int N, bool productOfSums) {
    const int n = core::ClampNumVars(N);
    const auto f = productOfSums ? ParseProductOfSums(text, n) : ParseSumOfProducts(text, n);
    if (!f)
        return "\"" + text + "\" is not in the writer's format";
    for (int row = 0; row < (1 << n); ++row) {
        const auto cell = core::Table[row];
        if (cell < core::cvDontCare && (*f)[row] != (cell == core::cvTrue))
            return "\"" + text + "\" is wrong at row " + std::to_string(row);
    }
    return "";
}

}  // namespace reference
