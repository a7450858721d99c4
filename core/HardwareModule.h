#pragma once

#include "ExactMinimizer.h"
#include "Minimizer.h"
#include "Notation.h"

#include <string>
#include <vector>

// A function's results as a whole hardware description: a Verilog module
// or a VHDL entity and its architecture, with one input port per variable,
// one output port per output and one assignment each, ready to compile.
namespace core {

struct TModuleOutput {
    std::string Name;
    std::vector<TTerm> Terms;  // as WriteExpression takes them, in the module's form
    bool ConstantOne = false;
};

struct TModule {
    std::string Name = "boolean_function";  // changed when a port has it
    int NumInputs = 1;
    std::vector<std::string> InputNames;    // NumInputs names, or none for a, b, c, ...
    TResultForm Form = TResultForm::rfSumOfProducts;
    std::vector<TModuleOutput> Outputs;
};

// Notation: nVerilog or nVhdl (anything else writes Verilog). Names are
// valid (NameFault); those the language cannot take as they are (keywords,
// "a[0]", and in VHDL names equal but for case) are escaped.
std::string WriteModule(const TModule &Module, TNotation Notation);

}  // namespace core
