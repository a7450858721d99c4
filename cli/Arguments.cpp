#include "Arguments.h"

#include "ReadError.h"
#include "TruthTable.h"

#include <string_view>

namespace cli {

namespace {

// A whole number from `low` to `high` in decimal digits only. Reading stops
// as soon as the number passes `high`, so a huge one cannot overflow.
bool ReadNumber(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t &value) {
    if (text.empty() || text.size() > 30)
        return false;
    std::int64_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
        if (n > high)
            return false;
    }
    if (n < low)
        return false;
    value = n;
    return true;
}

// "x,y,z": names that are valid (core::NameFault) and differ.
bool ReadNames(std::string_view text, std::vector<std::string> &names, std::string &error) {
    names.clear();
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        const std::string name(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        if (const std::string fault = core::NameFault(name); !fault.empty()) {
            error = "--names " + Quoted(text) + ": " + Quoted(name) + ": " + fault;
            return false;
        }
        for (const std::string &before : names) {
            if (before == name) {
                error = "--names " + Quoted(text) + " gives " + Quoted(name) + " twice";
                return false;
            }
        }
        names.push_back(name);
        if (comma == std::string_view::npos)
            break;
        at = comma + 1;
    }
    if (static_cast<int>(names.size()) > core::MaxVars) {
        error = "--names " + Quoted(text) + " gives " + std::to_string(names.size()) + " names, more than 8 inputs";
        return false;
    }
    return true;
}

}  // namespace

TInputFormat FormatOf(std::string_view Argument, TInputFormat Given) {
    if (Given != TInputFormat::ifTable)
        return Given;
    const auto endsWith = [Argument](std::string_view ending) {
        if (Argument.size() <= ending.size())
            return false;
        for (std::size_t i = 0; i < ending.size(); ++i) {
            const char c = Argument[Argument.size() - ending.size() + i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != ending[i])
                return false;
        }
        return true;
    };
    return endsWith(".pla") ? TInputFormat::ifPla : endsWith(".csv") ? TInputFormat::ifCsv : TInputFormat::ifTable;
}

// At most 40 bytes, control bytes escaped, so a binary argument cannot
// garble the terminal.
std::string Quoted(std::string_view text) {
    constexpr std::size_t Longest = 40;
    std::string quoted(1, '\'');
    quoted += core::ShownText(text.substr(0, Longest));
    quoted += text.size() > Longest ? "...'" : "'";
    return quoted;
}

bool ParseArguments(int argc, const char *const argv[], TOptions &Options, std::string &Error) {
    Options = TOptions{};
    bool optionsEnded = false, formatGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            Options.Tables.push_back({std::string(arg), false});
            continue;
        }
        if (arg == "--check") {
            if (Options.Check || i + 2 >= argc) {
                Error = Options.Check ? "--check is given twice" : "--check needs two values: --check EXPR TABLE";
                return false;
            }
            Options.Check = true;
            Options.CheckAnswer = argv[i + 1] ? argv[i + 1] : "";
            Options.CheckTable = argv[i + 2] ? argv[i + 2] : "";
            i += 2;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }

        // --name=value or --name value for the options that take one.
        std::string_view name = arg, value;
        bool hasValue = false;
        if (const std::size_t equals = arg.find('='); arg.substr(0, 2) == "--" && equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            hasValue = true;
        }
        if (name == "--check") {
            Error = "--check needs two values: --check EXPR TABLE";
            return false;
        }
        const bool takesValue = name == "--notation" || name == "--vars" || name == "--budget" || name == "--format" ||
                                name == "--output-format" || name == "--names" || name == "--expr" || name == "-e";
        if (takesValue && !hasValue) {
            if (i + 1 >= argc) {
                Error = "option " + std::string(name) + " needs a value";
                return false;
            }
            value = argv[++i] ? argv[i] : "";
            hasValue = true;
        } else if (!takesValue && hasValue) {
            Error = "option " + std::string(name) + " takes no value";
            return false;
        }

        if (name == "--help" || name == "-h") {
            Options.Help = true;
        } else if (name == "--version") {
            Options.Version = true;
        } else if (name == "--pos") {
            Options.Form = core::TResultForm::rfProductOfSums;
        } else if (name == "--sop") {
            Options.Form = core::TResultForm::rfSumOfProducts;
        } else if (name == "--minimal") {
            Options.Minimal = true;
        } else if (name == "--shared") {
            Options.Shared = true;
        } else if (name == "--steps") {
            Options.Steps = true;
        } else if (name == "--expr" || name == "-e") {
            Options.Tables.push_back({std::string(value), true});
        } else if (name == "--notation") {
            if (!core::NotationFromName(value, Options.Notation)) {
                Error = "unknown notation " + Quoted(value) + " (plain, unicode, latex, c, python, verilog or vhdl)";
                return false;
            }
            Options.NotationGiven = true;
        } else if (name == "--format") {
            // How the input is read, or with --steps how the report is
            // written: the two sets of names do not meet.
            if (value == "table") {
                Options.InputFormat = TInputFormat::ifTable;
            } else if (value == "pla") {
                Options.InputFormat = TInputFormat::ifPla;
            } else if (value == "csv") {
                Options.InputFormat = TInputFormat::ifCsv;
            } else if (core::ReportFormatFromName(value, Options.Format)) {
                formatGiven = true;
            } else {
                Error = "unknown format " + Quoted(value) +
                        " (table, pla or csv; for --steps text, markdown, latex or html)";
                return false;
            }
        } else if (name == "--output-format") {
            if (value == "expression")
                Options.OutputFormat = TOutputFormat::ofExpression;
            else if (value == "pla")
                Options.OutputFormat = TOutputFormat::ofPla;
            else if (value == "csv")
                Options.OutputFormat = TOutputFormat::ofCsv;
            else {
                Error = "unknown output format " + Quoted(value) + " (expression, pla or csv)";
                return false;
            }
        } else if (name == "--names") {
            if (!ReadNames(value, Options.Names, Error))
                return false;
        } else if (name == "--vars") {
            std::int64_t n = 0;
            if (!ReadNumber(value, core::MinVars, core::MaxVars, n)) {
                Error = "--vars takes a number of variables from 1 to 8, not " + Quoted(value);
                return false;
            }
            Options.NumVars = static_cast<int>(n);
        } else if (name == "--budget") {
            if (!ReadNumber(value, 1, MaxBudget, Options.Budget)) {
                Error = "--budget takes a number of search steps from 1 to " + std::to_string(MaxBudget) +
                        ", not " + Quoted(value);
                return false;
            }
        } else {
            Error = "unknown option " + Quoted(arg) + " (a table that starts with '-' goes after --)";
            return false;
        }
    }
    if (formatGiven && !Options.Steps) {
        Error = "--format " + std::string(core::ReportFormatName(Options.Format)) + " is for --steps";
        return false;
    }
    // A report is one document: of one table.
    if (Options.Steps && !Options.Help && !Options.Version &&
        (Options.Tables.size() != 1 || Options.Tables[0].Text == "-")) {
        Error = "--steps takes one TABLE, not standard input";
        return false;
    }
    if (Options.Steps && !Options.Tables.empty() &&
        (FormatOf(Options.Tables[0].Text, Options.InputFormat) != TInputFormat::ifTable ||
         !Options.Names.empty() || Options.OutputFormat != TOutputFormat::ofExpression)) {
        Error = "--steps takes one TABLE, without a file's format, --names or --output-format";
        return false;
    }
    if (Options.Shared && Options.Steps) {
        Error = "--steps shows the working of one output's own cover, not --shared";
        return false;
    }
    if (Options.Shared && Options.Form == core::TResultForm::rfProductOfSums) {
        Error = "--shared writes sums of products that share their products, not --pos";
        return false;
    }
    if (Options.OutputFormat == TOutputFormat::ofPla && Options.Form == core::TResultForm::rfProductOfSums) {
        Error = "--pos cannot be written as a PLA, whose rows are products";
        return false;
    }
    if (Options.OutputFormat != TOutputFormat::ofExpression && Options.NotationGiven) {
        Error = "--notation writes expressions, not --output-format pla or csv";
        return false;
    }
    if (Options.Check && !Options.Tables.empty()) {
        Error = "--check EXPR TABLE takes no other TABLE";
        return false;
    }
    return true;
}

}  // namespace cli
