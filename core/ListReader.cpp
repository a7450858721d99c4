#include "ListReader.h"

#include "ReadText.h"
#include "TruthTable.h"

#include <algorithm>
#include <string>

namespace core::read {

namespace {

// Numbers are held just above the largest row of 8 variables, so none overflows.
constexpr std::uint32_t Held = TableSize;

constexpr std::uint32_t Sigma = 0x3A3, Summation = 0x2211, Pi = 0x3A0, Product = 0x220F, MiddleDot = 0xB7;

bool StartsWord(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - std::min(at, text.size()) < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != word[i])
            return false;
    }
    return true;
}

bool IsSum(std::uint32_t code) { return code == Sigma || code == Summation; }

// Past "d" or "dc" (any case), optionally after Σ; npos when none is there.
std::size_t PastDontCareName(std::string_view text, std::size_t at) {
    if (const TCharacter c = CharacterAt(text, std::min(at, text.size())); at < text.size() && IsSum(c.Code))
        at = SkipSpaces(text, at + c.Length);
    if (At(text, at) != 'd' && At(text, at) != 'D')
        return std::string_view::npos;
    ++at;
    if (At(text, at) == 'c' || At(text, at) == 'C')
        ++at;
    return at;
}

}  // namespace

bool StartsList(std::string_view Text, std::size_t At) {
    if (At >= Text.size())
        return false;
    const std::uint32_t code = CharacterAt(Text, At).Code;
    if (IsSum(code) || code == Pi || code == Product)
        return true;
    if (Text[At] == 'm' || Text[At] == 'M')
        return read::At(Text, SkipSpaces(Text, At + 1)) == '(';
    return StartsWord(Text, At, "sum") && read::At(Text, SkipSpaces(Text, At + 3)) == '(';
}

bool StartsDontCares(std::string_view Text, std::size_t At) {
    std::size_t at = PastDontCareName(Text, At);
    if (at == std::string_view::npos)
        return false;
    at = SkipSpaces(Text, at);
    if (read::At(Text, at) != '(')
        return false;
    at = SkipSpaces(Text, at + 1);
    return IsDigit(read::At(Text, at)) || read::At(Text, at) == ')';
}

bool ReadIndices(std::string_view Text, std::size_t &At, std::vector<TIndex> &Indices, TReadError &Error) {
    std::size_t at = SkipSpaces(Text, At);
    if (read::At(Text, at) != '(') {
        Error = read::Error(TReadFault::rfExpectedOpen, Text, at, CharacterAt(Text, at).Length, {Found(Text, at)});
        return false;
    }
    at = SkipSpaces(Text, at + 1);
    if (read::At(Text, at) == ')') {
        At = at + 1;
        return true;
    }
    for (;;) {
        at = SkipSpaces(Text, at);
        if (!IsDigit(read::At(Text, at))) {
            Error = read::Error(TReadFault::rfExpectedIndex, Text, at, CharacterAt(Text, at).Length, {Found(Text, at)});
            return false;
        }
        const std::size_t start = at;
        std::uint32_t value = 0;
        while (IsDigit(read::At(Text, at))) {
            value = std::min(Held, value * 10 + static_cast<std::uint32_t>(Text[at] - '0'));
            ++at;
        }
        Indices.push_back({value, start, at});
        at = SkipSpaces(Text, at);
        if (read::At(Text, at) == ',') {
            ++at;
            continue;
        }
        if (read::At(Text, at) == ')') {
            At = at + 1;
            return true;
        }
        Error = read::Error(TReadFault::rfExpectedComma, Text, at, CharacterAt(Text, at).Length, {Found(Text, at)});
        return false;
    }
}

bool ReadDontCares(std::string_view Text, std::size_t &At, std::vector<TIndex> &Indices, TReadError &Error) {
    std::size_t at = PastDontCareName(Text, SkipSpaces(Text, At));
    if (at == std::string_view::npos) {
        at = SkipSpaces(Text, At);
        Error = read::Error(TReadFault::rfExpectedListEnd, Text, at, CharacterAt(Text, at).Length, {Found(Text, at)});
        return false;
    }
    if (!ReadIndices(Text, at, Indices, Error))
        return false;
    At = at;
    return true;
}

TReadError OutOfRange(std::string_view Text, const TIndex &Index, int N) {
    constexpr std::size_t Longest = 20;
    const std::size_t digits = Index.End - Index.Begin;
    const std::string number =
        std::string(Text.substr(Index.Begin, std::min(digits, Longest))) + (digits > Longest ? "..." : "");
    return Error(TReadFault::rfIndexOutOfRange, Text, Index.Begin, digits,
                 {number, std::to_string(N), std::to_string(RowCount(N) - 1)});
}

bool MarkDontCares(std::string_view Text, const std::vector<TIndex> &DontCares, int N, std::uint8_t *Cells,
                   TReadError &Error) {
    for (const TIndex &index : DontCares) {
        if (index.Value >= static_cast<std::uint32_t>(RowCount(N))) {
            Error = OutOfRange(Text, index, N);
            return false;
        }
    }
    for (const TIndex &index : DontCares)
        Cells[index.Value] = cvDontCare;
    return true;
}

bool ReadList(std::string_view Text, std::size_t At, int NumVars, std::uint8_t *Cells, int &N, TReadError &Error) {
    std::size_t at = At;
    bool maxterms = false;
    const TCharacter first = CharacterAt(Text, at);
    if (IsSum(first.Code)) {
        at = SkipSpaces(Text, at + first.Length);
        if (read::At(Text, at) == 'm')
            ++at;
    } else if (first.Code == Pi || first.Code == Product) {
        maxterms = true;
        at = SkipSpaces(Text, at + first.Length);
        if (read::At(Text, at) == 'M' || read::At(Text, at) == 'm')
            ++at;
    } else if (Text[at] == 'm' || Text[at] == 'M') {
        maxterms = Text[at] == 'M';
        ++at;
    } else {
        at += 3;  // sum
    }
    std::vector<TIndex> listed, dontCares;
    if (!ReadIndices(Text, at, listed, Error))
        return false;
    at = SkipSpaces(Text, at);
    if (at < Text.size()) {
        // The don't-cares, after nothing or one of + , * & ·
        std::size_t next = at;
        if (const TCharacter c = CharacterAt(Text, next);
            Text[next] == '+' || Text[next] == ',' || Text[next] == '*' || Text[next] == '&' || c.Code == MiddleDot)
            next = SkipSpaces(Text, next + c.Length);
        if (PastDontCareName(Text, next) == std::string_view::npos) {
            Error = read::Error(TReadFault::rfExpectedListEnd, Text, at, CharacterAt(Text, at).Length, {Found(Text, at)});
            return false;
        }
        if (!ReadDontCares(Text, next, dontCares, Error))
            return false;
        at = SkipSpaces(Text, next);
        if (at < Text.size()) {
            Error = read::Error(TReadFault::rfExpectedEnd, Text, at, CharacterAt(Text, at).Length, {Found(Text, at)});
            return false;
        }
    }

    int n = NumVars;
    if (n == 0) {
        std::uint32_t largest = 0;
        for (const std::vector<TIndex> *list : {&listed, &dontCares}) {
            for (const TIndex &index : *list)
                largest = std::max(largest, index.Value);
        }
        n = MinVars;
        while (n < MaxVars && largest >= static_cast<std::uint32_t>(RowCount(n)))
            ++n;
    }
    const auto rows = static_cast<std::uint32_t>(RowCount(n));
    for (const TIndex &index : listed) {
        if (index.Value >= rows) {
            Error = OutOfRange(Text, index, n);
            return false;
        }
    }
    std::uint8_t cells[TableSize];
    std::fill(cells, cells + rows, maxterms ? cvTrue : cvFalse);
    for (const TIndex &index : listed)
        cells[index.Value] = maxterms ? cvFalse : cvTrue;
    for (const TIndex &index : dontCares) {
        if (index.Value < rows && cells[index.Value] == (maxterms ? cvFalse : cvTrue)) {
            Error = read::Error(TReadFault::rfInBoth, Text, index.Begin, index.End - index.Begin,
                                {std::to_string(index.Value)});
            return false;
        }
    }
    if (!MarkDontCares(Text, dontCares, n, cells, Error))
        return false;
    std::copy(cells, cells + rows, Cells);
    N = n;
    return true;
}

}  // namespace core::read
