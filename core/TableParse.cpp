/*
 * Reads a truth table from text in one of two shapes: a run of cell values, or a minterm list with
 * an optional list of don't-cares. ParseTable picks the shape from the first character it does not
 * skip and hands over to ParseColumn or ParseMinterms. The latter walks the text with a
 * TMintermReader, whose reading steps share one cursor. Failures end in Fail, which fills the
 * caller's error and gives false, so the steps return its result directly.
 */
#include "TableParse.h"

#include "TruthTable.h"

#include <algorithm>

namespace core {

namespace {

// Separators in a column of values. Inside a minterm list only Blank applies, so an underscore
// there is a syntax error.
bool Ignored(char c) { return c == '_' || c == ' ' || c == '\t'; }
bool Blank(char c) { return c == ' ' || c == '\t'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// 'z', or \xNN for a byte that is not printable ASCII.
std::string Shown(char c) {
    // Unsigned, so a byte of 0x80 or more gives hex indexes from 0 to 15, not negative ones.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte <= 0x7e)
        return std::string("'") + c + "'";
    static const char hex[] = "0123456789abcdef";
    return std::string("byte \\x") + hex[byte >> 4] + hex[byte & 15];
}

// The column counts from 1; 0 means the fault has no single place, such as a wrong length.
bool Fail(TParseError &error, TParseFault fault, std::size_t at, std::string message) {
    error.Fault = fault;
    error.Column = at;
    error.Message = std::move(message);
    return false;
}

std::string LengthsText() { return "2, 4, 8, 16, 32, 64, 128 or 256"; }

// Cells are written while reading, before the count is checked, so a failure can leave some of
// them changed; NumVars is set only on success.
bool ParseColumn(std::string_view text, int numVars, TParsedTable &table, TParseError &error) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (Ignored(c))
            continue;
        std::uint8_t cell;
        if (c == '0')
            cell = cvFalse;
        else if (c == '1')
            cell = cvTrue;
        else if (c == '?' || c == 'x' || c == 'X' || c == '-')
            cell = cvDontCare;
        else
            return Fail(error, TParseFault::pfBadCharacter, i + 1,
                        Shown(c) + " is not a value (0, 1, or a don't-care: ?, x, X, -)");
        // Values past the last cell are counted but not stored, so the message still gives the
        // full length.
        if (count < TableSize)
            table.Cells[count] = cell;
        ++count;
    }
    const std::string counted = std::to_string(count) + (count == 1 ? " value" : " values");
    if (numVars != 0) {
        if (count != static_cast<std::size_t>(RowCount(numVars)))
            return Fail(error, TParseFault::pfLengthForVars, 0,
                        counted + ", but " + std::to_string(numVars) + " variables need " +
                            std::to_string(RowCount(numVars)));
        table.NumVars = numVars;
        return true;
    }
    // With no N given, the count decides it: 8 values give N = 3, while 6 match no power of two
    // and fail.
    for (int n = MinVars; n <= MaxVars; ++n) {
        if (count == static_cast<std::size_t>(1) << n) {
            table.NumVars = n;
            return true;
        }
    }
    return Fail(error, TParseFault::pfLength, 0,
                counted + "; a table has " + LengthsText() + " (2^N for N = 1 to 8)");
}

// A cursor over a minterm list, with the reading steps of its grammar.
class TMintermReader {
public:
    TMintermReader(std::string_view text, std::size_t at, int numVars, TParseError &error)
        : FText(text), FAt(at), FRows(static_cast<std::uint32_t>(RowCount(numVars))), FNumVars(numVars),
          FError(error) {}

    void SkipBlanks() {
        while (FAt < FText.size() && Blank(FText[FAt]))
            ++FAt;
    }
    bool AtEnd() const { return FAt == FText.size(); }
    // The end reads as '\0', which is neither a digit nor a mark of the grammar, so the digit loop
    // and the comparisons stop there without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : FText[FAt]; }
    void Next() { ++FAt; }

    bool Expected(const char *what) {
        const std::string found = AtEnd() ? "the end of the list" : Shown(Peek());
        return Fail(FError, TParseFault::pfSyntax, FAt + 1, std::string("expected ") + what + ", found " + found);
    }

    // "(1, 3, 5)": marks each number in `marks` and remembers where it stood.
    bool ReadList(bool marks[], std::size_t places[]) {
        SkipBlanks();
        if (Peek() != '(')
            return Expected("'('");
        Next();
        SkipBlanks();
        // An empty list is accepted, but only here: after a comma a number must follow, so "(1,)"
        // fails.
        if (Peek() == ')') {
            Next();
            return true;
        }
        for (;;) {
            SkipBlanks();
            if (!Digit(Peek()))
                return Expected("a minterm number");
            const std::size_t start = FAt;
            std::uint32_t value = 0;
            while (Digit(Peek())) {
                // Held just above the largest row, so no number overflows.
                value = value * 10 + static_cast<std::uint32_t>(Peek() - '0');
                if (value > FRows)
                    value = FRows;
                Next();
            }
            // With 3 variables, 12 is held at 8 and fails as 8 itself does. The message quotes the
            // digits from the text, at most 20, because value no longer holds the number as
            // written.
            if (value >= FRows)
                return Fail(FError, TParseFault::pfOutOfRange, start + 1,
                            "minterm " + std::string(FText.substr(start, std::min<std::size_t>(FAt - start, 20))) +
                                (FAt - start > 20 ? "..." : "") + " is out of range: " +
                                std::to_string(FNumVars) + " variables have the minterms 0 to " +
                                std::to_string(FRows - 1));
            // A repeated number is no error: it marks the same row again and the later place is
            // kept.
            marks[value] = true;
            places[value] = start + 1;
            SkipBlanks();
            if (Peek() == ',') {
                Next();
                continue;
            }
            if (Peek() == ')') {
                Next();
                return true;
            }
            return Expected("',' or ')'");
        }
    }

private:
    std::string_view FText;
    std::size_t FAt;
    std::uint32_t FRows;
    int FNumVars;
    TParseError &FError;
};

// `at` is the place of the 'm' that makes the text a minterm list.
bool ParseMinterms(std::string_view text, std::size_t at, int numVars, TParsedTable &table,
                   TParseError &error) {
    bool ones[TableSize] = {}, dontCares[TableSize] = {};
    std::size_t onePlaces[TableSize] = {}, dontCarePlaces[TableSize] = {};
    // The reader gets the whole text and starts just after the 'm', so its columns count from the
    // start of the input.
    TMintermReader reader(text, at + 1, numVars, error);
    if (!reader.ReadList(ones, onePlaces))
        return false;
    reader.SkipBlanks();
    if (reader.Peek() == '+') {
        reader.Next();
        reader.SkipBlanks();
        if (reader.Peek() != 'd' && reader.Peek() != 'D')
            return reader.Expected("'d(' after '+'");
    }
    // The plus sign is optional, so "m(1) d(2)" reads like "m(1) + d(2)"; once a plus is read,
    // though, the 'd' must follow.
    if (reader.Peek() == 'd' || reader.Peek() == 'D') {
        reader.Next();
        if (!reader.ReadList(dontCares, dontCarePlaces))
            return false;
        reader.SkipBlanks();
    }
    if (!reader.AtEnd())
        return reader.Expected("'d(...)' or the end of the list");

    const int rows = RowCount(numVars);
    for (int row = 0; row < rows; ++row) {
        if (ones[row] && dontCares[row])
            return Fail(error, TParseFault::pfInBoth, dontCarePlaces[row],
                        "minterm " + std::to_string(row) + " is both in m(...) and in d(...)");
        // A row in neither list is 0: with 2 variables, "m(1) d(3)" gives 0, 1, 0, don't-care.
        table.Cells[row] = ones[row] ? cvTrue : dontCares[row] ? cvDontCare : cvFalse;
    }
    table.NumVars = numVars;
    return true;
}

}  // namespace

bool ParseTable(std::string_view Text, int NumVars, TParsedTable &Table, TParseError &Error) {
    Error = TParseError{};
    // 0 means the number of variables is not given.
    if (NumVars != 0 && (NumVars < MinVars || NumVars > MaxVars))
        return Fail(Error, TParseFault::pfLengthForVars, 0, "the number of variables must be 1 to 8");
    std::size_t first = 0;
    while (first < Text.size() && Ignored(Text[first]))
        ++first;
    if (first < Text.size() && (Text[first] == 'm' || Text[first] == 'M')) {
        // A list does not tell N: "m(3)" fits 2 variables as well as 8.
        if (NumVars == 0)
            return Fail(Error, TParseFault::pfNeedsVars, first + 1,
                        "a minterm list needs the number of variables");
        return ParseMinterms(Text, first, NumVars, Table, Error);
    }
    return ParseColumn(Text, NumVars, Table, Error);
}

}  // namespace core
