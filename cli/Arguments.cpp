#include "Arguments.h"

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

}  // namespace

// At most 40 characters, anything unprintable shown as '?', so a binary
// argument or line cannot garble the terminal.
std::string Quoted(std::string_view text) {
    constexpr std::size_t Longest = 40;
    std::string shown;
    for (const char c : text.substr(0, Longest)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte >= 0x20 && byte < 0x7f ? c : '?';
    }
    return "'" + shown + (text.size() > Longest ? "...'" : "'");
}

bool ParseArguments(int argc, const char *const argv[], TOptions &Options, std::string &Error) {
    Options = TOptions{};
    bool optionsEnded = false, formatGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            Options.Tables.emplace_back(arg);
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
        const bool takesValue = name == "--notation" || name == "--vars" || name == "--budget" || name == "--format";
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
        } else if (name == "--steps") {
            Options.Steps = true;
        } else if (name == "--format") {
            if (!core::ReportFormatFromName(value, Options.Format)) {
                Error = "unknown format " + Quoted(value) + " (text, markdown, latex or html)";
                return false;
            }
            formatGiven = true;
        } else if (name == "--notation") {
            if (!core::NotationFromName(value, Options.Notation)) {
                Error = "unknown notation " + Quoted(value) + " (plain, unicode, latex, c or python)";
                return false;
            }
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
        Error = "--format is for --steps";
        return false;
    }
    // A report is one document: of one table.
    if (Options.Steps && !Options.Help && !Options.Version &&
        (Options.Tables.size() != 1 || Options.Tables[0] == "-")) {
        Error = "--steps takes one TABLE, not standard input";
        return false;
    }
    return true;
}

}  // namespace cli
