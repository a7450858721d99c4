#include "FunctionReader.h"

#include "ColumnReader.h"
#include "ExpressionReader.h"
#include "ListReader.h"
#include "ReadText.h"

#include <algorithm>

namespace core {

const char *const RenamingTemplate = "%1 is %2";

namespace {

using namespace read;

// "f(x, y, z) =" or "f =" at the start. Returns false only on a faulty
// header; `at` moves past the '=' when there is one.
bool ReadHeader(std::string_view text, std::size_t &at, THeader &header, TReadError &error) {
    std::size_t i = SkipSpaces(text, at);
    if (!IsLetter(At(text, i)))
        return true;
    while (IsNameCharacter(At(text, i)))
        ++i;
    i = SkipSpaces(text, i);
    if (At(text, i) == '=' && At(text, i + 1) != '=') {
        at = i + 1;  // "f =" names nothing
        return true;
    }
    if (At(text, i) != '(')
        return true;
    const std::size_t close = text.find(')', i);
    if (close == std::string_view::npos || At(text, SkipSpaces(text, close + 1)) != '=' ||
        At(text, SkipSpaces(text, close + 1) + 1) == '=')
        return true;

    // A header it is: its names, strictly.
    std::size_t n = SkipSpaces(text, i + 1);
    if (At(text, n) != ')') {
        for (;;) {
            n = SkipSpaces(text, n);
            if (!IsLetter(At(text, n))) {
                error = Error(TReadFault::rfHeaderName, text, n, CharacterAt(text, n).Length, {Found(text, n)});
                return false;
            }
            const std::size_t start = n;
            while (IsNameCharacter(At(text, n)))
                ++n;
            const std::string_view name = text.substr(start, n - start);
            for (const std::string &before : header.Names) {
                if (Folded(before) == Folded(name)) {
                    error = Error(TReadFault::rfHeaderTwice, text, start, n - start, {Quoted(name)});
                    return false;
                }
            }
            if (header.Names.size() == static_cast<std::size_t>(MaxVars)) {
                error = Error(TReadFault::rfTooManyNames, text, start, n - start);
                return false;
            }
            header.Names.emplace_back(name);
            n = SkipSpaces(text, n);
            if (At(text, n) == ',') {
                ++n;
                continue;
            }
            if (At(text, n) == ')')
                break;
            error = Error(TReadFault::rfExpectedComma, text, n, CharacterAt(text, n).Length, {Found(text, n)});
            return false;
        }
    }
    header.Given = !header.Names.empty();  // "f() =", like "f =", names nothing
    at = SkipSpaces(text, n + 1) + 1;
    return true;
}

bool NamesWord(const THeader &header, std::string_view word) {
    return std::any_of(header.Names.begin(), header.Names.end(), [&](const std::string &name) { return Folded(name) == word; });
}

// Whether the text from `at` is an output column or rows rather than an
// expression (see FunctionReader.h). When the header names x, an x is that
// variable, so "f(x, y) = x" is an expression, while "f(x, y) = 01x0",
// which starts with two values, is still a column.
bool LooksLikeColumn(std::string_view text, std::size_t at, const THeader &header) {
    const auto isFiller = [](char c) { return IsSeparator(c) || IsLineBreak(c); };
    const bool xNamed = NamesWord(header, "x");
    if (std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                    [&](char c) { return (IsMark(c) && !(xNamed && Lower(c) == 'x')) || isFiller(c); }))
        return true;
    std::size_t first = at;
    while (first < text.size() && isFiller(text[first]))
        ++first;
    std::size_t second = first + 1;
    while (second < text.size() && isFiller(text[second]))
        ++second;
    const char c = At(text, first);
    if ((c == '0' || c == '1' || c == '?') && second < text.size() && IsMark(text[second]))
        return true;
    if (!StartsWithHeaderLine(text, at))
        return false;
    // Under the header line, the first line that holds anything starts with a mark.
    std::size_t line = first;
    while (line < text.size() && !IsLineBreak(text[line]))
        ++line;
    while (line < text.size() && isFiller(text[line]))
        ++line;
    return line < text.size() && IsMark(text[line]);
}

// A copy of the text with each comment line, one whose first character
// other than blanks is '#' (as in the files the window saves), made blank,
// so that every place an error names is still its place in the text as
// given. Empty when the text has no comment line: it is read as it is.
std::string BlankedComments(std::string_view text, std::size_t start) {
    std::string blanked;
    for (std::size_t line = start; line < text.size();) {
        std::size_t end = line;
        while (end < text.size() && !IsLineBreak(text[end]))
            ++end;
        std::size_t first = line;
        while (first < end && (text[first] == ' ' || text[first] == '\t'))
            ++first;
        if (first < end && text[first] == '#') {
            if (blanked.empty())
                blanked = text;
            std::fill(blanked.begin() + static_cast<std::ptrdiff_t>(first),
                      blanked.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        }
        line = end + 1;
    }
    return blanked;
}

}  // namespace

bool ReadFunction(std::string_view Text, const TReadOptions &Options, TReadFunction &Function, TReadError &Error) {
    Error = TReadError{};
    if (const std::string blanked = BlankedComments(Text, Text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0);
        !blanked.empty()) {
        if (ReadFunction(blanked, Options, Function, Error))
            return true;
        // A comment's characters were blanked byte by byte: its line and
        // column are those of the text as given.
        std::vector<std::string> arguments = std::move(Error.Arguments);
        Error = read::Error(Error.Fault, Text, Error.Offset, Error.Length, {});
        Error.Arguments = std::move(arguments);
        return false;
    }
    if (Options.NumVars != 0 && (Options.NumVars < MinVars || Options.NumVars > MaxVars)) {
        Error = read::Error(TReadFault::rfVarsRange, Text, 0, 0, {std::to_string(Options.NumVars)});
        return false;
    }
    std::size_t at = Text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // a byte order mark some programs put first

    THeader header;
    if (!ReadHeader(Text, at, header, Error))
        return false;
    if (Options.NumVars != 0 && static_cast<int>(header.Names.size()) > Options.NumVars) {
        Error = read::Error(TReadFault::rfHeaderVars, Text, 0, at,
                            {std::to_string(header.Names.size()), std::to_string(Options.NumVars)});
        return false;
    }
    // The N a column or a list must have.
    const int numVars = Options.NumVars != 0 ? Options.NumVars : static_cast<int>(header.Names.size());

    std::size_t first = at;
    while (first < Text.size() && (IsSpace(Text[first]) || IsSeparator(Text[first])))
        ++first;
    if (first == Text.size()) {
        Error = read::Error(TReadFault::rfEmpty, Text, Text.size(), 0);
        return false;
    }

    TReadFunction read;
    bool ok;
    if (StartsList(Text, first) && !NamesWord(header, Folded(Text.substr(first, 1))) &&
        !(Text.substr(first, 3).size() == 3 && NamesWord(header, Folded(Text.substr(first, 3))))) {
        ok = ReadList(Text, first, numVars, read.Cells.data(), read.NumVars, Error);
        read.Kind = TReadKind::rkList;
    } else if (!Options.Expression && LooksLikeColumn(Text, at, header)) {
        TColumn column;
        ok = ReadColumn(Text, at, numVars, read.Cells.data(), column, Error);
        read.NumVars = column.NumVars;
        read.Kind = column.Rows ? TReadKind::rkRows : TReadKind::rkColumn;
    } else {
        ok = ReadExpression(Text, at, header, Options.NumVars, read, Error);
    }
    if (!ok)
        return false;
    if (read.Kind != TReadKind::rkExpression && header.Given) {
        read.Names = header.Names;
        for (int letter = static_cast<int>(read.Names.size()); letter < read.NumVars; ++letter)
            read.Names.emplace_back(1, static_cast<char>('a' + letter));
    }
    read.NamedByHeader = header.Given;
    Function = std::move(read);
    return true;
}

std::vector<std::pair<std::string, char>> Renamings(const TReadFunction &Function) {
    std::vector<std::pair<std::string, char>> renamings;
    for (std::size_t letter = 0; letter < Function.Names.size(); ++letter) {
        const char own = static_cast<char>('a' + letter);
        if (Folded(Function.Names[letter]) != std::string(1, own))
            renamings.emplace_back(Function.Names[letter], own);
    }
    return renamings;
}

std::string RenamingText(const TReadFunction &Function) {
    std::string text;
    for (const auto &[name, letter] : Renamings(Function))
        text += (text.empty() ? "" : ", ") + FillIn(RenamingTemplate, {ShownText(name), std::string(1, letter)}, "");
    return text;
}

}  // namespace core
