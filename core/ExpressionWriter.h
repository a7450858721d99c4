#pragma once

#include "Minimizer.h"

#include <string>

// Writes the term list left by Simplify as the text the user reads.
namespace core {

// The last expression written; each writer call replaces it.
extern std::string ResultText;

// "c + ab": terms in list order, "/" before a complemented letter.
// Called after Simplify(N) on the table itself.
void WriteSumOfProducts(int N);

// "(a+c) (b+c)": each term of the inverted table turned into a sum by
// De Morgan's rule; parentheses only when there are two or more sums.
// Called after InvertTable, Simplify(N), InvertTable.
void WriteProductOfSums(int N);

// One term alone, as the writers spell it: "a/b" as a product; as the sum
// a term of the inverted table stands for, "/a+b". The term with no
// literal is "1" as a product and "0" as a sum.
std::string ProductText(const TTerm &Term, int N);
std::string SumText(const TTerm &Term, int N);

}  // namespace core
