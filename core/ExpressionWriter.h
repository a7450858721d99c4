#pragma once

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

}  // namespace core
