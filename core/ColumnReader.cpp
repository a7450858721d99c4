#include "ColumnReader.h"

#include "ReadText.h"
#include "TruthTable.h"

#include <array>
#include <string>
#include <vector>

namespace core::read {

namespace {

constexpr int MaxFields = 10;  // more than a row's 8 inputs and output, or a header's names

// The cell of a character that IsMark took.
std::uint8_t MarkValue(char c) {
    std::uint8_t cell = cvDontCare;
    CellOfMark(c, cell);
    return cell;
}

struct TLine {
    std::string_view Text;
    std::size_t Offset;  // of its first byte in the whole text
    int Number;          // from 1, counting blank lines and what comes before Begin
};

// Up to max fields of the line; returns how many it has, or max + 1 when it
// has more.
int SplitFields(std::string_view line, std::string_view *fields, int max) {
    int count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSeparator(line[i]))
            ++i;
        if (i == line.size())
            break;
        const std::size_t start = i;
        while (i < line.size() && !IsSeparator(line[i]))
            ++i;
        if (count == max)
            return max + 1;
        fields[count++] = line.substr(start, i - start);
    }
    return count;
}

// The lines from Begin on that hold anything. A header and 256 rows at most:
// a line more already makes more than 256 values, so reading stops there.
std::vector<TLine> ContentLines(std::string_view text, std::size_t begin) {
    constexpr std::size_t EnoughLines = TableSize + 2;
    int number = 1;
    for (std::size_t i = 0; i < begin; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++number;
    }
    std::vector<TLine> lines;
    std::size_t start = begin;
    while (start <= text.size() && lines.size() < EnoughLines) {
        std::size_t end = start;
        while (end < text.size() && !IsLineBreak(text[end]))
            ++end;
        const std::string_view line = text.substr(start, end - start);
        for (char c : line) {
            if (!IsSeparator(c)) {
                lines.push_back({line, start, number});
                break;
            }
        }
        ++number;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

std::size_t OffsetOf(const TLine &line, std::string_view part) {
    return line.Offset + static_cast<std::size_t>(part.data() - line.Text.data());
}

bool IsHeader(const std::vector<TLine> &lines) {
    if (lines.size() < 2)
        return false;
    std::string_view fields[MaxFields];
    const int count = SplitFields(lines[0].Text, fields, MaxFields);
    if (count > MaxFields)
        return false;
    bool named = false;
    for (int f = 0; f < count; ++f) {
        if (!IsLetter(fields[f][0]))
            return false;
        for (char c : fields[f])
            named = named || !IsMark(c);
    }
    return named;
}

// The input width shared by every line when each is a row, its binary index
// in one or more fields of 0 and 1 and its output last; 0 when they are not.
int RowWidth(const std::vector<TLine> &lines, std::size_t first) {
    int width = 0;
    for (std::size_t l = first; l < lines.size(); ++l) {
        std::string_view fields[MaxFields];
        const int count = SplitFields(lines[l].Text, fields, MaxFields);
        if (count < 2 || count > MaxFields)
            return 0;
        int lineWidth = 0;
        for (int f = 0; f + 1 < count; ++f) {
            for (char c : fields[f]) {
                if (c != '0' && c != '1')
                    return 0;
            }
            lineWidth += static_cast<int>(fields[f].size());
        }
        if (lineWidth > MaxVars || (width != 0 && lineWidth != width))
            return 0;
        width = lineWidth;
    }
    return width;
}

bool ReadRows(std::string_view text, const std::vector<TLine> &lines, std::size_t first, std::uint8_t *cells,
              TReadError &error) {
    std::array<int, TableSize> lineOfRow{};  // 0: not given yet
    for (std::size_t l = first; l < lines.size(); ++l) {
        const TLine &line = lines[l];
        std::string_view fields[MaxFields];
        const int count = SplitFields(line.Text, fields, MaxFields);
        int index = 0;
        std::string binary;
        for (int f = 0; f + 1 < count; ++f) {
            for (char c : fields[f]) {
                index = index * 2 + (c == '1');
                binary += c;
            }
        }
        const std::string_view output = fields[count - 1];
        for (std::size_t i = 0; i < output.size(); ++i) {
            if (!IsMark(output[i])) {
                const std::size_t at = OffsetOf(line, output) + i;
                error = Error(TReadFault::rfNotAMark, text, at, CharacterAt(text, at).Length, {Found(text, at)});
                return false;
            }
        }
        if (output.size() != 1) {
            error = Error(TReadFault::rfRowOutputs, text, OffsetOf(line, output), output.size(), {Quoted(output)});
            return false;
        }
        if (lineOfRow[index] != 0) {
            error = Error(TReadFault::rfRowTwice, text, OffsetOf(line, fields[0]), 0,
                          {binary, std::to_string(lineOfRow[index]), std::to_string(line.Number)});
            return false;
        }
        lineOfRow[index] = line.Number;
        cells[index] = MarkValue(output[0]);
    }
    return true;
}

// numVars: the N asked for, or 0. Sets n to the N of the values.
bool ReadValues(std::string_view text, const std::vector<TLine> &lines, std::size_t first, int numVars,
                std::uint8_t *cells, int &n, TReadError &error) {
    int count = 0;
    for (std::size_t l = first; l < lines.size(); ++l) {
        const TLine &line = lines[l];
        for (std::size_t i = 0; i < line.Text.size(); ++i) {
            const char c = line.Text[i];
            if (IsSeparator(c))
                continue;
            const std::size_t at = line.Offset + i;
            if (!IsMark(c)) {
                error = Error(TReadFault::rfNotAMark, text, at, CharacterAt(text, at).Length, {Found(text, at)});
                return false;
            }
            if (count == TableSize) {
                error = Error(TReadFault::rfTooManyValues, text, at, 1);
                return false;
            }
            cells[count++] = MarkValue(c);
        }
    }
    if (numVars != 0) {
        if (count != RowCount(numVars)) {
            error = Error(TReadFault::rfValuesForVars, text, text.size(), 0,
                          {std::to_string(count), std::to_string(numVars), std::to_string(RowCount(numVars))});
            return false;
        }
        n = numVars;
        return true;
    }
    for (int k = MinVars; k <= MaxVars; ++k) {
        if (count == 1 << k) {
            n = k;
            return true;
        }
    }
    error = Error(TReadFault::rfValueCount, text, text.size(), 0, {std::to_string(count)});
    return false;
}

}  // namespace

bool StartsWithHeaderLine(std::string_view Text, std::size_t Begin) { return IsHeader(ContentLines(Text, Begin)); }

bool ReadColumn(std::string_view Text, std::size_t Begin, int NumVars, std::uint8_t *Cells, TColumn &Column,
                TReadError &Error) {
    const std::vector<TLine> lines = ContentLines(Text, Begin);
    const std::size_t first = IsHeader(lines) ? 1 : 0;
    const std::size_t rowLines = lines.size() - first;
    // A header of several names heads a table even of one line; without
    // one, a single line is a run of values.
    std::string_view headerFields[MaxFields];
    const bool tableHeader = first == 1 && SplitFields(lines[0].Text, headerFields, MaxFields) >= 2;
    TReadError rowsError;
    if ((rowLines >= 2 || (rowLines == 1 && tableHeader)) && rowLines <= static_cast<std::size_t>(TableSize)) {
        if (const int width = RowWidth(lines, first)) {
            if (NumVars != 0 && width != NumVars)
                rowsError = read::Error(TReadFault::rfRowsForVars, Text, lines[first].Offset, 0,
                                        {std::to_string(width), std::to_string(NumVars)});
            else if (rowLines == static_cast<std::size_t>(1) << width) {
                if (!ReadRows(Text, lines, first, Cells, Error))
                    return false;
                Column = {width, true};
                return true;
            } else
                rowsError = read::Error(TReadFault::rfRowCount, Text, Text.size(), 0,
                                        {std::to_string(rowLines), std::to_string(width), std::to_string(1 << width)});
            if (tableHeader) {
                Error = rowsError;
                return false;
            }
        }
    }
    int n = 0;
    if (!ReadValues(Text, lines, first, NumVars, Cells, n, Error)) {
        if (rowsError.Fault != TReadFault::rfNone)
            Error = rowsError;
        return false;
    }
    Column = {n, false};
    return true;
}

}  // namespace core::read
