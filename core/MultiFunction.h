#pragma once

#include "ExactMinimizer.h"
#include "Minimizer.h"
#include "SharedMinimizer.h"
#include "TruthTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A function of 1 to 8 inputs with one or more outputs, each a truth table
// of its own, and the names of the inputs and the outputs: what a PLA or a
// CSV file holds.
namespace core {

using TCells = std::array<std::uint8_t, TableSize>;

// Far more outputs than any file in use has; it bounds the memory a file
// can make the program take (256 bytes an output).
constexpr int MaxOutputs = 1 << 16;

struct TMultiFunction {
    int NumInputs = 1;                     // 1..8
    std::vector<std::string> InputNames;   // NumInputs names; InputNames[0] is bit NumInputs-1 of a row
    std::vector<std::string> OutputNames;  // one per output
    std::vector<TCells> Outputs;           // rows 0 .. 2^NumInputs-1: cvFalse, cvTrue, cvDontCare; the rest 0
};

// The names of Count outputs when none are given: "y" for a single output,
// else "y0", "y1", ...; each with '_' added while an input has its name.
std::vector<std::string> DefaultOutputNames(int Count, const std::vector<std::string> &InputNames);
// The names of Count inputs when none are given: a, b, c, ...; each with '_'
// added while an output has its name (a file may name its outputs alone).
std::vector<std::string> DefaultInputNames(int Count, const std::vector<std::string> &OutputNames);
// A function of N inputs named a, b, c, ... and no output.
TMultiFunction NamedFunction(int N);

// What is wrong with the function's names, or "": every name valid
// (NameFault), no two inputs or two outputs alike, no input named as an
// output.
std::string NamesFault(const TMultiFunction &Function);

// One output's result: the terms as WriteExpression takes them.
struct TOutputResult {
    std::vector<TTerm> Terms;
    bool ConstantOne = false;  // with no terms: 1, else 0
    bool Proven = true;        // for a minimal result: proven within the budget
    int LowerBound = 0;        // no cover has fewer terms
};

// The window's buttons' greedy result of one table. Uses the core's global
// table and term list (Table, Terms), as the buttons do: call it on one
// thread only.
TOutputResult GreedyResult(const TCells &Cells, int N, TResultForm Form);
// The exact minimizer's result; Budget as TExactMinimizer takes it.
TOutputResult MinimalResult(const TCells &Cells, int N, TResultForm Form,
                            std::int64_t Budget = TExactMinimizer::DefaultBudget);

// The shared minimizer's sums of products for all the outputs together:
// each output's products (each one shared product written where it is
// used), and whether the fewest products and literals were proven within
// Budget, with the bound on the products when not. Each output's Proven and
// LowerBound are the whole cover's.
struct TSharedOutcome {
    std::vector<TOutputResult> Outputs;
    int Products = 0;  // distinct products
    bool Proven = false;
    int LowerBound = 0;  // no shared cover has fewer products
};
TSharedOutcome SharedResults(const TMultiFunction &Function, std::int64_t Budget = TSharedMinimizer::DefaultBudget);

}  // namespace core
