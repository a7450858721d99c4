#pragma once

#include "ExactMinimizer.h"
#include "Minimizer.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Writes a term list as an expression in the syntax of the place it is
// pasted into. A pure function of its arguments: it reads no global, so the
// window can write a remembered result again in another notation.
namespace core {

enum class TNotation {
    nPlain,    // the window's text: c + ab, (a+c) (b+c), "/" for a complement
    nUnicode,  // c ∨ a∧b, (a∨c) ∧ (b∨c), "¬" for a complement
    nLatex,    // c + ab, (a + c)(b + c), \overline{a} for a complement
    nC,        // (~a & b) | c: C's bitwise operators
    nPython,   // not a and b or c
    nVerilog,  // c | (a & b): a continuous assignment's right side
    nVhdl,     // c or (a and b): a signal assignment's right side
};

// The names the command line takes: plain, unicode, latex, c, python,
// verilog, vhdl.
const char *NotationName(TNotation Notation);
// False, leaving Notation as it was, when Name names no notation.
bool NotationFromName(std::string_view Name, TNotation &Notation);
// Verilog and VHDL write a whole module (HardwareModule.h); the others an
// expression alone.
bool IsHardwareNotation(TNotation Notation);

// Terms in list order, letters from "a" for bit N-1 (N held within 1..8).
// For rfSumOfProducts each term is a product of the function; for
// rfProductOfSums each is a term of the inverted table, written as a sum by
// De Morgan's rule, as the window's two buttons leave them. With no terms
// the function is a constant: 1 when ConstantOne, else 0. In nPlain the
// text equals WriteSumOfProducts / WriteProductOfSums for the same list.
//
// Names, when given, are the variables' names in their order (Names[0] for
// bit N-1), N of them and each valid (see NameFault); when any has more than
// one character, products and products of sums are written with an explicit
// operator ("x1*/x2" in plain, "\mathit{x1} \cdot \overline{\mathit{x2}}" in
// LaTeX), as juxtaposition would no longer tell the names apart. Verilog and
// VHDL escape a name that is not an identifier of theirs.
std::string WriteExpression(const TTerm *Terms, int Count, int N, TResultForm Form,
                            bool ConstantOne, TNotation Notation, std::span<const std::string> Names = {});
std::string WriteExpression(const std::vector<TTerm> &Terms, int N, TResultForm Form,
                            bool ConstantOne, TNotation Notation, std::span<const std::string> Names = {});

// The same with names already spelled as the notation writes them
// (SpelledName), and the choice of an explicit operator made by the caller:
// the module writer spells every port of a module together.
std::string WriteSpelledExpression(const TTerm *Terms, int Count, int N, TResultForm Form, bool ConstantOne,
                                   TNotation Notation, std::span<const std::string> Spelled, bool ExplicitAnd);

// A name as Notation writes it: LaTeX sets one of more than one letter in
// \mathit{}; Verilog escapes one that is not its identifier or is a keyword
// ("\a[0] "), and so does VHDL ("\a[0]\"), also every name when Escape.
std::string SpelledName(std::string_view Name, TNotation Notation, bool Escape = false);

// What is wrong with a name of an input or an output, or "" when nothing:
// a name is 1 to 64 characters, a letter or '_' then letters, digits, '_',
// '.', '[' or ']' ("x1", "sel_n", "a[0]").
std::string NameFault(std::string_view Name);
// False when Notation cannot write the name as it is: C and Python take
// their identifiers only, not their keywords ("a[0]", "not", "int").
bool NameFitsNotation(std::string_view Name, TNotation Notation);

// "a" to "h": the default name of variable Index (0 for bit N-1).
std::string DefaultInputName(int Index);

}  // namespace core
