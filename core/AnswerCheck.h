#pragma once

#include "ExactMinimizer.h"
#include "FunctionReader.h"
#include "Minimizer.h"
#include "Notation.h"
#include "ReadError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A person's own answer for a table, checked: whether it equals the table
// on every 0 and 1 row (and the rows where it does not), its cost against
// the proven minimum of its form, and for a sum of products (and, dually, a
// product of sums) what is wrong with each of its terms. The result is data;
// AnswerCheckText writes it in English.
namespace core {

// How the answer is written. A single product (ab) and a single literal are
// sums of products; a single sum (a + b) too, of one-literal products. A
// constant is a sum of products of no terms, as the writers have it.
enum class TAnswerForm { afSumOfProducts, afProductOfSums, afOther };

struct TRowDifference {
    int Row;
    std::uint8_t Yours;  // cvFalse or cvTrue; the table says the other
};

// One term of the answer: a product of a sum of products, or a sum of a
// product of sums. A sum is kept as the term of the inverted table it stands
// for, as the writers take it (WriteExpression with rfProductOfSums), and
// "covers" below then means the rows where the sum is 0.
struct TTermVerdict {
    TTerm Term{0, 0};
    std::uint32_t Begin = 0, End = 0;  // where the answer writes it
    int Literals = 0;                  // as written
    bool CoversNothing = false;        // a letter and its complement, or a 0 (a 1 in a sum)
    // A row it covers where the table says 0 (1 for a sum): it is no
    // implicant. -1 when there is none.
    int WrongRow = -1;
    bool Prime = false;                // an implicant from which no literal can go
    TTerm GrowsInto{0, 0};             // an implicant, not prime: the prime of fewest literals that holds it
    bool Redundant = false;            // the other terms cover every 1 (0 for a sum) it covers
};

struct TAnswerCheck {
    int NumVars = 0;
    std::string Text;                         // the answer as given
    TReadFunction Answer;                     // the answer as read, its names among it
    std::vector<TRowDifference> Differences;  // in row order; empty: equal on every 0 and 1 row
    TAnswerForm Form = TAnswerForm::afOther;
    int Terms = 0;                            // sums of products and products of sums
    int Literals = 0;
    std::vector<TTermVerdict> Verdicts;       // one a term, in the answer's order
    // The minimum of the same form (of sums of products for afOther), once
    // CompareWithMinimum has given it.
    bool HasMinimum = false;
    int MinimumTerms = 0;
    int MinimumLiterals = 0;
    bool MinimumProven = false;
    int MinimumLowerBound = 0;                // no cover has fewer terms

    bool Equal() const { return Differences.empty(); }
};

// Reads Answer as an expression over the table's N letters (other names
// are renamed as the reader does) and checks it against Cells[0 .. 2^N - 1].
// False with Error set when the answer cannot be read. Fast: it leaves the
// minimum to CompareWithMinimum, whose search the caller may run elsewhere.
bool CheckAnswer(std::string_view Answer, const std::uint8_t *Cells, int N, TAnswerCheck &Check, TReadError &Error);

// The form whose minimum the answer is compared with.
TResultForm MinimumForm(const TAnswerCheck &Check);

// Gives the check the minimum of MinimumForm(Check) for the same table.
void CompareWithMinimum(TAnswerCheck &Check, const TMinimalResult &Minimum);

// The verdict in English, one line each: the equality or each differing row
// ("row 6 (110): yours gives 1, the table says 0"), the costs, then each
// faulty term as the answer writes it, a prime it grows into in Notation.
std::string AnswerCheckText(const TAnswerCheck &Check, TNotation Notation);

}  // namespace core
