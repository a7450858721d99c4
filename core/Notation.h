#pragma once

#include "ExactMinimizer.h"
#include "Minimizer.h"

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
};

// The names the command line takes: plain, unicode, latex, c, python.
const char *NotationName(TNotation Notation);
// False, leaving Notation as it was, when Name names no notation.
bool NotationFromName(std::string_view Name, TNotation &Notation);

// Terms in list order, letters from "a" for bit N-1 (N held within 1..8).
// For rfSumOfProducts each term is a product of the function; for
// rfProductOfSums each is a term of the inverted table, written as a sum by
// De Morgan's rule, as the window's two buttons leave them. With no terms
// the function is a constant: 1 when ConstantOne, else 0. In nPlain the
// text equals WriteSumOfProducts / WriteProductOfSums for the same list.
std::string WriteExpression(const TTerm *Terms, int Count, int N, TResultForm Form,
                            bool ConstantOne, TNotation Notation);
std::string WriteExpression(const std::vector<TTerm> &Terms, int N, TResultForm Form,
                            bool ConstantOne, TNotation Notation);

}  // namespace core
