#include "TableClipboard.h"

#include <vector>

namespace core {

namespace {

constexpr int MaxFields = 10;  // more than a row's 8 inputs and output, or a header's names

// The value a mark stands for, or -1 when the character is no mark.
int MarkValue(char c) {
    switch (c) {
    case '0': return cvFalse;
    case '1': return cvTrue;
    case '?': case 'x': case 'X': case '-': return cvDontCare;
    default: return -1;
    }
}

char MarkOf(std::uint8_t cell) { return cell == cvFalse ? '0' : cell == cvTrue ? '1' : '?'; }

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\v' || c == '\f';
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct TLine {
    std::string_view Text;
    int Number;  // from 1, counting blank lines too
};

// Up to Max fields of the line; returns how many it has, or Max + 1 when it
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

// The character at text[at] as the message shows it: itself in quotes, a
// whole UTF-8 sequence for a non-ASCII one, a code for a control character.
std::string Quoted(std::string_view text, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    std::string quoted;
    if (c < 0x20 || c == 0x7F) {
        const char digits[] = "0123456789ABCDEF";
        quoted = "the control character 0x";
        quoted.push_back(digits[c >> 4]);
        quoted.push_back(digits[c & 15]);
        return quoted;
    }
    std::size_t end = at + 1;
    if (c >= 0x80) {
        while (end < text.size() && end < at + 4 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    quoted.push_back('\'');
    quoted.append(text.substr(at, end - at));
    quoted.push_back('\'');
    return quoted;
}

std::string NotAMark(std::string_view text, std::size_t at, int lineNumber) {
    std::string message = Quoted(text, at);
    message.append(" in line ").append(std::to_string(lineNumber)).append(" is not 0, 1 or ?");
    return message;
}

const char *const TableSizes = "a table has 2, 4, 8, 16, 32, 64, 128 or 256";

TPastedTable Failure(std::string Error) {
    TPastedTable result;
    result.Error = std::move(Error);
    return result;
}

// 2^k for k in 1..8 gives k, anything else 0.
int VariablesFor(int count) {
    for (int k = MinVars; k <= MaxVars; ++k) {
        if (count == 1 << k)
            return k;
    }
    return 0;
}

// The first line is a header when lines follow it, each of its fields
// begins with a letter and one holds a character that is no mark: "a b out"
// and "out" are headers, "x" and "0 1 z" are not.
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
            named = named || MarkValue(c) < 0;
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

TPastedTable ReadRows(const std::vector<TLine> &lines, std::size_t first, int width) {
    TPastedTable result;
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
            if (MarkValue(output[i]) < 0)
                return Failure(NotAMark(line.Text, static_cast<std::size_t>(output.data() - line.Text.data()) + i,
                                        line.Number));
        }
        if (output.size() != 1)
            return Failure("line " + std::to_string(line.Number) + " ends in " + std::to_string(output.size()) +
                           " values, '" + std::string(output) + "': a row has one output");
        if (lineOfRow[index] != 0)
            return Failure("row " + binary + " is given twice, in lines " + std::to_string(lineOfRow[index]) +
                           " and " + std::to_string(line.Number));
        lineOfRow[index] = line.Number;
        result.Cells[index] = static_cast<std::uint8_t>(MarkValue(output[0]));
    }
    result.Ok = true;
    result.NumVars = width;
    return result;
}

TPastedTable ReadValues(const std::vector<TLine> &lines, std::size_t first) {
    TPastedTable result;
    int count = 0;
    for (std::size_t l = first; l < lines.size(); ++l) {
        const TLine &line = lines[l];
        for (std::size_t i = 0; i < line.Text.size(); ++i) {
            const char c = line.Text[i];
            if (IsSeparator(c))
                continue;
            const int value = MarkValue(c);
            if (value < 0)
                return Failure(NotAMark(line.Text, i, line.Number));
            if (count == TableSize)
                return Failure(std::string("more than 256 values: ") + TableSizes);
            result.Cells[count++] = static_cast<std::uint8_t>(value);
        }
    }
    result.NumVars = VariablesFor(count);
    if (result.NumVars == 0) {
        const std::string values = count == 0 ? "no values" : count == 1 ? "1 value" : std::to_string(count) + " values";
        return Failure(values + ": " + TableSizes);
    }
    result.Ok = true;
    return result;
}

}  // namespace

std::string ColumnText(int N) {
    std::string text;
    for (int row = 0; row < RowCount(N); ++row)
        text += MarkOf(Table[row]);
    return text;
}

std::string TableText(int N) {
    N = ClampNumVars(N);
    std::string text;
    for (int v = 0; v < N; ++v)
        text += std::string(1, static_cast<char>('a' + v)) + '\t';
    text += "out\n";
    for (int row = 0; row < RowCount(N); ++row) {
        for (char digit : BinaryText(static_cast<std::uint32_t>(row), N))
            text += std::string(1, digit) + '\t';
        text += std::string(1, MarkOf(Table[row])) + '\n';
    }
    return text;
}

TPastedTable ParseTableText(std::string_view Text) {
    if (Text.substr(0, 3) == "\xEF\xBB\xBF")  // a byte order mark some programs put first
        Text.remove_prefix(3);

    // The lines that hold anything. A header and 256 rows at most: a line
    // more already makes more than 256 values, so reading stops there.
    constexpr std::size_t EnoughLines = TableSize + 2;
    std::vector<TLine> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= Text.size() && lines.size() < EnoughLines) {
        std::size_t end = start;
        while (end < Text.size() && Text[end] != '\n' && Text[end] != '\r')
            ++end;
        ++number;
        const std::string_view line = Text.substr(start, end - start);
        for (char c : line) {
            if (!IsSeparator(c)) {
                lines.push_back({line, number});
                break;
            }
        }
        if (end < Text.size() && Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }

    const std::size_t first = IsHeader(lines) ? 1 : 0;
    const std::size_t rowLines = lines.size() - first;
    // A header of several names heads a table even of one line; without
    // one, a single line is a run of values.
    std::string_view headerFields[MaxFields];
    const bool tableHeader = first == 1 && SplitFields(lines[0].Text, headerFields, MaxFields) >= 2;
    std::string rowsError;
    if ((rowLines >= 2 || (rowLines == 1 && tableHeader)) && rowLines <= static_cast<std::size_t>(TableSize)) {
        if (const int width = RowWidth(lines, first)) {
            if (rowLines == static_cast<std::size_t>(1) << width)
                return ReadRows(lines, first, width);
            const std::string plural = width == 1 ? "" : "s";
            rowsError = std::to_string(rowLines) + (rowLines == 1 ? " row with " : " rows with ") + std::to_string(width) + " input" + plural +
                        ": a table of " + std::to_string(width) + " variable" + plural + " has " +
                        std::to_string(1 << width) + " rows";
            if (tableHeader)
                return Failure(rowsError);
        }
    }
    TPastedTable values = ReadValues(lines, first);
    if (!values.Ok && !rowsError.empty())
        values.Error = rowsError;
    return values;
}

}  // namespace core
