#include "ReadError.h"

#include "ReadText.h"

#include <algorithm>

namespace core {

const char *const ColumnPlaceTemplate = "column %1: %2 in %3";
const char *const LinePlaceTemplate = "line %1, column %2: %3 in %4";
const char *const EndOfTextText = "the end of the text";

const char *FaultTemplate(TReadFault Fault) {
    switch (Fault) {
    case TReadFault::rfNone: return "";
    case TReadFault::rfNotAMark: return "%1 is not 0, 1 or a don't-care (?, x, X, -)";
    case TReadFault::rfValueCount: return "a table has 2, 4, 8, 16, 32, 64, 128 or 256 values, not %1";
    case TReadFault::rfTooManyValues: return "more than 256 values: a table has 2, 4, 8, 16, 32, 64, 128 or 256";
    case TReadFault::rfValuesForVars: return "N = %2 needs %3 values, not %1";
    case TReadFault::rfRowOutputs: return "a row ends in one output, not %1";
    case TReadFault::rfRowTwice: return "row %1 is given twice, in lines %2 and %3";
    case TReadFault::rfRowCount: return "a table of N = %2 has %3 rows, not %1";
    case TReadFault::rfRowsForVars: return "these rows make a table of N = %1, not N = %2";
    case TReadFault::rfExpectedOpen: return "expected '(', found %1";
    case TReadFault::rfExpectedIndex: return "expected a row number, found %1";
    case TReadFault::rfExpectedComma: return "expected ',' or ')', found %1";
    case TReadFault::rfExpectedListEnd: return "expected d(...) or the end, found %1";
    case TReadFault::rfIndexOutOfRange: return "row %1 is out of range: N = %2 has the rows 0 to %3";
    case TReadFault::rfInBoth: return "row %1 is both in the list and in d(...)";
    case TReadFault::rfEmpty: return "there is nothing to read";
    case TReadFault::rfExpectedOperand: return "expected a letter, 0, 1, a complement or '(', found %1";
    case TReadFault::rfUnopened: return "%1 without %2";
    case TReadFault::rfUnclosed: return "%1 without %2";
    case TReadFault::rfNotInExpression: return "%1 has no meaning in an expression";
    case TReadFault::rfBadConstant: return "%1 is not a constant: the constants are 0 and 1";
    case TReadFault::rfUnknownCommand: return "%1 is not a LaTeX command the reader knows";
    case TReadFault::rfNotAName: return "%1 is not one of the header's names (%2)";
    case TReadFault::rfTooManyNames: return "more than 8 names: a function has at most 8 variables";
    case TReadFault::rfBeyondVars: return "%1 is beyond N = %2";
    case TReadFault::rfTooDeep: return "brackets nested more than %1 deep";
    case TReadFault::rfTooLong: return "the text is longer than %1 bytes";
    case TReadFault::rfExpectedEnd: return "expected the end, found %1";
    case TReadFault::rfHeaderName: return "expected a name in the header, found %1";
    case TReadFault::rfHeaderTwice: return "%1 is named twice in the header";
    case TReadFault::rfHeaderVars: return "the header names %1 variables, more than N = %2";
    case TReadFault::rfVarsRange: return "N must be 1 to 8, not %1";
    }
    return "";
}

std::string FillIn(std::string_view Template, const std::vector<std::string> &Arguments, std::string_view EndText) {
    std::string text;
    for (std::size_t i = 0; i < Template.size(); ++i) {
        const char c = Template[i];
        if (c == '%' && i + 1 < Template.size() && Template[i + 1] >= '1' && Template[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(Template[i + 1] - '1');
            if (index < Arguments.size())
                text += Arguments[index].empty() ? EndText : std::string_view(Arguments[index]);
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

namespace {

// Characters that would move or hide text on a terminal: the C1 controls,
// the line and paragraph separators, and the marks that change direction.
bool Invisible(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string ShownText(std::string_view Text) {
    static const char hex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < Text.size();) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        const std::size_t length = read::SequenceLength(Text, i);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += Text[i];
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte >= 0x80 && length > 0 && !Invisible(read::CharacterAt(Text, i).Code)) {
            shown.append(Text.substr(i, length));
            i += length;
            continue;
        } else {
            // A whole sequence of an invisible character, byte by byte.
            for (const std::size_t end = i + std::max<std::size_t>(length, 1); i < end; ++i) {
                const auto b = static_cast<unsigned char>(Text[i]);
                shown += "\\x";
                shown += hex[b >> 4];
                shown += hex[b & 15];
            }
            continue;
        }
        ++i;
    }
    return shown;
}

std::string ErrorContext(const TReadError &Error, std::string_view Text) {
    constexpr int Around = 16;
    const std::size_t at = std::min(Error.Offset, Text.size());
    // Whole characters either side, so no UTF-8 sequence is cut: the starts
    // of the characters before the fault, read forward from a little before
    // (a sequence is at most 4 bytes, so that start finds its footing fast).
    std::size_t starts[Around + 1] = {};
    std::size_t count = 0;
    for (std::size_t i = at > 8 * Around ? at - 8 * Around : 0; i < at; i += read::CharacterAt(Text, i).Length)
        starts[count++ % (Around + 1)] = i;
    const std::size_t start = count == 0 ? at : starts[(count >= Around ? count - Around : 0) % (Around + 1)];
    std::size_t end = std::min(Text.size(), at + Error.Length);
    for (int n = 0; n < Around && end < Text.size(); ++n)
        end += read::CharacterAt(Text, end).Length;
    std::string context = start > 0 ? "..." : "";
    context += ShownText(Text.substr(start, end - start));
    if (end < Text.size())
        context += "...";
    return context;
}

bool HasLines(std::string_view Text) {
    return std::any_of(Text.begin(), Text.end(), [](char c) { return read::IsLineBreak(c); });
}

std::string ReadErrorText(const TReadError &Error, std::string_view Text) {
    const std::string message = FillIn(FaultTemplate(Error.Fault), Error.Arguments, EndOfTextText);
    std::string context(1, '"');
    context += ErrorContext(Error, Text);
    context += '"';
    if (HasLines(Text))
        return FillIn(LinePlaceTemplate, {std::to_string(Error.Line), std::to_string(Error.Column), message, context}, "");
    return FillIn(ColumnPlaceTemplate, {std::to_string(Error.Column), message, context}, "");
}

namespace read {

std::size_t SequenceLength(std::string_view Text, std::size_t At) {
    if (At >= Text.size())
        return 0;
    const auto b = [&](std::size_t i) { return At + i < Text.size() ? static_cast<unsigned char>(Text[At + i]) : 0u; };
    const auto continuation = [&](std::size_t i) { return (b(i) & 0xC0) == 0x80; };
    const unsigned first = b(0);
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        const unsigned low = first == 0xE0 ? 0xA0 : 0x80, high = first == 0xED ? 0x9F : 0xBF;
        return b(1) >= low && b(1) <= high && continuation(2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const unsigned low = first == 0xF0 ? 0x90 : 0x80, high = first == 0xF4 ? 0x8F : 0xBF;
        return b(1) >= low && b(1) <= high && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

TCharacter CharacterAt(std::string_view Text, std::size_t At) {
    const std::size_t length = SequenceLength(Text, At);
    if (length == 0)
        return {0xFFFFFFFFu, 1};
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(Text[At + i])); };
    switch (length) {
    case 1: return {byte(0), 1};
    case 2: return {(byte(0) & 0x1F) << 6 | (byte(1) & 0x3F), 2};
    case 3: return {(byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), 3};
    default: return {(byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F), 4};
    }
}

std::string Folded(std::string_view Word) {
    std::string folded(Word);
    for (char &c : folded)
        c = Lower(c);
    return folded;
}

std::string Found(std::string_view Text, std::size_t At) {
    if (At >= Text.size())
        return "";
    const std::size_t length = SequenceLength(Text, At);
    return Quoted(Text.substr(At, length == 0 ? 1 : length));
}

std::string Quoted(std::string_view Part) {
    std::string quoted(1, '\'');
    quoted += ShownText(Part);
    quoted += '\'';
    return quoted;
}

TReadError Error(TReadFault Fault, std::string_view Text, std::size_t At, std::size_t Length,
                 std::initializer_list<std::string> Arguments) {
    TReadError error;
    error.Fault = Fault;
    error.Offset = std::min(At, Text.size());
    error.Length = std::min(Length, Text.size() - error.Offset);
    error.Arguments.assign(Arguments.begin(), Arguments.end());
    // "\r\n" is one line break, as are "\n" and "\r" alone.
    for (std::size_t i = 0; i < error.Offset;) {
        if (Text[i] == '\r' || Text[i] == '\n') {
            i += Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n' && i + 1 < error.Offset ? 2 : 1;
            ++error.Line;
            error.Column = 1;
        } else {
            i += CharacterAt(Text, i).Length;
            ++error.Column;
        }
    }
    return error;
}

}  // namespace read

}  // namespace core
