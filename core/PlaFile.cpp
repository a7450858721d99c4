#include "PlaFile.h"

#include "CellSet.h"
#include "Notation.h"

#include <algorithm>
#include <map>
#include <optional>

namespace core {

namespace {

// One line of the text, without its end; `number` is 1-based.
struct TLine {
    std::string_view text;
    std::size_t number;
};

// A byte for a message: itself when printable, else its code.
std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f)
        return std::string("'") + c + "'";
    static const char digits[] = "0123456789abcdef";
    return std::string("byte \\x") + digits[byte >> 4] + digits[byte & 15];
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words of a line, with their 1-based columns.
struct TWord {
    std::string_view text;
    std::size_t column;
};

std::vector<TWord> Words(std::string_view line) {
    std::vector<TWord> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        if (at > start)
            words.push_back({line.substr(start, at - start), start + 1});
    }
    return words;
}

// A whole number of decimal digits no greater than `high`.
bool ReadCount(std::string_view text, long long high, long long &value) {
    if (text.empty() || text.size() > 18)
        return false;
    long long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n > high)
        return false;
    value = n;
    return true;
}

// The cells a row's input part covers, and where each output symbol of it is.
struct TRow {
    CellSet cells;
    std::string outputs;
    std::vector<std::size_t> outputColumns;
    std::size_t line;
};

class TReader {
public:
    TReader(TPla &pla, TTextError &error) : FPla(pla), FError(error) {}

    bool Read(std::string_view text) {
        std::size_t number = 0;
        bool ended = false;
        while (!text.empty() && !ended) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
                line = line.substr(0, hash);
            if (!ReadLine({line, number}, ended))
                return false;
        }
        return Finish();
    }

private:
    bool Fail(std::size_t line, std::size_t column, std::string message) {
        FError.Line = line;
        FError.Column = column;
        FError.Message = std::move(message);
        return false;
    }

    bool ReadLine(const TLine &line, bool &ended) {
        const std::vector<TWord> words = Words(line.text);
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line.text[i]);
            if ((byte < 0x20 && byte != '\t') || byte >= 0x7f)
                return Fail(line.number, i + 1, Shown(line.text[i]) + " is not part of a PLA");
        }
        if (words.empty())
            return true;
        if (words[0].text[0] == '.')
            return ReadKeyword(line, words, ended);
        return ReadRow(line, words);
    }

    bool ReadKeyword(const TLine &line, const std::vector<TWord> &words, bool &ended) {
        const std::string_view keyword = words[0].text;
        const auto once = [&](bool &seen) {
            if (seen)
                return Fail(line.number, 1, "a second " + std::string(keyword) + " line");
            seen = true;
            return true;
        };
        const auto oneValue = [&]() {
            if (words.size() != 2)
                return Fail(line.number, words.size() < 2 ? line.text.size() + 1 : words[2].column,
                            std::string(keyword) + " takes one value");
            return true;
        };
        if (keyword == ".e" || keyword == ".end") {
            ended = true;
            return true;
        }
        // What the rows mean must be known before the first of them.
        if (FStarted && keyword != ".p")
            return Fail(line.number, 1, std::string(keyword) + " after the first row");
        if (keyword == ".i") {
            long long n = 0;
            if (!once(FSeenInputs) || !oneValue())
                return false;
            if (!ReadCount(words[1].text, 1'000'000'000, n))
                return Fail(line.number, words[1].column, "the number of inputs is not a whole number");
            if (n < MinVars || n > MaxVars)
                return Fail(line.number, words[1].column,
                            std::to_string(n) + " inputs: this program reads functions of 1 to 8 inputs");
            FPla.Function.NumInputs = static_cast<int>(n);
            return true;
        }
        if (keyword == ".o") {
            long long m = 0;
            if (!once(FSeenOutputs) || !oneValue())
                return false;
            if (!ReadCount(words[1].text, 1'000'000'000, m))
                return Fail(line.number, words[1].column, "the number of outputs is not a whole number");
            if (m < 1 || m > MaxOutputs)
                return Fail(line.number, words[1].column,
                            std::to_string(m) + " outputs: this program reads 1 to " + std::to_string(MaxOutputs));
            FOutputCount = static_cast<int>(m);
            return true;
        }
        if (keyword == ".p") {
            long long p = 0;
            if (!once(FSeenRowCount) || !oneValue())
                return false;
            if (!ReadCount(words[1].text, 1'000'000'000'000, p))
                return Fail(line.number, words[1].column, "the number of rows is not a whole number");
            FRowCount = p;
            FRowCountLine = line.number;
            FRowCountColumn = words[1].column;
            return true;
        }
        if (keyword == ".type") {
            if (!once(FSeenType) || !oneValue())
                return false;
            for (const TPlaType type : {TPlaType::ptF, TPlaType::ptFd, TPlaType::ptFr, TPlaType::ptFdr}) {
                if (words[1].text == PlaTypeName(type)) {
                    FPla.Type = type;
                    return true;
                }
            }
            return Fail(line.number, words[1].column, "unknown .type " + Quote(words[1].text) + " (f, fd, fr or fdr)");
        }
        if (keyword == ".ilb" || keyword == ".ob") {
            const bool inputs = keyword == ".ilb";
            if (!once(inputs ? FSeenInputNames : FSeenOutputNames))
                return false;
            if (!(inputs ? FSeenInputs : FSeenOutputs))
                return Fail(line.number, 1, std::string(keyword) + " before " + (inputs ? ".i" : ".o"));
            const std::size_t wanted = inputs ? FPla.Function.NumInputs : FOutputCount;
            if (words.size() - 1 != wanted)
                return Fail(line.number, words.size() - 1 > wanted ? words[wanted + 1].column : line.text.size() + 1,
                            std::to_string(words.size() - 1) + " names for " + std::to_string(wanted) +
                                (inputs ? " inputs" : " outputs"));
            std::vector<std::string> &names = inputs ? FPla.Function.InputNames : FPla.Function.OutputNames;
            for (std::size_t i = 1; i < words.size(); ++i) {
                const std::string name(words[i].text);
                if (const std::string fault = NameFault(name); !fault.empty())
                    return Fail(line.number, words[i].column, Quote(name) + ": " + fault);
                if (std::find(names.begin(), names.end(), name) != names.end())
                    return Fail(line.number, words[i].column, Quote(name) + " is named twice");
                const std::vector<std::string> &other = inputs ? FPla.Function.OutputNames : FPla.Function.InputNames;
                if (std::find(other.begin(), other.end(), name) != other.end())
                    return Fail(line.number, words[i].column, Quote(name) + " names both an input and an output");
                names.push_back(name);
            }
            return true;
        }
        return Fail(line.number, 1, Quote(keyword) + " is not read by this program (it reads .i, .o, .ilb, .ob, .p, "
                                                     ".type and .e)");
    }

    bool ReadRow(const TLine &line, const std::vector<TWord> &words) {
        if (!FSeenInputs || !FSeenOutputs)
            return Fail(line.number, words[0].column, std::string("a row before the ") + (FSeenInputs ? ".o" : ".i") +
                                                          " line that gives its size");
        if (!FStarted)
            Start();
        const int n = FPla.Function.NumInputs;
        TRow row;
        row.line = line.number;
        std::uint32_t mask = 0, value = 0;
        int inputs = 0;
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const char c = line.text[i];
            if (IsBlank(c))
                continue;
            if (inputs < n) {
                if (c != '0' && c != '1' && c != '-')
                    return Fail(line.number, i + 1, Shown(c) + " is not an input value (0, 1 or -)");
                const int bit = n - 1 - inputs;
                if (c != '-') {
                    mask |= 1u << bit;
                    value |= static_cast<std::uint32_t>(c == '1') << bit;
                }
                ++inputs;
                continue;
            }
            if (static_cast<int>(row.outputs.size()) == FOutputCount)
                return Fail(line.number, i + 1, "the row has more than the " + std::to_string(n) + " inputs and " +
                                                    std::to_string(FOutputCount) + " outputs of .i and .o");
            if (c != '0' && c != '1' && c != '-' && c != '~')
                return Fail(line.number, i + 1, Shown(c) + " is not an output value (0, 1, - or ~)");
            row.outputs += c;
            row.outputColumns.push_back(i + 1);
        }
        if (static_cast<int>(row.outputs.size()) < FOutputCount)
            return Fail(line.number, line.text.size() + 1,
                        "the row has " + std::to_string(inputs + row.outputs.size()) + " values; .i and .o need " +
                            std::to_string(n + FOutputCount));
        for (int r = 0; r < RowCount(n); ++r) {
            if ((static_cast<std::uint32_t>(r) & mask) == value)
                row.cells.Add(r);
        }
        ++FRowsRead;
        return Apply(row);
    }

    void Start() {
        FStarted = true;
        const std::size_t m = static_cast<std::size_t>(FOutputCount);
        FOn.assign(m, CellSet{});
        FOff.assign(m, CellSet{});
        FDontCare.assign(m, CellSet{});
    }

    // The meaning of one output symbol under the file's type.
    enum TMeaning { mNone, mOn, mOff, mDontCare };
    TMeaning Meaning(char c) const {
        const TPlaType t = FPla.Type;
        if (c == '1')
            return mOn;
        if (c == '0')
            return t == TPlaType::ptFr || t == TPlaType::ptFdr ? mOff : mNone;
        if (c == '-')
            return t == TPlaType::ptFd || t == TPlaType::ptFdr ? mDontCare : mNone;
        return mNone;
    }

    bool Apply(const TRow &row) {
        FRows.push_back({row.cells, row.outputs, {}, row.line});
        for (std::size_t o = 0; o < row.outputs.size(); ++o) {
            const TMeaning meaning = Meaning(row.outputs[o]);
            if (meaning == mNone)
                continue;
            CellSet &set = meaning == mOn ? FOn[o] : meaning == mOff ? FOff[o] : FDontCare[o];
            if (meaning != mDontCare) {
                const CellSet clash = row.cells & (meaning == mOn ? FOff[o] : FOn[o]);
                if (!clash.Empty())
                    return Clash(row, o, clash, meaning == mOn);
            }
            set |= row.cells;
        }
        return true;
    }

    // A 1 and a 0 on one cell: says where the other one was set.
    bool Clash(const TRow &row, std::size_t output, const CellSet &cells, bool isOne) {
        int cell = 0;
        while (!cells.Has(cell))
            ++cell;
        std::size_t earlier = 0;
        for (const TRow &before : FRows) {
            if (before.cells.Has(cell) && Meaning(before.outputs[output]) == (isOne ? mOff : mOn)) {
                earlier = before.line;
                break;
            }
        }
        return Fail(row.line, row.outputColumns[output],
                    "output " + Quote(OutputName(output)) + " is " + (isOne ? "1" : "0") + " for the inputs " +
                        BinaryText(static_cast<std::uint32_t>(cell), FPla.Function.NumInputs) + ", which line " +
                        std::to_string(earlier) + " makes " + (isOne ? "0" : "1"));
    }

    std::string OutputName(std::size_t output) const {
        if (output < FPla.Function.OutputNames.size())
            return FPla.Function.OutputNames[output];
        return DefaultOutputNames(FOutputCount, FPla.Function.InputNames)[output];
    }

    static std::string Quote(std::string_view text) {
        std::string shown = "'";
        for (const char c : text.substr(0, 40))
            shown += c;
        return shown + (text.size() > 40 ? "...'" : "'");
    }

    bool Finish() {
        if (!FSeenInputs)
            return Fail(0, 0, "no .i line: not a PLA");
        if (!FSeenOutputs)
            return Fail(0, 0, "no .o line: not a PLA");
        if (FSeenRowCount && FRowCount != FRowsRead)
            return Fail(FRowCountLine, FRowCountColumn, ".p gives " + std::to_string(FRowCount) + " rows, the file has " +
                                              std::to_string(FRowsRead));
        if (!FStarted)
            Start();
        TMultiFunction &f = FPla.Function;
        const int n = f.NumInputs;
        if (f.InputNames.empty())
            f.InputNames = DefaultInputNames(n, f.OutputNames);
        if (f.OutputNames.empty())
            f.OutputNames = DefaultOutputNames(FOutputCount, f.InputNames);
        const bool restIsDontCare = FPla.Type == TPlaType::ptFr || FPla.Type == TPlaType::ptFdr;
        f.Outputs.assign(static_cast<std::size_t>(FOutputCount), TCells{});
        for (std::size_t o = 0; o < f.Outputs.size(); ++o) {
            for (int r = 0; r < RowCount(n); ++r) {
                f.Outputs[o][r] = FDontCare[o].Has(r) ? cvDontCare
                                  : FOn[o].Has(r)     ? cvTrue
                                  : FOff[o].Has(r)    ? cvFalse
                                  : restIsDontCare    ? cvDontCare
                                                      : cvFalse;
            }
        }
        return true;
    }

    TPla &FPla;
    TTextError &FError;
    bool FSeenInputs = false, FSeenOutputs = false, FSeenRowCount = false, FSeenType = false;
    bool FSeenInputNames = false, FSeenOutputNames = false, FStarted = false;
    int FOutputCount = 0;
    long long FRowCount = 0, FRowsRead = 0;
    std::size_t FRowCountLine = 0, FRowCountColumn = 0;
    std::vector<CellSet> FOn, FOff, FDontCare;
    std::vector<TRow> FRows;  // for the message of a clash
};

// The greedy sum of products of `cells` (1 where the set is, else 0 or
// don't-care), through the buttons' minimizer.
TCover CoverOf(const TCells &cells, int n) {
    const TOutputResult result = GreedyResult(cells, n, TResultForm::rfSumOfProducts);
    if (result.Terms.empty() && result.ConstantOne)
        return {TTerm{0, 0}};  // every row: the product of no literal
    return result.Terms;
}

std::string TermText(const TTerm &term, int n) {
    std::string text;
    for (int bit = n - 1; bit >= 0; --bit)
        text += !(term.Mask >> bit & 1) ? '-' : (term.Value >> bit & 1) ? '1' : '0';
    return text;
}

}  // namespace

const char *PlaTypeName(TPlaType Type) {
    switch (Type) {
    case TPlaType::ptF: return "f";
    case TPlaType::ptFr: return "fr";
    case TPlaType::ptFdr: return "fdr";
    default: return "fd";
    }
}

std::string TTextError::Where() const {
    if (Line == 0)
        return "";
    return "line " + std::to_string(Line) + (Column != 0 ? ", column " + std::to_string(Column) : "");
}

bool ReadPla(std::string_view Text, TPla &Pla, TTextError &Error) {
    Pla = TPla{};
    Error = TTextError{};
    TReader reader(Pla, Error);
    return reader.Read(Text);
}

std::string WritePla(const TMultiFunction &Function, const std::vector<TCover> &Covers, TPlaType Type) {
    const bool withOffSet = Type == TPlaType::ptFr || Type == TPlaType::ptFdr;
    const int n = ClampNumVars(Function.NumInputs);
    const std::size_t m = Function.Outputs.size();
    const char nothing = withOffSet ? '-' : '0';

    // One row per distinct product, in the order met.
    std::vector<std::pair<TTerm, std::string>> rows;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> rowOf;
    const auto put = [&](const TTerm &term, std::size_t output, char symbol) {
        const auto key = std::make_pair(term.Mask, term.Value);
        auto found = rowOf.find(key);
        if (found == rowOf.end()) {
            found = rowOf.emplace(key, rows.size()).first;
            rows.emplace_back(term, std::string(m, nothing));
        }
        rows[found->second].second[output] = symbol;
    };
    // A constant 1 output has no terms: its cover is the product of no literal.
    std::vector<TCells> covered(m, TCells{});
    for (std::size_t o = 0; o < m && o < Covers.size(); ++o) {
        TCover cover = Covers[o];
        const TCells &cells = Function.Outputs[o];
        if (cover.empty() && std::find(cells.begin(), cells.begin() + RowCount(n), cvTrue) != cells.begin() + RowCount(n))
            cover.push_back({0, 0});
        for (const TTerm &term : cover) {
            put(term, o, '1');
            for (int r = 0; r < RowCount(n); ++r) {
                if ((static_cast<std::uint32_t>(r) & term.Mask) == term.Value)
                    covered[o][r] = 1;
            }
        }
    }
    for (std::size_t o = 0; o < m; ++o) {
        const TCells &cells = Function.Outputs[o];
        TCells set{};
        for (int r = 0; r < RowCount(n); ++r) {
            if (withOffSet)  // the off-set less the cover; the don't-cares it left may join
                set[r] = cells[r] == cvFalse ? cvTrue : cells[r] == cvTrue || covered[o][r] ? cvFalse : cvDontCare;
            else
                set[r] = cells[r] >= cvDontCare ? cvTrue : cvFalse;
        }
        for (const TTerm &term : CoverOf(set, n))
            put(term, o, withOffSet ? '0' : '-');
    }

    // Tools that size a function by its rows read a file with none as having
    // no inputs or outputs at all: such a file gets one row that means nothing.
    if (rows.empty())
        rows.emplace_back(TTerm{0, 0}, std::string(m, nothing));

    std::string text = ".i " + std::to_string(n) + "\n.o " + std::to_string(m) + "\n.ilb";
    for (const std::string &name : Function.InputNames)
        text += " " + name;
    text += "\n.ob";
    for (const std::string &name : Function.OutputNames)
        text += " " + name;
    text += "\n.type ";
    text += withOffSet ? "fr" : "fd";
    text += "\n.p " + std::to_string(rows.size()) + "\n";
    for (const auto &[term, outputs] : rows)
        text += TermText(term, n) + " " + outputs + "\n";
    text += ".e\n";
    return text;
}

}  // namespace core
