#pragma once

#include "ExactMinimizer.h"
#include "Notation.h"
#include "ReportDocument.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The command line's options and tables, read from argv without acting on
// them, so every mistake is found before anything is printed.
namespace cli {

// How the arguments and standard input are read.
enum class TInputFormat {
    ifTable,  // each argument a table, "-" one table a line; an argument
              // ending in .pla or .csv is a file of that format
    ifPla,    // each argument a PLA file, "-" one PLA on standard input
    ifCsv,    // each argument a CSV file, "-" one on standard input
};

// What is printed for each function.
enum class TOutputFormat {
    ofExpression,  // an expression a line (with "name = " for files), or a module
    ofPla,         // a PLA of the results' products
    ofCsv,         // the function's table itself
};

// A TABLE as given: any form the function reader takes, or with -e EXPR an
// expression even where it could be read as a column.
struct TTableArgument {
    std::string Text;
    bool Expression = false;
};

struct TOptions {
    bool Help = false;
    bool Version = false;
    core::TResultForm Form = core::TResultForm::rfSumOfProducts;
    bool Minimal = false;
    bool Shared = false;  // --shared: the fewest products for all the outputs together
    std::int64_t Budget = 0;  // 0: the exact (or shared) minimizer's own default
    core::TNotation Notation = core::TNotation::nPlain;
    bool NotationGiven = false;
    int NumVars = 0;  // --vars N; 0 when not given
    bool Steps = false;  // --steps: the working of one table as a report
    core::TReportFormat Format = core::TReportFormat::rpText;  // --format text, markdown, latex or html, for --steps
    TInputFormat InputFormat = TInputFormat::ifTable;
    TOutputFormat OutputFormat = TOutputFormat::ofExpression;
    std::vector<std::string> Names;  // --names: the inputs' names, in order; none when not given
    // In the order given; "-" stands for standard input.
    std::vector<TTableArgument> Tables;
    // --check EXPR TABLE: the answer and the table it is checked against.
    bool Check = false;
    std::string CheckAnswer, CheckTable;
};

// Options may come before, between or after the tables; "--" ends them, so
// a table that starts with "-" can follow it. True with Options filled; false
// with Error saying what is wrong, in one line without the program's name.
bool ParseArguments(int argc, const char *const argv[], TOptions &Options, std::string &Error);

// How one argument is read: as Given, or for ifTable by its ending (a name
// ending in .pla or .csv, in any case, is a file of that format).
TInputFormat FormatOf(std::string_view Argument, TInputFormat Given);

// A text from the user as part of a message: quoted, cut short, its bytes
// shown escaped as the reader's messages show them.
std::string Quoted(std::string_view Text);

// The largest --budget taken, so the search's step counter cannot overflow.
constexpr std::int64_t MaxBudget = std::int64_t{1} << 52;

}  // namespace cli
