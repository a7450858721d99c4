#include "CsvTable.h"

#include "Notation.h"

#include <algorithm>

namespace core {

namespace {

struct TField {
    std::string text;
    std::size_t column;  // 1-based
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f)
        return std::string("'") + c + "'";
    static const char digits[] = "0123456789abcdef";
    return std::string("byte \\x") + digits[byte >> 4] + digits[byte & 15];
}

// Splits a line at its commas; a field in double quotes may hold commas
// and "" for a quote. False, with the column, for an unclosed quote or a
// byte that is not printable.
bool SplitLine(std::string_view line, std::vector<TField> &fields, std::size_t &badColumn, std::string &why) {
    fields.clear();
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        TField field{"", at + 1};
        if (at < line.size() && line[at] == '"') {
            ++at;
            while (true) {
                if (at >= line.size()) {
                    badColumn = field.column;
                    why = "a quote that is not closed";
                    return false;
                }
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field.text += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field.text += line[at++];
            }
            while (at < line.size() && IsBlank(line[at]))
                ++at;
            if (at < line.size() && line[at] != ',') {
                badColumn = at + 1;
                why = Shown(line[at]) + " after a quoted field";
                return false;
            }
        } else {
            const std::size_t start = at;
            while (at < line.size() && line[at] != ',')
                ++at;
            std::size_t end = at;
            while (end > start && IsBlank(line[end - 1]))
                --end;
            field.text = std::string(line.substr(start, end - start));
        }
        for (std::size_t i = 0; i < field.text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(field.text[i]);
            if (byte < 0x20 || byte >= 0x7f) {
                badColumn = field.column + i;
                why = Shown(field.text[i]) + " is not part of a table";
                return false;
            }
        }
        fields.push_back(std::move(field));
        if (at >= line.size())
            return true;
        ++at;  // the comma
    }
}

bool IsValue(const std::string &text) {
    return text.size() == 1 && std::string_view("01?xX-").find(text[0]) != std::string_view::npos;
}

bool Fail(TTextError &error, std::size_t line, std::size_t column, std::string message) {
    error.Line = line;
    error.Column = column;
    error.Message = std::move(message);
    return false;
}

}  // namespace

std::string WriteCsv(const TMultiFunction &Function) {
    const int n = ClampNumVars(Function.NumInputs);
    std::string text;
    bool first = true;
    for (const auto *names : {&Function.InputNames, &Function.OutputNames}) {
        for (const std::string &name : *names) {
            text += first ? "" : ",";
            text += name;
            first = false;
        }
    }
    text += '\n';
    for (int r = 0; r < RowCount(n); ++r) {
        for (int bit = n - 1; bit >= 0; --bit) {
            text += static_cast<char>('0' + (r >> bit & 1));
            text += ',';
        }
        for (std::size_t o = 0; o < Function.Outputs.size(); ++o) {
            const std::uint8_t cell = Function.Outputs[o][r];
            text += CellMark(cell);
            text += o + 1 < Function.Outputs.size() ? "," : "";
        }
        text += '\n';
    }
    return text;
}

bool ReadCsv(std::string_view Text, TMultiFunction &Function, TTextError &Error) {
    Function = TMultiFunction{};
    Error = TTextError{};
    struct TLineFields {
        std::vector<TField> fields;
        std::size_t number;
    };
    std::vector<TLineFields> rows;
    std::vector<TField> header;
    std::size_t headerLine = 0, number = 0;
    std::vector<TField> fields;
    while (!Text.empty()) {
        const std::size_t end = Text.find('\n');
        std::string_view line = Text.substr(0, end);
        Text = end == std::string_view::npos ? std::string_view() : Text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (std::all_of(line.begin(), line.end(), IsBlank))
            continue;
        std::size_t column = 0;
        std::string why;
        if (!SplitLine(line, fields, column, why))
            return Fail(Error, number, column, why);
        const bool values = std::all_of(fields.begin(), fields.end(), [](const TField &f) { return IsValue(f.text); });
        if (!values && rows.empty() && header.empty()) {
            header = fields;
            headerLine = number;
            continue;
        }
        if (rows.size() == TableSize)
            return Fail(Error, number, 1, "more than 256 rows: a table has 2, 4, 8, ..., 256");
        const std::size_t width = header.empty() ? (rows.empty() ? fields.size() : rows.front().fields.size())
                                                 : header.size();
        if (fields.size() != width)
            return Fail(Error, number, fields.size() > width ? fields[width].column : line.size() + 1,
                        std::to_string(fields.size()) + " fields, but " +
                            (header.empty() ? "the first row has " : "the header has ") + std::to_string(width));
        for (const TField &field : fields) {
            if (!IsValue(field.text))
                return Fail(Error, number, field.column,
                            std::string("'") + field.text.substr(0, 40) + "' is not a value (0, 1, or ?, x, X, - for a don't-care)");
        }
        rows.push_back({fields, number});
    }
    if (rows.empty())
        return Fail(Error, 0, 0, "no rows: a table has 2, 4, 8, ..., 256 rows");
    int n = 0;
    while (n <= MaxVars && (std::size_t{1} << n) < rows.size())
        ++n;
    if ((std::size_t{1} << n) != rows.size() || n < MinVars)
        return Fail(Error, 0, 0, std::to_string(rows.size()) + " rows: a table has 2, 4, 8, ..., 256");
    const std::size_t width = rows.front().fields.size();
    if (width < static_cast<std::size_t>(n) + 1)
        return Fail(Error, rows.front().number, 0,
                    std::to_string(width) + " fields: " + std::to_string(rows.size()) + " rows need " +
                        std::to_string(n) + " inputs and at least one output");
    const std::size_t m = width - static_cast<std::size_t>(n);

    Function.NumInputs = n;
    for (std::size_t i = 0; i < width; ++i) {
        std::vector<std::string> &names = i < static_cast<std::size_t>(n) ? Function.InputNames : Function.OutputNames;
        if (header.empty()) {
            if (i < static_cast<std::size_t>(n))
                names.push_back(DefaultInputName(static_cast<int>(i)));
            else if (names.empty())
                names = DefaultOutputNames(static_cast<int>(m), Function.InputNames);
            continue;
        }
        const TField &field = header[i];
        if (const std::string fault = NameFault(field.text); !fault.empty())
            return Fail(Error, headerLine, field.column, std::string("'") + field.text.substr(0, 40) + "': " + fault);
        for (const auto *others : {&Function.InputNames, &Function.OutputNames}) {
            if (std::find(others->begin(), others->end(), field.text) != others->end())
                return Fail(Error, headerLine, field.column, "'" + field.text + "' is named twice");
        }
        names.push_back(field.text);
    }

    Function.Outputs.assign(m, TCells{});
    std::vector<std::size_t> lineOfRow(rows.size(), 0);
    for (const TLineFields &row : rows) {
        int index = 0;
        for (int i = 0; i < n; ++i) {
            const TField &field = row.fields[static_cast<std::size_t>(i)];
            if (field.text != "0" && field.text != "1")
                return Fail(Error, row.number, field.column,
                            "input '" + Function.InputNames[static_cast<std::size_t>(i)] + "' is '" + field.text +
                                "': an input is 0 or 1");
            index = index * 2 + (field.text == "1");
        }
        if (lineOfRow[static_cast<std::size_t>(index)] != 0)
            return Fail(Error, row.number, row.fields.front().column,
                        "the inputs " + BinaryText(static_cast<std::uint32_t>(index), n) + " are on line " +
                            std::to_string(lineOfRow[static_cast<std::size_t>(index)]) + " already");
        lineOfRow[static_cast<std::size_t>(index)] = row.number;
        for (std::size_t o = 0; o < m; ++o) {
            const char c = row.fields[static_cast<std::size_t>(n) + o].text[0];
            Function.Outputs[o][static_cast<std::size_t>(index)] = c == '0' ? cvFalse : c == '1' ? cvTrue : cvDontCare;
        }
    }
    return true;
}

}  // namespace core
