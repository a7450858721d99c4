#include "CommandLine.h"

#include "AnswerCheck.h"
#include "Arguments.h"
#include "CsvTable.h"
#include "ExactMinimizer.h"
#include "FunctionReader.h"
#include "HardwareModule.h"
#include "Minimizer.h"
#include "MultiFunction.h"
#include "Notation.h"
#include "PlaFile.h"
#include "SharedMinimizer.h"
#include "TruthTable.h"
#include "WindowOptions.h"
#include "Working.h"
#include "WorkingReport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#ifndef BOOLEAN_VERSION
#define BOOLEAN_VERSION "unknown"
#endif

namespace cli {

namespace {

constexpr const char *Program = "boolean-simplifier";

// The greedy pass's state (0.6 MB), one for the process, which runs one
// command line at a time. Constant-initialized, it lies in zero pages that
// only the tables read touch: clearing it at start cost more than a small
// table's whole run where page faults are dear.
constinit core::TGreedyCover GreedyState{};

const char HelpText[] =
    "Usage: boolean-simplifier [OPTION]... TABLE|FILE...\n"
    "   or: boolean-simplifier --check EXPR TABLE\n"
    "   or: boolean-simplifier            (no arguments: opens the window; so do\n"
    "                                      Qt's own options alone, -platform NAME...)\n"
    "\n"
    "Prints a simplified expression for each TABLE, one line each, as the\n"
    "window's \"ab+cd\" button shows it:  boolean-simplifier 01010111  prints  c + ab\n"
    "\n"
    "A TABLE is a function written in any of these ways:\n"
    "  the output column, row 0 first: 2^N values for N = 1 to 8, each 0, 1 or a\n"
    "    don't-care (?, x, X or -); blanks, '_', ',' and ';' are ignored:\n"
    "    01010111, 0101_0111, '0, 1, 0, 1'\n"
    "  a list of minterms or maxterms, with don't-cares after it:\n"
    "    m(1,3,5,6,7), 'm(1,3,5,6) + d(7)', '\u03a3m(1,3,5,6,7)', 'M(0,2,4)', '\u03a0M(0,2,4)'\n"
    "  an expression: \"a'b + ab'\", '/ab + c', '(a | b) & !c', 'a xor b',\n"
    "    'not a and b', '\\overline{a}b', optionally with + d(...) at its end\n"
    "  any of these after a header naming the variables: \"f(x,y,z) = x'y + z\"\n"
    "Variables are a to h (A is a); other names take the letters in\n"
    "alphabetical order, and standard error says which (x is a, y is b).\n"
    "Precedence: NOT, then AND, then XOR, then OR. A text of 0, 1 and\n"
    "don't-cares alone is a column; -e reads it as an expression.\n"
    "A TABLE of - reads tables from standard input, one a line, and prints\n"
    "exactly one line for each: a blank or '#' comment line gives a blank line,\n"
    "a table that cannot be read an empty one (its message on standard error,\n"
    "with its line); a module, a PLA or a CSV table is several lines each.\n"
    "A TABLE that starts with '-' goes after --.\n"
    "\n"
    "A FILE ending in .pla or .csv (or any FILE with --format pla or csv; - for\n"
    "standard input) is a function of up to 8 inputs and any number of outputs:\n"
    "each output is printed as  name = expression, with the file's names.\n"
    "  .pla  the PLA format: .i .o .ilb .ob .p .type f|fd|fr|fdr, rows of 0 1 -\n"
    "        inputs and 0 1 - ~ outputs, .e\n"
    "  .csv  a header line of names, then one line per row: the inputs as 0 or 1,\n"
    "        then the outputs as 0, 1 or ?, comma-separated (as Copy table)\n"
    "\n"
    "Options:\n"
    "  -e EXPR, --expr EXPR\n"
    "                    EXPR as a TABLE, read as an expression (-e - reads the\n"
    "                    lines of standard input so)\n"
    "  --check EXPR TABLE\n"
    "                    check the answer EXPR against TABLE instead: whether it\n"
    "                    is equal on every 0 and 1 row (else the rows that\n"
    "                    differ), its cost against the proven minimum of its\n"
    "                    form, and its terms that are no implicants, not prime\n"
    "                    (and the prime they grow into) or redundant\n"
    "  --pos             a product of sums, as the window's \"(a+b)(c+d)\" button\n"
    "  --sop             a sum of products (the default)\n"
    "  --minimal         the proven minimum: fewest terms, then fewest literals\n"
    "                    (for each output of a file)\n"
    "  --shared          the proven minimum of all the outputs of a FILE together:\n"
    "                    the fewest distinct products, each written once and used\n"
    "                    by every output it fits, then the fewest literals (each\n"
    "                    product's counted once); sums of products only\n"
    "  --budget STEPS    search steps --minimal or --check may spend on one table\n"
    "                    (default %BUDGET%), or --shared on one FILE or TABLE\n"
    "                    (default %SHARED%); raise it when a minimum is not proven\n"
    "  --notation NAME   how the expression is written:\n"
    "                      plain    c + ab, (a+c) (b+c), /a   (the window's text)\n"
    "                      unicode  c \u2228 a\u2227b, (a\u2228c) \u2227 (b\u2228c), \u00aca\n"
    "                      latex    c + ab, (a + c)(b + c), \\overline{a}\n"
    "                               (math mode, no package needed)\n"
    "                      c        c | (a & b), (a | c) & (b | c), ~a\n"
    "                               (bitwise: the lowest bit is the value)\n"
    "                      python   c or a and b, (a or c) and (b or c), not a\n"
    "                      verilog  a whole module: assign y = c | (a & b);\n"
    "                      vhdl     a whole entity and architecture:\n"
    "                               y <= c or (a and b);\n"
    "  --steps           the working instead of the result: the prime implicants,\n"
    "                    the chart, the greedy pass (with --minimal the exact\n"
    "                    search and every minimal solution), for one TABLE\n"
    "  --vars N          the number of variables, 1 to 8: every TABLE must have\n"
    "                    it (a column 2^N values, a list numbers below 2^N)\n"
    "  --names X,Y,...   the names of the variables, in order, for a TABLE or a\n"
    "                    FILE (over its own); with a name longer than one letter,\n"
    "                    products are written with an operator: x1*/x2\n"
    "  --format FORMAT   read every argument and - as: table (the default), pla\n"
    "                    or csv; with --steps, the working's format: text (the\n"
    "                    default), markdown, latex (a complete document for\n"
    "                    pdflatex) or html\n"
    "  --output-format FORMAT\n"
    "                    print: expression (the default); pla, the results'\n"
    "                    products as a PLA (.type fd, or fr when read as fr or\n"
    "                    fdr); csv, the function's table\n"
    "  -h, --help        print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "Variables are a, b, c, ... from the most significant bit of the row number;\n"
    "outputs are y, or y0, y1, ... unless named. Every notation keeps the terms in\n"
    "the window's order.\n"
    "\n"
    "Exit status:\n"
    "  0  every table was simplified (with --minimal or --shared: each minimum\n"
    "     proven); with --check: the answer is equal to the table\n"
    "  1  some TABLE or FILE (or --check's EXPR) could not be read (said on\n"
    "     standard error with the place; the others printed)\n"
    "  2  usage error: an unknown option or a bad option value; nothing was done\n"
    "  3  with --minimal or --shared: some minimum was not proven within the\n"
    "     budget; the best cover found was printed and standard error says so\n"
    "  4  standard input could not be read or the output could not be written\n"
    "  5  with --check: the answer differs from the table on some 0 or 1 row\n"
    "\n"
    "See boolean-simplifier(1) for more.\n";

std::string Help() {
    std::string text = HelpText;
    for (const auto &[mark, budget] : {std::pair{"%BUDGET%", core::TExactMinimizer::DefaultBudget},
                                       std::pair{"%SHARED%", core::TSharedMinimizer::DefaultBudget}}) {
        const std::size_t at = text.find(mark);
        text.replace(at, std::string_view(mark).size(), std::to_string(budget));
    }
    return text;
}

class TRunner {
public:
    explicit TRunner(const TOptions &options) : FOptions(options) {}

    // label: "table 2" or "standard input, line 7". One line of output
    // whatever the text, an empty one when it cannot be read, so results
    // line up with their tables.
    void Simplify(std::string_view text, bool expression, const std::string &label) {
        core::TReadFunction table;
        if (!Read(text, expression, label, table)) {
            Print("");
            return;
        }
        if (!FOptions.Names.empty() && static_cast<int>(FOptions.Names.size()) != table.NumVars) {
            Complain(label + " " + Quoted(text) + ": --names gives " + std::to_string(FOptions.Names.size()) +
                     " names for its " + std::to_string(table.NumVars) + " variables");
            Raise(esBadTable);
            return;
        }
        if (FOptions.Steps) {
            PrintSteps(table, label);
        } else if (FOptions.OutputFormat != TOutputFormat::ofExpression ||
                   core::IsHardwareNotation(FOptions.Notation) || !FOptions.Names.empty() || FOptions.Shared) {
            core::TMultiFunction function = core::NamedFunction(table.NumVars);
            function.Outputs.push_back(core::TCells{});
            std::copy_n(table.Cells.begin(), core::RowCount(table.NumVars), function.Outputs[0].begin());
            Emit(function, core::TPlaType::ptFd, label, false);
        } else if (FOptions.Minimal) {
            PrintMinimal(table, label);
        } else {
            Print(Greedy(table));
        }
    }

    // A whole file, or standard input as one file, in `format`.
    void SimplifyFile(const std::string &name, TInputFormat format) {
        const bool standardInput = name == "-";
        const std::string label = standardInput ? "standard input" : Quoted(name);
        std::string text;
        if (!ReadWhole(standardInput ? nullptr : name.c_str(), text, label))
            return;
        core::TPla pla;
        core::TTextError error;
        const bool read = format == TInputFormat::ifPla ? core::ReadPla(text, pla, error)
                                                        : core::ReadCsv(text, pla.Function, error);
        if (!read) {
            const std::string where = error.Where();
            Complain(label + (where.empty() ? "" : ", " + where) + ": " + error.Message);
            Raise(esBadTable);
            return;
        }
        if (format == TInputFormat::ifCsv)
            pla.Type = core::TPlaType::ptFd;
        Emit(pla.Function, pla.Type, label, true);
    }

    // --check EXPR TABLE: the verdict, one line each.
    void Check(std::string_view answer, std::string_view tableText) {
        core::TReadFunction table;
        if (!Read(tableText, false, "--check TABLE", table))
            return;
        core::TAnswerCheck check;
        core::TReadError error;
        if (!core::CheckAnswer(answer, table.Cells.data(), table.NumVars, check, error)) {
            Complain("--check EXPR: " + core::ReadErrorText(error, answer));
            Raise(esBadTable);
            return;
        }
        // The exact minimizer's own budget, even beside --shared, whose default is another.
        core::TExactMinimizer minimizer(FOptions.Budget > 0 ? FOptions.Budget : core::TExactMinimizer::DefaultBudget);
        core::CompareWithMinimum(check, minimizer.Minimize(table.Cells.data(), table.NumVars, core::MinimumForm(check)));
        std::string verdict = core::AnswerCheckText(check, FOptions.Notation);
        verdict.pop_back();  // Print ends the last line
        Print(verdict);
        Raise(check.Equal() ? esOk : esNotEqual);
    }

    void SimplifyStandardInput(bool expression) {
        constexpr std::size_t Longest = 65536;  // far above any table: 256 values and blanks
        static char chunk[1 << 16];
        std::string line;
        bool tooLong = false;
        long long number = 0;
        const auto finishLine = [&] {
            ++number;
            const std::string label = "standard input, line " + std::to_string(number);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (tooLong) {
                Complain(label + ": longer than " + std::to_string(Longest) + " characters");
                Raise(esBadTable);
                Print("");
            } else if (BlankOrComment(line)) {
                Print("");
            } else {
                Simplify(line, expression, label);
            }
            line.clear();
            tooLong = false;
        };
        std::size_t read;
        while ((read = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
            const char *at = chunk, *end = chunk + read;
            while (at < end) {
                const char *newline = static_cast<const char *>(std::memchr(at, '\n', end - at));
                const char *stop = newline ? newline : end;
                if (!tooLong) {
                    if (line.size() + (stop - at) > Longest)
                        tooLong = true;
                    else
                        line.append(at, stop);
                }
                at = stop;
                if (newline) {
                    finishLine();
                    ++at;
                }
            }
        }
        if (!line.empty() || tooLong)
            finishLine();
        if (std::ferror(stdin)) {
            Complain("cannot read standard input");
            Raise(esInputOutput);
        }
    }

    int Finish() {
        Flush();
        if (FWriteFailed || std::fflush(stdout) != 0 || std::ferror(stdout)) {
            Complain("cannot write the output");
            Raise(esInputOutput);
        }
        return FStatus;
    }

private:
    // Through the function reader, with its message and which letter each
    // other name became on standard error.
    bool Read(std::string_view text, bool expression, const std::string &label, core::TReadFunction &function) {
        core::TReadError error;
        if (!core::ReadFunction(text, {FOptions.NumVars, expression}, function, error)) {
            Complain(label + ": " + core::ReadErrorText(error, text));
            Raise(esBadTable);
            return false;
        }
        if (const std::string renamed = core::RenamingText(function); !renamed.empty())
            Complain(label + ": " + renamed);
        return true;
    }

    static bool BlankOrComment(std::string_view line) {
        const std::size_t first = line.find_first_not_of(" \t");
        return first == std::string_view::npos || line[first] == '#';
    }

    // The file's bytes, or standard input's when `path` is null; false after
    // saying why (a file that cannot be read is a bad input; standard input
    // that cannot be read is an input error).
    bool ReadWhole(const char *path, std::string &text, const std::string &label) {
        constexpr std::size_t Largest = std::size_t{256} << 20;  // far above any PLA of 8 inputs
        std::FILE *file = path ? std::fopen(path, "rb") : stdin;
        if (!file) {
            Complain(label + ": cannot read it: " + std::strerror(errno));
            Raise(esBadTable);
            return false;
        }
        static char chunk[1 << 16];
        std::size_t read;
        bool tooLarge = false;
        while ((read = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
            if (text.size() + read > Largest) {
                tooLarge = true;
                break;
            }
            text.append(chunk, read);
        }
        const bool failed = std::ferror(file) != 0;
        const int error = errno;
        if (path)
            std::fclose(file);
        if (failed || tooLarge) {
            Complain(tooLarge ? label + ": larger than 256 MiB" : label + ": cannot read it: " + std::strerror(error));
            Raise(path || tooLarge ? esBadTable : esInputOutput);
            return false;
        }
        return true;
    }

    // Every output of a function as the options ask: expressions (one a line,
    // "name = " before each for a file), a module, a PLA or the table.
    void Emit(core::TMultiFunction function, core::TPlaType type, const std::string &label, bool named) {
        if (!FOptions.Names.empty()) {
            if (static_cast<int>(FOptions.Names.size()) != function.NumInputs) {
                Complain(label + ": --names gives " + std::to_string(FOptions.Names.size()) + " names for its " +
                         std::to_string(function.NumInputs) + " inputs");
                Raise(esBadTable);
                return;
            }
            function.InputNames = FOptions.Names;
        }
        if (function.OutputNames.empty())
            function.OutputNames = core::DefaultOutputNames(static_cast<int>(function.Outputs.size()), function.InputNames);
        if (const std::string fault = core::NamesFault(function); !fault.empty()) {
            Complain(label + ": " + fault);
            Raise(esBadTable);
            return;
        }
        if (FOptions.OutputFormat == TOutputFormat::ofCsv) {
            Print(core::WriteCsv(function), false);
            return;
        }
        const core::TNotation notation = FOptions.Notation;
        if (FOptions.OutputFormat == TOutputFormat::ofExpression) {
            for (const auto *names : {&function.InputNames, &function.OutputNames}) {
                for (const std::string &name : *names) {
                    if (!core::NameFitsNotation(name, notation) && (named || names == &function.InputNames)) {
                        Complain(label + ": " + Quoted(name) + " is not a name " +
                                 (notation == core::TNotation::nC ? "C" : "Python") +
                                 " takes (an identifier, not a keyword): give others with --names");
                        Raise(esBadTable);
                        return;
                    }
                }
            }
        }

        const int n = function.NumInputs;
        std::vector<core::TOutputResult> results;
        if (FOptions.Shared) {
            const core::TSharedOutcome shared = core::SharedResults(function, Budget());
            results = shared.Outputs;
            if (!shared.Proven)
                FSharedUnproven.push_back({label, shared});
        }
        for (std::size_t o = 0; o < function.Outputs.size() && !FOptions.Shared; ++o) {
            const core::TCells &cells = function.Outputs[o];
            if (!FOptions.Minimal) {
                results.push_back(core::GreedyResult(cells, n, FOptions.Form));
                continue;
            }
            results.push_back(core::MinimalResult(cells, n, FOptions.Form, Budget()));
            if (!results.back().Proven)
                FUnproven.push_back({named ? label + ", output " + Quoted(function.OutputNames[o]) : label, results.back()});
        }

        if (FOptions.OutputFormat == TOutputFormat::ofPla) {
            std::vector<core::TCover> covers;
            for (const core::TOutputResult &result : results)
                covers.push_back(result.Terms);
            const bool offSet = type == core::TPlaType::ptFr || type == core::TPlaType::ptFdr;
            Print(core::WritePla(function, covers, offSet ? core::TPlaType::ptFr : core::TPlaType::ptFd), false);
        } else if (core::IsHardwareNotation(notation)) {
            core::TModule module;
            module.NumInputs = n;
            module.InputNames = function.InputNames;
            module.Form = FOptions.Form;
            for (std::size_t o = 0; o < results.size(); ++o)
                module.Outputs.push_back({function.OutputNames[o], results[o].Terms, results[o].ConstantOne});
            Print(core::WriteModule(module, notation), false);
        } else {
            for (std::size_t o = 0; o < results.size(); ++o) {
                std::string line = named ? function.OutputNames[o] + " = " : std::string();
                line += core::WriteExpression(results[o].Terms, n, FOptions.Form, results[o].ConstantOne, notation,
                                              function.InputNames);
                Print(line);
            }
        }
        ReportUnproven();
    }

    // After the results: a line for each minimum not proven.
    void ReportUnproven() {
        for (const auto &[what, result] : FUnproven)
            NotProven(what, static_cast<int>(result.Terms.size()), result.LowerBound);
        FUnproven.clear();
        for (const auto &[what, shared] : FSharedUnproven) {
            Complain(what + ": the shared minimum is not proven within the budget of " + std::to_string(Budget()) +
                     " steps: the cover printed has " + std::to_string(shared.Products) +
                     " products, and no shared cover has fewer than " + std::to_string(shared.LowerBound) +
                     " (raise the budget with --budget STEPS)");
            Raise(esNotProven);
        }
        FSharedUnproven.clear();
    }

    // The window's result: the prime implicants, less the redundant ones.
    std::string Greedy(const core::TReadFunction &table) {
        const int n = table.NumVars;
        core::Simplify(table.Cells.data(), n, FOptions.Form, *FGreedy);
        return core::WriteExpression(FGreedy->Terms, FGreedy->Count, n, FOptions.Form, HasOne(table),
                                     FOptions.Notation, FOptions.Names);
    }

    std::int64_t Budget() const {
        if (FOptions.Budget > 0)
            return FOptions.Budget;
        return FOptions.Shared ? core::TSharedMinimizer::DefaultBudget : core::TExactMinimizer::DefaultBudget;
    }

    // The exact minimizer's cover; when the budget ran out before the proof,
    // the best cover found, and a line on standard error after it.
    void PrintMinimal(const core::TReadFunction &table, const std::string &label) {
        core::TExactMinimizer minimizer(Budget());
        const core::TMinimalResult result = minimizer.Minimize(table.Cells.data(), table.NumVars, FOptions.Form);
        Print(core::WriteExpression(result.Terms, table.NumVars, FOptions.Form, HasOne(table), FOptions.Notation,
                                    FOptions.Names));
        if (!result.Proven)
            NotProven(label, static_cast<int>(result.Terms.size()), result.LowerBound);
    }

    // --steps: the working of the table as a report, of the greedy result
    // or with --minimal of the minimum.
    void PrintSteps(const core::TReadFunction &table, const std::string &label) {
        core::TWorkingBuilder builder(Budget());
        const core::TWorking working =
            builder.Build(table.Cells.data(), table.NumVars, FOptions.Form,
                          FOptions.Minimal ? core::TWorkingKind::wkMinimal : core::TWorkingKind::wkGreedy);
        FOut += core::WriteWorkingReport(working, FOptions.Format);
        if (FOptions.Minimal && !working.Minimal.Proven)
            NotProven(label, static_cast<int>(working.Result.size()), working.Minimal.LowerBound);
    }

    void NotProven(const std::string &label, int terms, int lowerBound) {
        Complain(label + ": the minimum is not proven within the budget of " + std::to_string(Budget()) +
                 " steps: the cover printed has " + std::to_string(terms) + " terms, and no cover has fewer than " +
                 std::to_string(lowerBound) + " (raise the budget with --budget STEPS)");
        Raise(esNotProven);
    }

    // Decides the constant when the list is empty, as the window's writers do.
    static bool HasOne(const core::TReadFunction &table) { return core::HasOne(table.Cells.data(), table.NumVars); }

    void Print(const std::string &text, bool addNewline = true) {
        FOut += text;
        if (addNewline)
            FOut += '\n';
        if (FOut.size() >= (1u << 16))
            Flush();
    }

    void Flush() {
        if (!FOut.empty() && std::fwrite(FOut.data(), 1, FOut.size(), stdout) != FOut.size())
            FWriteFailed = true;
        FOut.clear();
    }

    // Standard output first, so on a terminal each message follows the
    // results before it.
    void Complain(const std::string &message) {
        Flush();
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", Program, message.c_str());
    }

    // The status with the highest priority wins: an input or output error,
    // then a bad table, then an answer that is not equal, then an unproven
    // minimum.
    void Raise(TExitStatus status) {
        const auto rank = [](int s) {
            return s == esInputOutput ? 4 : s == esBadTable ? 3 : s == esNotEqual ? 2 : s == esNotProven ? 1 : 0;
        };
        if (rank(status) > rank(FStatus))
            FStatus = status;
    }

    const TOptions &FOptions;
    std::vector<std::pair<std::string, core::TOutputResult>> FUnproven;
    std::vector<std::pair<std::string, core::TSharedOutcome>> FSharedUnproven;
    // The greedy pass's state, kept for every table of the run.
    core::TGreedyCover *FGreedy = &GreedyState;
    std::string FOut;
    bool FWriteFailed = false;
    int FStatus = esOk;
};

// After --help or --version: the status, with a message when the text could
// not be written.
int Written() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return esOk;
    std::fprintf(stderr, "%s: cannot write the output\n", Program);
    return esInputOutput;
}

}  // namespace

bool WantsCommandLine(int argc, char *argv[]) { return !OnlyWindowOptions(argc, argv); }

int Main(int argc, char *argv[]) {
    TOptions options;
    std::string error;
    if (!ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", Program, error.c_str(), Program);
        return esUsage;
    }
    if (options.Help) {
        std::fputs(Help().c_str(), stdout);
        return Written();
    }
    if (options.Version) {
        std::printf("%s %s\n", Program, BOOLEAN_VERSION);
        return Written();
    }
    if (options.Tables.empty() && !options.Check) {
        std::fprintf(stderr, "%s: no TABLE given\nTry '%s --help' for more information.\n", Program, Program);
        return esUsage;
    }

    TRunner runner(options);
    if (options.Check)
        runner.Check(options.CheckAnswer, options.CheckTable);
    int position = 0;
    for (const TTableArgument &table : options.Tables) {
        ++position;
        const TInputFormat format = table.Expression ? TInputFormat::ifTable : FormatOf(table.Text, options.InputFormat);
        if (format != TInputFormat::ifTable)
            runner.SimplifyFile(table.Text, format);
        else if (table.Text == "-")
            runner.SimplifyStandardInput(table.Expression);
        else
            runner.Simplify(table.Text, table.Expression, "table " + std::to_string(position));
    }
    return runner.Finish();
}

}  // namespace cli
